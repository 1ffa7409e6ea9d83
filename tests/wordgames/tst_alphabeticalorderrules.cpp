// The rules of the alphabetical-order game: which words a list deals, the move, the test of a
// column and the place of each score cell.
#include "core/random.h"
#include "core/userfile.h"
#include "core/wordlistfile.h"
#include "files.h"
#include "longlists.h"
#include "wordgames/alphabeticalorderrules.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace alphabeticalorder;
// SlotMap is declared as a metatype so it can serve as a data column in sendToBottom_data.
Q_DECLARE_METATYPE(alphabeticalorder::SlotMap)

namespace {
// A record whose first byte is a space, as a foreign file may hold.
QByteArray spaceRecord(const QByteArray& word) {
    // Four spaces lead the word, and the rest of the record is padded with zero bytes to
    // WordRecordLength. "no" thus gives 6 bytes and WordRecordLength − 6 zeros.
    QByteArray rec = "    " + word;
    rec.append(QByteArray(WordRecordLength - rec.size(), '\0'));
    return rec;
}
} // namespace

class TestAlphabeticalOrder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void drawableWords_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("expected");
        const QByteArray casa = wordRecord("casa"), gat = wordRecord("gat");
        QTest::newRow("list") << casa + gat + wordRecord(QString::fromUtf8("àvia"))
                              << QStringList{"casa", "gat", QString::fromUtf8("àvia")};
        QTest::newRow("records beginning with a space skipped")
            << spaceRecord("no") + casa + spaceRecord("tampoc") + gat << QStringList{"casa", "gat"};
        QTest::newRow("every record begins with a space")
            << spaceRecord("a") + spaceRecord("b") << QStringList{};
        // Only 19 bytes of the second record are present, so it is dropped and the whole first
        // record is kept.
        QTest::newRow("partial last record dropped") << casa + gat.left(19) << QStringList{"casa"};
        QTest::newRow("no whole record") << casa.left(19) << QStringList{};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        QTest::newRow("word fills the record")
            << QByteArray("\x08\x00\x10\x00", 4) + "abcdefghijklmnop" << QStringList{"abcdefghijklmnop"};
        QTest::newRow("length field not read")
            << QByteArray("\x08\x00\x02\x00", 4) + "sol" + QByteArray(13, '\0') << QStringList{"sol"};
        // An empty word yields an empty string rather than being skipped.
        QTest::newRow("empty word") << wordRecord(QString()) << QStringList{QString()};
    }
    void drawableWords() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath("llista.bak");
        QVERIFY(writeFileBytes(path, bytes));
        QCOMPARE(alphabeticalorder::drawableWords(path), expected);
    }

    void noListReadsNothingAndCreatesNothing() {
        QTemporaryDir dir;
        const QString missing = dir.filePath("esborrada.bak");
        QVERIFY(alphabeticalorder::drawableWords(missing).isEmpty());
        QVERIFY(alphabeticalorder::drawableWords(QString()).isEmpty());
        // A folder, an empty path and a missing file all read as no words.
        QVERIFY(alphabeticalorder::drawableWords(dir.path()).isEmpty()); // a folder
        // The temporary folder is still empty, so the reads above created nothing.
        QVERIFY(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    }

    // Each deal reads the list again: a file longer than a list goes (picked by mistake, there is
    // no filter) is drawn from its first records only, and one larger than any file read whole
    // still deals them.
    void longFileIsDrawnFromItsFirstRecords_data() { addLongListRows(); }
    void longFileIsDrawnFromItsFirstRecords() {
        QFETCH(int, words);
        QFETCH(qint64, size);
        QTemporaryDir dir;
        const QString path = dir.filePath("l.bak");
        QVERIFY(writeLongList(path, words, size));
        const QStringList drawable = alphabeticalorder::drawableWords(path);
        // Whatever the file's length, exactly WordListLimit entries are drawn, taken from its
        // first records, which are numbered from "0".
        QCOMPARE(drawable.size(), WordListLimit);
        QCOMPARE(drawable.first(), QString("0"));
        QCOMPARE(drawable.at(2), QString("2"));
        // When the file holds fewer words than the limit, the last entry drawn is an empty word.
        QCOMPARE(drawable.last(), words >= WordListLimit ? QString::number(WordListLimit - 1) : QString());
    }

    void dealWords() {
        Random random;
        // Nothing to draw: eight empty words.
        QCOMPARE(alphabeticalorder::dealWords({}, random), QStringList(8, QString()));
        // One word: it comes eight times.
        QCOMPARE(alphabeticalorder::dealWords({"sol"}, random), QStringList(8, "sol"));
        // Several: eight words, each one of the list, and over many deals every word comes up.
        const QStringList list{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
        QSet<QString> seen;
        for (int n = 0; n < 50; ++n) {
            const QStringList deal = alphabeticalorder::dealWords(list, random);
            QCOMPARE(deal.size(), 8);
            for (const QString& w : deal)
                QVERIFY(list.contains(w));
            // Over 50 deals, the words seen must cover all ten in the list.
            seen.unite(QSet<QString>(deal.begin(), deal.end()));
        }
        QCOMPARE(seen.size(), list.size());
    }

    void sortedAnswer() {
        // Catalan order, case ignored; accents sort with their letters.
        const QStringList dealt{"Zebra", "casa", QString::fromUtf8("àvia"), "Bou", "cel", "abella",
                                "Casa",  "dit"};
        // "Casa" comes before "casa" here, though the two were dealt the other way round.
        const QStringList expected{"abella", QString::fromUtf8("àvia"), "Bou", "Casa", "casa", "cel", "dit",
                                   "Zebra"};
        QCOMPARE(alphabeticalorder::sortedAnswer(dealt), expected);
    }

    void sendToBottom_data() {
        QTest::addColumn<SlotMap>("before");
        QTest::addColumn<int>("slot");
        QTest::addColumn<SlotMap>("after");
        // The word in the given slot moves to slot 7 and those below it rise one slot: from the
        // top, 1 2 3 4 5 6 7 0.
        QTest::newRow("top") << identitySlots() << 0 << SlotMap{1, 2, 3, 4, 5, 6, 7, 0};
        QTest::newRow("middle") << identitySlots() << 3 << SlotMap{0, 1, 2, 4, 5, 6, 7, 3};
        QTest::newRow("next to last") << identitySlots() << 6 << SlotMap{0, 1, 2, 3, 4, 5, 7, 6};
        QTest::newRow("bottom stays") << identitySlots() << 7 << identitySlots();
        // Slot 2 holds button 7. It is taken out, and the others close up behind the buttons
        // before it, giving 5 2 0 1 6 3 4 7.
        QTest::newRow("shuffled") << SlotMap{5, 2, 7, 0, 1, 6, 3, 4} << 2 << SlotMap{5, 2, 0, 1, 6, 3, 4, 7};
        // Slots outside 0 to 7 leave the map unchanged.
        QTest::newRow("slot out of range") << identitySlots() << 8 << identitySlots();
        QTest::newRow("negative slot") << identitySlots() << -1 << identitySlots();
    }
    void sendToBottom() {
        QFETCH(SlotMap, before);
        QFETCH(int, slot);
        QFETCH(SlotMap, after);
        alphabeticalorder::sendToBottom(before, slot);
        QCOMPARE(before, after);
    }

    void wordsInPlace_data() {
        QTest::addColumn<QStringList>("column");
        QTest::addColumn<QStringList>("answer");
        QTest::addColumn<int>("inPlace");
        const QStringList abc{"a", "b", "c", "d", "e", "f", "g", "h"};
        QTest::newRow("in order") << abc << abc << 8;
        // Only places 0 and 1 differ from the answer, so 6 of the 8 are in place.
        QTest::newRow("two swapped") << QStringList{"b", "a", "c", "d", "e", "f", "g", "h"} << abc << 6;
        // Reversing eight distinct words leaves none of them in its place.
        QTest::newRow("reversed") << QStringList{"h", "g", "f", "e", "d", "c", "b", "a"} << abc << 0;
        const QStringList twice{"a", "a", "b", "c", "d", "e", "f", "g"};
        QTest::newRow("equal words in either order") << twice << twice << 8;
        // The order ignores case, so words that differ only in case may stand either way round;
        // accents are not ignored.
        QTest::newRow("equal but for case, either way round")
            << QStringList{"a", "casa", "Casa", "d", "e", "f", "g", "h"}
            << QStringList{"a", "Casa", "casa", "d", "e", "f", "g", "h"} << 8;
        QTest::newRow("accents count")
            << QStringList{"a", QString::fromUtf8("bé"), "be", "d", "e", "f", "g", "h"}
            << QStringList{"a", "be", QString::fromUtf8("bé"), "d", "e", "f", "g", "h"} << 6;
        QTest::newRow("eight empty words") << QStringList(8, QString()) << QStringList(8, QString()) << 8;
        // An empty answer matches nothing, so no word is in place.
        QTest::newRow("empty answer") << abc << QStringList{} << 0;
    }
    void wordsInPlace() {
        QFETCH(QStringList, column);
        QFETCH(QStringList, answer);
        QFETCH(int, inPlace);
        QCOMPARE(alphabeticalorder::wordsInPlace(answer, column), inPlace);
        // A column is complete exactly when all 8 of its words are in place.
        QCOMPARE(alphabeticalorder::columnComplete(answer, column), inPlace == 8);
    }

    void scoreColumn_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("column");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("3") << 3 << 3;
        // From index 4 up to 39 the columns run backwards within each group of four: column = 4 ×
        // (index / 4) + 3 − index % 4, so index 5 gives 4 + 3 − 1 = 6.
        QTest::newRow("4") << 4 << 7;
        QTest::newRow("5") << 5 << 6;
        QTest::newRow("7") << 7 << 4;
        QTest::newRow("8") << 8 << 11;
        QTest::newRow("11") << 11 << 8;
        QTest::newRow("36") << 36 << 39;
        QTest::newRow("39") << 39 << 36;
        QTest::newRow("40 has no cell") << 40 << -1;
        QTest::newRow("41 has no cell") << 41 << -1;
        // Past the two indices without cells, 42 and 43 fill the last two columns in reverse;
        // every later or negative index has none.
        QTest::newRow("42") << 42 << 41;
        QTest::newRow("43") << 43 << 40;
        QTest::newRow("44 has no cell") << 44 << -1;
        QTest::newRow("far past the row") << 1000 << -1;
        QTest::newRow("negative") << -1 << -1;
    }
    void scoreColumn() {
        QFETCH(int, index);
        QFETCH(int, column);
        QCOMPARE(alphabeticalorder::scoreColumn(index), column);
        QCOMPARE(alphabeticalorder::hasScoreCell(index), column >= 0);
    }

    void scoreOrderFillsTheRow() {
        // The completed columns colour the row in this order; each column of the row exactly once.
        QList<int> expected;
        for (int group = 0; group < 10; ++group)
            for (int c : group == 0 ? QList<int>{0, 1, 2, 3} : QList<int>{3, 2, 1, 0})
                expected << 4 * group + c;
        // Completions 40, 41, 44 and 45 have no cell, marked −1.
        expected << -1 << -1 << 41 << 40 << -1 << -1;
        QList<int> columns;
        for (int completed = 0; completed < expected.size(); ++completed)
            columns << alphabeticalorder::scoreColumn(completed);
        QCOMPARE(columns, expected);
        QList<int> sorted = columns;
        sorted.removeAll(-1);
        std::sort(sorted.begin(), sorted.end());
        // With the −1 entries removed and the rest sorted, the columns must run 0 to ScoreColumns
        // − 1, each exactly once.
        QCOMPARE(sorted.size(), ScoreColumns);
        for (int c = 0; c < ScoreColumns; ++c)
            QCOMPARE(sorted[c], c);
    }
};

// These rules use no widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestAlphabeticalOrder)
#include "tst_alphabeticalorderrules.moc"
