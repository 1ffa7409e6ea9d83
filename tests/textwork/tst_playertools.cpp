// The fill-the-blanks player's text tools: colour strips, size steps, fonts, the toolbar palette,
// the printing hand-off and speech.
#include "core/controls.h"
#include "core/fonts.h"
#include "core/palette.h"
#include "core/twips.h"
#include "picturekit/picturetools.h"
#include "testservices.h"
#include "textwork/gapexercise.h"
#include "textwork/gaptextbox.h"
#include "textwork/player.h"
#include "textwork/playertoolbar.h"
#include "textwork/playertoolrules.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

namespace {
// Tests the player's text tools in three groups. First are the rules in playertools that map a
// strip position to a palette colour, step font sizes and build the hand-off bytes. Next, the
// painted pictures are compared against the built resources. Last come the form's zones, strips,
// toolbar palette, printing hand-off and speech calls. The Window helper shows a Form14 over fresh
// TestServices, and strip clicks are given in twips, then turned into pixels so they land in the
// intended band.
struct Window {
    TestServices t;
    Form14* f = nullptr;
    Window() { f = &t.forms().show<Form14>(); }
    // Point (x, y) of the toolbar picture in widget pixels.
    void releaseOnToolbar(Qt::MouseButton button, QPoint at) {
        QTest::mousePress(f->Picture1, button, {}, at);
        QTest::mouseRelease(f->Picture1, button, {}, at);
    }
};

// Rounds up: (x + TwipsPerPixel - 1) / TwipsPerPixel is the smallest pixel that does not start
// before x.
QPoint twipsPoint(int x) {
    return QPoint((x + TwipsPerPixel - 1) / TwipsPerPixel, 5); // the first pixel at or past x
}
} // namespace

