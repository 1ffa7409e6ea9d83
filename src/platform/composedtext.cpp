#include "platform/composedtext.h"
#include "platform/workcount.h"

namespace {
// Stands between two stretches of marks so that neither is reordered or composed across it.
constexpr char16_t GraphemeJoiner = 0x034F;
// The most marks that are reordered together: a longer stretch is cut by a grapheme joiner, as
// Unicode's stream-safe text format does, so composing takes a time that grows with the text
// (reordering a stretch of marks takes the square of its length).
constexpr int MaxMarksInARow = 30;

// Whether composing may join the character to what stands before it: a combining mark (spacing
// vowel signs too) or a Hangul vowel or final jamo, which joins the syllable before it. Every
// other character begins a run that composes on its own, whatever came before.
bool joinsWhatPrecedes(char32_t u) {
    if (u < 0x0300 || u == GraphemeJoiner) return false;
    if ((u >= 0x1161 && u <= 0x1175) || (u >= 0x11A8 && u <= 0x11C2)) return true;
    switch (QChar::category(u)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return QChar::combiningClass(u) != 0;
    }
}

// Composes the text run by run: a run starts at each character that joins nothing before it and
// holds the marks after it. A run of characters below U+0300 is composed already; any other is
// handed to Qt, whose quick look lets most through untouched. With `out` null, only whether the
// text is composed is found, stopping at the first run that is not.
bool compose(const QString& text, QString* out) {
    const QChar* chars = text.constData();
    const qsizetype length = text.size();
    QString run;          // the run looked at, over the text's own characters
    qsizetype copied = 0; // how far the text went into out, once a run changed
    bool changed = false;
    qsizetype start = 0;
    bool plain = true;   // the run holds only characters below U+0300
    int marksInARow = 0; // characters of a combining class of their own, up to this one
    const auto finishRun = [&](qsizetype end) {
        if (plain || end == start) return true;
        run.setRawData(chars + start, end - start);
        workcount::add(workcount::Work::QtComposedChars, end - start);
        workcount::atLeast(workcount::Work::LongestQtComposedRun, end - start);
        const QString composed = run.normalized(QString::NormalizationForm_C);
        if (composed == run) return true;
        if (!out) return false;
        if (!changed) out->reserve(length);
        out->append(QStringView(chars + copied, start - copied));
        out->append(composed);
        copied = end;
        changed = true;
        return true;
    };
    for (qsizetype i = 0; i < length;) {
        char32_t u = chars[i].unicode();
        qsizetype width = 1;
        if (QChar::isHighSurrogate(u) && i + 1 < length && chars[i + 1].isLowSurrogate()) {
            u = QChar::surrogateToUcs4(chars[i], chars[i + 1]);
            width = 2;
        }
        // A lone low surrogate stays with the run before it, as Qt keeps it.
        const bool joins = joinsWhatPrecedes(u) || (width == 1 && QChar::isLowSurrogate(u));
        marksInARow = u >= 0x0300 && QChar::combiningClass(u) != 0 ? marksInARow + 1 : 0;
        if (marksInARow > MaxMarksInARow) {
            // The marks so far are a run of their own, and a joiner stands before the next.
            if (!out || !finishRun(i)) return false;
            if (!changed) out->reserve(length + length / MaxMarksInARow);
            out->append(QStringView(chars + copied, i - copied));
            out->append(QChar(GraphemeJoiner));
            copied = i;
            changed = true;
            start = i;
            plain = true;
            marksInARow = 1;
        } else if (!joins && i > start) {
            if (!finishRun(i)) return false;
            start = i;
            plain = true;
        }
        if (u >= 0x0300) plain = false;
        i += width;
    }
    if (!finishRun(length)) return false;
    if (out && changed) out->append(QStringView(chars + copied, length - copied));
    return !changed;
}
} // namespace

QString toNfc(const QString& text) {
    QString composed;
    if (compose(text, &composed)) return text;
    return composed;
}

bool isNfc(const QString& text) {
    return compose(text, nullptr);
}
