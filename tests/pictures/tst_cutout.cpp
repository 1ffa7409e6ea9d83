// The cut-out window: the drag as a state machine, the cut, saving the piece and the loads.
#include "core/controls.h"
#include "core/sharedstate.h"
#include "picturekit/picturefilelist.h"
#include "picturekit/tint.h"
#include "pictures/cutdrag.h"
#include "pictures/cutout.h"
#include "pictures/picturesart.h"
#include "testservices.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QSizeF Screen1024(15360, 11520);

QImage filled(QSize size, QRgb colour) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(colour);
    return img;
}

// Twips to the display's pixels.
QPoint px(int x, int y) {
    // Integer division truncates, so px(4500, 3000) gives (300, 200) and px(1500, 1500) gives
    // (100, 100).
    return QPoint(x / 15, y / 15);
}

// A fixture that shows Form3 through the test services, sets activity code 12, and gives the form
// the 1024-pixel screen; its helpers drive the mouse on Picture12W.
struct Scissors {
    TestServices t;
    Form3* f = nullptr;
    QTemporaryDir pictures;

    Scissors() {
        f = &t.forms().show<Form3>();
        t.state().setActivityCode(12);
        f->screen = Screen1024;
    }
    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(f->Picture12W, button, {}, at);
    }
    // The move is built by hand so that it reports the left button as held (buttons) with no
    // button changed, and sendEvent delivers it at once; the right-button drag uses this same
    // move.
    void moveTo(QPoint at) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), f->Picture12W->mapToGlobal(QPointF(at)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f->Picture12W, &move);
    }
    void release(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseRelease(f->Picture12W, button, {}, at);
    }
    // Presses and moves without releasing, so a test can check the band mid-drag: ({1500, 1500},
    // {4500, 3000}) presses at pixel (100, 100) and moves to (300, 200).
    void dragTwips(QPoint from, QPoint to) {
        press(px(from.x(), from.y()));
        moveTo(px(to.x(), to.y()));
    }
    QString savedFolder() const { return QDir(t.programFolder()).filePath("dibuixos/dibuixostemporals"); }
    QStringList saved() const { return QDir(savedFolder()).entryList(QDir::Files); }
    // Counts the recorded dialog messages equal to "Error".
    int errors() const { return int(t.dialogs.messages.count(QStringLiteral("Error"))); }
};
} // namespace

