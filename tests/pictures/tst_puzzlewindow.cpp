// The puzzle window around the board: samples, pictures from a folder, sizes and board displays.
#include "core/controls.h"
#include "core/palette.h"
#include "core/sharedstate.h"
#include "picturekit/picturefilelist.h"
#include "picturekit/tint.h"
#include "pictures/picturefiles.h"
#include "pictures/puzzle.h"
#include "pictures/puzzleart.h"
#include "testservices.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSet>
#include <QTest>

namespace {
// The board's bare ground colour, as cut into pieces when there is no model.
const QRgb Ground = qRgb(224, 224, 224);

// Opens the puzzle window with activity code 20, as the puzzle tests do; closing resets the code
// to 0.
struct Window {
    TestServices t;
    Form4* f = nullptr;

    Window() {
        f = &t.forms().show<Form4>();
        t.state().setActivityCode(20);
    }
    // Grabbing renders the board as drawn on screen, so tints over it show in the pixels.
    // Converting to RGB32 lets the pixels be compared with qRgb values.
    QImage board() const { return f->Picture56->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // Clicks at (2, 2) rather than at the widget's centre.
    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(2, 2)); }
    // A folder of the given picture files under "dibuixos", chosen through "IMATGES".
    void chooseFolder(const QStringList& names) {
        // Each file is a 30 x 20 picture of one colour. The open dialog is answered with the first
        // name, or with "x.bmp" if there are none, and the pc action opens it.
        const QString folder = QDir(t.programFolder()).filePath("dibuixos/mine");
        QVERIFY(QDir().mkpath(folder));
        for (const QString& name : names) {
            QImage img(30, 20, QImage::Format_RGB32);
            img.fill(qRgb(10, 120, 200));
            QVERIFY(img.save(QDir(folder).filePath(name)));
        }
        t.dialogs.answerOpen(QDir(folder).filePath(names.value(0, "x.bmp")));
        f->pc->trigger();
    }
};
} // namespace

