/*
 * Holds the puzzle logic behind the hidden-word form: filling the grid, drawing and placing a
 * word, case handling, and stepping through the word. Positions in the word are 1-based and never
 * read past ShownLength.
 */
#include "wordgames/hiddenwordpuzzle.h"
#include "core/random.h"
#include "core/wordlistfile.h"

namespace hiddenword {

QChar gridFiller(Random& random) {
    return QChar(97 + random.below(25));
}

QChar rowFiller(Random& random) {
    // For the same draw, it gives a code five lower than gridFiller's, so blanks in the word's row
    // may show characters that other cells never do.
    return QChar(92 + random.below(30));
}

QStringList fillGrid(Random& random) {
    QStringList cells;
    cells.reserve(CellCount);
    for (int i = 0; i < CellCount; ++i)
        cells << QString(gridFiller(random));
    return cells;
}

std::optional<int> drawWord(Random& random, int poolSize) {
    if (poolSize <= 0) return std::nullopt;
    return random.below(poolSize);
}

Placement placeWord(Random& random, QStringList& cells, const QString& word) {
    Placement placed;
    placed.row = random.below(WordRows);
    placed.firstCell = Side * placed.row;
    for (int j = 0; j < Side; ++j) {
        // A filler is drawn for every cell of the row, used or not, so the row always takes Side
        // draws; cells past the word's end are treated as blanks and filled.
        const QChar filler = rowFiller(random);
        const QChar c = j < word.size() ? word.at(j) : QChar(u' ');
        if (placed.firstCell + j < cells.size())
            cells[placed.firstCell + j] = QString(isBlank(c) ? filler : c);
    }
    return placed;
}

CaseMode caseModeOf(const QString& caseLabel) {
    if (caseLabel == QStringLiteral("Mayús")) return CaseMode::Upper;
    if (caseLabel == QStringLiteral("Minus")) return CaseMode::Lower;
    return CaseMode::Pool;
}

QString inCase(const QString& text, CaseMode mode) {
    if (mode == CaseMode::Pool) return text;
    QString out = text;
    for (QChar& c : out)
        c = mode == CaseMode::Upper ? c.toUpper() : c.toLower();
    return out;
}

void passBlanks(const QString& word, int& position, QString& found) {
    // Appends each blank at the current position and steps past it: for "a b" at position 2, found
    // gets " " and position becomes 3.
    while (position >= 1 && position <= ShownLength && position <= word.size() &&
           isBlank(word.at(position - 1))) {
        found += word.at(position - 1);
        ++position;
    }
}

QString expectedAt(const QString& word, int position) {
    const int n = qMin(position, ShownLength);
    return n >= 1 ? word.mid(n - 1, 1) : QString();
}

bool isFound(const QString& found, const QString& word) {
    qsizetype length = word.size();
    // Trailing blanks are dropped first, so for "casa  " only the 4 letters must match, and extra
    // found text beyond them is ignored.
    while (length > 0 && isBlank(word.at(length - 1)))
        --length;
    length = qMin<qsizetype>(length, ShownLength);
    return found.left(length) == word.left(length);
}

QStringList readPool(const QString& path) {
    return ReadWordList(path);
}

} // namespace hiddenword
