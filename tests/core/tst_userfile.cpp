// The one way a user's file is read: only a plain file, never waiting, whatever the name names.
#include "bigfiles.h"
#include "core/recordfile.h"
#include "core/userfile.h"
#include "files.h"
#include "picturebomb.h"
#include "watchdog.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// What a name can name. Each kind is made in `dir` under the name x, or is a path of the system.
QString makeKind(const QTemporaryDir& dir, const QString& kind) {
    const QString path = dir.filePath("x");
    if (kind == "pipe") return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
    if (kind == "link to a pipe") {
        const QString pipe = dir.filePath("pipe");
        if (::mkfifo(QFile::encodeName(pipe).constData(), 0600) != 0) return {};
        return QFile::link(pipe, path) ? path : QString();
    }
    if (kind == "folder") return QDir().mkpath(path) ? path : QString();
    if (kind == "endless device") return "/dev/zero";
    if (kind == "empty device") return "/dev/null";
    if (kind == "read error") return "/proc/self/mem"; // a plain file whose every read fails
    if (kind == "missing") return path;
    if (kind == "empty") return writeFileBytes(path, {}) ? path : QString();
    if (kind == "unreadable") {
        if (!writeFileBytes(path, "secret") || !QFile::setPermissions(path, QFileDevice::WriteOwner))
            return {};
        return path;
    }
    if (kind == "file") return writeFileBytes(path, "0123456789") ? path : QString();
    return {};
}
// A picture is judged by its first bytes, and a file read for its first records reads no more.
constexpr qint64 HeadBytes = 64 * 1024;
} // namespace

class TestUserFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void onlyAPlainFileIsRead_data() {
        using Status = UserFileRead::Status;
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("plain file") << "file" << int(Status::Read) << QByteArray("0123456789");
        QTest::newRow("empty file") << "empty" << int(Status::Read) << QByteArray();
        QTest::newRow("missing") << "missing" << int(Status::Missing) << QByteArray();
        QTest::newRow("named pipe") << "pipe" << int(Status::NotAFile) << QByteArray();
        QTest::newRow("link to a named pipe") << "link to a pipe" << int(Status::NotAFile) << QByteArray();
        QTest::newRow("folder") << "folder" << int(Status::NotAFile) << QByteArray();
        QTest::newRow("/dev/zero") << "endless device" << int(Status::NotAFile) << QByteArray();
        QTest::newRow("/dev/null") << "empty device" << int(Status::NotAFile) << QByteArray();
        QTest::newRow("unreadable") << "unreadable" << int(Status::Unreadable) << QByteArray();
        QTest::newRow("read error") << "read error" << int(Status::Unreadable) << QByteArray();
    }
    void onlyAPlainFileIsRead() {
        QFETCH(QString, kind);
        QFETCH(int, status);
        QFETCH(QByteArray, bytes);
        if (kind == "unreadable" && ::geteuid() == 0) QSKIP("root reads every file");
        QTemporaryDir dir;
        const QString path = makeKind(dir, kind);
        QVERIFY(!path.isEmpty());
        Watchdog watch(QString("reading a %1").arg(kind));
        const UserFileRead read = readUserFile(path);
        QCOMPARE(int(read.status), status);
        QCOMPARE(read.bytes, bytes);
        QCOMPARE(readUserFile(path, 4).bytes, bytes.left(4));
        QVERIFY(readPictureFile(path).isNull());
        // Record files go the same way: a missing one is empty, the others unreadable.
        RecordFile records(path, 2);
        QCOMPARE(records.load(),
                 status == int(UserFileRead::Status::Read) || status == int(UserFileRead::Status::Missing));
    }

    void aPictureIsReadByItsContent() {
        QTemporaryDir dir;
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString path = dir.filePath("foto.jpg"); // a PNG under a JPEG name
        QVERIFY(image.save(path, "PNG"));
        const ReadCost cost;
        QCOMPARE(readPictureFile(path).size(), QSize(40, 20));
        // A small file is read once, every byte of it counted.
        QCOMPARE(cost.bytesRead(), QFileInfo(path).size());
        QSize told;
        const QImage small = readPictureFile(path, [&](QSize whole) {
            told = whole;
            return QSize(20, 10);
        });
        QCOMPARE(told, QSize(40, 20));
        QCOMPARE(small.size(), QSize(20, 10));
        QCOMPARE(small.pixelColor(5, 5), QColor(Qt::red));
    }

    // A JPEG damaged in its Huffman tables (as a half-copied photo may be): the reader's header
    // gives no colour format; the file reads as no picture, or as what it still holds.
    void aDamagedJpegIsReadSafely() {
        QTemporaryDir dir;
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(QColor(20, 120, 200));
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        QVERIFY(image.save(&out, "JPEG"));
        QByteArray bytes = out.data();
        const qsizetype table = bytes.indexOf(QByteArray("\xff\xc4", 2));
        QVERIFY(table > 0);
        // The 16 counts of the first table's code lengths, made to claim more codes than there are.
        for (int i = 0; i < 16; ++i)
            bytes[table + 5 + i] = char(0xff);
        const QString path = dir.filePath("foto.jpg");
        QVERIFY(writeFileBytes(path, bytes));
        const QImage read = readPictureFile(path, [](QSize whole) { return whole / 2; });
        QVERIFY(read.isNull() || read.width() <= 64);
    }

    void sizeWithinPixels_data() {
        QTest::addColumn<QSize>("whole");
        QTest::addColumn<QSize>("kept");
        QTest::newRow("small stays") << QSize(800, 600) << QSize(800, 600);
        QTest::newRow("at the limit") << QSize(4096, 4096) << QSize(4096, 4096);
        QTest::newRow("48 megapixels, 4:3") << QSize(8000, 6000) << QSize(4729, 3547);
        QTest::newRow("a long strip") << QSize(200000, 100) << QSize(183178, 91);
        QTest::newRow("a thread") << QSize(100000000, 1) << QSize(16777216, 1);
        QTest::newRow("a standing thread") << QSize(1, 100000000) << QSize(1, 16777216);
        QTest::newRow("invalid") << QSize() << QSize();
    }
    void sizeWithinPixels() {
        QFETCH(QSize, whole);
        QFETCH(QSize, kept);
        const QSize got = ::sizeWithinPixels(whole);
        QCOMPARE(got, kept);
        if (got.isValid()) QVERIFY(qint64(got.width()) * got.height() <= MostPicturePixels);
    }

    // A photo whose whole needs more than Qt's default decoding limit is still read, in a
    // format that decodes small (JPEG) and in one that must decode whole first (PNG).
    void aLargePhotoIsRead_data() {
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("JPEG") << QByteArray("JPEG");
        QTest::newRow("PNG") << QByteArray("PNG");
    }
    void aLargePhotoIsRead() {
        QFETCH(QByteArray, format);
        QTemporaryDir dir;
        const QString path = dir.filePath("foto");
        {
            QImage photo(8000, 5000, QImage::Format_RGB888); // 160 MB once decoded to 32 bits
            photo.fill(QColor(0, 128, 255));
            QVERIFY(photo.save(path, format.constData(), 50));
        }
        const QImage read = readPictureFile(path, [](QSize whole) { return ::sizeWithinPixels(whole); });
        QVERIFY(!read.isNull());
        QCOMPARE(read.size(), ::sizeWithinPixels(QSize(8000, 5000)));
        const QColor centre = read.pixelColor(read.width() / 2, read.height() / 2);
        QVERIFY2(qAbs(centre.blue() - 255) < 8 && qAbs(centre.red()) < 8, qPrintable(centre.name()));
    }

    void declaredSizeReadable_data() {
        QTest::addColumn<QSize>("declared");
        QTest::addColumn<bool>("readable");
        QTest::newRow("a photo") << QSize(4000, 3000) << true;
        QTest::newRow("100 megapixels") << QSize(12240, 8160) << true;
        QTest::newRow("at the limit") << QSize(16384, 16384) << true;
        QTest::newRow("one row past it") << QSize(16384, 16385) << false;
        QTest::newRow("a long thread past it") << QSize(268435457, 1) << false;
        QTest::newRow("60000 x 60000") << QSize(60000, 60000) << false;
        QTest::newRow("the largest a header holds") << QSize(2147483647, 2147483647) << false;
        QTest::newRow("empty") << QSize(0, 0) << true;
        QTest::newRow("not told") << QSize() << true;
    }
    void declaredSizeReadable() {
        QFETCH(QSize, declared);
        QFETCH(bool, readable);
        QCOMPARE(::declaredSizeReadable(declared), readable);
    }

    // A picture declaring billions of pixels, every row of them there, is refused from its header
    // at once, and whoever asked for a size to decode at is never asked.
    void aPictureBombIsRefusedAtOnce() {
        QTemporaryDir dir;
        const QString path = dir.filePath("bomba.png");
        QVERIFY(writeFileBytes(path, pictureBombPng(QSize(60000, 60000))));
        QVERIFY(QFileInfo(path).size() < 12 * 1024 * 1024);
        bool asked = false;
        workcount::reset();
        const ReadCost cost;
        const QImage read = readPictureFile(path, [&](QSize whole) {
            asked = true;
            return ::sizeWithinPixels(whole);
        });
        QVERIFY(read.isNull());
        QVERIFY(!asked);
        QCOMPARE(workcount::value(workcount::Work::PicturesDecoded), 0);
        QVERIFY2(cost.bytesRead() > 0 && cost.bytesRead() <= HeadBytes,
                 qPrintable(QString::number(cost.bytesRead())));
        QVERIFY(readPictureFile(path).isNull());
    }

    // The bomb's rows are all there: one small enough to read loads, all black.
    void aSmallBombIsAPicture() {
        QTemporaryDir dir;
        const QString path = dir.filePath("negre.png");
        QVERIFY(writeFileBytes(path, pictureBombPng(QSize(3000, 2000))));
        const QImage read = readPictureFile(path);
        QCOMPARE(read.size(), QSize(3000, 2000));
        QCOMPARE(read.pixelColor(2999, 1999), QColor(Qt::black));
    }

    // A huge file is judged by its first bytes: one that is no picture is refused at once, and a
    // record file read for its first records reads only those; neither takes the file's memory.
    void aHugeFileIsNotReadWhole_data() {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<qint64>("size");
        const qint64 mb500 = qint64(500) * 1024 * 1024;
        QTest::newRow("picture: zeros") << "picture" << QByteArray() << mb500;
        QTest::newRow("picture: a document") << "picture" << QByteArray("{\\rtf1\\ansi Hola}") << mb500;
        QTest::newRow("picture: an archive") << "picture" << QByteArray("PK\x03\x04\x14\x00", 6) << mb500;
        QTest::newRow("picture: a picture bomb's header")
            << "picture" << pictureBombPng(QSize(60000, 60000)).left(64 * 1024) << mb500;
        QTest::newRow("10 records") << "records" << QByteArray(100, 'a') << mb500;
        QTest::newRow("10 records past the largest file read whole")
            << "records" << QByteArray(100, 'a') << LargestUserFile + 1;
    }
    void aHugeFileIsNotReadWhole() {
        QFETCH(QString, reader);
        QFETCH(QByteArray, head);
        QFETCH(qint64, size);
        QTemporaryDir dir;
        const QString path = dir.filePath("gran");
        QVERIFY(writeSparseFile(path, head, size));
        // The picture readers are loaded before the clock starts.
        QImage tiny(1, 1, QImage::Format_RGB32);
        QVERIFY(tiny.save(dir.filePath("petit.png")));
        QVERIFY(!readPictureFile(dir.filePath("petit.png")).isNull());

        const ReadCost cost;
        if (reader == "picture") {
            QVERIFY(readPictureFile(path).isNull());
        } else {
            RecordFile records(path, 10);
            QVERIFY(records.load(10));
            QCOMPARE(records.count(), 10);
            QCOMPARE(records.bytes(10), QByteArray(10, 'a'));
        }
        QVERIFY2(cost.bytesRead() > 0 && cost.bytesRead() <= HeadBytes,
                 qPrintable(QString::number(cost.bytesRead())));
        QVERIFY2(cost.grownMb() < 64, qPrintable(QString("%1 MB").arg(cost.grownMb())));
    }

    // Whatever a file declares, it is refused or read at once: a picture that takes seconds to
    // decode, a GIF of a few bytes declaring a hundred million pixels or none, and a large file
    // that is no picture, told from its first bytes without reading the rest.
    void aCostlyPictureIsRefusedAtOnce_data() {
        QTest::addColumn<QString>("name");
        for (const QString& name : costlyPictureFiles())
            QTest::newRow(qPrintable(name)) << name;
    }
    void aCostlyPictureIsRefusedAtOnce() {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString path = dir.filePath("foto.jpg");
        QVERIFY(makeCostlyPictureFile(name, path));
        bool asked = false;
        workcount::reset();
        const ReadCost cost;
        const QImage read = readPictureFile(path, [&](QSize) {
            asked = true;
            return QSize(900, 700);
        });
        QVERIFY(read.isNull());
        QVERIFY(!asked);
        QCOMPARE(workcount::value(workcount::Work::PicturesDecoded), 0);
        QVERIFY2(cost.bytesRead() > 0 && cost.bytesRead() <= HeadBytes,
                 qPrintable(QString::number(cost.bytesRead())));
    }

    void pictureAffordable_data() {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("declared");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<int>("decoded");
        QTest::addColumn<bool>("affordable");
        const int rgb = QImage::Format_RGB32, grey = QImage::Format_Grayscale8;
        const int deep = QImage::Format_RGBA64, none = QImage::Format_Invalid;
        const qint64 mb = 1024 * 1024;
        QTest::newRow("a photo") << QByteArray("jpeg") << QSize(4000, 3000) << 4 * mb << rgb << true;
        QTest::newRow("a 100-megapixel photo")
            << QByteArray("jpeg") << QSize(12240, 8160) << 30 * mb << rgb << true;
        QTest::newRow("a JPEG at the limit")
            << QByteArray("jpeg") << QSize(16384, 16384) << 3 * mb << grey << true;
        QTest::newRow("a JPEG past it")
            << QByteArray("jpeg") << QSize(16384, 16385) << 3 * mb << grey << false;
        QTest::newRow("8000 x 5000 colour")
            << QByteArray("png") << QSize(8000, 5000) << qint64(120 * 1024) << rgb << true;
        QTest::newRow("11000 x 11000 grey")
            << QByteArray("png") << QSize(11000, 11000) << qint64(117 * 1024) << grey << false;
        QTest::newRow("12000 x 12000 colour")
            << QByteArray("png") << QSize(12000, 12000) << qint64(560 * 1024) << rgb << false;
        QTest::newRow("16 bits a channel")
            << QByteArray("png") << QSize(6000, 4000) << 8 * mb << deep << false;
        QTest::newRow("format not told")
            << QByteArray("bmp") << QSize(6000, 4000) << 72 * mb << none << false;
        QTest::newRow("a small GIF") << QByteArray("gif") << QSize(640, 480) << qint64(44) << none << true;
        QTest::newRow("a GIF of 44 bytes")
            << QByteArray("gif") << QSize(11500, 11500) << qint64(44) << none << false;
        QTest::newRow("one byte past the pixels a byte may hold")
            << QByteArray("gif") << QSize(1024 * 1024 + 8400 + 1, 1) << qint64(1) << none << false;
        QTest::newRow("a file too large")
            << QByteArray("jpeg") << QSize(4000, 3000) << 64 * mb + 1 << rgb << false;
        QTest::newRow("no size told") << QByteArray("gif") << QSize() << qint64(29) << none << false;
        QTest::newRow("no pixels") << QByteArray("png") << QSize(0, 0) << qint64(60) << rgb << false;
    }
    void pictureAffordable() {
        QFETCH(QByteArray, format);
        QFETCH(QSize, declared);
        QFETCH(qint64, bytes);
        QFETCH(int, decoded);
        QFETCH(bool, affordable);
        QCOMPARE(::pictureAffordable(format, declared, bytes, QImage::Format(decoded)), affordable);
    }

    // A 100-megapixel photo reads, at the size shown and at its own (with fewer pixels).
    void aHundredMegapixelPhotoIsRead() {
        QTemporaryDir dir;
        const QString path = dir.filePath("foto.jpg");
        {
            QImage photo(12240, 8160, QImage::Format_Grayscale8);
            photo.fill(180);
            QVERIFY(photo.save(path, "JPEG", 60));
        }
        const QImage shown = readPictureFile(path, [](QSize) { return QSize(1224, 816); });
        QCOMPARE(shown.size(), QSize(1224, 816));
        QVERIFY(qAbs(qGray(shown.pixel(600, 400)) - 180) < 8);
        const QImage own = readPictureFile(path, [](QSize whole) { return ::sizeWithinPixels(whole); });
        QVERIFY(!own.isNull());
        QVERIFY(qint64(own.width()) * own.height() <= MostPicturePixels);
        QCOMPARE(own.width() * 8160 / 12240, own.height());
    }

    // A grey picture read smaller is the mean of what each of its pixels stands for, to its edges.
    void aGreyPictureShrinksToItsMean() {
        QTemporaryDir dir;
        const QString path = dir.filePath("gris.png");
        QImage grey(403, 301, QImage::Format_Grayscale8); // not a whole number of times the size asked
        for (int y = 0; y < grey.height(); ++y)
            for (int x = 0; x < grey.width(); ++x)
                grey.scanLine(y)[x] = (x + y) % 2 ? 255 : 0;
        QVERIFY(grey.save(path, "PNG"));
        const QImage small = readPictureFile(path, [](QSize) { return QSize(100, 75); });
        QCOMPARE(small.size(), QSize(100, 75));
        for (const QPoint at : {QPoint(0, 0), QPoint(50, 37), QPoint(99, 74)})
            QVERIFY2(qAbs(qGray(small.pixel(at)) - 128) < 12,
                     qPrintable(QString::number(qGray(small.pixel(at)))));
    }

    // A JPEG whose size comes after long camera notes, past the first bytes looked at, still reads.
    void aSizePastTheHeadIsFound() {
        QTemporaryDir dir;
        const QString path = dir.filePath("foto.jpg");
        QImage photo(64, 48, QImage::Format_RGB32);
        photo.fill(Qt::green);
        QImageWriter writer(path, "jpeg");
        writer.setText("a", QString(60000, QLatin1Char('a')));
        writer.setText("b", QString(60000, QLatin1Char('b')));
        QVERIFY(writer.write(photo));
        QVERIFY(QFileInfo(path).size() > 100000);
        QCOMPARE(readPictureFile(path).size(), QSize(64, 48));
    }

    void aLimitReadsTheHeadOnly() {
        QTemporaryDir dir;
        const QString path = dir.filePath("llista.bak");
        QVERIFY(writeFileBytes(path, QByteArray(100, 'a')));
        QCOMPARE(readUserFile(path, 30).bytes, QByteArray(30, 'a'));
        QCOMPARE(readUserFile(path, 0).bytes, QByteArray());
        QCOMPARE(readUserFile(path).bytes.size(), 100);
    }
};

QTEST_MAIN(TestUserFile)
#include "tst_userfile.moc"
