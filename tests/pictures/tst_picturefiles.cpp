// The rules the picture windows share: fitting to the capped screen, centring, the mosaic, the
// numbered names of copies and the picture files menu.
#include "core/random.h"
#include "picturekit/picturefilelist.h"
#include "pictures/mosaic.h"
#include "pictures/picturefiles.h"
#include "testservices.h"
#include "turnedphoto.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {
// The capped screen in twips for a 1024 x 768 display at 15 twips per pixel: 1024 × 15 = 15360 and
// 768 × 15 = 11520, the "design" row of cappedScreen_data.
const QSizeF Screen1024(15360, 11520);

// A solid picture in RGB32, so every pixel read back is exactly the colour given.
QImage filled(QSize size, const QColor& colour) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(colour);
    return img;
}

// Blue on the left half, red on the right.
QImage blueThenRed(QSize size) {
    // Starts all red and paints columns 0 to width / 2 - 1 blue, so for a width of 40 columns
    // 0..19 are blue, and for an odd width the middle column stays red.
    QImage img = filled(size, Qt::red);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width() / 2; ++x)
            img.setPixel(x, y, qRgb(0, 0, 255));
    return img;
}

// The tests below use loose thresholds rather than exact values so that colours shifted by JPEG
// compression still count.
bool isBlue(QRgb c) {
    return qBlue(c) > 200 && qRed(c) < 60;
}
bool isRed(QRgb c) {
    return qRed(c) > 200 && qBlue(c) < 60;
}
} // namespace

class TestPictureFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The rows cap each side on its own at 1024 x 768 pixels and then count 15 twips per pixel:
    // "wide but short" 1920 x 700 gives 1024 × 15 = 15360 by 700 × 15 = 10500, and an empty size
    // gives the whole cap.
    void cappedScreen_data() {
        QTest::addColumn<QSize>("real");
        QTest::addColumn<QSizeF>("twips");
        QTest::newRow("design") << QSize(1024, 768) << QSizeF(15360, 11520);
        QTest::newRow("larger") << QSize(2560, 1440) << QSizeF(15360, 11520);
        QTest::newRow("smaller") << QSize(800, 600) << QSizeF(12000, 9000);
        QTest::newRow("wide but short") << QSize(1920, 700) << QSizeF(15360, 10500);
        QTest::newRow("none") << QSize() << QSizeF(15360, 11520);
    }
    void cappedScreen() {
        QFETCH(QSize, real);
        QFETCH(QSizeF, twips);
        QCOMPARE(cappedScreenTwips(real), twips);
    }

    // The shown sizes shrink by 5% a step until both sides are within limit × screen (13824 x
    // 10368 at 0.9). For example, "just over" has 13825 > 13824, and one step gives 13825 × 0.95 =
    // 13133.75; "tall" needs 0.95^3, because 12000 × 0.857375 = 10288.5 fits while 0.95^2 leaves
    // 10830. A side exactly at the limit takes no step.
    void fitting_data() {
        QTest::addColumn<QSizeF>("picture");
        QTest::addColumn<double>("limit");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QSizeF>("shown");
        QTest::newRow("wide") << QSizeF(30000, 15000) << 0.9 << 16 << QSizeF(13203.8, 6601.9);
        QTest::newRow("tall") << QSizeF(9000, 12000) << 0.9 << 3 << QSizeF(7716.4, 10288.5);
        QTest::newRow("20000 x 10000") << QSizeF(20000, 10000) << 0.9 << 8 << QSizeF(13268.4, 6634.2);
        QTest::newRow("height decides") << QSizeF(6000, 16000) << 0.9 << 9 << QSizeF(3781.5, 10084.0);
        QTest::newRow("fits") << QSizeF(3000, 2000) << 0.9 << 0 << QSizeF(3000, 2000);
        QTest::newRow("width at its limit") << QSizeF(13824, 10368) << 0.9 << 0 << QSizeF(13824, 10368);
        QTest::newRow("just over") << QSizeF(13825, 100) << 0.9 << 1 << QSizeF(13133.75, 95);
        QTest::newRow("whole screen") << QSizeF(15360, 11520) << 1.0 << 0 << QSizeF(15360, 11520);
        QTest::newRow("empty") << QSizeF(0, 0) << 0.9 << 0 << QSizeF(0, 0);
    }
    // Steps must match exactly; sizes are compared within 0.1 twip because the expected values are
    // rounded to one decimal.
    void fitting() {
        QFETCH(QSizeF, picture);
        QFETCH(double, limit);
        QFETCH(int, steps);
        QFETCH(QSizeF, shown);
        const FittedSize fitted = fitPictureSize(picture, Screen1024, limit);
        QCOMPARE(fitted.steps, steps);
        QVERIFY2(qAbs(fitted.size.width() - shown.width()) < 0.1,
                 qPrintable(QString::number(fitted.size.width())));
        QVERIFY2(qAbs(fitted.size.height() - shown.height()) < 0.1,
                 qPrintable(QString::number(fitted.size.height())));
    }

    // The corner is half the leftover screen on each side: (15360 - 9000) / 2 = 3180 and (11520 -
    // 6000) / 2 = 2760.
    void centring_data() {
        QTest::addColumn<QSizeF>("box");
        QTest::addColumn<QPointF>("corner");
        QTest::newRow("9000 x 6000") << QSizeF(9000, 6000) << QPointF(3180, 2760);
        QTest::newRow("3000 x 2000") << QSizeF(3000, 2000) << QPointF(6180, 4760);
        QTest::newRow("the design display") << QSizeF(12100, 9080) << QPointF(1630, 1220);
    }
    void centring() {
        QFETCH(QSizeF, box);
        QFETCH(QPointF, corner);
        QCOMPARE(centredOnScreen(Screen1024, box), corner);
    }

    // Each pixel gets its own colour (x × 10 and y × 15 stay below 256), so a copied pixel shows
    // which source pixel it came from. Cells are 4 x 4, and pixels outside every cell stay
    // transparent.
    void mosaicCellsTakeTheirCornerColour() {
        QImage picture(23, 14, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb(x * 10, y * 15, (x + y) % 256));
        const QImage cells = mosaicCells(picture);
        QCOMPARE(cells.size(), picture.size());
        const auto at = [&](int x, int y) { return cells.pixel(x, y); };
        // The top row of pixels is never touched; the first row of cells starts at x = 1.
        for (int x = 0; x < picture.width(); ++x)
            QCOMPARE(qAlpha(at(x, 0)), 0);
        QCOMPARE(qAlpha(at(0, 1)), 0);
        for (int y = 1; y <= 4; ++y)
            for (int x = 1; x <= 4; ++x)
                QCOMPARE(at(x, y), picture.pixel(1, 1));
        // Column 5 starts the next cell of the first row, so it carries its own colour.
        QCOMPARE(at(5, 1), picture.pixel(5, 1));
        // Later rows start at x = 0, y = 5, 9, ...
        for (int y = 5; y <= 8; ++y)
            for (int x = 0; x <= 3; ++x)
                QCOMPARE(at(x, y), picture.pixel(0, 5));
        // The row starting at y = 9 has a cell starting at x = 4.
        QCOMPARE(at(4, 9), picture.pixel(4, 9));
        // Cells at the edge are cut: the last rows and columns take their cell's corner.
        QCOMPARE(at(22, 13), picture.pixel(20, 13));
    }

    // On a 1300 x 900 picture, the filled area ends before column 1280 and after row 880, and a
    // null picture gives a null result.
    void mosaicReachesAtMost1280By880() {
        const QImage cells = mosaicCells(filled(QSize(1300, 900), Qt::red));
        QCOMPARE(qAlpha(cells.pixel(1279, 880)), 255);
        QCOMPARE(qAlpha(cells.pixel(1280, 100)), 0);
        QCOMPARE(qAlpha(cells.pixel(100, 881)), 0);
        QVERIFY(mosaicCells(QImage()).isNull());
    }

    // Both generators get the same seed, so replay's first draw tells which number random will
    // draw first.
    void numberedNamesNeverTakeAnExistingOne() {
        QTemporaryDir dir;
        Random random;
        random.seed(5);
        Random replay;
        replay.seed(5);
        const int first = replay.below(3);
        // The first draw's name is taken (in other case), so a later draw gives another.
        QVERIFY(QFile(dir.filePath(QStringLiteral("espec%1.jpg").arg(first))).open(QIODevice::WriteOnly));
        const auto name = [](int n) { return QStringLiteral("ESPEC%1.JPG").arg(n); };
        const std::optional<QString> chosen = unusedNumberedName(dir.path(), random, 3, name);
        QVERIFY(chosen.has_value());
        QVERIFY(*chosen != name(first));
        // With every name taken there is none, and the draws end.
        for (int n = 0; n < 3; ++n)
            QVERIFY(QFile(dir.filePath(name(n))).open(QIODevice::WriteOnly));
        // With all three numbers taken, the call gives no name instead of drawing for ever.
        QVERIFY(!unusedNumberedName(dir.path(), random, 3, name).has_value());
    }

    // The rows cover no files, fewer than the menu holds and more than it holds.
    void menuItemsNameTheFirst26Files_data() {
        QTest::addColumn<int>("files");
        QTest::newRow("none") << 0;
        QTest::newRow("three") << 3;
        QTest::newRow("thirty") << 30;
    }
    // Zero-padded names (f00, f01, ...) keep the list's order equal to the index. Setting every
    // caption to "old" first shows that filling also empties the items that have no file.
    void menuItemsNameTheFirst26Files() {
        QFETCH(int, files);
        QTemporaryDir dir;
        for (int i = 0; i < files; ++i)
            QVERIFY(filled(QSize(4, 4), Qt::green)
                        .save(dir.filePath(QStringLiteral("f%1.bmp").arg(i, 2, 10, QChar('0')))));
        QMenu menu;
        PictureMenu lista = addPictureFilesMenu(&menu);
        PictureFileList list;
        list.setPath(dir.path());
        for (QAction* item : lista)
            item->setText(QStringLiteral("old"));
        FillPictureFilesMenu(lista, &list);
        // Each item has a fixed object name lista_i; items past the file count read empty.
        for (int i = 0; i < PictureMenuItems; ++i) {
            const QString expected =
                i < files ? QStringLiteral("f%1.bmp").arg(i, 2, 10, QChar('0')) : QString();
            QCOMPARE(lista[size_t(i)]->text(), expected);
            QCOMPARE(lista[size_t(i)]->objectName(), QStringLiteral("lista_%1").arg(i));
        }
    }

    // A name with "&" shows whole: no letter of it is taken for a shortcut and hidden.
    void menuItemsShowNamesWithAmpersands() {
        QTemporaryDir dir;
        const QStringList names{"Pere & Anna.bmp", "sol&lluna.bmp", "x&&y.bmp"};
        for (const QString& name : names)
            QVERIFY(filled(QSize(4, 4), Qt::green).save(dir.filePath(name), "BMP"));
        QMenu menu;
        PictureMenu lista = addPictureFilesMenu(&menu);
        PictureFileList list;
        list.setPath(dir.path());
        QCOMPARE(list.count(), 3);
        FillPictureFilesMenu(lista, &list);
        for (int i = 0; i < 3; ++i) {
            const QString caption = lista[size_t(i)]->text();
            // No mnemonic means every "&" is doubled in the caption.
            QVERIFY2(QKeySequence::mnemonic(caption).isEmpty(), qPrintable(caption));
            // Undoing the doubling must give the list's own name; for example, "x&&y.bmp" is shown
            // from the caption "x&&&&y.bmp".
            QCOMPARE(QString(caption).replace(QLatin1String("&&"), QLatin1String("&")), list.item(i)->text());
        }
    }

    void entriesLoadFromTheListsOwnFolder() {
        TestServices t;
        QTemporaryDir dir;
        QVERIFY(filled(QSize(40, 30), Qt::blue).save(dir.filePath("a.bmp")));
        QFile bad(dir.filePath("b.jpg"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("no picture");
        bad.close();
        // The folder has a picture name but is no file.
        QVERIFY(QDir(dir.path()).mkdir("c.bmp")); // a folder is not listed
        PictureFileList list;
        list.setPath(dir.path());
        // Moving the current folder away shows that the entry's path comes from the list, not from
        // the current folder.
        t.services().currentFolder = t.programFolder(); // elsewhere
        // Two entries: the folder is skipped, but b.jpg, which holds no picture, is still listed.
        QCOMPARE(list.count(), 2);
        // The decode-size callback leaves the file's size unchanged, so the picture is decoded
        // whole.
        const auto whole = [](QSize s) { return s; };
        const std::optional<HeldPicture> a = loadPictureEntry(&list, 0, whole);
        QVERIFY(a.has_value());
        QCOMPARE(a->size, QSize(40, 30));
        QCOMPARE(a->image.pixel(5, 5), qRgb(0, 0, 255));
        // Entry 1 is b.jpg, which is listed but does not decode, so there is no value.
        QVERIFY(!loadPictureEntry(&list, 1, whole).has_value());
        // An index past the list gives a holder with a null image, not an empty optional, unlike a
        // failed decode.
        const std::optional<HeldPicture> past = loadPictureEntry(&list, 7, whole);
        QVERIFY(past.has_value());
        QVERIFY(past->image.isNull());
        // Decoded straight at a smaller size, the holder still knows the file's own size.
        const std::optional<HeldPicture> small =
            loadPictureEntry(&list, 0, [](QSize) { return QSize(20, 15); });
        QVERIFY(small.has_value());
        QCOMPARE(small->size, QSize(40, 30));
        QCOMPARE(small->image.size(), QSize(20, 15));
        // A pipe put in a listed file's place since the list was made neither loads nor blocks.
        QVERIFY(QFile::remove(dir.filePath("a.bmp")));
        // Opening a named pipe for reading with no writer waits under POSIX, so a load that opened
        // it would hang the test.
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("a.bmp")).constData(), 0600), 0);
        QVERIFY(!loadPictureEntry(&list, 0, whole).has_value());
    }

    // A camera held on its side stores the photo's pixels turned and says so in a tag: the photo
    // is taken upright, at its own size and decoded small alike.
    void photosTurnedByTheirTagLoadUpright_data() {
        // The orientation values follow the EXIF tag: 1 is upright, 6 and 8 are turned a quarter
        // each way, and 3 is half a turn. The quarter turns swap width and height.
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("upright");
        QTest::addColumn<QPoint>("blue"); // where the stored left half shows, in a 0..3 grid
        QTest::addColumn<QPoint>("red");
        QTest::newRow("no turn") << 1 << QSize(40, 20) << QPoint(0, 2) << QPoint(3, 2);
        QTest::newRow("turned right") << 6 << QSize(20, 40) << QPoint(2, 0) << QPoint(2, 3);
        QTest::newRow("turned left") << 8 << QSize(20, 40) << QPoint(2, 3) << QPoint(2, 0);
        QTest::newRow("upside down") << 3 << QSize(40, 20) << QPoint(3, 2) << QPoint(0, 2);
    }
    void photosTurnedByTheirTagLoadUpright() {
        QFETCH(int, orientation);
        QFETCH(QSize, upright);
        QFETCH(QPoint, blue);
        QFETCH(QPoint, red);
        QTemporaryDir dir;
        QFile photo(dir.filePath("foto.jpg"));
        QVERIFY(photo.open(QIODevice::WriteOnly));
        photo.write(jpegWithOrientation(blueThenRed(QSize(40, 20)), orientation));
        photo.close();
        PictureFileList list;
        list.setPath(dir.path());
        // Maps a cell of the 0..3 grid to the middle of that quarter: for a width of 40, cell 0
        // reads x = 5 and cell 3 reads x = 35; for a height of 20, cell 2 reads y = 12.
        const auto at = [](const QImage& image, QPoint cell) {
            return image.pixel(image.width() * (2 * cell.x() + 1) / 8,
                               image.height() * (2 * cell.y() + 1) / 8);
        };
        QSize told;
        // Records the size the loader asks about, which must already be the upright size, so the
        // turn is known before the decode size is chosen.
        const std::optional<HeldPicture> whole = loadPictureEntry(&list, 0, [&](QSize s) {
            told = s;
            return s;
        });
        QVERIFY(whole.has_value());
        QCOMPARE(told, upright);
        QCOMPARE(whole->size, upright);
        QCOMPARE(whole->image.size(), upright);
        QVERIFY(isBlue(at(whole->image, blue)));
        QVERIFY(isRed(at(whole->image, red)));
        // Decoded at half its size, as a large photo is for the screen.
        const std::optional<HeldPicture> half = loadPictureEntry(&list, 0, [](QSize s) { return s / 2; });
        QVERIFY(half.has_value());
        QCOMPARE(half->size, upright);
        QCOMPARE(half->image.size(), upright / 2);
        QVERIFY(isBlue(at(half->image, blue)));
        QVERIFY(isRed(at(half->image, red)));
    }
};

QTEST_MAIN(TestPictureFiles)
#include "tst_picturefiles.moc"