class TestForm3 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The drag without a screen.
    void drag_data() {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QList<QPoint>>("moves");
        QTest::addColumn<QRect>("band");  // after the last move
        // The size passed to release is 4935 x 6705 twips, which decides the piece whenever a move
        // went left of or above the press.
        QTest::addColumn<QRect>("piece"); // after the release, from a 4935 x 6705 piece
        QTest::addColumn<bool>("copy");
        // The band spans press to move: 4500 - 1500 = 3000 wide and 2700 - 900 = 1800 high, and
        // the piece equals it.
        QTest::newRow("down and right")
            << QPoint(1500, 900) << QList<QPoint>{{4500, 2700}} << QRect(1500, 900, 3000, 1800)
            << QRect(1500, 900, 3000, 1800) << true;
        // Without a move the band shows at its design corner, 1170/15 = 78 and 1410/15 = 94
        // pixels, 300 twips (20 px) square, and the piece is empty.
        QTest::newRow("a click without moving") << QPoint(1500, 900) << QList<QPoint>{}
                                                << QRect(1170, 1410, 300, 300) << QRect(0, 0, 0, 0) << true;
        // A move left of the press leaves the width at 300 and only the height follows; the
        // released piece then takes the full 4935 width and is not a copy.
        QTest::newRow("to the left") << QPoint(3000, 3000) << QList<QPoint>{{1500, 4500}}
                                     << QRect(3000, 3000, 300, 1500) << QRect(3000, 3000, 4935, 1500)
                                     << false;
        // The first move gives 1000 x 1000; the second, above the press, widens to 1500 but keeps
        // the height at 1000, and the piece takes the full 6705 height.
        QTest::newRow("back above after growing")
            << QPoint(3000, 3000) << QList<QPoint>{{4000, 4000}, {4500, 2000}}
            << QRect(3000, 3000, 1500, 1000) << QRect(3000, 3000, 1500, 6705) << false;
        // A press on the top row stays at the design band; the move changes nothing and the piece
        // is empty.
        QTest::newRow("pressed on the top row") << QPoint(1500, 0) << QList<QPoint>{{4500, 3000}}
                                                << QRect(1170, 1410, 300, 300) << QRect(0, 0, 0, 0) << true;
    }
    void drag() {
        QFETCH(QPoint, press);
        QFETCH(QList<QPoint>, moves);
        QFETCH(QRect, band);
        QFETCH(QRect, piece);
        QFETCH(bool, copy);
        CutDrag d;
        // Moves before any press must leave the band at its design value.
        d.move(QPoint(5000, 5000)); // before a press the moves do nothing
        QCOMPARE(d.band, CutDrag::DesignBand);
        d.press(press);
        QVERIFY(d.bandVisible);
        for (const QPoint& m : moves)
            d.move(m);
        QCOMPARE(d.band, band);
        const CutDrag::Cut cut = d.release(QSize(4935, 6705));
        QCOMPARE(cut.piece, piece);
        QCOMPARE(cut.copy, copy);
        if (copy) QCOMPARE(cut.source, piece);
        // Release always hides the band, zeroes its size and resets both labels to 0, whatever the
        // drag did.
        QVERIFY(!d.bandVisible);
        QCOMPARE(d.band.size(), QSize(0, 0));
        QCOMPARE(d.Label12W, 0);
        QCOMPARE(d.Label16W, 0);
    }

    // The next press puts a 300 x 300 band at the previous drag's press point, not at the new
    // press.
    void theNextPressShowsTheBandWhereTheLastDragWent() {
        CutDrag d;
        d.press({1500, 900});
        d.move({2000, 1200});
        d.release({100, 100});
        d.press({9000, 9000});
        QCOMPARE(d.band, QRect(1500, 900, 300, 300));
    }

    void designState() {
        Scissors s;
        Form3* f = s.f;
        QCOMPARE(f->windowTitle(), QStringLiteral("Taudrin'TXT  LA TISORA DE RETALLAR"));
        QStringList captions;
        for (QAction* a : f->menuBar()->actions())
            captions << a->text();
        QCOMPARE(captions, QStringList({"ARXIUS", "GRÀFICS/FOTOS", "DESAR A TEMPORALS",
                                        "DESAR CONTINGUT PORTA_RETALLS", "NAVEGADOR"}));
        QCOMPARE(f->grafics->actions().size(), 26);
        QCOMPARE(f->Picture12W->geometry(), QRect(0, 3, 396, 339));
        QCOMPARE(f->Picture12W->Picture(), drawCutOutSample());
        QCOMPARE(f->Shape1->geometry(), QRect(78, 94, 93, 63));
        QVERIFY(f->Shape1->isVisible());
        QVERIFY(!f->Picture13W->isVisible());
        QCOMPARE(f->Picture65->geometry(), QRect(0, 0, 1, 15));
        QCOMPARE(f->client->palette().color(QPalette::Window), QColor(64, 64, 64));
        // The band's outline shows the inverse of (its colour AND the picture).
        const QImage shown = f->Picture12W->grab().toImage();
        const QPoint corner = f->Shape1->pos();
        // Setting the alpha byte makes the grabbed pixel opaque before it is compared with the
        // opaque result of tintPixel.
        QCOMPARE(shown.pixel(corner) | 0xff000000u, tintPixel(TintMode::NotMaskPen, qRgb(128, 128, 255),
                                                              f->Picture12W->Picture().pixel(corner)));
    }

    void dragCutsAPieceAndSavesIt() {
        Scissors s;
        s.dragTwips({1500, 1500}, {4500, 3000});
        // The band in pixels matches the twip band divided by 15: 1500/15 = 100 and 3000/15 = 200.
        QCOMPARE(s.f->Shape1->geometry(), QRect(100, 100, 200, 100));
        QCOMPARE(s.f->drag.band, QRect(1500, 1500, 3000, 1500));
        s.release(px(4500, 3000));
        QVERIFY(s.f->Picture13W->isVisible());
        QCOMPARE(s.f->Picture13W->geometry(), QRect(100, 100, 200, 100));
        QVERIFY(!s.f->Shape1->isVisible() || s.f->Shape1->size().isEmpty());
        const QString file = s.f->SavePiece();
        QVERIFY(!file.isEmpty());
        QVERIFY(QRegularExpression("/[0-9]{1,5}x\\.BMP$").match(file).hasMatch());
        const QImage piece(file);
        // The saved piece is 4 pixels smaller each way than the 200 x 100 holder and matches the
        // sample copied from (100, 100).
        QCOMPARE(piece.size(), QSize(196, 96));
        QCOMPARE(piece.convertToFormat(QImage::Format_RGB32),
                 drawCutOutSample().copy(100, 100, 196, 96).convertToFormat(QImage::Format_RGB32));
        // After the signal the bar has its old width, dark red.
        QCOMPARE(s.f->Picture65->width(), 1);
        QCOMPARE(s.f->Picture65->BackColor(), QColor(128, 0, 0));
        QCOMPARE(s.errors(), 0);
    }

    void aClickGivesAnEmptyPieceAndALeftDragKeepsTheBand() {
        Scissors s;
        s.press(QPoint(50, 50));
        // The first press shows the band at its design corner (78, 94), 20 px square, not at the
        // press point.
        QCOMPARE(s.f->Shape1->geometry(), QRect(78, 94, 20, 20));
        s.release(QPoint(50, 50));
        QCOMPARE(s.f->Picture13W->geometry(), QRect(0, 0, 0, 0));
        s.press(QPoint(200, 200));
        s.moveTo(QPoint(100, 250));
        // Moving left of the press keeps the width at 20 while the height follows to 250 - 200 =
        // 50.
        QCOMPARE(s.f->Shape1->geometry(), QRect(200, 200, 20, 50));
        s.release(QPoint(100, 250));
        QCOMPARE(s.f->Picture13W->geometry(), QRect(200, 200, 0, 50)); // the width kept from before
        QVERIFY(s.f->isVisible());
    }

    // A left click on the piece saves nothing and starts no selection; a right click saves one
    // file and the save action another.
    void clicksOnThePiece() {
        Scissors s;
        s.dragTwips({1500, 1500}, {4500, 3000});
        s.release(px(4500, 3000));
        const QPoint onPiece(50, 50);
        QTest::mouseClick(s.f->Picture13W, Qt::LeftButton, {}, onPiece);
        QVERIFY(s.saved().isEmpty());
        QCOMPARE(s.f->drag.Label12W, 0); // pressing on the piece starts no selection
        QTest::mouseClick(s.f->Picture13W, Qt::RightButton, {}, onPiece);
        QCOMPARE(s.saved().size(), 1);
        s.f->ssdddd->trigger();
        QCOMPARE(s.saved().size(), 2);
        QCOMPARE(s.f->Picture65->width(), 1);
        QCOMPARE(s.f->Picture65->BackColor(), QColor(128, 0, 0));
    }

    // Press (10, 10) and release (40, 30) with the right button give a 30 x 20 piece at the press
    // point.
    void aRightDragCutsToo() {
        Scissors s;
        s.press(QPoint(10, 10), Qt::RightButton);
        s.moveTo(QPoint(40, 30));
        s.release(QPoint(40, 30), Qt::RightButton);
        QCOMPARE(s.f->Picture13W->geometry(), QRect(10, 10, 30, 20));
    }

    // Before any cut the dibuixos folder does not exist; the save action creates the folders and
    // writes the 325 x 443 blank piece.
    void savingBeforeAnyCutWritesTheBlankPiece() {
        Scissors s;
        QVERIFY(!QDir(QDir(s.t.programFolder()).filePath("dibuixos")).exists());
        s.f->ssdddd->trigger();
        const QStringList files = s.saved();
        QCOMPARE(files.size(), 1);
        QCOMPARE(QImage(QDir(s.savedFolder()).filePath(files[0])).size(), QSize(325, 443));
    }

    void aSaveThatFailsSaysErrorAfterTheSignal() {
        Scissors s;
        // A plain file placed where the temporals folder should be makes the save fail, so
        // SavePiece returns an empty name, one Error message is shown and the bar is back to width
        // 1.
        QVERIFY(QDir(s.t.programFolder()).mkpath("dibuixos"));
        QFile blocker(s.savedFolder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(s.f->SavePiece().isEmpty());
        QCOMPARE(s.errors(), 1);
        QCOMPARE(s.f->Picture65->width(), 1);
    }

    void loads() {
        Scissors s;
        QVERIFY(s.pictures.isValid());
        QVERIFY(filled(QSize(1496, 196), qRgb(0, 0, 255)).save(s.pictures.filePath("gran.bmp")));
        QFile bad(s.pictures.filePath("mal.jpg"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("no picture");
        bad.close();
        // The queued answer chooses gran.bmp in the open dialog that the tapetas action opens in
        // the temporals folder.
        s.t.dialogs.answerOpen(s.pictures.filePath("gran.bmp"));
        s.f->tapetas->trigger();
        QCOMPARE(s.t.dialogs.openRequests.last().initDir,
                 QDir(s.t.programFolder()).filePath("dibuixos/dibuixostemporals"));
        QCOMPARE(s.t.dialogs.messageTitles, QStringList({"SORVANDE"}));
        QCOMPARE(s.f->lista[0]->text(), QStringLiteral("gran.bmp"));
        // The holder is 1500 x 200 pixels with its border: 22500 twips, ten steps to fit 13824.
        s.f->lista[0]->trigger();
        // The fit limit is 0.9 of the screen: 0.9 x 15360 = 13824 twips, against the 1500 x 15 =
        // 22500 twips of the holder.
        const QSizeF fitted = fitPictureSize(QSizeF(22500, 3000), Screen1024, 0.9).size;
        QCOMPARE(s.f->Picture12W->geometry(),
                 QRect(QPoint(0, 3), QSize(tw(fitted.width()), tw(fitted.height()))));
        const QImage before = s.f->Picture12W->Picture();
        // A failed load shows one error and leaves the shown picture as it was.
        s.f->lista[1]->trigger();
        QCOMPARE(s.errors(), 1);
        QCOMPARE(s.f->Picture12W->Picture(), before);
        // The clipboard: any picture, limit 1.0, the place kept.
        QApplication::clipboard()->clear();
        s.f->TRYUU->trigger();
        QCOMPARE(s.f->Picture12W->Picture(), before);
        QApplication::clipboard()->setImage(filled(QSize(1016, 300), qRgb(255, 0, 0)));
        s.f->TRYUU->trigger();
        // The 1016 x 300 clipboard picture gives a holder 4 pixels larger each way.
        QCOMPARE(s.f->Picture12W->geometry(), QRect(0, 3, 1020, 304));
    }

    void browserAndClosing() {
        Scissors s;
        s.f->wwww->trigger();
        // The browser action asks the launcher to open the program folder.
        QCOMPARE(s.t.launcher.requests, QStringList({"folder: " + s.t.programFolder()}));
        s.dragTwips({1500, 1500}, {4500, 3000});
        s.release(px(4500, 3000));
        s.f->close();
        // Closing resets the activity code to 0.
        QCOMPARE(s.t.state().ActivityCode(), 0);
        // Runs pending deferred deletions so that a form scheduled for deletion on close is gone
        // before the form is shown again, which must then be back in its design state.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Form3& again = s.t.forms().show<Form3>();
        QVERIFY(!again.Picture13W->isVisible());
        QCOMPARE(again.Picture12W->Picture(), drawCutOutSample());
    }
};

// Creates the application and runs each private slot as a test.
QTEST_MAIN(TestForm3)
#include "tst_cutout.moc"
