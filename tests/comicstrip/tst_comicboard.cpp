// The comic strip window: its design, the panels, the random board and the caption tools.
#include "comicstrip/comicboard.h"
#include "comicstrip/comicstripart.h"
#include "core/controls.h"
#include "core/fonts.h"
#include "hangguard.h"
#include "picturekit/picturefilelist.h"
#include "testservices.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>

namespace {

// Turns a colour into the fully opaque QRgb that QImage::pixel gives for it, so panel and palette
// pixels can be compared directly; for example, Qt::red gives 0xffff0000.
QRgb opaque(QColor c) {
    return c.rgb() | 0xff000000u;
}

// Gathers both caption boxes of every panel, first Text3[i] and then PINTA[i], which makes 2 ×
// Panels widgets. Font and colour tools must reach both sets, including the hidden one, so the
// tests check through this list.
QList<QWidget*> boxes(Form6& f) {
    QList<QWidget*> out;
    for (int i = 0; i < Form6::Panels; ++i)
        out << f.Text3[i] << f.PINTA[i];
    return out;
}

// The window, open and active, with a folder of pictures at hand.
struct Strip {
    TestServices t;
    Form6* f = nullptr;
    // Folder "dibuixos" under the program folder, created by the constructor. listPictures writes
    // its bitmaps here, and File1 is pointed at it.
    QString pictures;

    // Shows the window and sets activity code 11, which closing returns to 0. A window that does
    // not become active only gives a warning, but the focus checks in later tests expect an active
    // window.
    Strip() {
        f = &t.forms().show<Form6>();
        t.state().setActivityCode(11);
        f->activateWindow();
        if (!QTest::qWaitForWindowActive(f)) qWarning("window not active");
        pictures = QDir(t.programFolder()).filePath("dibuixos");
        QDir().mkpath(pictures);
    }
    // Pictures of one colour each, named in list order, listed in File1.
    void listPictures(const QList<QColor>& colours) {
        // Each picture is 40 × 30 and filled with one colour, and is named p0.bmp, p1.bmp and so
        // on. The index in the colour list is therefore the digit in the file name.
        for (int i = 0; i < colours.size(); ++i) {
            QImage image(40, 30, QImage::Format_RGB32);
            image.fill(colours[i]);
            QVERIFY(image.save(QDir(pictures).filePath(QStringLiteral("p%1.bmp").arg(i))));
        }
        // The path is set only after every file is saved, so the listing holds all of them.
        f->File1->setPath(pictures);
    }
    // Needs an exact name match and fails the test if the file is not listed. The current item is
    // the picture a left click on a panel loads.
    void select(const QString& name) {
        const auto items = f->File1->findItems(name, Qt::MatchExactly);
        QVERIFY(!items.isEmpty());
        f->File1->setCurrentItem(items.first());
    }
    // Reads the middle pixel of the panel as drawn. It works for any image size, and an empty
    // panel draws white.
    QRgb centre(int panel) const {
        const QImage image = f->panelImage(panel);
        return image.pixel(image.width() / 2, image.height() / 2);
    }
    // Tells an empty panel from one holding a white picture: after clearing, the picture is null
    // even though centre() still reads white.
    bool panelEmpty(int panel) const { return f->ESCRIU[panel]->Picture().isNull(); }
    // Point (2, 2) lies inside every tool zone, including Label11, whose rectangle starts at x =
    // -2 but is 43 wide.
    void click(QWidget* zone) { QTest::mouseClick(zone, Qt::LeftButton, {}, QPoint(2, 2)); }
};

} // namespace

