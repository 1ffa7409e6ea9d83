// The montage: placing, selecting, dragging and resizing picture and text layers.
#include "core/fonts.h"
#include "core/sharedstate.h"
#include "picturekit/handoff.h"
#include "picturekit/picturefilelist.h"
#include "pictures/montage.h"
#include "pictures/montageart.h"
#include "platform/officedocument.h"
#include "testservices.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Fixture that each test builds for itself: it shows a fresh Form9 through the test services and
// drives it with real QTest mouse and key events instead of calling its slots, so the form's own
// press, move and release handling runs. The helpers turn the form's indexed layer arrays into
// short calls; a select is a press followed by a release at the same point.
struct Montage {
    TestServices t;
    Form9* f = nullptr;
    // Folder that choosePicture writes into and points File1 at; it is deleted when the fixture
    // goes out of scope, so no test sees another test's pictures.
    QTemporaryDir pictures;

    // The form is shown and activated before any test runs, so visibility checks, childAt lookups
    // and the canvas grabs in the tests act on an exposed window.
    Montage() {
        f = &t.forms().show<Form9>();
        // The closing test expects the form to put this code back to 0 when it closes.
        t.state().setActivityCode(14);
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(f));
    }
    // Layers and the background picture sit on this surface, so the pointer positions in the drag
    // tests are in its coordinates.
    QWidget* canvas() const { return f->Picture32->surface; }
    // A picture file of that size in the list's folder, chosen in the list.
    void choosePicture(QSize size, QRgb colour = qRgb(200, 30, 30)) {
        // The file is always written under the same name, so a second call overwrites the first
        // and the folder never holds more than this one picture.
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        QVERIFY(image.save(QDir(pictures.path()).filePath("foto.bmp"), "BMP"));
        // Setting the path refills the list from the folder; with a single file in it, item(0) is
        // the picture just written.
        f->File1->setPath(pictures.path());
        // Clicked, as a user does: the list's current row moves before its selection does.
        QTest::mouseClick(f->File1->viewport(), Qt::LeftButton, {},
                          f->File1->visualItemRect(f->File1->item(0)).center());
    }
    void typeText(const QString& text) { f->Text1->setText(text); }
    // Reads the text of every List1 row. Before anything is placed the rows read "1" to "20", and
    // a placement replaces its slot's entry with a kind tag such as "T2".
    QStringList kinds() const {
        QStringList k;
        for (int i = 0; i < f->List1->count(); ++i)
            k << f->List1->item(i)->text();
        return k;
    }
    // A press at a point of a layer (pixels inside it), and the release over the canvas there.
    void pressPicture(int i, QPoint at = {5, 5}, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mousePress(f->Picture33[size_t(i)], b, {}, at);
    }
    // Text layers take the press on their viewport, so both press and release are sent there, near
    // the top-left corner.
    void pressText(int i, QPoint at = {2, 2}, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mousePress(f->label23[size_t(i)]->viewport(), b, {}, at);
    }
    void releaseOn(QWidget* w, QPoint at, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mouseRelease(w, b, {}, at);
    }
    // A press and a release at the same point of one layer: this selects the layer and ends its
    // drag, which the resize, colour, font and delete buttons then act on.
    void selectPicture(int i) {
        pressPicture(i);
        releaseOn(f->Picture33[size_t(i)], {5, 5});
    }
    void selectText(int i) {
        pressText(i);
        releaseOn(f->label23[size_t(i)]->viewport(), {2, 2});
    }
    // The layers in their stacking order, bottom first.
    QStringList stacking() const {
        QStringList names;
        for (QObject* o : canvas()->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && w->isVisible()) names << w->objectName();
        return names;
    }
};
} // namespace

