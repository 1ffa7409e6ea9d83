#include "richtext/shownheight.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <cmath>
#include <map>
#include <vector>

namespace rtf {

namespace {
constexpr char16_t ZeroWidthSpace = 0x200B;

// A place the layout may break a line at, or one that ends the stretch.
bool breaksHere(QChar c) {
    return c.isSpace() || c == QChar(ZeroWidthSpace) || c == u'-' || c == QChar::ObjectReplacementCharacter;
}
// What a document's letters take, measured once for each font (formats that differ only in a
// link or a note share one).
class Letters {
public:
    struct Measures {
        qreal line = 0;          // the height of a line in the font
        qreal advance[256] = {}; // of each of the first 256 characters
        qreal widest = 0;        // of any character the font holds
    };
    // The format is asked for only the first time its index is seen.
    template <class Format> const Measures& of(int index, Format format) {
        if (const auto it = byIndex_.constFind(index); it != byIndex_.cend()) return **it;
        const QFont font = format().font();
        auto [it, added] = byFont_.try_emplace(font.key());
        if (added) {
            const QFontMetricsF metrics(font);
            it->second.line = std::ceil(metrics.lineSpacing());
            for (int c = 0; c < 256; ++c)
                it->second.advance[c] = metrics.horizontalAdvance(QChar(c));
            it->second.widest = metrics.maxWidth();
            // A tab goes on to the next stop, 80 pixels apart unless the text area says otherwise.
            it->second.advance['\t'] = std::max<qreal>(it->second.advance['\t'], 80);
        }
        byIndex_.insert(index, &it->second);
        return it->second;
    }

private:
    QHash<int, const Measures*> byIndex_;
    std::map<QString, Measures> byFont_;
};
bool hasLongStretch(const QString& text) {
    int unbroken = 0;
    for (const QChar c : text)
        if ((unbroken = breaksHere(c) ? 0 : unbroken + 1) > MaxUnbrokenRun) return true;
    return false;
}
} // namespace

qreal shownHeightAtMost(const QTextDocument& document, qreal width) {
    // Greedy wrapping leaves a line short only by the word that did not fit on it: a paragraph
    // whose letters take T pixels in lines W wide, its widest word w, makes at most
    // T/(W - w) lines rounded up (all but the last hold more than W - w), and any two lines after
    // each other hold more than W. Letters
    // beyond Latin may come from another font with taller lines: their lines count half again.
    if (width <= 0 || !document.rootFrame()->childFrames().isEmpty()) return -1;
    Letters letters;
    const qreal margin = document.documentMargin();
    qreal height = 2 * margin;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        const QTextBlockFormat bf = b.blockFormat();
        const qreal lineWidth = width - 2 * margin - bf.leftMargin() - bf.rightMargin() -
                                std::max<qreal>(bf.textIndent(), 0) - bf.indent() * document.indentWidth();
        qreal line = letters.of(b.charFormatIndex(), [&b] { return b.charFormat(); }).line;
        qreal letterWidth = 0, pictures = 0, word = 0, widestWord = 0;
        int breaks = 0;
        bool beyondLatin = false;
        const QString blockText = b.text();
        for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const Letters::Measures& m =
                letters.of(fragment.charFormatIndex(), [&fragment] { return fragment.charFormat(); });
            const QStringView text =
                QStringView(blockText).sliced(fragment.position() - b.position(), fragment.length());
            if (text.startsWith(QChar::ObjectReplacementCharacter) && fragment.charFormat().isImageFormat()) {
                const QTextImageFormat image = fragment.charFormat().toImageFormat();
                pictures += fragment.length() * (image.height() + line);
                letterWidth += fragment.length() * image.width();
                continue;
            }
            line = std::max(line, m.line);
            for (const QChar c : text) {
                const qreal advance = c.unicode() < 256 ? m.advance[c.unicode()] : m.widest;
                if (c == QChar::LineSeparator)
                    ++breaks;
                else
                    letterWidth += advance;
                beyondLatin = beyondLatin || (c.unicode() >= 256 && c != QChar::LineSeparator);
                word = breaksHere(c) ? 0 : word + advance;
                widestWord = std::max(widestWord, word);
            }
        }
        if (lineWidth < line) return -1; // too narrow to reckon
        // Each line but the last holds more than the width less the widest word; with words
        // near the width, any two lines hold more than the width.
        const qreal filled = widestWord < lineWidth / 2 ? lineWidth - widestWord : lineWidth / 2;
        const qreal lines = breaks + (letterWidth <= lineWidth ? 1 : std::ceil(letterWidth / filled));
        height += lines * line * (beyondLatin ? 1.5 : 1) + pictures + bf.topMargin() + bf.bottomMargin();
    }
    return height;
}

