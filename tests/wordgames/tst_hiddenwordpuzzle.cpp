// The hidden-word game's rules: fillers, the draw, laying the word into its row, the case modes,
// passing blanks, the completion test and reading a pool from a file.
#include "core/random.h"
#include "core/wordlistfile.h"
#include "files.h"
#include "wordgames/hiddenwordpuzzle.h"

#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace hiddenword;

// The tests call the free functions of the hiddenword namespace directly, each with a fresh
// Random. Only readPool touches files, and it does so in a QTemporaryDir that is removed when the
// test ends.
class TestHiddenWordPuzzle : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A set gathers the distinct codes from sixty deals. Its size, together with its minimum and
    // maximum, pins each range exactly: the right count with the right ends leaves no room for a
    // gap.
    void fillersKeepTheirRanges() {
        Random random;
        QSet<ushort> grid, row;
        for (int deal = 0; deal < 60; ++deal) {
            // Each deal also checks that fillGrid returns CellCount strings of one character each.
            const QStringList cells = fillGrid(random);
            QCOMPARE(cells.size(), CellCount);
            for (const QString& c : cells) {
                QCOMPARE(c.size(), 1);
                grid.insert(c.at(0).unicode());
            }
            for (int j = 0; j < Side; ++j)
                row.insert(rowFiller(random).unicode());
        }
        // Every code of each range comes up, and none outside it ("z" never does).
        QCOMPARE(grid.size(), 25);
        // 25 distinct codes from 97 to 121 cover every code between them, since 121 − 97 + 1 = 25.
        QCOMPARE(*std::min_element(grid.begin(), grid.end()), ushort(97));
        QCOMPARE(*std::max_element(grid.begin(), grid.end()), ushort(121));
        // The row fillers work the same way: 121 − 92 + 1 = 30 codes. The row range is wider than
        // the grid's and starts below it.
        QCOMPARE(row.size(), 30);
        QCOMPARE(*std::min_element(row.begin(), row.end()), ushort(92));
        QCOMPARE(*std::max_element(row.begin(), row.end()), ushort(121));
    }

    // The pool sizes are zero, one, two and nine. A pool of zero must give no value at all.
    void drawCoversThePool_data() {
        QTest::addColumn<int>("poolSize");
        QTest::newRow("empty") << 0;
        QTest::newRow("one word") << 1;
        QTest::newRow("two words") << 2;
        QTest::newRow("nine panels") << 9;
    }
    void drawCoversThePool() {
        QFETCH(int, poolSize);
        Random random;
        QSet<int> drawn;
        // 400 draws give every index of a nine-word pool ample chance to appear. A drawn set whose
        // size equals poolSize, with every value in [0, poolSize), means exactly the indices 0 to
        // poolSize − 1 came up.
        for (int i = 0; i < 400; ++i) {
            const std::optional<int> r = drawWord(random, poolSize);
            // has_value must match poolSize > 0, so an empty pool yields std::nullopt and never an
            // index.
            QCOMPARE(r.has_value(), poolSize > 0);
            if (r) drawn.insert(*r);
        }
        // Every word comes up, the last one included.
        QCOMPARE(drawn.size(), poolSize);
        for (int r : drawn)
            QVERIFY(r >= 0 && r < poolSize);
    }

    // The words are shorter than a row, as long as one or longer. Some have blanks inside, in
    // front, behind or nothing but blanks, one has a tab, and one is empty. Each must land in a
    // single row with every cell one character wide.
    void placeWordInItsRow_data() {
        QTest::addColumn<QString>("word");
        QTest::newRow("short word") << "gat";
        QTest::newRow("seven letters") << "pallasa";
        QTest::newRow("nine letters") << "bicicleta";
        QTest::newRow("two words") << "el gat";
        QTest::newRow("leading blank") << " gat";
        QTest::newRow("comic-strip caption") << "el gat         ";
        QTest::newRow("empty caption") << "         ";
        QTest::newRow("control character") << QString("a\tb");
        QTest::newRow("empty") << "";
    }
    void placeWordInItsRow() {
        QFETCH(QString, word);
        Random random;
        QSet<int> rows;
        for (int deal = 0; deal < 100; ++deal) {
            QStringList cells = fillGrid(random);
            const QStringList before = cells;
            const Placement placed = placeWord(random, cells, word);
            // The row is one of 0 to WordRows − 1, and the word starts at that row's first cell.
            QVERIFY(placed.row >= 0 && placed.row < WordRows);
            QCOMPARE(placed.firstCell, Side * placed.row);
            rows.insert(placed.row);
            for (int i = 0; i < CellCount; ++i) {
                QCOMPARE(cells[i].size(), 1);
                // column is the cell's offset from the start of the word's row. Values outside 0
                // to Side − 1 belong to other rows.
                const int column = i - placed.firstCell;
                if (column < 0 || column >= Side) {
                    QCOMPARE(cells[i], before[i]); // other rows keep their fillers
                    continue;
                }
                // Columns past the word's end count as a blank. Since column stops at Side − 1, a
                // word longer than Side is checked only for its first Side characters.
                const QChar c = column < word.size() ? word.at(column) : QChar(u' ');
                // A blank cell must get a row filler, a code from 92 to 121, as in
                // fillersKeepTheirRanges. Any other character must be copied as it stands.
                if (isBlank(c)) {
                    const ushort code = cells[i].at(0).unicode();
                    QVERIFY2(code >= 92 && code <= 121, qPrintable(cells[i]));
                } else {
                    QCOMPARE(cells[i], QString(c));
                }
            }
        }
        // Across 100 deals, every one of the WordRows rows must be chosen at least once.
        QCOMPARE(rows.size(), WordRows); // rows 0 to 5 all come up, the bottom row never
    }

    // Each row gives a menu label, a text, and what inCase must return in the mode caseModeOf
    // picks for that label.
    void caseModes_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("upper") << QString::fromUtf8("Mayús") << QString::fromUtf8("l'àvia çé")
                               << QString::fromUtf8("L'ÀVIA ÇÉ");
        QTest::newRow("lower") << "Minus" << QString::fromUtf8("ÀVIA Gat") << QString::fromUtf8("àvia gat");
        QTest::newRow("as the pool gives") << "MIN"
                                           << "GaT"
                                           << "GaT";
        // The label match is case-sensitive. Lower-case "mayús" does not upper-case "gat", and
        // "MIN" leaves "GaT" as the pool gives it.
        QTest::newRow("compared exactly") << QString::fromUtf8("mayús") << "gat"
                                          << "gat";
        // One character each way: a character whose capital is two letters stays as it is.
        QTest::newRow("length kept") << QString::fromUtf8("Mayús") << QString::fromUtf8("ßa")
                                     << QString::fromUtf8("ßA");
    }
    void caseModes() {
        QFETCH(QString, label);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // caseModeOf turns the label into a mode, and inCase applies that mode to the text.
        QCOMPARE(inCase(text, caseModeOf(label)), expected);
    }

    // Positions are 1-based. passBlanks steps over the blanks at position, appends each one to
    // found, and stops at a letter, at the word's end, or at 8. For "gat      " from 4 it passes
    // four blanks and stops at 8. For "abcdefg h" at 8 it passes nothing.
    void passBlanks_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("found");
        QTest::addColumn<int>("positionAfter");
        QTest::addColumn<QString>("foundAfter");
        QTest::newRow("no blank") << "gat" << 1 << "" << 1 << "";
        QTest::newRow("between two words") << "el gat" << 3 << "el" << 4 << "el ";
        QTest::newRow("leading blank") << " gat" << 1 << "" << 2 << " ";
        QTest::newRow("two blanks") << "a  b" << 2 << "a" << 4 << "a  ";
        QTest::newRow("blanks after the word") << "gat      " << 4 << "gat" << 8 << "gat    ";
        QTest::newRow("empty caption") << "         " << 1 << "" << 8 << "       ";
        QTest::newRow("past the shown letters") << "abcdefg h" << 8 << "abcdefg" << 8 << "abcdefg";
        QTest::newRow("past the end") << "gat" << 4 << "gat" << 4 << "gat";
    }
    void passBlanks() {
        QFETCH(QString, word);
        QFETCH(int, position);
        QFETCH(QString, found);
        // position and found are changed in place. QTEST then compares them with the expected
        // columns.
        hiddenword::passBlanks(word, position, found);
        QTEST(position, "positionAfter");
        QTEST(found, "foundAfter");
    }

    // expectedAt takes a 1-based position and returns an empty string before the word or past its
    // end. Past the seventh letter it gives the seventh again: position 8 of "bicicleta" gives
    // "e", not "t".
    void expectedLetter_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first") << "gat" << 1 << "g";
        QTest::newRow("past the end") << "gat" << 4 << "";
        QTest::newRow("seventh again") << "bicicleta" << 8 << "e";
        QTest::newRow("before the word") << "gat" << 0 << "";
    }
    void expectedLetter() {
        QFETCH(QString, word);
        QFETCH(int, position);
        QTEST(expectedAt(word, position), "expected");
    }

    // From the rows, the comparison is exact in case. Seven letters found complete a longer word
    // ("bicicle" of "bicicleta"). Trailing blanks of the word need not be found. An empty found
    // completes only a word made of blanks.
    void completion_data() {
        QTest::addColumn<QString>("found");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("complete");
        QTest::newRow("whole word") << "gat"
                                    << "gat" << true;
        QTest::newRow("one letter short") << "ga"
                                          << "gat" << false;
        QTest::newRow("seven of nine") << "bicicle"
                                       << "bicicleta" << true;
        QTest::newRow("six of nine") << "bicicl"
                                     << "bicicleta" << false;
        QTest::newRow("two words") << "el gat"
                                   << "el gat         " << true;
        QTest::newRow("two words, short") << "el ga"
                                          << "el gat         " << false;
        QTest::newRow("leading blank") << " gat"
                                       << " gat         " << true;
        QTest::newRow("leading blank, short") << " ga"
                                              << " gat" << false;
        QTest::newRow("empty caption") << ""
                                       << "         " << true;
        QTest::newRow("case differs") << "GAT"
                                      << "gat" << false;
        QTest::newRow("nothing yet") << ""
                                     << "gat" << false;
    }
    void completion() {
        QFETCH(QString, found);
        QFETCH(QString, word);
        QTEST(isFound(found, word), "complete");
    }

    // The file holds, in order: two records made by wordRecord, one record given as raw bytes, a
    // foreign text that is exactly one record long, an empty record, and a four-byte tail.
    void readPoolFromFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath("l.bak");
        const QByteArray full = QByteArray::fromHex("08001000") + "abcdefghijklmnop";
        const QByteArray foreign("hola, com va tot?..."); // a text, not a list
        QVERIFY(writeFileBytes(path, wordRecord("gat") + wordRecord(QString::fromUtf8("pèsol")) + full +
                                         foreign + wordRecord("") + QByteArray("part")));
        // The foreign text is read as a record like the others. Its first four bytes take the
        // place the raw record gives to its four header bytes, and the rest, ", com va tot?...",
        // comes out as the word. The short tail "part" is dropped.
        QCOMPARE(readPool(path), (QStringList{"gat", QString::fromUtf8("pèsol"), "abcdefghijklmnop",
                                              ", com va tot?...", ""}));
        // A missing file gives an empty pool, and so does a file shorter than one record.
        QCOMPARE(readPool(dir.filePath("missing")), QStringList{});
        QVERIFY(writeFileBytes(path, "short"));
        QCOMPARE(readPool(path), QStringList{});
    }

    // WordListLimit + 5 records are written, numbered from 0. readPool keeps the first
    // WordListLimit in order, so the last one kept reads WordListLimit − 1.
    void poolHasALimit() {
        QTemporaryDir dir;
        const QString path = dir.filePath("big.bak");
        QByteArray bytes;
        for (int r = 0; r < WordListLimit + 5; ++r)
            bytes += wordRecord(QString::number(r));
        QVERIFY(writeFileBytes(path, bytes));
        const QStringList pool = readPool(path);
        QCOMPARE(pool.size(), WordListLimit);
        QCOMPARE(pool.last(), QString::number(WordListLimit - 1));
    }
};

QTEST_GUILESS_MAIN(TestHiddenWordPuzzle)
#include "tst_hiddenwordpuzzle.moc"
