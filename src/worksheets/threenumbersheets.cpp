/*
 * Builds line sheets of three-number exercises: a sum whose second sign is + or -, or a product
 * set beside the same product written as a repeated sum. Each kind fills LineSheet::Rows rows
 * through sheetOf, calling its own draw function once per row. Every row keeps the numbers it was
 * built from. threeNumberRow can therefore rebuild the same row from the kind's name and those
 * numbers.
 */
#include "worksheets/threenumbersheets.h"
#include "worksheets/draws.h"

#include <array>

namespace {
constexpr int K = 10;
constexpr int ThreeNumberLow = 2;
const QString Gap(11, QLatin1Char(' '));
const QString Separator = QStringLiteral(" - ");

QString sumExercise(int a, int b, QChar secondSign, int c) {
    return numberText(a) + QStringLiteral(" + ") + numberText(b) + QLatin1Char(' ') + secondSign +
           QStringLiteral("  ") + numberText(c) + QStringLiteral(" =   ______");
}

// Three numbers an exercise, the second sign + or -.
LineRow threeRow(QChar secondSign, const QList<int>& n) {
    const int sign = secondSign == QLatin1Char('-') ? -1 : 1;
    LineRow row;
    row.numbers = n;
    row.first = sumExercise(n[0], n[1], secondSign, n[2]);
    row.second = sumExercise(n[3], n[4], secondSign, n[5]);
    // The answer applies the second sign to the third number: for 5, 7, 3 with '-' the key holds 5
    // + 7 - 3 = 9.
    row.firstKeyEntry = keyEntry(Separator, KeyOrder::SeparatorFirst, n[0] + n[1] + sign * n[2]);
    row.secondKeyEntry = keyEntry(Separator, KeyOrder::SeparatorFirst, n[3] + n[4] + sign * n[5]);
    return row;
}

// m x b beside b written m times as a sum: the first plus signs spaced, the last one bare.
LineRow repeatedSumRow(int m, int b) {
    const QString bt = numberText(b);
    LineRow row;
    row.numbers = {b};
    row.first = numberText(m) + QStringLiteral(" x ") + bt + QStringLiteral(" =   ____");
    QString sum = bt;
    // The first plus signs are spaced and the last is bare: m = 4, b = 7 gives "7 + 7 + 7+7", and
    // m = 3 gives "7 + 7+7".
    for (int i = 1; i < m; ++i)
        sum += (i < m - 1 ? QStringLiteral(" + ") : QStringLiteral("+")) + bt;
    row.second = sum + QStringLiteral(" = _____");
    // Both exercises have one answer: both key lines list it.
    row.firstKeyEntry = keyEntry(Separator, KeyOrder::AnswerFirst, qint64(m) * b);
    row.secondKeyEntry = row.firstKeyEntry;
    return row;
}

QList<int> drawSix(Draws& draws) {
    QList<int> n;
    // Six draws in order: n[0..2] make the first exercise and n[3..5] the second.
    for (int i = 0; i < 6; ++i)
        n.append(draws.number(K, ThreeNumberLow));
    return n;
}

Sheet sheetOf(LineRow (*draw)(Draws&), Draws& draws) {
    LineSheet sheet;
    sheet.gap = Gap;
    for (int i = 0; i < LineSheet::Rows; ++i)
        sheet.add(draw(draws));
    return sheet;
}

LineRow drawA10(Draws& draws) {
    return threeRow(QLatin1Char('+'), drawSix(draws));
}

// A failed first exercise draws all six again; a failed second draws its own three again.
LineRow drawA11(Draws& draws) {
    QList<int> n;
    do {
        n = drawSix(draws);
    } while (n[0] + n[1] < n[2]);
    // Only positions 3 to 5 are redrawn here, so the first exercise already kept stays as it is.
    while (n[3] + n[4] < n[5]) {
        for (int i = 3; i < 6; ++i)
            n[i] = draws.number(K, ThreeNumberLow);
    }
    return threeRow(QLatin1Char('-'), n);
}

LineRow drawA12(Draws& draws) {
    return repeatedSumRow(4, draws.number(K, ThreeNumberLow));
}

LineRow drawA15(Draws& draws) {
    return repeatedSumRow(3, draws.number(K, ThreeNumberLow));
}

// Each lambda ignores the size code it is given.
constexpr std::array<SheetGenerator, 4> ThreeNumberGenerators{{
    {"A10", 0, [](int, Draws& d) { return sheetOf(drawA10, d); }},
    {"a11", 0, [](int, Draws& d) { return sheetOf(drawA11, d); }},
    {"A12", 0, [](int, Draws& d) { return sheetOf(drawA12, d); }},
    {"a15", 0, [](int, Draws& d) { return sheetOf(drawA15, d); }},
}};
} // namespace

std::span<const SheetGenerator> threeNumberGenerators() {
    return ThreeNumberGenerators;
}

// Gives nullopt for an unknown kind or a wrong count: A10 and a11 need six numbers, A12 and a15
// need one. The names compare case-sensitively.
std::optional<LineRow> threeNumberRow(const QString& kind, const QList<int>& numbers) {
    if (numbers.size() == 6) {
        if (kind == QLatin1String("A10")) return threeRow(QLatin1Char('+'), numbers);
        if (kind == QLatin1String("a11")) return threeRow(QLatin1Char('-'), numbers);
    }
    if (numbers.size() == 1) {
        if (kind == QLatin1String("A12")) return repeatedSumRow(4, numbers[0]);
        if (kind == QLatin1String("a15")) return repeatedSumRow(3, numbers[0]);
    }
    return std::nullopt;
}
