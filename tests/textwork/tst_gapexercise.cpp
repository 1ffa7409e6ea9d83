// The fill-the-blanks exercise file: assembling, writing, reading and the keys field.
#include "core/cp1252.h"
#include "textwork/gapexercise.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace gapexercise;

namespace {
// Returns an empty array when the file can't be opened, so for the checks a missing file and an
// empty one look alike.
QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Succeeds only if the file opens and every byte is written; QFile's WriteOnly mode truncates an
// existing file first, so the file ends up holding exactly these bytes.
bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Builds the space padding that the fixed-width fields are expected to carry when read back.
QString spaces(int n) {
    return QString(n, QLatin1Char(' '));
}
} // namespace

class TestGapExercise : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives a title and a keys field and what each field reads back as after a record is
    // assembled and split. Both fields are 30 bytes wide, padded with spaces and cut at 30: "B i
    // V: la vaca" has 14 characters, so 16 spaces follow it.
    void recordFields_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("storedTitle");
        QTest::addColumn<QString>("storedKeys");
        QTest::newRow("short") << "B i V: la vaca"
                               << "b v "
                               << "B i V: la vaca" + spaces(16) << "b v " + spaces(26);
        // 31 characters go in and the 31st is dropped, with no padding added.
        QTest::newRow("31 characters keep 30")
            << QString(31, 'x') << "ll " << QString(30, 'x') << "ll " + spaces(27);
        QTest::newRow("empty") << ""
                               << "" << spaces(30) << spaces(30);
        // Accented letters fit in one byte each, so "Accents: l'àvia" uses 15 of the 30 bytes and
        // gets 15 spaces.
        QTest::newRow("accents in one byte each")
            << "Accents: l'àvia"
            << "à è é í ò ó "
            << "Accents: l'àvia" + spaces(15) << "à è é í ò ó " + spaces(18);
        // Cut as stored: "ŀ" takes two bytes and is not halved, nor is a character of two units.
        QTest::newRow("ŀ at the cut") << QString(29, 'x') + QString::fromUtf8("ŀ") << QString::fromUtf8("l·l ")
                                      << QString(29, 'x') + " " << QString::fromUtf8("l·l ") + spaces(26);
        // "ŀ" is stored as the two characters "l·". It adds one byte, so ŀ plus 29 x's needs 31
        // bytes and only 28 x's fit after it.
        QTest::newRow("ŀ before the cut")
            << QString::fromUtf8("ŀ") + QString(29, 'x') << "" << QString::fromUtf8("l·") + QString(28, 'x')
            << spaces(30);
        // Line breaks are stored as typed: a lone LF one byte, CR LF two, and neither is cut in two.
        QTest::newRow("lone LF takes one byte") << QString(28, 'x') + "\ny"
                                                << "a\nb " << QString(28, 'x') + "\ny"
                                                << "a\nb " + spaces(26);
        // 29 x's leave one byte, which is too small for the CR LF pair, so that byte becomes a
        // space.
        QTest::newRow("CR LF at the cut") << QString(29, 'x') + "\r\n"
                                          << "" << QString(29, 'x') + " " << spaces(30);
        // 28 x's plus CR LF fill exactly 30 bytes, so the "y" after them is the character that is
        // cut.
        QTest::newRow("CR LF before the cut") << QString(28, 'x') + "\r\ny"
                                              << "" << QString(28, 'x') + "\r\n"
                                              << spaces(30);
    }
    // The same text is used in every row, so any difference between rows comes from the title and
    // keys fields alone.
    void recordFields() {
        QFETCH(QString, title);
        QFETCH(QString, keys);
        QFETCH(QString, storedTitle);
        QFETCH(QString, storedKeys);
        // Pure ASCII with CR LF: 20 characters and 20 bytes, which makes the expected text padding
        // easy to count.
        const QString text = "La vaca\r\nva a beure.";
        const QByteArray record = assembleGapRecord(title, keys, text);
        // However long the title and keys are, the record always comes out the same length.
        QCOMPARE(record.size(), RecordLength);
        const GapExercise read = splitGapRecord(record, RecordLength);
        QCOMPARE(read.title, storedTitle);
        QCOMPARE(read.keys, storedKeys);
        // The text reads back followed by spaces up to the record end: RecordLength − TextStart −
        // 20 spaces.
        QCOMPARE(read.text, text + spaces(RecordLength - TextStart - text.size()));
        // The player opens it at 900: the text is always 840 characters, padding included.
        QCOMPARE(splitGapRecord(record.left(OpenLength), OpenLength).text.size(), 840);
        // A prefix of only TitleListLength bytes is still enough to read the title back unchanged.
        QCOMPARE(splitGapRecord(record.left(TitleListLength), TitleListLength).title, storedTitle);
    }

    // With a 9000-byte record and text starting at byte 60, only 8940 characters of text fit. They
    // are all 8000 a's and the first 940 b's, and the rest is dropped without a failure.
    void longTextIsCutAtTheRecordEnd() {
        const QString text = QString(8000, 'a') + QString(1000, 'b');
        const QByteArray record = assembleGapRecord("t", "a ", text);
        QCOMPARE(record.size(), RecordLength);
        QCOMPARE(splitGapRecord(record, RecordLength).text, text.left(RecordLength - TextStart));
    }

    // Each space ends one key. Text after the last space is not a key, and a space with nothing
    // before it gives an empty key.
    void keysSplit_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("keys");
        // After "b " and "v ", each of the 26 padding spaces ends one more empty key, which gives
        // 28 entries in all.
        QTest::newRow("b and v") << "b v " + spaces(26)
                                 << (QStringList{"b", "v"} + QStringList(26, QString()));
        QTest::newRow("all spaces") << spaces(30) << QStringList(30, QString());
        // Thirty characters with no space end no key, so the result is an empty list, not one long
        // key.
        QTest::newRow("no space") << QString(30, 'x') << QStringList();
        // 30 characters ending in "qu" with no space after it: that last key is lost.
        QTest::newRow("cut key is lost")
            << "ll qu tx ny ss rr gu ix l·l qu"
            << QStringList{"ll", "qu", "tx", "ny", "ss", "rr", "gu", "ix", "l·l"};
        // The second of two spaces ends an empty key in the middle of the list.
        QTest::newRow("double space") << "a  b " << QStringList{"a", "", "b"};
    }
    void keysSplit() {
        QFETCH(QString, field);
        QFETCH(QStringList, keys);
        QCOMPARE(splitGapKeys(field), keys);
    }

    void keysCutByTheFieldLimit() {
        // 32 characters: the eighth key is cut after "gu" and is not read back.
        const QByteArray record = assembleGapRecord("G/GU", "ggg ggg ggg ggg ggg ggg ggg gux ", "text");
        QCOMPARE(splitGapKeys(splitGapRecord(record, RecordLength).keys),
                 (QStringList{"ggg", "ggg", "ggg", "ggg", "ggg", "ggg", "ggg"}));
    }

    // Numbers are zero-padded to four digits. Longer numbers keep every digit and are not cut.
    void numberedPath_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        QTest::newRow("1") << 1 << "0001.dat";
        QTest::newRow("260") << 260 << "0260.dat";
        QTest::newRow("four digits") << 1234 << "1234.dat";
        QTest::newRow("five digits") << 12345 << "12345.dat";
    }
    // A trailing slash on the program folder gives the same path, with no doubled separator.
    void numberedPath() {
        QFETCH(int, number);
        QFETCH(QString, name);
        QCOMPARE(numberedGapExercisePath("/prog", number), "/prog/data/automatic/" + name);
        QCOMPARE(numberedGapExercisePath("/prog/", number), "/prog/data/automatic/" + name);
    }

    // Full write and read: the title comes back padded, the keys come back with padding keys after
    // "b" and "v", and the text comes back followed by spaces to the record end.
    void writeAndReadBack() {
        QTemporaryDir dir;
        const QString path = dir.filePath("0001.dat");
        const QString text = "L'àvia va a veure el vaixell.\r\nBon viatge!";
        QVERIFY(writeGapExercise(path, "B/V: el vaixell", "b v ", text));
        QCOMPARE(bytesOf(path).size(), RecordLength);
        const std::optional<GapExercise> read = readGapExercise(path, RecordLength);
        QVERIFY(read);
        QCOMPARE(read->title.trimmed(), "B/V: el vaixell");
        QCOMPARE(splitGapKeys(read->keys).mid(0, 2), (QStringList{"b", "v"}));
        QCOMPARE(read->text.left(text.size()), text);
        QCOMPARE(read->text.size(), RecordLength - TextStart);
        // Reading with OpenLength instead of RecordLength shortens only the text field.
        QCOMPARE(readGapExercise(path, OpenLength)->text.size(), OpenLength - TextStart);
    }

    // A write replaces only the first record, and any bytes the file already has past it are left
    // as they were.
    void writeKeepsTheBytesPastTheRecord() {
        QTemporaryDir dir;
        const QString path = dir.filePath("long.dat");
        // Two records and a partial third: everything past 9000 stays, the partial part too.
        QByteArray old(RecordLength * 2 + 123, 'z');
        // A repeating a–z pattern makes any byte that was moved or overwritten past the record
        // show up in the comparison.
        for (int i = 0; i < old.size(); ++i)
            old[i] = char('a' + i % 26);
        QVERIFY(writeBytes(path, old));
        QVERIFY(writeGapExercise(path, "nou", "n ", "un text nou"));
        const QByteArray now = bytesOf(path);
        QCOMPARE(now.size(), old.size());
        QCOMPARE(now.mid(RecordLength), old.mid(RecordLength));
        QCOMPARE(now.left(RecordLength), assembleGapRecord("nou", "n ", "un text nou"));
    }

    // A file shorter than a record is grown to exactly one record, and all 100 of its old bytes
    // are overwritten.
    void writeGrowsAShortFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath("short.dat");
        QVERIFY(writeBytes(path, QByteArray(100, 'q')));
        QVERIFY(writeGapExercise(path, "t", "", "x"));
        QCOMPARE(bytesOf(path), assembleGapRecord("t", "", "x"));
    }

    // The file is only 68 bytes (title 30, keys 30, text 8). Reading 900 bytes still works, and
    // the missing part comes back as spaces.
    void shortFileIsPaddedWithSpaces() {
        QTemporaryDir dir;
        const QString path = dir.filePath("short.dat");
        // The title is encoded with toCp1252, as the reader expects, rather than as UTF-8.
        QVERIFY(writeBytes(path, toCp1252("Curt") + QByteArray(26, ' ') + "a b " + QByteArray(26, ' ') +
                                     "Una cara"));
        const std::optional<GapExercise> read = readGapExercise(path, OpenLength);
        QVERIFY(read);
        QCOMPARE(read->title, "Curt" + spaces(26));
        QCOMPARE(read->text, "Una cara" + spaces(832));
    }

    // A missing file is not an error. The read gives every field as spaces and creates neither the
    // file nor its missing folders.
    void missingFileReadsBlankAndIsNotCreated() {
        QTemporaryDir dir;
        const QString path = dir.filePath("data/automatic/0007.dat");
        const std::optional<GapExercise> read = readGapExercise(path, TitleListLength);
        QVERIFY(read);
        QCOMPARE(read->title, spaces(30));
        QCOMPARE(read->keys, spaces(30));
        QCOMPARE(read->text, spaces(TitleListLength - TextStart));
        QVERIFY(!QFile::exists(path));
        // The same holds for a missing file inside a folder that does exist.
        const QString plain = dir.filePath("0008.dat");
        QVERIFY(readGapExercise(plain, OpenLength));
        QVERIFY(!QFile::exists(plain));
    }

    void notAPlainFile() {
        QTemporaryDir dir;
        // A folder and a pipe read as nothing (a pipe would block), and are never written over.
        QVERIFY(!readGapExercise(dir.path(), OpenLength));
        QVERIFY(!writeGapExercise(dir.path(), "t", "", "x"));
        const QString fifo = dir.filePath("pipe.dat");
        // mkfifo returns 0 when the pipe is created. The test stops here if it isn't, because the
        // checks that follow need the pipe.
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(!readGapExercise(fifo, OpenLength));
        QVERIFY(!writeGapExercise(fifo, "t", "", "x"));
    }

    // A write does not create missing folders; it fails instead.
    void writeIntoAMissingFolderFails() {
        QTemporaryDir dir;
        QVERIFY(!writeGapExercise(dir.filePath("no/such/0001.dat"), "t", "", "x"));
    }
};

QTEST_GUILESS_MAIN(TestGapExercise)
#include "tst_gapexercise.moc"