class TestForm6 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Pins the window's fixed design: title, menus and their items, geometries, fonts and the
    // starting state of the caption boxes. Any layout change must update these exact values.
    void design() {
        Strip s;
        Form6& f = *s.f;
        QCOMPARE(f.windowTitle(), QString("Taudrin'TXT LES AUQUES"));
        QVERIFY(f.windowState() & Qt::WindowMaximized);
        QCOMPARE(f.client->minimumSize(), QSize(978, 688));

        const QList<QAction*> bar = f.menuBar()->actions();
        QStringList captions;
        for (QAction* a : bar)
            captions << a->text();
        QCOMPARE(captions, (QStringList{"IMATGES", "ARXIUS", "EXERCICIS INTERACTIUS",
                                        QString::fromUtf8("MOSTRES CALIGRÀFIQUES"), "NAVEGADOR"}));
        QStringList games;
        for (QAction* a : f.wee->actions())
            games << a->text();
        QCOMPARE(games, (QStringList{"SOPA DE LLETRES", "ESCRIU PARAULES",
                                     QString::fromUtf8("MÀQUINA D'ESCRIURE"), "PARAULA AMAGADA", "DICTATS"}));
        QStringList sheets;
        for (QAction* a : f.PARA->actions())
            sheets << a->text();
        QCOMPARE(sheets,
                 (QStringList{QString::fromUtf8("INSTAL·LEU LA FONT ZAHAREÑA"), "AMB MOSTRE",
                              "AMB MOSTRE AMB GUIA FINA", QString::fromUtf8("MOSTRE MÉS GUIA GRUESA")}));
        QVERIFY(!f.SSSEEE->isEnabled());
        QCOMPARE(f.PARA->actions().last()->menu(), f.psos);
        QStringList tones;
        for (QAction* a : f.psos->actions())
            tones << a->text();
        QCOMPARE(tones, (QStringList{QString::fromUtf8("INTENSITAT CROMÀTICA 1"),
                                     QString::fromUtf8("INTENSITAT CROMÀTICA 2"),
                                     QString::fromUtf8("INTENSITAT CROMÀTICA 3")}));

        // Rectangles are compared exactly as the window places its widgets.
        QCOMPARE(f.Picture11->geometry(), QRect(171, 6, 854, 682));
        QCOMPARE(f.File1->geometry(), QRect(14, 6, 136, 223));
        QCOMPARE(f.File1->Pattern(), QString("*.bmp;*.jpg;*wmf;*.gif;*cur;*ico"));
        QCOMPARE(f.Picture1->geometry(), QRect(14, 358, 141, 219));
        QCOMPARE(f.Picture1->Picture().size(), QSize(137, 215));
        QCOMPARE(f.Picture3->geometry(), QRect(78, 102, 63, 75));
        QCOMPARE(f.Command1->text(), QString("DESAR COM"));
        QVERIFY(f.Command1->font().bold());
        QCOMPARE(f.Text2->text(), QString("nom_auca"));
        QCOMPARE(f.Text1->text(), QString::fromUtf8(" títol:"));
        QCOMPARE(f.Text1->geometry(), QRect(22, 6, 706, 42));
        QCOMPARE(f.Text1->font().family(), QString("Arial"));
        QCOMPARE(f.Text1->font().pointSize(), 24);
        QCOMPARE(f.Line1->from().y(), 49);
        QCOMPARE(f.Line1->BorderColor(), QColor(128, 128, 128));
        QVERIFY(f.Picture2->isHidden());
        QCOMPARE(f.Picture2->BackColor(), QColor(255, 192, 192));
        QVERIFY(f.Picture18->isHidden());

        // A panel is 188 × 117, the same size as the strip pictures the folder tests write and
        // read back.
        QCOMPARE(f.ESCRIU[4]->geometry(), QRect(300, 264, 188, 117));
        QCOMPARE(f.Text3[8]->geometry(), QRect(579, 588, 274, 55));
        QCOMPARE(f.PINTA[2]->geometry(), QRect(579, 174, 276, 89));
        // On a fresh window every panel is empty and white, the first captions are shown, the
        // second are hidden, and both sets start at their default fonts.
        for (int i = 0; i < Form6::Panels; ++i) {
            QVERIFY(s.panelEmpty(i));
            QCOMPARE(s.centre(i), opaque(Qt::white));
            QVERIFY(f.Text3[i]->isVisible());
            QVERIFY(f.PINTA[i]->isHidden());
            QCOMPARE(f.Text3[i]->font().family(), QString("Courier New"));
            QCOMPARE(f.Text3[i]->font().pointSizeF(), 32.25);
            QCOMPARE(f.PINTA[i]->font().family(), QString("MS Sans Serif"));
            QCOMPARE(f.PINTA[i]->font().pointSizeF(), 12.0);
        }
    }

    // The rectangle of each named ClickZone inside the tool panel Picture1. Label15_0 to Label15_3
    // are the entries reached elsewhere as Label15[0] to Label15[3].
    void toolZonesLieOverTheirIcons_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("Label16") << "Label16" << QRect(6, 6, 34, 43);
        QTest::newRow("Label17") << "Label17" << QRect(38, 4, 34, 43);
        QTest::newRow("Label12") << "Label12" << QRect(68, 4, 34, 40);
        QTest::newRow("Label18") << "Label18" << QRect(102, 2, 31, 40);
        QTest::newRow("Label15_0") << "Label15_0" << QRect(6, 48, 31, 37);
        QTest::newRow("Label15_1") << "Label15_1" << QRect(38, 50, 31, 37);
        QTest::newRow("Label15_2") << "Label15_2" << QRect(70, 50, 31, 37);
        QTest::newRow("Label15_3") << "Label15_3" << QRect(102, 46, 31, 37);
        QTest::newRow("Label13") << "Label13" << QRect(6, 86, 31, 34);
        QTest::newRow("Label14") << "Label14" << QRect(36, 84, 31, 40);
        QTest::newRow("Label11") << "Label11" << QRect(-2, 122, 43, 43);
        QTest::newRow("Label10") << "Label10" << QRect(44, 130, 40, 40);
        QTest::newRow("Label9") << "Label9" << QRect(0, 174, 47, 37);
        QTest::newRow("Label7") << "Label7" << QRect(46, 170, 46, 38);
        QTest::newRow("Label2") << "Label2" << QRect(94, 172, 53, 40);
    }
    // A zone has no text of its own, so the icon under it must come from Picture1's image. The
    // check samples the image inside the zone's rectangle.
    void toolZonesLieOverTheirIcons() {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        Strip s;
        auto* zone = s.f->Picture1->findChild<ClickZone*>(name);
        QVERIFY(zone);
        QCOMPARE(zone->geometry(), rect);
        QVERIFY(zone->text().isEmpty());
        // The icon under the zone is drawn: not all of it is the panel's ground.
        const QImage panel = s.f->Picture1->Picture();
        // Intersecting with the image keeps the loop inside the picture; Label11 starts at x = -2,
        // for example.
        const QRect inside = rect.intersected(panel.rect());
        QSet<QRgb> colours;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                colours << panel.pixel(x, y);
        // A blank area or a flat fill would give at most a few colours, while a drawn icon gives
        // more than three.
        QVERIFY(colours.size() > 3);
    }

    // The window shows the pictures the build painted: the same pixels the drawing gives.
    void builtPictures() {
        // The stored images were painted with these substitutions. Without them the live drawing
        // could use other fonts and the pixel comparisons below would fail.
        installFontSubstitutions(); // as the program and the build paint
        QVERIFY(QFile::exists(QStringLiteral(":/comicstrip/toolpanel.rgb")));
        // QImage == compares format, size and every pixel, so the stored resource must match what
        // the drawing code gives today.
        QVERIFY(comicstrip::toolPanelImage() == comicstrip::drawToolPanel());
        QVERIFY(comicstrip::sideColumnImage(comicstrip::SideColumnSize) ==
                comicstrip::drawSideColumn(comicstrip::SideColumnSize));
        QVERIFY(comicstrip::ruledPageImage() == comicstrip::drawRuledPage());
        Strip s;
        QCOMPARE(s.f->Picture4->size(), comicstrip::SideColumnSize);
    }

    // Lays out the palette as 5 rows by 4 columns of swatches on a 13-pixel pitch starting at 5.
    // Each swatch is 12 pixels square with a white line after it. For column 2, row 1: x = 31, y =
    // 18, pixels 31 to 42 are coloured and pixel 43 is white. The swatch's colour is entry row × 4
    // + col.
    void paletteSwatches() {
        const QImage palette = comicstrip::drawCaptionPalette();
        QCOMPARE(palette.size(), QSize(63, 75));
        for (int row = 0; row < 5; ++row) {
            for (int col = 0; col < 4; ++col) {
                const QColor colour = comicstrip::CaptionPaletteColours[row * 4 + col];
                const int x = 5 + 13 * col, y = 5 + 13 * row;
                QCOMPARE(palette.pixel(x, y), opaque(colour));
                QCOMPARE(palette.pixel(x + 11, y + 11), opaque(colour));
                QCOMPARE(palette.pixel(x + 12, y + 12), opaque(Qt::white));
                QCOMPARE(palette.pixel(x - 1, y), opaque(Qt::white));
            }
        }
        // Spot checks of three entries, the first and the last of the twenty among them.
        QCOMPARE(comicstrip::CaptionPaletteColours[0], QColor(255, 0, 0));
        QCOMPARE(comicstrip::CaptionPaletteColours[6], QColor(0, 0, 0));
        QCOMPARE(comicstrip::CaptionPaletteColours[19], QColor(0, 128, 128));
    }

    // Fills in a panel, both captions, the title and the name, then switches to the second
    // captions and grows the font before closing. Reopening must give the design defaults, not
    // this state.
    void closingGivesAFreshBoardAgain() {
        Strip s;
        s.listPictures({Qt::red});
        s.select("p0.bmp");
        QTest::mouseClick(s.f->ESCRIU[0], Qt::LeftButton);
        s.f->Text3[0]->setText("gat");
        s.f->PINTA[0]->setPlainText("un gat\nnegre");
        s.f->Text1->setText("La meva auca");
        s.f->Text2->setText("gats");
        s.click(s.f->Label16);
        s.click(s.f->Label13);
        QVERIFY(s.f->PINTA[0]->isVisible());

        QPointer<Form6> gone(s.f);
        QVERIFY(s.f->close());
        QCOMPARE(s.t.state().ActivityCode(), 0);
        // The window is deleted later, not at close(), so the test waits until the QPointer is
        // null. Only then does show<Form6>() build the window anew.
        QTRY_VERIFY_WITH_TIMEOUT(gone.isNull(), HangGuardMs);

        Form6& f = s.t.forms().show<Form6>();
        QCOMPARE(f.windowTitle(), QString("Taudrin'TXT LES AUQUES"));
        QCOMPARE(f.Text1->text(), QString::fromUtf8(" títol:"));
        QCOMPARE(f.Text2->text(), QString("nom_auca"));
        for (int i = 0; i < Form6::Panels; ++i) {
            QVERIFY(f.ESCRIU[i]->Picture().isNull());
            QVERIFY(f.Text3[i]->text().isEmpty());
            QVERIFY(f.PINTA[i]->toPlainText().isEmpty());
            QVERIFY(f.Text3[i]->isVisible());
            QVERIFY(f.PINTA[i]->isHidden());
            QCOMPARE(f.Text3[i]->font().pointSizeF(), 32.25);
        }
    }

    // Label12 fills all nine panels at random from the listed pictures. Ten rounds make 90 draws,
    // so a given colour is missed with odds of (2/3)^90, about 10^-16. A missing colour therefore
    // points to a list entry that is never drawn.
    void randomBoardUsesTheWholeList() {
        Strip s;
        const QList<QColor> colours{Qt::red, Qt::green, Qt::blue};
        s.listPictures(colours);
        QSet<QRgb> seen;
        for (int round = 0; round < 10; ++round) {
            s.click(s.f->Label12);
            for (int i = 0; i < Form6::Panels; ++i)
                seen << s.centre(i);
        }
        QCOMPARE(seen, (QSet<QRgb>{opaque(Qt::red), opaque(Qt::green), opaque(Qt::blue)}));
        // Drawing the random board opens no message box.
        QVERIFY(s.t.dialogs.messages.isEmpty());
    }

    // Covers a board with nothing it can draw, either because the list is empty or because its
    // only entry does not load.
    void randomBoardWithNothingToDrawTurnsPanelsWhite_data() {
        QTest::addColumn<bool>("brokenFile");
        QTest::newRow("empty list") << false;
        QTest::newRow("a listed file that does not load") << true;
    }
    void randomBoardWithNothingToDrawTurnsPanelsWhite() {
        QFETCH(bool, brokenFile);
        Strip s;
        s.listPictures({Qt::red});
        s.select("p0.bmp");
        for (int i = 0; i < Form6::Panels; ++i)
            QTest::mouseClick(s.f->ESCRIU[i], Qt::LeftButton);
        // Every panel first holds red, so a white result below shows that the random board cleared
        // it.
        QCOMPARE(s.centre(8), opaque(Qt::red));
        // Empties the folder but keeps it. The "broken" row then adds a .jpg holding plain text,
        // which File1 still lists, as the count below shows.
        QDir(s.pictures).removeRecursively();
        QDir().mkpath(s.pictures);
        if (brokenFile) {
            QFile broken(QDir(s.pictures).filePath("trencat.jpg"));
            QVERIFY(broken.open(QIODevice::WriteOnly));
            broken.write("no picture");
        }
        s.f->File1->setPath(s.pictures);
        QCOMPARE(s.f->File1->count(), brokenFile ? 1 : 0);
        s.click(s.f->Label12);
        for (int i = 0; i < Form6::Panels; ++i)
            QCOMPARE(s.centre(i), opaque(Qt::white));
        QVERIFY(s.t.dialogs.messages.isEmpty());
    }

    // Left loads the selected picture (p1, blue), right clears the panel to white, and middle
    // keeps the red picture. Every button moves the caret to panel 4's caption in the set being
    // shown.
    void panelClicks_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("secondSet");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("left, first captions") << int(Qt::LeftButton) << false << QColor(Qt::blue);
        QTest::newRow("left, second captions") << int(Qt::LeftButton) << true << QColor(Qt::blue);
        QTest::newRow("right clears") << int(Qt::RightButton) << false << QColor(Qt::white);
        QTest::newRow("right, second captions") << int(Qt::RightButton) << true << QColor(Qt::white);
        QTest::newRow("middle only moves the caret") << int(Qt::MiddleButton) << true << QColor(Qt::red);
    }
    void panelClicks() {
        QFETCH(int, button);
        QFETCH(bool, secondSet);
        QFETCH(QColor, expected);
        Strip s;
        s.listPictures({Qt::red, Qt::blue});
        s.select("p0.bmp");
        QTest::mouseClick(s.f->ESCRIU[4], Qt::LeftButton);
        QCOMPARE(s.centre(4), opaque(Qt::red));
        s.select("p1.bmp");
        if (secondSet) s.click(s.f->Label16);
        // Focus is put elsewhere first, so the focus check proves that the click moved it.
        s.f->Text2->setFocus();

        QTest::mouseClick(s.f->ESCRIU[4], Qt::MouseButton(button));
        QCOMPARE(s.centre(4), opaque(expected));
        // The picture is empty only when the click cleared it; a loaded picture keeps its size.
        QCOMPARE(s.f->ESCRIU[4]->Picture().size().isEmpty(), expected == QColor(Qt::white));
        QWidget* caret = secondSet ? static_cast<QWidget*>(s.f->PINTA[4]) : s.f->Text3[4];
        QCOMPARE(QApplication::focusWidget(), caret);
        // The neighbouring panel is never touched by a click on panel 4.
        QCOMPARE(s.centre(3), opaque(Qt::white));
    }

    // A left click with no picture it can load keeps the panel's green picture, whether nothing is
    // selected or the selected file fails to load.
    void leftClickWithoutALoadablePictureKeepsThePanel_data() {
        QTest::addColumn<bool>("selectBroken");
        QTest::newRow("nothing selected") << false;
        QTest::newRow("selected file does not load") << true;
    }
    void leftClickWithoutALoadablePictureKeepsThePanel() {
        QFETCH(bool, selectBroken);
        Strip s;
        s.listPictures({Qt::green});
        s.select("p0.bmp");
        QTest::mouseClick(s.f->ESCRIU[2], Qt::LeftButton);
        // z.bmp begins with "BM" but is not a bitmap. Refresh lists it so that it can be selected.
        QFile broken(QDir(s.pictures).filePath("z.bmp"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("BM not really");
        broken.close();
        s.f->File1->Refresh();
        if (selectBroken) s.select("z.bmp");
        QTest::mouseClick(s.f->ESCRIU[2], Qt::LeftButton);
        QCOMPARE(s.centre(2), opaque(Qt::green));
        // Even when the picture is kept, the caret still goes to the panel's first caption.
        QCOMPARE(QApplication::focusWidget(), s.f->Text3[2]);
    }

    // The preview Image1 follows the current item, whether it is chosen by mouse or moved with the
    // arrow keys.
    void previewShowsTheClickedPicture() {
        Strip s;
        s.listPictures({Qt::yellow, Qt::cyan});
        QListWidget* list = s.f->File1;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        QCOMPARE(s.f->Image1->Picture().pixel(0, 0), opaque(Qt::cyan));
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(s.f->Image1->Picture().pixel(0, 0), opaque(Qt::yellow));
    }

    // The chooser lists the folder of the file picked in the dialog. The dialog opens in the
    // pictures folder even after File1's path was emptied.
    void folderChooserListsTheChosenFolder() {
        Strip s;
        s.listPictures({Qt::red, Qt::blue});
        s.f->File1->setPath(QString());
        s.t.dialogs.answerOpen(QDir(s.pictures).filePath("p1.bmp"));
        s.f->AAAA->trigger();
        QCOMPARE(s.f->File1->count(), 2);
        QCOMPARE(s.t.dialogs.openRequests.size(), 1);
        QCOMPARE(s.t.dialogs.openRequests[0].initDir, s.pictures);
        // A cancelled dialog leaves the list as it was and shows no message.
        s.t.dialogs.cancelOpen();
        s.f->AAAA->trigger();
        QCOMPARE(s.f->File1->count(), 2);
        QVERIFY(s.t.dialogs.messages.isEmpty());
    }

    // Label13 grows and Label14 shrinks every box: by 3 points up and 1 point down, as the other
    // size tests show. Two grows and one shrink give 32.25 + 3 + 3 - 1 = 37.25 and 12 + 5 = 17,
    // and PINTA[3], set to 20, reaches 25.
    void sizeStepsReachEveryBox() {
        Strip s;
        s.f->PINTA[3]->setFont(QFont("MS Sans Serif", 20));
        s.click(s.f->Label13);
        s.click(s.f->Label13);
        s.click(s.f->Label14);
        for (int i = 0; i < Form6::Panels; ++i) {
            QCOMPARE(s.f->Text3[i]->font().pointSizeF(), 37.25);
            QCOMPARE(s.f->PINTA[i]->font().pointSizeF(), i == 3 ? 25.0 : 17.0);
        }
    }

    // A step that would pass a bound leaves that box's size as it was, while the other boxes still
    // change. A grow keeps 399 at 399 and a shrink keeps 1 at 1, yet 1 grows to 4 and 399 shrinks
    // to 398.
    void sizeStepsStopAtTheirBounds() {
        Strip s;
        s.f->Text3[0]->setFont(QFont("Courier New", 399));
        s.f->PINTA[0]->setFont(QFont("MS Sans Serif", 1));
        s.click(s.f->Label13);
        QCOMPARE(s.f->Text3[0]->font().pointSizeF(), 399.0);
        QCOMPARE(s.f->PINTA[0]->font().pointSizeF(), 4.0);
        QCOMPARE(s.f->Text3[1]->font().pointSizeF(), 35.25);
        s.f->PINTA[0]->setFont(QFont("MS Sans Serif", 1));
        s.click(s.f->Label14);
        QCOMPARE(s.f->PINTA[0]->font().pointSizeF(), 1.0);
        QCOMPARE(s.f->Text3[0]->font().pointSizeF(), 398.0);
    }

    // Zone 0 asks the font dialog; zones 1 to 3 set the named family directly.
    void fontZones_data() {
        QTest::addColumn<int>("zone");
        QTest::addColumn<QString>("family");
        QTest::newRow("Zahareña") << 1 << QString::fromUtf8("Zahareña");
        QTest::newRow("Comic Sans MS") << 2 << "Comic Sans MS";
        QTest::newRow("Courier New") << 3 << "Courier New";
    }
    // The dialog's font and colour reach every box in both sets. A named zone afterwards changes
    // only the family, keeping size, bold, italic and colour.
    void fontZones() {
        QFETCH(int, zone);
        QFETCH(QString, family);
        Strip s;
        QFont chosen("Times New Roman", 20);
        chosen.setBold(true);
        chosen.setItalic(true);
        s.t.dialogs.answerFont({chosen, QColor(0, 0, 200)});
        s.click(s.f->Label15[0]);
        QCOMPARE(s.t.dialogs.fontRequests.size(), 1);
        for (QWidget* box : boxes(*s.f)) {
            QCOMPARE(box->font().family(), QString("Times New Roman"));
            QCOMPARE(box->palette().color(QPalette::Text), QColor(0, 0, 200));
        }
        s.click(s.f->Label15[zone]);
        QCOMPARE(s.t.dialogs.fontRequests.size(), 1); // no dialog for the named fonts
        for (QWidget* box : boxes(*s.f)) {
            QCOMPARE(box->font().family(), family);
            QCOMPARE(box->font().pointSizeF(), 20.0);
            QVERIFY(box->font().bold());
            QVERIFY(box->font().italic());
            QCOMPARE(box->palette().color(QPalette::Text), QColor(0, 0, 200));
        }
    }

    // Cancelling zone 0's dialog still switches every box to plain black Arial and keeps the sizes
    // the earlier grow gave (35.25 and 15).
    void fontZoneZeroCancelledLeavesArial() {
        Strip s;
        s.click(s.f->Label13);
        s.click(s.f->Label15[0]); // the dialog is cancelled
        QCOMPARE(s.t.dialogs.fontRequests.size(), 1);
        for (int i = 0; i < Form6::Panels; ++i) {
            QCOMPARE(s.f->Text3[i]->font().family(), QString("Arial"));
            QCOMPARE(s.f->PINTA[i]->font().family(), QString("Arial"));
            QCOMPARE(s.f->Text3[i]->font().pointSizeF(), 35.25);
            QCOMPARE(s.f->PINTA[i]->font().pointSizeF(), 15.0);
            QVERIFY(!s.f->Text3[i]->font().bold());
            QCOMPARE(s.f->Text3[i]->palette().color(QPalette::Text), QColor(Qt::black));
        }
    }

    // Label11 removes the borders and Label10 restores them, and both act on both sets. Label16
    // shows the second captions and Label17 the first, each hiding the other set.
    void captionSetsAndBordersReachBothSets() {
        Strip s;
        s.click(s.f->Label11);
        for (int i = 0; i < Form6::Panels; ++i) {
            QVERIFY(!s.f->Text3[i]->hasFrame());
            QCOMPARE(s.f->PINTA[i]->frameShape(), QFrame::NoFrame);
        }
        s.click(s.f->Label16);
        for (int i = 0; i < Form6::Panels; ++i) {
            QVERIFY(s.f->PINTA[i]->isVisible());
            QVERIFY(s.f->Text3[i]->isHidden());
        }
        QVERIFY(s.f->secondCaptionsShown());
        s.click(s.f->Label10);
        s.click(s.f->Label17);
        for (int i = 0; i < Form6::Panels; ++i) {
            QVERIFY(s.f->Text3[i]->isVisible());
            QVERIFY(s.f->PINTA[i]->isHidden());
            QVERIFY(s.f->Text3[i]->hasFrame());
            QVERIFY(s.f->PINTA[i]->frameShape() != QFrame::NoFrame);
        }
    }

    // The colour comes from where the button is released, in the palette's own pixels. Left sets
    // the text colour and right sets the background. At (20, 35) the release falls in column 1,
    // row 2 (x 18 to 29, y 31 to 42), entry 9, green; at (22, 48) it falls in row 3, entry 13. x =
    // 17 is the white line after column 0. A middle button, or a release outside the 63 × 75
    // palette, changes nothing.
    void palette_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("back");
        QTest::newRow("left on green")
            << int(Qt::LeftButton) << QPoint(20, 35) << QColor(0, 128, 0) << QColor(Qt::white);
        QTest::newRow("right on purple")
            << int(Qt::RightButton) << QPoint(22, 48) << QColor(Qt::black) << QColor(128, 0, 128);
        QTest::newRow("left on a white line")
            << int(Qt::LeftButton) << QPoint(17, 10) << QColor(Qt::white) << QColor(Qt::white);
        QTest::newRow("middle") << int(Qt::MiddleButton) << QPoint(10, 10) << QColor(Qt::black)
                                << QColor(Qt::white);
        QTest::newRow("released off the palette")
            << int(Qt::LeftButton) << QPoint(-30, 10) << QColor(Qt::black) << QColor(Qt::white);
        QTest::newRow("released below the palette")
            << int(Qt::RightButton) << QPoint(10, 90) << QColor(Qt::black) << QColor(Qt::white);
    }
    void palette() {
        QFETCH(int, button);
        QFETCH(QPoint, at);
        QFETCH(QColor, text);
        QFETCH(QColor, back);
        Strip s;
        QTest::mousePress(s.f->Picture3, Qt::MouseButton(button), {}, QPoint(5, 5));
        QTest::mouseRelease(s.f->Picture3, Qt::MouseButton(button), {}, at);
        for (QWidget* box : boxes(*s.f)) {
            QCOMPARE(box->palette().color(QPalette::Text), text);
            QCOMPARE(box->palette().color(QPalette::Base), back);
        }
    }

    // Sets up pictures, both caption sets, a font, a red background (right click at (10, 10) hits
    // entry 0), no borders, the second set and a name. Label18 must then empty only the pictures
    // and the caption texts.
    void clearingEmptiesPicturesAndCaptionsOnly() {
        Strip s;
        s.listPictures({Qt::red});
        s.select("p0.bmp");
        for (int i = 0; i < Form6::Panels; ++i) {
            QTest::mouseClick(s.f->ESCRIU[i], Qt::LeftButton);
            s.f->Text3[i]->setText(QStringLiteral("text %1").arg(i));
            s.f->PINTA[i]->setPlainText(QStringLiteral("second\n%1").arg(i));
        }
        s.t.dialogs.answerFont({QFont("Comic Sans MS", 18), QColor(200, 0, 0)});
        s.click(s.f->Label15[0]);
        QTest::mouseClick(s.f->Picture3, Qt::RightButton, {}, QPoint(10, 10));
        s.click(s.f->Label11);
        s.click(s.f->Label16);
        s.f->Text2->setText("meva");

        s.click(s.f->Label18);
        for (int i = 0; i < Form6::Panels; ++i) {
            QVERIFY(s.panelEmpty(i));
            QCOMPARE(s.centre(i), opaque(Qt::white));
            QVERIFY(s.f->Text3[i]->text().isEmpty());
            QVERIFY(s.f->PINTA[i]->toPlainText().isEmpty());
        }
        // Fonts, colours, borders, the set shown, the name and the list all outlive the clearing.
        for (QWidget* box : boxes(*s.f)) {
            QCOMPARE(box->font().family(), QString("Comic Sans MS"));
            QCOMPARE(box->font().pointSizeF(), 18.0);
            QCOMPARE(box->palette().color(QPalette::Text), QColor(200, 0, 0));
            QCOMPARE(box->palette().color(QPalette::Base), QColor(255, 0, 0));
        }
        QVERIFY(!s.f->Text3[0]->hasFrame());
        QVERIFY(s.f->secondCaptionsShown());
        QCOMPARE(s.f->Text2->text(), QString("meva"));
        QCOMPARE(s.f->File1->count(), 1);
        QCOMPARE(s.f->Text1->text(), QString::fromUtf8(" títol:"));
    }

    // Return moves focus to the next caption of the set being shown. On panel 8 it stays, and a
    // first-set box is left empty.
    void enterMovesToTheNextCaptionOfTheSet() {
        Strip s;
        s.f->Text3[0]->setFocus();
        QTest::keyClick(s.f->Text3[0], Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), s.f->Text3[1]);
        s.f->Text3[8]->setFocus();
        QTest::keyClick(s.f->Text3[8], Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), s.f->Text3[8]);
        QVERIFY(s.f->Text3[8]->text().isEmpty());

        // In the second set, Return still inserts its line break before focus moves on, or before
        // it stays put on panel 8.
        s.click(s.f->Label16);
        s.f->PINTA[2]->setFocus();
        QTest::keyClicks(s.f->PINTA[2], "un");
        QTest::keyClick(s.f->PINTA[2], Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), s.f->PINTA[3]);
        QCOMPARE(s.f->PINTA[2]->toPlainText(), QString("un\n"));
        s.f->PINTA[8]->setFocus();
        QTest::keyClicks(s.f->PINTA[8], "fi");
        QTest::keyClick(s.f->PINTA[8], Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), s.f->PINTA[8]);
        QCOMPARE(s.f->PINTA[8]->toPlainText(), QString("fi\n"));
        // Other keys stay where they are.
        QTest::keyClick(s.f->PINTA[8], Qt::Key_A);
        QCOMPARE(QApplication::focusWidget(), s.f->PINTA[8]);
    }

    // The browser item asks the launcher for one web address and opens nothing itself.
    void browserItemOpensTheSearchPage() {
        Strip s;
        s.f->SSS->trigger();
        QCOMPARE(s.t.launcher.requests.size(), 1);
        QVERIFY(s.t.launcher.requests[0].startsWith("url: https://"));
    }
};

// Starts a QApplication, which the windows under test need.
QTEST_MAIN(TestForm6)
#include "tst_comicboard.moc"
