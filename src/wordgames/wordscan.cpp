#include "wordgames/wordscan.h"
#include "core/catalansort.h"
#include "core/textinput.h"

#include <QElapsedTimer>
#include <QSet>

namespace {
// The word characters below U+0100, indexed by code; the middle dot included.
struct WordTable {
    bool word[256] = {};
    constexpr WordTable() {
        for (int c = 'a'; c <= 'z'; ++c)
            word[c] = true;
        for (char16_t c : u"àáèéíïòóúüçñ·")
            word[c] = true;
        word[0] = false;
    }
};
constexpr WordTable wordTable;

// How many characters pass between two looks at the clock: the look is cheap, but not free.
constexpr qsizetype ClockStride = 4096;
} // namespace

QStringList scanWords(const QString& given, const WordScanOptions& options) {
    QSet<QString> seen;
    QString word;
    word.reserve(64);

    QElapsedTimer clock;
    if (options.progress) clock.start();
    qsizetype nextLook = ClockStride;

    const auto endWord = [&] {
        // A new word is kept as a copy of its own size; the buffer stays unshared, so it is reused
        // for the next word without being copied again.
        if (word.size() >= options.shortest && word.size() <= options.longest && !seen.contains(word))
            seen.insert(QString(word.constData(), word.size()));
        word.resize(0);
    };

    // Composed a piece at a time: a decomposed "ó" is one word character, not an "o" and a
    // separator, and a text holding one such mark is copied a piece at a time, not whole.
    qsizetype scanned = 0; // characters of the composed text before the piece
    QChar last;
    for (qsizetype from = 0; from < given.size();) {
        const qsizetype end = composablePieceEnd(given, from);
        const QString piece = toNfc(QString::fromRawData(given.constData() + from, end - from));
        const QChar* chars = piece.constData();
        const qsizetype length = piece.size();
        for (qsizetype i = 0; i < length; ++i) {
            const char16_t raw = chars[i].unicode();
            char16_t c = raw;
            if (c >= 'A' && c <= 'Z')
                c = char16_t(c + ('a' - 'A'));
            else if (c >= 0x80)
                c = QChar::toLower(char32_t(c));
            if (c < 256 && wordTable.word[c]) {
                word += QChar(c);
            } else if (c == 0x0140) { // ŀ is the l· of col·legi in one character
                word += QLatin1Char('l');
                word += QChar(0x00B7);
            } else {
                endWord();
            }

            const qsizetype position = scanned + i + 1;
            if (options.progress && position >= nextLook) {
                nextLook = position + ClockStride;
                if (clock.elapsed() >= options.progressIntervalMs) {
                    options.progress(position, chars[i]);
                    clock.restart();
                }
            }
        }
        if (length > 0) last = chars[length - 1];
        scanned += length;
        from = end;
    }
    endWord(); // the end of the text ends the last word
    if (options.progress && scanned > 0) options.progress(scanned, last);

    QStringList words(seen.cbegin(), seen.cend());
    seen = {}; // the words are shared with the list: only the table goes, before the sort keys come
    sortCatalan(words);
    return words;
}

qsizetype composablePieceEnd(const QString& text, qsizetype from, qsizetype atLeast) {
    qsizetype end = qMin(text.size(), from + qMax<qsizetype>(atLeast, 1));
    // A character below U+0300 never composes with what stands before it: a piece may end there.
    while (end < text.size() && text.at(end).unicode() >= 0x0300)
        ++end;
    return end;
}
