// The word-list file: exact record bytes, the reading rule and whole, checked writes.
#include "core/userfile.h"
#include "core/wordlistfile.h"
#include "files.h"
#include "fulldisk.h"
#include "longlists.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class TestWordListFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void exactBytes_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QByteArray>("record");
        // Each record is 20 bytes: a two-byte tag stored as 08 00, a two-byte length stored low
        // byte first (04 00 for four), then 16 bytes of text padded with zeros, so "casa" takes 4
        // + 4 + 12 = 20.
        QTest::newRow("casa") << "casa" << QByteArray::fromHex("0800040063617361") + QByteArray(12, '\0');
        // Each accented letter here takes a single byte, so the ten letters give a length of 0A
        // and leave 6 pad bytes: 4 + 10 + 6 = 20.
        QTest::newRow("col·lecció") << QString::fromUtf8("col·lecció")
                                    << QByteArray::fromHex("08000A00636F6CB76C65636369F3") +
                                           QByteArray(6, '\0');
        // Sixteen letters fill the text field exactly, with no padding and no zero byte after
        // them.
        QTest::newRow("16 letters") << "abcdefghijklmnop"
                                    << QByteArray::fromHex("08001000") + "abcdefghijklmnop";
        // An empty word still takes a whole record: length 0 followed by sixteen zero bytes.
        QTest::newRow("empty word") << "" << QByteArray::fromHex("08000000") + QByteArray(16, '\0');
    }
    void exactBytes() {
        QFETCH(QString, word);
        QFETCH(QByteArray, record);
        QTemporaryDir dir;
        const QString path = dir.filePath("l.bak");
        // The file is written and read back, and both are checked against the same bytes, so the
        // writer and the reader must change together.
        QVERIFY(WriteWordList(path, {word}));
        QCOMPARE(readFileBytes(path), record);
        QCOMPARE(ReadWordList(path), QStringList{word});
    }

    void partialRecordIsDropped() {
        QTemporaryDir dir;
        const QString path = dir.filePath("l.bak");
        QVERIFY(WriteWordList(path, {"gat", "gos"}));
        QFile f(path);
        QVERIFY(f.open(QIODevice::Append));
        f.write("extra");
        f.close();
        // Two records make 40 bytes and the appended "extra" adds 5, giving 45; those trailing 5
        // bytes are too few for a record and are ignored on reading.
        QCOMPARE(QFileInfo(path).size(), 45);
        QCOMPARE(ReadWordList(path), (QStringList{"gat", "gos"}));
    }

    void readingRule() {
        QTemporaryDir dir;
        const QString path = dir.filePath("l.bak");
        // Tag and length are not read: a foreign tag and a wrong length still give the text.
        QByteArray foreign = QByteArray::fromHex("0300FF00") + "pa" + QByteArray(14, '\0');
        // The length field says 9, yet the text stops at the zero byte after "ab", so the reader
        // goes by the first zero and not by the length.
        QByteArray stopsAtZero =
            QByteArray::fromHex("08000900") + "ab" + QByteArray(1, '\0') + "cdefghijklmno";
        // Three records in all; the third is 20 zero bytes and reads as an empty word, which stays
        // in the list rather than being skipped.
        QVERIFY(writeFileBytes(path, foreign + stopsAtZero + QByteArray(20, '\0')));
        QCOMPARE(ReadWordList(path), (QStringList{"pa", "ab", ""}));
        // With 1 as the second argument every record is still read, but each word keeps only its
        // first character, so "pa" gives "p" and "ab" gives "a".
        QCOMPARE(ReadWordList(path, 1), (QStringList{"p", "a", ""}));
    }

    void shortMissingAndEmptyFiles() {
        QTemporaryDir dir;
        QCOMPARE(ReadWordList(dir.filePath("missing.bak")), QStringList{});
        QCOMPARE(ReadWordRecords(dir.filePath("missing.bak")), QList<QByteArray>{});
        // Reading a missing file creates nothing on disk.
        QVERIFY(!QFileInfo::exists(dir.filePath("missing.bak")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not a file"));
        QVERIFY(!ReadWordRecords(dir.path())); // there but unreadable: told apart from missing
        // 19 bytes is one short of a record, so no word is read.
        QVERIFY(writeFileBytes(dir.filePath("short.bak"), QByteArray(19, 'a')));
        QCOMPARE(ReadWordList(dir.filePath("short.bak")), QStringList{});
        // An empty list is written as a file of zero bytes, not as no file.
        QVERIFY(WriteWordList(dir.filePath("empty.bak"), {}));
        QCOMPARE(QFileInfo(dir.filePath("empty.bak")).size(), 0);
    }

    // A file longer than a list control holds is read only as far as one: a file larger than any
    // read whole (picked by mistake) gives its first records too, not an empty list.
    void longFileIsReadUpToTheLimit_data() { addLongListRows(); }
    void longFileIsReadUpToTheLimit() {
        QFETCH(int, words);
        QFETCH(qint64, size);
        QTemporaryDir dir;
        const QString path = dir.filePath("l.bak");
        QVERIFY(writeLongList(path, words, size));
        const QStringList list = ReadWordList(path);
        QCOMPARE(list.size(), WordListLimit);
        QCOMPARE(list.first(), QString("0"));
        // When the file holds fewer words than the limit, the later records read as empty words,
        // so the last entry is an empty string.
        QCOMPARE(list.last(), words >= WordListLimit ? QString::number(WordListLimit - 1) : QString());
        const std::optional<QList<QByteArray>> records = ReadWordRecords(path);
        QVERIFY(records);
        QCOMPARE(records->size(), WordListLimit);
        QCOMPARE(records->at(2), wordRecord("2"));
    }

    void replacesOlderFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath("l.bak");
        QVERIFY(writeFileBytes(path, QByteArray(200, 'x')));
        QVERIFY(WriteWordList(path, {"u", "dos", "tres"}));
        // Three records give 60 bytes: the older 200 bytes are replaced whole, not overwritten
        // from the start with their tail left behind.
        QCOMPARE(QFileInfo(path).size(), 60);
        QCOMPARE(ReadWordList(path), (QStringList{"u", "dos", "tres"}));
    }

    // A word too long for a record fails the write before anything is touched.
    void tooLongWordLeavesOldFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath("l.bak");
        QVERIFY(WriteWordList(path, {"vell"}));
        const QByteArray before = readFileBytes(path);
        // The bad word sits in the middle, so a write that stopped only on reaching it would
        // already have changed the file.
        QVERIFY(!WriteWordList(path, {"gat", "abcdefghijklmnopq", "gos"}));
        QCOMPARE(readFileBytes(path), before);
        // For a new path the failed write leaves no file at all.
        QVERIFY(!WriteWordList(dir.filePath("new.bak"), {"abcdefghijklmnopq"}));
        QVERIFY(!QFileInfo::exists(dir.filePath("new.bak")));
    }

    // A list saved over an older one where the disk refuses it: false, and the older list whole.
    void aFullDiskKeepsTheOldList_data() { addRefusingPlaceRows(); }
    void aFullDiskKeepsTheOldList() {
        QFETCH(int, kind);
        RefusingPlace place{RefusingPlace::Kind(kind)};
        if (!place.ready()) QSKIP(qPrintable(place.reason()));
        const QString path = place.file("animals.bak");
        QStringList words;
        for (int i = 0; i < 98; ++i)
            words << QStringLiteral("animal%1").arg(i);
        QVERIFY(WriteWordList(path, words));
        const QByteArray before = readFileBytes(path);
        place.refuse();
        // The folder is listed after it starts refusing writes, so the comparison below also shows
        // that the failed write left no extra file behind.
        const QMap<QString, QByteArray> full = folderContents(place.folder());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot write"));
        QVERIFY(!WriteWordList(path, words.mid(0, 50)));
        place.allow();
        QCOMPARE(readFileBytes(path), before);
        QCOMPARE(folderContents(place.folder()), full);
    }

    // Sixteen accented letters fit and seventeen do not, the same bound as for plain letters, so
    // an accented letter counts as one place, as in the col·lecció record.
    void accentedSixteenFits() {
        QVERIFY(fitsWordRecord(QString::fromUtf8("àààààààààààààààà")));
        QVERIFY(!fitsWordRecord(QString::fromUtf8("ààààààààààààààààà")));
    }
};

QTEST_GUILESS_MAIN(TestWordListFile)
#include "tst_wordlistfile.moc"