Refusal measureShownHeight(QTextDocument& document, qreal width, const Progress& progress, qreal* height) {
    // Most documents are well within the height by what their letters can take at most: they
    // need not be laid out here.
    if (const qreal most = shownHeightAtMost(document, width); most >= 0 && most <= MaxShownHeight) {
        if (height) *height = most;
        return Refusal::None;
    }
    document.setPageSize(QSizeF(width, -1));
    QAbstractTextDocumentLayout* const layout = document.documentLayout();
    // Block by block, so that a cancel and the height are seen within a few milliseconds.
    constexpr int CheckEvery = 64;
    const int blocks = std::max(document.blockCount(), 1);
    Refusal outcome = Refusal::None;
    qreal laidOut = 0;
    int n = 0;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next(), ++n) {
        if (n % CheckEvery != 0 && b.next().isValid()) continue;
        laidOut = layout->blockBoundingRect(b).bottom();
        if (laidOut > MaxShownHeight) {
            outcome = Refusal::Lines;
            break;
        }
        if (progress && !progress(int(1000LL * n / blocks))) {
            outcome = Refusal::Cancelled;
            break;
        }
    }
    if (outcome == Refusal::None) laidOut = document.size().height();
    if (outcome == Refusal::None && laidOut > MaxShownHeight) outcome = Refusal::Lines;
    if (height) *height = laidOut;
    // Dropped with every paragraph's layout.
    document.setDocumentLayout(nullptr);
    return outcome;
}

bool breakLongRuns(QTextDocument& document, int from, int to) {
    // Where a break goes, in order, with the format of the text it goes before: never inside a
    // note's number, which a save finds by its text.
    std::vector<std::pair<int, QTextCharFormat>> at;
    for (QTextBlock b = document.findBlock(from); b.isValid() && b.position() <= to; b = b.next()) {
        if (!hasLongStretch(b.text())) continue; // nearly every paragraph, at the cost of its text
        int unbroken = 0;
        for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            const bool mayBreak = !format.hasProperty(NoteAnchor) && !format.hasProperty(NoteMark);
            const QString text = fragment.text();
            for (qsizetype i = 0; i < text.size(); ++i) {
                if (breaksHere(text[i])) {
                    unbroken = 0;
                } else if (++unbroken > MaxUnbrokenRun && mayBreak && !text[i].isLowSurrogate()) {
                    at.emplace_back(fragment.position() + int(i), format);
                    unbroken = 1;
                }
            }
        }
    }
    if (at.empty()) return false;
    QTextCursor edit(&document);
    edit.joinPreviousEditBlock();
    // From the end, so that the positions before stay where they were.
    for (auto it = at.rbegin(); it != at.rend(); ++it) {
        edit.setPosition(it->first);
        QTextCharFormat format = it->second;
        format.setProperty(LayoutBreak, true);
        edit.insertText(QString(QChar(ZeroWidthSpace)), format);
    }
    edit.endEditBlock();
    return true;
}

QString writtenText(QStringView text, const QTextCharFormat& format) {
    QString written = text.toString();
    if (format.boolProperty(LayoutBreak)) written.remove(QChar(ZeroWidthSpace));
    return written;
}

} // namespace rtf