class TestForm4Window : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void load() {
        Window w;
        QCOMPARE(w.f->Picture56->size(), QSize(5, 5));
        QVERIFY(!w.f->Picture1->isVisible());
        QVERIFY(!w.f->Shape5->isVisible());
        QCOMPARE(w.f->Shape5->DrawMode(), TintMode::MergeNotPen);
        // The background shows only its two blues, both of them.
        const QImage ground = w.f->Picture57->Picture();
        QCOMPARE(ground.size(), w.f->Picture57->size());
        QSet<QRgb> colours;
        for (int y = 0; y < ground.height(); ++y)
            for (int x = 0; x < ground.width(); ++x)
                colours.insert(ground.pixel(x, y));
        QCOMPARE(colours, (QSet<QRgb>{qRgb(22, 44, 99), qRgb(33, 55, 112)}));
        QCOMPARE(w.f->Picture2->BackColor(), QColor(52, 84, 129));
        // The board sits 71 pixels right and 4 pixels down inside the background.
        QCOMPARE(w.f->Picture56->mapTo(w.f->Picture57, QPoint(0, 0)), QPoint(71, 4));
    }

    void thumbnailsBuildFromTheirSamples() {
        Window w;
        for (int t = 0; t < 12; ++t) {
            const int area = puzzleAreaOfThumbnail(t);
            ClickZone* zone = w.f->Label30[size_t(area)];
            // The area lies over thumbnail t of the strip, which shows that sample.
            QVERIFY(qAbs(zone->y() - t * 557 / 12) <= 1);
            QCOMPARE(puzzleSampleOfArea(area), PuzzleStripSamples[size_t(t)]);
            w.click(zone);
            // A click on the area shows the sample of that thumbnail in GRANDE.
            QCOMPARE(w.f->GRANDE->Picture(), w.f->Picture58[size_t(PuzzleStripSamples[size_t(t)])]);
        }
        // The twelfth, area 9, is the mountain lake of slot 12.
        QCOMPARE(puzzleSampleOfArea(9), 12);
        // Slot 9 holds no sample, because area 9 shows slot 12.
        QVERIFY(w.f->Picture58[9].isNull());
    }

    void sizeMenu() {
        Window w;
        w.click(w.f->Label30[0]);
        // The default size of 3 gives pieces 9000 / 3 = 3000 twips, or 200 pixels, a side.
        QCOMPARE(w.f->Label28, 3000);
        w.f->DDD->trigger();
        // Nothing shown changes until the next build.
        QCOMPARE(w.f->Label28, 3000);
        QCOMPARE(w.f->Picture54[0]->width(), 200);
        QVERIFY(w.f->Picture54[8]->isVisible());
        QVERIFY(!w.f->Picture54[3]->isHidden() && w.f->Picture54[4]->isVisible());
        w.click(w.f->Label30[4]);
        // The build after DDD cuts 2 x 2: 9000 / 2 = 4500 twips, or 300 pixels, with only four
        // pieces shown.
        QCOMPARE(w.f->Label28, 4500);
        for (int k = 0; k < 25; ++k)
            QCOMPARE(w.f->Picture54[size_t(k)]->isVisible(), k < 4);
        QCOMPARE(w.f->Picture54[0]->width(), 300);
        w.f->AW->trigger();
        QCOMPARE(w.f->Combo3->currentText(), QStringLiteral("5"));
        w.f->SS->trigger();
        QCOMPARE(w.f->Combo3->currentText(), QStringLiteral("1"));
    }

    // Every piece of a 5 x 5 cut of every sample can be told from the others.
    void samplesCutIntoDistinctPieces() {
        Window w;
        w.f->AW->trigger();
        for (int slot : PuzzleStripSamples) {
            const QImage& sample = w.f->Picture58[size_t(slot)];
            QCOMPARE(sample.size(), QSize(600, 600));
            w.f->BuildPuzzle(sample);
            QSet<QByteArray> seen;
            for (int k = 0; k < 25; ++k) {
                const QImage piece =
                    w.f->Picture54[size_t(k)]->Picture().convertToFormat(QImage::Format_RGB32);
                QSet<QRgb> colours;
                // Sampling every third pixel, and stopping at 50 colours, checks that no piece is
                // plain.
                for (int y = 0; y < piece.height() && colours.size() < 50; y += 3)
                    for (int x = 0; x < piece.width(); x += 3)
                        colours.insert(piece.pixel(x, y));
                QVERIFY2(colours.size() >= 50,
                         qPrintable(QStringLiteral("sample %1 piece %2").arg(slot).arg(k)));
                // The raw bytes of each piece are stored as a set key, so 25 keys means no two
                // pieces are identical.
                seen.insert(
                    QByteArray(reinterpret_cast<const char*>(piece.constBits()), piece.sizeInBytes()));
            }
            QCOMPARE(seen.size(), 25);
        }
    }

    void displayButtons() {
        Window w;
        w.click(w.f->Label30[7]);
        w.f->Command3->click();
        w.f->Command5->click();
        QCOMPARE(w.f->Shape5->DrawMode(), TintMode::MergePenNot);
        QImage b = w.board();
        QCOMPARE(b.size(), QSize(933, 600));
        // After Command3 and then Command5, the draw mode is MergePenNot.
        QCOMPARE(b.pixel(50, 50), qRgb(31, 31, 159));
        QCOMPARE(b.pixel(650, 500), qRgb(223, 203, 182));
        // The model again, untinted.
        w.f->Command1->click();
        QVERIFY(!w.f->Shape5->isVisible());
        // The model is scaled to the 600 x 600 playing area. Only the red channel is compared,
        // with a margin of 40, because the board's own scaling can differ a little.
        const QImage model = w.f->Picture58[7].scaled(600, 600);
        b = w.board();
        QVERIFY(qAbs(qRed(b.pixel(110, 410)) - qRed(model.pixel(110, 410))) < 40);
        QVERIFY(b.pixel(110, 410) != Ground);
        w.f->Command2->click();
        QCOMPARE(w.f->Shape5->DrawMode(), TintMode::NotMaskPen);
        QCOMPARE(w.f->Shape5->FillColor(), QColor(222, 212, 188));
        // The tinted pixel equals NotMaskPen with the fill colour over the untinted pixel read
        // just before, so the tint acts on each pixel.
        QCOMPARE(w.board().pixel(110, 410),
                 tintPixel(TintMode::NotMaskPen, qRgb(222, 212, 188), b.pixel(110, 410)));
        // The bare board.
        w.f->Command6->click();
        QVERIFY(!w.f->Shape5->isVisible());
        QCOMPARE(w.board().pixel(50, 50), Ground);
        // Command4 does nothing.
        const QImage before = w.board();
        w.f->Command4->click();
        QCOMPARE(w.board(), before);
    }

    void blueTintRightAfterLoadIsMode12() {
        Window w;
        // Right after load, the draw mode set at load (MergeNotPen) stays, and palette colour 1
        // tints the bare board.
        w.f->Command5->click();
        QCOMPARE(w.f->Shape5->DrawMode(), TintMode::MergeNotPen);
        const QImage b = w.board();
        const QRgb blue = paletteColour(1).rgb();
        QCOMPARE(b.pixel(50, 50), tintPixel(TintMode::MergeNotPen, blue, Ground));
        // (700, 300) lies in the tray, whose colour is (32, 52, 73).
        QCOMPARE(b.pixel(700, 300), tintPixel(TintMode::MergeNotPen, blue, qRgb(32, 52, 73)));
        // The grid: a 3 x 3 line at 200 pixels.
        QCOMPARE(b.pixel(200, 50), tintPixel(TintMode::MergeNotPen, blue, qRgb(250, 250, 250)));
        QCOMPARE(w.f->Picture54[0]->isVisible(), false);
    }

    void emptyPreviewBuildsAnEmptyPuzzle() {
        Window w;
        w.chooseFolder({"a.bmp"});
        // Before any file is picked, the preview is shown but holds no picture.
        QVERIFY(w.f->Picture1->isVisible());
        QVERIFY(w.f->Picture1->Picture().isNull());
        // Clicking the empty preview builds at the default size of 3 from a null model, so the
        // pieces show the bare ground.
        QTest::mouseClick(w.f->Picture1, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!w.f->Picture1->isVisible());
        QCOMPARE(w.f->Label28, 3000);
        QVERIFY(w.f->Picture54[0]->isVisible());
        QCOMPARE(w.f->Picture54[0]->Picture().pixel(100, 100), Ground);
        QVERIFY(w.t.dialogs.messages.isEmpty());
    }

    void cancelAndFailureSayNothing() {
        Window w;
        w.t.dialogs.cancelOpen();
        w.f->pc->trigger();
        w.t.dialogs.failOpen();
        w.f->pc->trigger();
        // A folder named as the file.
        QVERIFY(QDir(w.t.programFolder()).mkpath("dibuixos/folder.bmp"));
        w.t.dialogs.answerOpen(QDir(w.t.programFolder()).filePath("dibuixos/folder.bmp"));
        w.f->pc->trigger();
        // Cancelling, a failed dialog and a folder named like a picture all leave the preview
        // hidden, and none of them shows a message.
        QVERIFY(!w.f->Picture1->isVisible());
        QVERIFY(w.t.dialogs.messages.isEmpty());
        QCOMPARE(w.t.dialogs.openRequests.size(), 3);
        // The first open request starts in the program's "dibuixos" folder.
        QCOMPARE(w.t.dialogs.openRequests[0].initDir, QDir(w.t.programFolder()).filePath("dibuixos"));
    }

    void picturesFromAFolder() {
        Window w;
        w.chooseFolder({"b.bmp", "a.jpg", "c.bmp"});
        // The menu lists the files by name, so a.jpg comes before b.bmp whatever order they were
        // written in.
        QCOMPARE(w.f->lista[0]->text(), QStringLiteral("a.jpg"));
        QCOMPARE(w.f->lista[2]->text(), QStringLiteral("c.bmp"));
        for (int i = 3; i < 26; ++i)
            QCOMPARE(w.f->lista[size_t(i)]->text(), QString());
        w.f->lista[1]->trigger();
        // The preview takes the picture's size.
        QCOMPARE(w.f->Picture1->Picture().size(), QSize(30, 20));
        QCOMPARE(w.f->Picture1->size(), QSize(30, 20));
        // A file that no longer loads leaves the preview as it was.
        QFile broken(QDir(w.f->File1->Path()).filePath("a.jpg"));
        QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        broken.write("not a picture");
        broken.close();
        w.f->lista[0]->trigger();
        QCOMPARE(w.f->Picture1->Picture().size(), QSize(30, 20));
        // An empty item gives an empty picture.
        w.f->lista[5]->trigger();
        QVERIFY(w.f->Picture1->Picture().isNull());
        QVERIFY(w.f->Picture1->isVisible());
        QVERIFY(w.t.dialogs.messages.isEmpty());
    }

    // A photo far larger than the screen is read smaller in proportion, not squashed square; a
    // long one is read smaller too.
    void largePicturesKeepTheirShape_data() {
        QTest::addColumn<QSize>("whole");
        QTest::addColumn<QSize>("shown");
        // Each large row is brought to a width of 2048 with its shape kept: 3000 × 2048 / 4000 =
        // 1536 and 1000 × 2048 / 8000 = 256. The small one stays whole.
        QTest::newRow("4:3") << QSize(4000, 3000) << QSize(2048, 1536);
        QTest::newRow("panorama") << QSize(8000, 1000) << QSize(2048, 256);
        QTest::newRow("small") << QSize(300, 200) << QSize(300, 200);
    }
    void largePicturesKeepTheirShape() {
        QFETCH(QSize, whole);
        QFETCH(QSize, shown);
        Window w;
        w.chooseFolder({"x.bmp"});
        QImage photo(whole, QImage::Format_RGB32);
        photo.fill(qRgb(200, 30, 30));
        QVERIFY(photo.save(QDir(w.f->File1->Path()).filePath("foto.jpg"), "JPG", 50));
        // The photo is written after the menu was filled, so the list is refreshed and the menu
        // filled again; "foto.jpg" then sorts before "x.bmp".
        w.f->File1->Refresh();
        FillPictureFilesMenu(w.f->lista, w.f->File1);
        QCOMPARE(w.f->lista[0]->text(), QStringLiteral("foto.jpg"));
        w.f->lista[0]->trigger();
        QCOMPARE(w.f->Picture1->Picture().size(), shown);
    }

    void reopenStartsFromTheDesign() {
        Window w;
        // The size and a built puzzle are changed first, so the reopened window is seen to start
        // again from the design rather than from the closed one's state.
        w.f->HHH->trigger();
        w.click(w.f->Label30[3]);
        w.f->close();
        QCOMPARE(w.t.state().ActivityCode(), 0);
        Form4& again = w.t.forms().show<Form4>();
        QCOMPARE(again.Picture56->size(), QSize(5, 5));
        QCOMPARE(again.Combo3->currentText(), QStringLiteral("3"));
        for (PictureBox* piece : again.Picture54)
            QVERIFY(!piece->isVisible());
        // When the variable is set, a screenshot of a built puzzle is saved to the path it names.
        if (qEnvironmentVariableIsSet("TAUDRIN_PUZZLE_SHOT")) {
            again.HHH->trigger();
            QTest::mouseClick(again.Label30[5], Qt::LeftButton, {}, QPoint(2, 2));
            again.grab().save(qEnvironmentVariable("TAUDRIN_PUZZLE_SHOT"));
        }
    }
};

QTEST_MAIN(TestForm4Window)
#include "tst_puzzlewindow.moc"