class TestPlayerTools : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Pen strip bands break at 390 and 780 twips: 389 still gives colour 0, 390 gives 15, and 780
    // and beyond give 8.
    void penColour_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("colour");
        QTest::newRow("100") << 100 << 0;
        QTest::newRow("389") << 389 << 0;
        QTest::newRow("390") << 390 << 15;
        QTest::newRow("400") << 400 << 15;
        QTest::newRow("780") << 780 << 8;
        QTest::newRow("1000") << 1000 << 8;
    }
    void penColour() {
        QFETCH(int, x);
        QFETCH(int, colour);
        QCOMPARE(playertools::penColour(x), paletteColour(colour));
    }
    // Ground strip bands are 400 twips wide. 0 to 399 give 15, then come 7, 0, 1, 2 and 4, and
    // from 2400 on it is 14 however far right.
    void groundColour_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("colour");
        QTest::newRow("0") << 0 << 15;
        QTest::newRow("399") << 399 << 15;
        QTest::newRow("400") << 400 << 7;
        QTest::newRow("500") << 500 << 7;
        QTest::newRow("800") << 800 << 0;
        QTest::newRow("1200") << 1200 << 1;
        QTest::newRow("1600") << 1600 << 2;
        QTest::newRow("2000") << 2000 << 4;
        QTest::newRow("2400") << 2400 << 14;
        QTest::newRow("2500") << 2500 << 14;
        QTest::newRow("far right") << 9000 << 14;
    }
    void groundColour() {
        QFETCH(int, x);
        QFETCH(int, colour);
        QCOMPARE(playertools::groundColour(x), paletteColour(colour));
    }
    // Sizes step by 5 points each way within limits. 12 would step down to 7 but gives 10, and 398
    // steps up only to 400, which is also the top for 400.
    void sizes_data() {
        QTest::addColumn<double>("points");
        QTest::addColumn<double>("smaller");
        QTest::addColumn<double>("larger");
        QTest::newRow("26.25") << 26.25 << 21.25 << 31.25;
        QTest::newRow("12") << 12.0 << 10.0 << 17.0;
        QTest::newRow("16") << 16.0 << 11.0 << 21.0;
        QTest::newRow("398") << 398.0 << 393.0 << 400.0;
        QTest::newRow("400") << 400.0 << 395.0 << 400.0;
    }
    void sizes() {
        QFETCH(double, points);
        QFETCH(double, smaller);
        QFETCH(double, larger);
        QCOMPARE(playertools::smallerSize(points), smaller);
        QCOMPARE(playertools::largerSize(points), larger);
    }
    // Newlines become CR LF, and the text is padded to 2900 characters before UTF-8 encoding, so
    // one two-byte letter makes 2901 bytes; a longer text is cut to 2900.
    void handOffBytes() {
        const QByteArray out = playertools::handOffBytes(QString::fromUtf8("l'àvia\nc_u"));
        QCOMPARE(out.size(), 2900 + 1); // "à" takes two bytes
        QVERIFY(out.startsWith(QString::fromUtf8("l'àvia\r\nc_u ").toUtf8()));
        QCOMPARE(playertools::handOffBytes(QString(3000, 'x')), QByteArray(2900, 'x'));
    }
    void pictures() {
        QCOMPARE(playertools::drawPenStrip().size(), QSize(88, 25));
        QCOMPARE(playertools::drawGroundStrip().size(), QSize(189, 21));
        QCOMPARE(playertools::drawSizeMarker(2).size(), QSize(94, 18));
    }

    // The window shows the pictures the build painted: the same pixels the drawing gives.
    void builtPictures() {
        // Font substitutions are installed first so drawing here uses the same faces as the build
        // did; each built picture must then equal its drawing pixel for pixel.
        installFontSubstitutions(); // as the program and the build paint
        QVERIFY(QFile::exists(QStringLiteral(":/textwork/playertools.rgb")));
        QVERIFY(playertoolbar::image() == playertoolbar::draw());
        QVERIFY(playertools::penStripImage() == playertools::drawPenStrip());
        QVERIFY(playertools::groundStripImage() == playertools::drawGroundStrip());
        Window w;
        QVERIFY(w.f->Picture1->Picture() == playertoolbar::draw());
        for (int k = 0; k < 4; ++k) {
            QVERIFY(playertools::sizeMarkerImage(k) == playertools::drawSizeMarker(k));
            QVERIFY(w.f->Picture3[size_t(k)]->Picture() == playertools::drawSizeMarker(k));
        }
    }

    void design() {
        Window w;
        Form14& f = *w.f;
        QCOMPARE(f.Label22[3]->geometry(), twRect(225, 810, 420, 555));
        QCOMPARE(f.Label22[0]->geometry(), twRect(1575, 765, 510, 555));
        QCOMPARE(f.Label23->geometry(), twRect(225, 1350, 375, 465));
        QCOMPARE(f.Label24->geometry(), twRect(675, 1305, 375, 465));
        QCOMPARE(f.Label26->geometry(), twRect(1665, 1350, 420, 555));
        QCOMPARE(f.Picture10->geometry(), twRect(6390, 150, 1320, 375));
        QCOMPARE(f.Picture2->geometry(), twRect(7920, 180, 2835, 315));
        QCOMPARE(f.Picture3[1]->geometry(), twRect(4710, 240, 1410, 270));
        QCOMPARE(f.Picture9->geometry(), twRect(5700, 180, 315, 345));
        QCOMPARE(f.Combo3->currentText(), QString("Fonts"));
        QCOMPARE(f.Combo3->count(), 0);
        // Every size marker starts hidden until a size zone or step picks one.
        for (PictureBox* marker : f.Picture3)
            QVERIFY(marker->isHidden());
    }
    void sizeZonesAndSteps() {
        Window w;
        Form14& f = *w.f;
        // Label24 steps Text1 down and Label23 steps it up by 5 points: 26.25 to 21.25 and back.
        // Picture7_Click sets 18 and shows only marker 1, so Label23 then gives 23. Picture6_Click
        // shows marker 0 and hides marker 1. Text3's size never changes.
        QTest::mouseClick(f.Label24, Qt::LeftButton);
        QCOMPARE(f.Text1->font().pointSizeF(), 21.25);
        QTest::mouseClick(f.Label23, Qt::LeftButton);
        QCOMPARE(f.Text1->font().pointSizeF(), 26.25);
        const double text3 = f.Text3->font().pointSizeF();
        f.Picture7_Click();
        QCOMPARE(f.Text1->font().pointSizeF(), 18.0);
        for (int k = 0; k < 4; ++k)
            QCOMPARE(f.Picture3[k]->isHidden(), k != 1);
        QTest::mouseClick(f.Label23, Qt::LeftButton);
        QCOMPARE(f.Text1->font().pointSizeF(), 23.0);
        QVERIFY(!f.Picture3[1]->isHidden());
        f.Picture6_Click();
        QTest::mouseClick(f.Label24, Qt::LeftButton);
        QCOMPARE(f.Text1->font().pointSizeF(), 10.0);
        QVERIFY(!f.Picture3[0]->isHidden() && f.Picture3[1]->isHidden());
        QCOMPARE(f.Text3->font().pointSizeF(), text3);
    }
    void fonts() {
        Window w;
        Form14& f = *w.f;
        const QString text2 = f.Text2->font().family();
        // Label22[3] sets Times New Roman on Text1 and Text3 but leaves Text2.
        QTest::mouseClick(f.Label22[3], Qt::LeftButton);
        QCOMPARE(f.Text1->font().family(), QString("Times New Roman"));
        QCOMPARE(f.Text3->font().family(), QString("Times New Roman"));
        QCOMPARE(f.Text2->font().family(), text2);
        QVERIFY(f.Text1->font().bold()); // only the face changes
        QCOMPARE(f.Text1->font().pointSizeF(), 26.25);

        // Combo3 starts empty, so an item is added first. Activating it names the face in Label12
        // and sets it on Text1 and Text2, not Text3; SetGappedFontComic then touches only Text1.
        f.Combo3->addItem("Arial");
        f.Combo3->setCurrentIndex(0);
        emit f.Combo3->activated(0);
        QCOMPARE(f.Label12->text(), QString("Arial"));
        QCOMPARE(f.Text1->font().family(), QString("Arial"));
        QCOMPARE(f.Text2->font().family(), QString("Arial"));
        QCOMPARE(f.Text3->font().family(), QString("Times New Roman"));

        f.SetGappedFontComic();
        QCOMPARE(f.Text1->font().family(), QString("Comic Sans MS"));
        QCOMPARE(f.Text3->font().family(), QString("Times New Roman"));
    }
    void toolbarPalette() {
        Window w;
        Form14& f = *w.f;
        // The expected colour is read from the toolbar picture itself, at the centre of swatch (2,
        // 1).
        const QRect swatch = playertoolbar::swatchRect(2, 1);
        const QPoint at = swatch.center();
        const QColor colour = f.Picture1->Picture().pixelColor(at);
        const QColor ink = textColour(f.Text1);
        const QColor ground = f.Text1->palette().color(QPalette::Base);
        // On the toolbar the middle button changes nothing, the right button sets the ground and
        // the left button sets the ink.
        w.releaseOnToolbar(Qt::MiddleButton, at);
        QCOMPARE(textColour(f.Text1), ink);
        QCOMPARE(f.Text1->palette().color(QPalette::Base), ground);
        w.releaseOnToolbar(Qt::RightButton, at);
        QCOMPARE(f.Text1->palette().color(QPalette::Base), colour);
        QCOMPARE(textColour(f.Text1), ink);
        w.releaseOnToolbar(Qt::LeftButton, at);
        QCOMPARE(textColour(f.Text1), colour);
    }
    void strips() {
        Window w;
        Form14& f = *w.f;
        QTest::mouseClick(f.Picture10, Qt::LeftButton, {}, twipsPoint(100));
        QCOMPARE(textColour(f.Text1), paletteColour(0));
        // On the pen strip both buttons set the ink; on the ground strip both set the ground.
        QTest::mouseClick(f.Picture10, Qt::RightButton, {}, twipsPoint(400));
        QCOMPARE(textColour(f.Text1), paletteColour(15));
        QTest::mouseClick(f.Picture10, Qt::LeftButton, {}, twipsPoint(1000));
        QCOMPARE(textColour(f.Text1), paletteColour(8));
        QTest::mouseClick(f.Picture2, Qt::LeftButton, {}, twipsPoint(500));
        QCOMPARE(f.Text1->palette().color(QPalette::Base), paletteColour(7));
        QTest::mouseClick(f.Picture2, Qt::LeftButton, {}, twipsPoint(2000));
        QCOMPARE(f.Text1->palette().color(QPalette::Base), paletteColour(4));
        QTest::mouseClick(f.Picture2, Qt::RightButton, {}, twipsPoint(2500));
        QCOMPARE(f.Text1->palette().color(QPalette::Base), paletteColour(14));
    }
    void handOff() {
        Window w;
        Form14& f = *w.f;
        const QString text = QString("Quin f_rmatge\nque").leftJustified(840);
        f.Text1->setPlainText(text);
        // Label26 writes Text1 to escrit.txt in the scratch folder and asks the launcher to open
        // it as text. The 840-character text has one newline, written as CR LF, so the text ends
        // at byte 841 and spaces fill it up to 2900.
        QTest::mouseClick(f.Label26, Qt::LeftButton);
        const QString path = QDir(w.t.scratchFolder()).filePath("escrit.txt");
        QCOMPARE(w.t.launcher.requests, QStringList{"text: " + path});
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.size(), 2900);
        QVERIFY(bytes.startsWith("Quin f_rmatge\r\nque "));
        QCOMPARE(bytes.mid(841), QByteArray(2900 - 841, ' '));
    }
    void handOffFailing() {
        Window w;
        Form14& f = *w.f;
        // A folder where the file should go: it cannot be written.
        QVERIFY(QDir(w.t.scratchFolder()).mkpath("escrit.txt"));
        QTest::mouseClick(f.Label26, Qt::LeftButton);
        QCOMPARE(w.t.dialogs.messages, QStringList{"Error"});
        QVERIFY(w.t.launcher.requests.isEmpty());
    }
    // No text editor to open it: said too, not left silent.
    void handOffWithNoEditor() {
        Window w;
        // With answer set to false the launcher reports that nothing could open the file.
        w.t.launcher.answer = false;
        QTest::mouseClick(w.f->Label26, Qt::LeftButton);
        QCOMPARE(w.t.dialogs.messages, QStringList{"Error"});
    }
    void speech() {
        Window w;
        Form14& f = *w.f;
        f.Text2->setPlainText("Bon dia");
        // Picture3_Click sends call 36 with no text before call 6 with Text2's text. With the
        // "TATA" window already shown, call 36 is still the first call made.
        f.Picture3_Click(2);
        QVERIFY(w.t.speech.calls.contains(FakeSpeech::Call{36, {}}));
        QCOMPARE(w.t.speech.calls.last(), (FakeSpeech::Call{6, "Bon dia"}));
        QVERIFY(w.t.speech.calls.indexOf(FakeSpeech::Call{36, {}}) <
                w.t.speech.calls.lastIndexOf(FakeSpeech::Call{6, "Bon dia"}));
        // Again with the speech window already open from the menu.
        w.t.forms().show(QStringLiteral("TATA"));
        w.t.speech.calls.clear();
        f.Picture3_Click(0);
        QCOMPARE(w.t.speech.calls.first(), (FakeSpeech::Call{36, {}}));
        QCOMPARE(w.t.speech.calls.last(), (FakeSpeech::Call{6, "Bon dia"}));
    }
    void panelPress() {
        Window w;
        Form14& f = *w.f;
        QCOMPARE(f.Label14->text(), QString("0"));
        // One press on the panel raises Label14 from 0 to 1.
        QTest::mousePress(f.Picture5, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(f.Label14->text(), QString("1"));
    }
    void caretToStart() {
        Window w;
        Form14& f = *w.f;
        f.Text1->setPlainText("abc");
        // The caret is moved to the end first, so the move back to 0 can be seen.
        f.Text1->moveCursor(QTextCursor::End);
        f.GappedCaretToStart();
        QCOMPARE(f.Text1->textCursor().position(), 0);
    }
};

QTEST_MAIN(TestPlayerTools)
#include "tst_playertools.moc"