// QTest runs each private slot as a separate case, and each one builds its own Montage, so every
// case starts from a newly shown form.
class TestForm9 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The window shows the pictures the build painted: the same pixels the drawing gives.
    void builtPictures() {
        installFontSubstitutions(); // as the program and the build paint
        // The raw toolbar resource has to be present before the loaded images are compared with
        // what the drawing functions paint at run time.
        QVERIFY(QFile::exists(QStringLiteral(":/montage/toolbar.rgb")));
        QVERIFY(montageToolbarImage() == drawMontageToolbar());
        QVERIFY(montagePaletteImage() == drawMontagePalette());
        Montage m;
        // The widgets of a newly shown form carry those same images.
        QVERIFY(m.f->Picture5->Picture() == drawMontageToolbar());
        QVERIFY(m.f->Picture2->Picture() == drawMontagePalette());
    }

    void design() {
        Montage m;
        Form9& f = *m.f;
        // The caption, menu captions and geometry are compared exactly; the layout tests and the
        // colour points used later rely on these positions.
        QCOMPARE(f.windowTitle(), QStringLiteral("Taudrin'TXT MONTATGE DE TEXT I GRAFICS"));
        QStringList captions;
        for (QAction* a : f.menuBar()->actions())
            captions << a->text();
        QCOMPARE(captions, QStringList({"IMATGES", "NAVEGADOR"}));
        QCOMPARE(f.client->size(), QSize(997, 694));
        QCOMPARE(f.File1->geometry(), QRect(24, 24, 139, 314));
        QCOMPARE(f.Image2->geometry(), QRect(24, 345, 132, 91));
        QCOMPARE(f.Image2->toolTip(), QStringLiteral("CLIC->BOTÓ DRET (GRANDÀRIA REAL)"));
        QCOMPARE(f.Picture32->geometry(), QRect(167, 24, 814, 581));
        QCOMPARE(f.Picture2->Picture().size(), QSize(109, 121));
        QCOMPARE(f.Picture5->Picture().size(), QSize(924, 38));
        QCOMPARE(f.Label4->geometry(), QRect(771, 0, 35, 40));
        QCOMPARE(f.Picture33[6]->pos(), QPoint(-1, 527));
        QCOMPARE(f.label23[0]->pos(), QPoint(540, 63));
        QCOMPARE(f.label23[0]->font().family(), QStringLiteral("Courier New"));
        QVERIFY(f.label23[0]->font().bold());
        // Every slot starts hidden, with both its picture and its text layer.
        for (int i = 0; i < Form9::Slots; ++i) {
            QVERIFY(!f.Picture33[size_t(i)]->isVisible());
            QVERIFY(!f.label23[size_t(i)]->isVisible());
        }
        // All twenty List1 rows are numbered before any placement.
        QCOMPARE(m.kinds().size(), 20);
        QCOMPARE(m.kinds().first(), QStringLiteral("1"));
        QCOMPARE(m.kinds().last(), QStringLiteral("20"));
        // The other tests start from these values: Label59 at 0, so the first placement goes into
        // slot 0, and no layer kind in Label61 or Label11.
        QCOMPARE(f.Label59, 0);
        QCOMPARE(f.LABEL57, 1);
        QCOMPARE(f.Label61, Form9::LayerKind::None);
        QCOMPARE(f.Label11, Form9::LayerKind::None);
        // The font list stays hidden until Label14 is clicked.
        QVERIFY(!f.List2->isVisible());
        // Text1 lies over the two hot-spots of the blank band.
        QCOMPARE(f.client->childAt(f.Text1->geometry().center()), f.Text1);
    }

    void horizontalTextsResize() {
        Montage m;
        Form9& f = *m.f;
        // Each Label42 click places whatever Text1 holds at that moment.
        m.typeText("sol");
        // Three placements fill slots 0, 1 and 2 and leave Label59 at 3, the next free slot.
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(f.Label42, Qt::LeftButton);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(f.label23[size_t(i)]->isVisible());
            QCOMPARE(f.label23[size_t(i)]->toPlainText(), QStringLiteral("sol"));
            QCOMPARE(f.label23[size_t(i)]->partSize(), QSize(600, 50));
            QCOMPARE(f.label23[size_t(i)]->pointSize(), 12);
        }
        // The three placed slots read "T2" in List1, while slot 3 keeps its number.
        QCOMPARE(m.kinds().mid(0, 4), QStringList({"T2", "T2", "T2", "4"}));
        QCOMPARE(f.Label59, 3);
        m.selectText(2);
        // Two "+" clicks take the point size 12 → 17 → 22 (fontListAndFontChoice shows one click
        // giving 17) and the part from 600 x 50 to 1050 x 50.
        QTest::mouseClick(f.Label3, Qt::LeftButton);
        QTest::mouseClick(f.Label3, Qt::LeftButton);
        QCOMPARE(f.label23[2]->pointSize(), 22);
        QCOMPARE(f.label23[2]->partSize(), QSize(1050, 50));
        m.selectText(0);
        // "-" on a 12-point layer gives 10 points and a 720 x 10 part. The next check shows the
        // widget is not drawn at that height of 10.
        QTest::mouseClick(f.Label2, Qt::LeftButton);
        QCOMPARE(f.label23[0]->pointSize(), 10);
        QCOMPARE(f.label23[0]->partSize(), QSize(720, 10));
        // Drawn a whole line high, so the text shows.
        QVERIFY(f.label23[0]->height() >= QFontMetrics(f.label23[0]->font()).lineSpacing());
    }

    void verticalAndColumnTexts() {
        Montage m;
        Form9& f = *m.f;
        m.typeText("lluna");
        // Label40 places the same kind of text as a tall column of 70 x 1550.
        QTest::mouseClick(f.Label40, Qt::LeftButton);
        QCOMPARE(f.label23[0]->partSize(), QSize(70, 1550));
        // At least one character wide: the letters stand one below the other.
        QVERIFY(f.label23[0]->width() >= QFontMetrics(f.label23[0]->font()).horizontalAdvance('W'));
        m.selectText(0);
        // Two "+" clicks give 22 points; the width stays at 70 and only the height grows, from
        // 1550 to 2975.
        QTest::mouseClick(f.Label3, Qt::LeftButton);
        QTest::mouseClick(f.Label3, Qt::LeftButton);
        QCOMPARE(f.label23[0]->pointSize(), 22);
        QCOMPARE(f.label23[0]->partSize(), QSize(70, 2975));

        // Label44 takes its text from the input box and not from Text1, so the answer is queued
        // before the click.
        m.t.dialogs.answerInput(QStringLiteral("abcdefghijkl"));
        QTest::mouseClick(f.Label44, Qt::LeftButton);
        QCOMPARE(m.t.dialogs.inputPrompts.last(), QStringLiteral("ENTRAR EL TEXTO"));
        QCOMPARE(f.label23[1]->partSize(), QSize(320, 1800));
        m.selectText(1);
        QTest::mouseClick(f.Label3, Qt::LeftButton);
        // One "+" and one "-" bring this layer back to 12 points and leave its 320 x 1800 part as
        // it was.
        QTest::mouseClick(f.Label2, Qt::LeftButton);
        QCOMPARE(f.label23[1]->partSize(), QSize(320, 1800));
        QCOMPARE(f.label23[1]->pointSize(), 12);
    }

    void cancelledInputStillTakesItsSlot() {
        Montage m;
        // Answering with no value cancels the box.
        m.t.dialogs.answerInput(std::nullopt);
        QTest::mouseClick(m.f->Label41, Qt::LeftButton); // reached here though Text1 covers it
        QVERIFY(m.f->label23[0]->isVisible());
        QCOMPARE(m.f->label23[0]->toPlainText(), QString());
        // An empty text gets a width of 0 and the usual height of 50, and the slot counter still
        // advances.
        QCOMPARE(m.f->label23[0]->partSize(), QSize(0, 50));
        QCOMPARE(m.f->Label59, 1);
    }

    void doubleClickGivesHorizontalSizes() {
        Montage m;
        Form9& f = *m.f;
        m.typeText("mar");
        QTest::mouseClick(f.Label40, Qt::LeftButton);
        // The queued answer is used by the input box that the double click opens.
        m.t.dialogs.answerInput(QStringLiteral("ones"));
        QTest::mouseDClick(f.label23[0]->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(f.label23[0]->toPlainText(), QStringLiteral("ones"));
        // The layer was placed as a column by Label40, but after the edit it has the horizontal
        // 800 x 50 part and its List1 entry reads "T1".
        QCOMPARE(f.label23[0]->partSize(), QSize(800, 50));
        QCOMPARE(m.kinds().first(), QStringLiteral("T1"));
        QVERIFY(f.label23[0]->isEnabled()); // the drag of the double click's press ended
    }

    // Cancel in the box a double click opens keeps the layer's text.
    void cancelledEditKeepsTheText() {
        Montage m;
        Form9& f = *m.f;
        m.typeText("mar");
        QTest::mouseClick(f.Label42, Qt::LeftButton);
        const QSize size = f.label23[0]->partSize();
        m.t.dialogs.answerInput(std::nullopt);
        QTest::mouseDClick(f.label23[0]->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
        // The box is asked for exactly once, and cancelling it changes neither the text nor the
        // part size.
        QCOMPARE(m.t.dialogs.inputPrompts, QStringList{"ENTRAR EL TEXTO"});
        QCOMPARE(f.label23[0]->toPlainText(), QStringLiteral("mar"));
        QCOMPARE(f.label23[0]->partSize(), size);
    }

    void enterInText1WritesTheFirstTextLayer() {
        Montage m;
        Form9& f = *m.f;
        f.Text1->setFocus();
        m.typeText("hola");
        // Return in Text1 rewrites text layer 0 at 800 x 50. Unlike the placing buttons, it does
        // not advance Label59.
        QTest::keyClick(f.Text1, Qt::Key_Return);
        QCOMPARE(f.label23[0]->toPlainText(), QStringLiteral("hola"));
        QCOMPARE(f.label23[0]->partSize(), QSize(800, 50));
        QCOMPARE(f.Label59, 0);
    }

    void picturesArePlacedAndResized() {
        Montage m;
        Form9& f = *m.f;
        // A red 300 x 200 file is chosen: Image2 gets a preview and Picture6 gets the picture at
        // its real size.
        m.choosePicture(QSize(300, 200));
        QVERIFY(!f.Image2->Picture().isNull());
        QCOMPARE(f.Picture6->Picture().size(), QSize(300, 200));
        // The middle button places nothing and does not advance the counter.
        QTest::mouseClick(f.Image2, Qt::MiddleButton);
        QVERIFY(!f.Picture33[0]->isVisible());
        QCOMPARE(f.Label59, 0);
        // A left click places the picture at Image2's own 132 x 91 size into slot 0 and records a
        // picture as the last kind.
        QTest::mouseClick(f.Image2, Qt::LeftButton);
        QVERIFY(f.Picture33[0]->isVisible());
        QCOMPARE(f.Picture33[0]->size(), QSize(132, 91)); // 1980 x 1365
        QCOMPARE(f.Picture33[0]->Picture().pixel(60, 40), qRgb(200, 30, 30));
        QCOMPARE(f.Label61, Form9::LayerKind::Picture);
        QCOMPARE(f.Label59, 1);
        // A right click places into the next slot, slot 1.
        QTest::mouseClick(f.Image2, Qt::RightButton);
        QCOMPARE(f.Picture33[1]->size(), QSize(304, 204)); // its real size and the holder's border

        m.selectPicture(0);
        // "-" scales by 0.85: 132 × 0.85 = 112.2 and 91 × 0.85 = 77.35, which give 112 x 77. The
        // resize also writes ccc.bmp into the scratch folder.
        QTest::mouseClick(f.Label2, Qt::LeftButton);
        QCOMPARE(f.Picture33[0]->size(), QSize(112, 77)); // about 1683 x 1160
        QVERIFY(QFileInfo::exists(QDir(m.t.scratchFolder()).filePath("ccc.bmp")));
        // Three "+" clicks from 112 give 112 × 1.15³ ≈ 170.3. Rounding at each step can drift a
        // little, so the check allows 2 pixels either way.
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(f.Label3, Qt::LeftButton);
        QVERIFY(qAbs(f.Picture33[0]->width() - 170) <= 2);
        // The image is rescaled along with the widget, and the fill colour still shows inside it.
        QCOMPARE(f.Picture33[0]->Picture().size(), f.Picture33[0]->size());
        QCOMPARE(f.Picture33[0]->Picture().pixel(60, 40), qRgb(200, 30, 30));
    }

    void aFailedScratchWriteDoesNotStopTheResize() {
        Montage m;
        Form9& f = *m.f;
        // A folder with the file's name makes the scratch write fail.
        QDir(m.t.scratchFolder()).mkdir("ccc.bmp"); // a folder where the file should go
        // No picture was chosen here, yet the slot is placed at 132 x 91.
        QTest::mouseClick(f.Image2, Qt::LeftButton);
        m.selectPicture(0);
        // One "+" from 132 x 91 gives 151.8 x 104.65, which rounds to 152 x 105, so the resize
        // goes on despite the failed write.
        QTest::mouseClick(f.Label3, Qt::LeftButton);
        QCOMPARE(f.Picture33[0]->size(), QSize(152, 105));
    }

    // Each "+" makes the picture 1.15 times larger: forty of them would ask for a picture of some
    // 35000 x 24000 pixels, gigabytes, and the window would stall or die. The layer stops growing
    // at four canvases each way, and "-" still works from there.
    void enlargingStopsAtFourCanvases() {
        Montage m;
        Form9& f = *m.f;
        // A small 40 x 30 source keeps the cost low until the cap is reached.
        m.choosePicture(QSize(40, 30));
        QTest::mouseClick(f.Image2, Qt::LeftButton);
        m.selectPicture(0);
        const QSize canvas = m.canvas()->size();
        // Thirty clicks is far more than needed: 132 × 1.15³⁰ ≈ 8700 pixels, well past four times
        // the 814-pixel canvas width.
        for (int i = 0; i < 30; ++i)
            QTest::mouseClick(f.Label3, Qt::LeftButton);
        const QSize grown = f.Picture33[0]->size();
        QVERIFY2(grown.width() <= 4 * canvas.width() && grown.height() <= 4 * canvas.height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(grown.width()).arg(grown.height())));
        // It did grow as far as the bound allows: one more step would pass it.
        QVERIFY(grown.width() * 1.15 > 4 * canvas.width() || grown.height() * 1.15 > 4 * canvas.height());
        QCOMPARE(f.Picture33[0]->Picture().size(), grown);
        // The centre pixel is still red, so the image itself was scaled up to the capped size.
        QCOMPARE(f.Picture33[0]->Picture().pixel(grown.width() / 2, grown.height() / 2), qRgb(200, 30, 30));
        // Starting from the cap, "-" still shrinks the layer.
        QTest::mouseClick(f.Label2, Qt::LeftButton);
        QVERIFY(f.Picture33[0]->width() < grown.width());
    }

    void dragFollowsThePointerUntilAReleaseOverTheCanvas() {
        Montage m;
        Form9& f = *m.f;
        QTest::mouseClick(f.Image2, Qt::LeftButton);
        // Pressing at (10, 10) inside layer 0 opens a drag that remembers this grab point.
        m.pressPicture(0, {10, 10});
        QCOMPARE(f.LABEL58, 0);
        QCOMPARE(f.Label26, Form9::LayerKind::Picture);
        QCOMPARE(f.LABEL57, 1);
        QCOMPARE(f.Label24, 150);
        // While the drag is open the layers are disabled, which is why text layer 0 reads as not
        // enabled even though it was never placed.
        QVERIFY(!f.label23[0]->isEnabled());
        QTest::mouseMove(m.canvas(), {500, 400});
        // The grab offset is kept: the pointer at (500, 400) minus the press point (10, 10) gives
        // (490, 390).
        QCOMPARE(f.Picture33[0]->pos(), QPoint(490, 390));
        QTest::mouseMove(m.canvas(), {300, 200});
        QCOMPARE(f.Picture33[0]->pos(), QPoint(290, 190));
        // Released outside the canvas: the drag goes on with the moves that follow.
        QTest::mouseRelease(f.File1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(f.LABEL57, 1);
        QTest::mouseMove(m.canvas(), {100, 100});
        QCOMPARE(f.Picture33[0]->pos(), QPoint(90, 90));
        // A click on the canvas ends the drag: LABEL57 goes back to 0 and the layer is enabled
        // again. Neither the click's own point nor later moves shift the layer from (90, 90).
        QTest::mouseClick(m.canvas(), Qt::LeftButton, {}, QPoint(600, 50));
        QCOMPARE(f.LABEL57, 0);
        QVERIFY(f.Picture33[0]->isEnabled());
        QTest::mouseMove(m.canvas(), {700, 500});
        QCOMPARE(f.Picture33[0]->pos(), QPoint(90, 90));
        QCOMPARE(f.Picture33[0]->size(), QSize(132, 91));
    }

    void movesBeforeAnyPressMoveNothing() {
        Montage m;
        QTest::mouseClick(m.f->Image2, Qt::LeftButton);
        const QPoint at = m.f->Picture33[0]->pos();
        // With no press recorded, moves over the canvas are ignored.
        QTest::mouseMove(m.canvas(), {400, 300});
        QCOMPARE(m.f->Picture33[0]->pos(), at);
    }

    void rightReleaseOverThePressedLayerGivesABorder() {
        Montage m;
        Form9& f = *m.f;
        QTest::mouseClick(f.Image2, Qt::LeftButton);
        m.typeText("sol");
        // The text goes into slot 1, after the picture in slot 0.
        QTest::mouseClick(f.Label42, Qt::LeftButton);
        QVERIFY(!f.Picture33[0]->bordered());
        // A right press and release over the same layer gives it a border and, like a left
        // release, ends the drag.
        m.pressPicture(0, {5, 5}, Qt::RightButton);
        m.releaseOn(f.Picture33[0], {5, 5}, Qt::RightButton);
        QVERIFY(f.Picture33[0]->bordered());
        QCOMPARE(f.LABEL57, 0);
        QVERIFY(f.Picture33[0]->isEnabled());
        // A left press and release on the text only selects it; only the right button adds the
        // border.
        m.pressText(1, {2, 2}, Qt::LeftButton);
        m.releaseOn(f.label23[1]->viewport(), {2, 2});
        QVERIFY(!f.label23[1]->bordered());
        m.pressText(1, {2, 2}, Qt::RightButton);
        m.releaseOn(f.label23[1]->viewport(), {2, 2}, Qt::RightButton);
        QVERIFY(f.label23[1]->bordered());
    }

    void pressedPicturesStayUnderTheTexts() {
        Montage m;
        Form9& f = *m.f;
        m.typeText("a");
        QTest::mouseClick(f.Label42, Qt::LeftButton); // label23_0
        QTest::mouseClick(f.Image2, Qt::LeftButton);  // Picture33_1
        QTest::mouseClick(f.Image2, Qt::LeftButton);  // Picture33_2
        // Before any press, layers stack in the order they were placed.
        QCOMPARE(m.stacking(), QStringList({"label23_0", "Picture33_1", "Picture33_2"}));
        // Selecting picture 1 sends the pictures under the text. The pressed picture sits just
        // above the other picture, not on top.
        m.selectPicture(1);
        QCOMPARE(m.stacking(), QStringList({"Picture33_2", "Picture33_1", "label23_0"}));
        // Selecting a text raises it to the top, and both Label61 and Label11 then report a text.
        m.selectText(0);
        QCOMPARE(m.stacking().last(), QStringLiteral("label23_0"));
        QCOMPARE(f.Label61, Form9::LayerKind::Text);
        QCOMPARE(f.Label11, Form9::LayerKind::Text);
    }

    void deleteAndClear() {
        Montage m;
        Form9& f = *m.f;
        QTest::mouseClick(f.Image2, Qt::LeftButton);
        // Label5 does nothing while no layer has been pressed.
        QTest::mouseClick(f.Label5, Qt::LeftButton); // nothing pressed yet
        QVERIFY(f.Picture33[0]->isVisible());
        m.selectPicture(0);
        QTest::mouseClick(f.Label5, Qt::LeftButton);
        // Deleting hides the pressed layer but keeps its size, so the slot's content is not reset.
        QVERIFY(!f.Picture33[0]->isVisible());
        QCOMPARE(f.Picture33[0]->size(), QSize(132, 91)); // hidden, kept

        m.typeText("xy");
        QTest::mouseClick(f.Label42, Qt::LeftButton);
        QTest::mouseClick(f.Image2, Qt::LeftButton);
        // Label6 hides every slot, but the texts and the Label59 counter survive it, so the next
        // Label42 placement goes into slot 3.
        QTest::mouseClick(f.Label6, Qt::LeftButton);
        for (int i = 0; i < Form9::Slots; ++i) {
            QVERIFY(!f.Picture33[size_t(i)]->isVisible());
            QVERIFY(!f.label23[size_t(i)]->isVisible());
        }
        QCOMPARE(f.label23[1]->toPlainText(), QStringLiteral("xy"));
        QCOMPARE(f.Label59, 3);
        QTest::mouseClick(f.Label42, Qt::LeftButton);
        QVERIFY(f.label23[3]->isVisible());
        QCOMPARE(f.Label59, 4);
    }

    void theTenthPlacementGoesIntoSlotZero() {
        Montage m;
        Form9& f = *m.f;
        m.typeText("u");
        // Alternating a picture and a text nine times, starting with a picture in slot 0, fills
        // slots 0 to 8 and wraps the counter to 0.
        for (int i = 0; i < 9; ++i)
            QTest::mouseClick(i % 2 ? static_cast<QWidget*>(f.Label42) : f.Image2, Qt::LeftButton);
        QCOMPARE(f.Label59, 0);
        m.typeText("deu");
        QTest::mouseClick(f.Label42, Qt::LeftButton);
        // The tenth placement, a text, goes into slot 0. Picture and text layers are separate
        // widgets, so slot 0's picture stays visible beside it.
        QCOMPARE(f.label23[0]->toPlainText(), QStringLiteral("deu"));
        QVERIFY(f.Picture33[0]->isVisible()); // the picture of slot 0 stays
    }

    // Issue 61: colours, background, fonts, picture folder and hand-offs.

    void paletteColoursTheSelectedText() {
        Montage m;
        Form9& f = *m.f;
        // The three points all lie on one row of Picture2.
        const QPoint red(6, 54), yellow(30, 54), green(42, 54);
        QCOMPARE(f.Picture2->Picture().pixelColor(red), QColor(255, 0, 0));
        QCOMPARE(f.Picture2->Picture().pixelColor(yellow), QColor(255, 255, 0));
        m.typeText("sol");
        QTest::mouseClick(f.Label42, Qt::LeftButton);
        QTest::mouseClick(f.Label42, Qt::LeftButton);
        m.selectText(1);
        // The left button sets the selected text's colour and both swatches, Picture7 and
        // Picture68.
        QTest::mouseClick(f.Picture2, Qt::LeftButton, {}, red);
        QCOMPARE(f.label23[1]->palette().color(QPalette::Text), QColor(255, 0, 0));
        QCOMPARE(f.Picture7->BackColor(), QColor(255, 0, 0));
        QCOMPARE(f.Picture68->BackColor(), QColor(255, 0, 0));
        // The right button sets only the text's background (Base); its text colour stays red.
        QTest::mouseClick(f.Picture2, Qt::RightButton, {}, yellow);
        QCOMPARE(f.label23[1]->palette().color(QPalette::Base), QColor(255, 255, 0));
        QCOMPARE(f.label23[1]->palette().color(QPalette::Text), QColor(255, 0, 0));
        // The middle button changes only the Picture7 swatch, to whatever colour lies at that
        // point; the selected text keeps both its colours.
        QTest::mouseClick(f.Picture2, Qt::MiddleButton, {}, green);
        QCOMPARE(f.Picture7->BackColor(), f.Picture2->Picture().pixelColor(green));
        QCOMPARE(f.label23[1]->palette().color(QPalette::Text), QColor(255, 0, 0));
        QCOMPARE(f.label23[1]->palette().color(QPalette::Base), QColor(255, 255, 0));
        // Texts 0 and 2 were never selected and still share one colour, so only the selected layer
        // changed.
        QCOMPARE(f.label23[0]->palette().color(QPalette::Text),
                 f.label23[2]->palette().color(QPalette::Text));
        // A picture placed since: only the swatch changes, and the resize buttons turn to pictures.
        QTest::mouseClick(f.Image2, Qt::LeftButton);
        QTest::mouseClick(f.Picture2, Qt::LeftButton, {}, yellow);
        QCOMPARE(f.Picture7->BackColor(), QColor(255, 255, 0));
        QCOMPARE(f.label23[1]->palette().color(QPalette::Text), QColor(255, 0, 0));
        QCOMPARE(f.Label11, Form9::LayerKind::Picture);
    }

    void aReleaseOffThePalettePicksNothing() {
        Montage m;
        Form9& f = *m.f;
        const QColor before = f.Picture7->BackColor();
        QTest::mousePress(f.Picture2, Qt::LeftButton, {}, QPoint(6, 54));
        // Picture2 is 109 pixels wide, so (300, 54) lies outside it. The pick happens on release,
        // and a release off the palette picks nothing and sets no kind.
        QTest::mouseRelease(f.Picture2, Qt::LeftButton, {}, QPoint(300, 54));
        QCOMPARE(f.Picture7->BackColor(), before);
        QCOMPARE(f.Label11, Form9::LayerKind::None);
    }

    void backgroundPictureAndCanvasColours() {
        Montage m;
        Form9& f = *m.f;
        PictureBox* surface = f.Picture32->surface;
        QTest::mouseClick(f.Label4, Qt::LeftButton); // nothing chosen: the canvas stays
        QVERIFY(surface->Picture().isNull());
        m.choosePicture(QSize(40, 30), qRgb(10, 120, 200));
        QTest::mouseClick(f.Image2, Qt::LeftButton);
        // Once something has been placed, Label4 takes the chosen file as the canvas background,
        // scaled to Picture32's size; a canvas grab shows its blue at (400, 100).
        QTest::mouseClick(f.Label4, Qt::LeftButton);
        QCOMPARE(surface->Picture().size(), f.Picture32->size());
        QCOMPARE(m.canvas()->grab().toImage().pixel(400, 100), qRgb(10, 120, 200));
        // A file that no longer reads leaves the background as it was.
        QFile::remove(QDir(m.pictures.path()).filePath("foto.bmp"));
        QTest::mouseClick(f.Label4, Qt::LeftButton);
        QCOMPARE(surface->Picture().size(), f.Picture32->size());

        QTest::mouseClick(f.Picture2, Qt::LeftButton, {}, QPoint(6, 54));
        // With red picked, Label10 drops the background picture and fills the canvas red, and the
        // placed layers stay visible.
        QTest::mouseClick(f.Label10, Qt::LeftButton);
        QVERIFY(surface->Picture().isNull());
        QCOMPARE(m.canvas()->grab().toImage().pixel(400, 100), qRgb(255, 0, 0));
        QVERIFY(f.Picture33[0]->isVisible());
        QTest::mouseClick(f.Label4, Qt::LeftButton); // gone from the list: nothing
        QTest::mouseClick(f.Picture2, Qt::LeftButton, {}, QPoint(30, 54));
        // Label7 acts on a right press alone, with no release, and sets the surface's BackColor to
        // the yellow picked just before.
        QTest::mousePress(f.Label7, Qt::RightButton);
        QCOMPARE(surface->BackColor(), QColor(255, 255, 0));
    }

    // Shrunk to a few pixels, where each step rounds back to the same size, "+" still grows it.
    void aTinyLayerGrowsAgain() {
        Montage m;
        Form9& f = *m.f;
        QTest::mouseClick(f.Image2, Qt::LeftButton);
        m.selectPicture(0);
        // Forty "-" clicks: 0.85⁴⁰ ≈ 0.0015 of the 132-pixel start, so the layer ends at its
        // smallest size.
        for (int i = 0; i < 40; ++i)
            QTest::mouseClick(f.Label2, Qt::LeftButton);
        const QSize tiny = f.Picture33[0]->size();
        QVERIFY2(tiny.width() <= 4 && tiny.height() <= 4, qPrintable(QString::number(tiny.width())));
        // The check demands growth both ways. A plain 1.15 factor with rounding would keep a
        // 3-pixel side at 3, since 3 × 1.15 = 3.45.
        QTest::mouseClick(f.Label3, Qt::LeftButton);
        QVERIFY(f.Picture33[0]->width() > tiny.width() && f.Picture33[0]->height() > tiny.height());
        // Twenty more clicks must take it past 20 pixels.
        for (int i = 0; i < 20; ++i)
            QTest::mouseClick(f.Label3, Qt::LeftButton);
        QVERIFY(f.Picture33[0]->width() > 20);
    }

    // The font chosen for one text is chosen for the next with a click on the same entry.
    void theSameFontForAnotherText() {
        Montage m;
        Form9& f = *m.f;
        QTest::mouseClick(f.Label14, Qt::LeftButton);
        m.typeText("sol");
        QTest::mouseClick(f.Label42, Qt::LeftButton);
        QTest::mouseClick(f.Label42, Qt::LeftButton);
        m.selectText(0);
        // Changing the list's current row sets the font of the selected text.
        f.List2->setCurrentRow(2);
        QCOMPARE(f.label23[0]->font().family(), QStringLiteral("Times New Roman"));
        m.selectText(1);
        const QRect entry = f.List2->visualItemRect(f.List2->item(2));
        // Row 2 is already current here, so QListWidget reports no row change. The click on the
        // entry itself has to set text 1's font.
        QTest::mouseClick(f.List2->viewport(), Qt::LeftButton, {}, entry.center());
        QCOMPARE(f.label23[1]->font().family(), QStringLiteral("Times New Roman"));
    }

    void fontListAndFontChoice() {
        Montage m;
        Form9& f = *m.f;
        QVERIFY(!f.List2->isVisible());
        // Label14 shows List2 over File1: childAt at File1's centre finds List2's viewport.
        QTest::mouseClick(f.Label14, Qt::LeftButton);
        QVERIFY(f.List2->isVisible());
        QCOMPARE(f.client->childAt(f.File1->geometry().center())->parentWidget(), f.List2);
        QCOMPARE(f.List2->count(), 3);
        QCOMPARE(f.List2->item(0)->text(), QStringLiteral("Arial"));
        // A second click refills the list; it does not add the fonts again.
        QTest::mouseClick(f.Label14, Qt::LeftButton); // filled afresh, not twice
        QCOMPARE(f.List2->count(), 3);

        m.typeText("sol");
        QTest::mouseClick(f.Label42, Qt::LeftButton);
        QTest::mouseClick(f.Image2, Qt::LeftButton);
        m.selectText(0);
        // After one "+" the font change keeps 17 points and bold and changes only the family.
        QTest::mouseClick(f.Label3, Qt::LeftButton);
        f.List2->setCurrentRow(2);
        QCOMPARE(f.label23[0]->font().family(), QStringLiteral("Times New Roman"));
        QCOMPARE(f.label23[0]->pointSize(), 17);
        QVERIFY(f.label23[0]->font().bold());
        // With a picture selected, choosing a font changes no text: text 0 keeps Times New Roman
        // and text 1 keeps its default Courier New.
        m.selectPicture(1);
        f.List2->setCurrentRow(0);
        QCOMPARE(f.label23[0]->font().family(), QStringLiteral("Times New Roman"));
        QCOMPARE(f.label23[1]->font().family(), QStringLiteral("Courier New"));
    }

    void theFontListIsNeverEmptyWithoutAPrinter() {
        Montage m;
        // With no printer present, the list is still filled with fonts.
        m.t.printing.present = false;
        QTest::mouseClick(m.f->Label14, Qt::LeftButton);
        QVERIFY(m.f->List2->count() > 0);
    }

    void pictureFolder() {
        Montage m;
        Form9& f = *m.f;
        const QString caption = f.windowTitle();
        f.File1->setPath(m.pictures.path());
        // A cancelled open dialog leaves the caption and the path alone and shows no message. The
        // dialog starts in dibuixos under the program folder.
        m.t.dialogs.cancelOpen();
        f.SASASA->trigger();
        QCOMPARE(f.windowTitle(), caption);
        QCOMPARE(f.File1->Path(), QDir::cleanPath(m.pictures.path()));
        QVERIFY(m.t.dialogs.messages.isEmpty());
        QCOMPARE(m.t.dialogs.openRequests.last().initDir, QDir(m.t.programFolder()).filePath("dibuixos"));

        QTemporaryDir other;
        // Only "notes.txt" has 't' at index 2. It is saved as PNG by an explicit format name
        // because its suffix names no image format; the other two take their format from their
        // suffix.
        for (const char* name : {"b.jpg", "a.bmp", "notes.txt"}) {
            QImage(4, 4, QImage::Format_RGB32)
                .save(QDir(other.path()).filePath(name), name[2] == 't' ? "PNG" : nullptr);
        }
        // Picking a file lists its folder: only the two images appear, a.bmp first, and the
        // caption becomes the folder path.
        m.t.dialogs.answerOpen(QDir(other.path()).filePath("b.jpg"));
        f.SASASA->trigger();
        QCOMPARE(f.File1->count(), 2);
        QCOMPARE(f.File1->item(0)->text(), QStringLiteral("a.bmp"));
        QCOMPARE(f.windowTitle(), QDir::cleanPath(other.path()));

        // A failed open shows one "Error" message and keeps the caption from the last good open.
        m.t.dialogs.failOpen();
        f.SASASA->trigger();
        QCOMPARE(m.t.dialogs.messages, QStringList({"Error"}));
        QCOMPARE(f.windowTitle(), QDir::cleanPath(other.path()));

        // ERER asks the launcher to open the program folder.
        f.ERER->trigger();
        QCOMPARE(m.t.launcher.requests.last(), "folder: " + m.t.programFolder());
    }

    void handOffsCarryTheLayers() {
        Montage m;
        Form9& f = *m.f;
        m.choosePicture(QSize(40, 30), qRgb(10, 200, 30));
        QTest::mouseClick(f.Image2, Qt::LeftButton);
        // The layer's centre in canvas coordinates, used later to probe both rendered pages.
        const QPoint inLayer = f.Picture33[0]->geometry().center();
        // Label13 produces exactly one office document: portrait, 40-point margins, with a
        // two-row, one-column table.
        QTest::mouseClick(f.Label13, Qt::LeftButton);
        QCOMPARE(m.t.office.documents.size(), 1);
        const OfficeDocument& doc = m.t.office.documents[0];
        QCOMPARE(doc.orientation, OfficeDocument::Orientation::Portrait);
        QCOMPARE(doc.margins, QMarginsF(40, 40, 40, 40));
        const OfficeTable* table = nullptr;
        // If there are several table blocks, the last one is kept.
        for (const OfficeDocument::Block& b : doc.blocks)
            if (const auto* t = std::get_if<OfficeTable>(&b)) table = t;
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->columnCount(), 1);
        // The picture in cell (1, 1) has the canvas size, and its pixel at the layer's centre is
        // green, so the canvas is rendered together with its layers.
        const OfficePicture& picture = table->cell(1, 1).paragraphs.first().runs.first().picture;
        QCOMPARE(picture.pixelSize(), m.canvas()->size());
        const QImage onPage = QImage::fromData(picture.data());
        QCOMPARE(onPage.pixel(inLayer), qRgb(10, 200, 30));
        QCOMPARE(f.Picture8->size(), m.canvas()->size());

        const QString handOff = handOffPicturePath(m.t.services());
        // Label9 and then Label8 send picture and office requests with the same hand-off path, in
        // that order, and the file written there shows the layer.
        QTest::mouseClick(f.Label9, Qt::LeftButton);
        QTest::mouseClick(f.Label8, Qt::LeftButton);
        QCOMPARE(m.t.launcher.requests, QStringList({"picture: " + handOff, "office: " + handOff}));
        QCOMPARE(QImage(handOff).pixel(inLayer), qRgb(10, 200, 30));
        QVERIFY(m.t.dialogs.messages.isEmpty());
    }

    void closingClearsTheCodeAndReopeningStartsAfresh() {
        Montage m;
        QTest::mouseClick(m.f->Image2, Qt::LeftButton);
        // Closing resets the activity code that the fixture set to 14.
        m.f->close();
        QCOMPARE(m.t.state().ActivityCode(), 0);
        // Showing the form again gives counter 0 and an empty slot 0, so nothing placed before the
        // close carries over.
        Form9& again = m.t.forms().show<Form9>();
        QCOMPARE(again.Label59, 0);
        QVERIFY(!again.Picture33[0]->isVisible());
    }
};

// Creates the application object and runs every private slot of TestForm9 as a test case.
QTEST_MAIN(TestForm9)
#include "tst_montage.moc"
