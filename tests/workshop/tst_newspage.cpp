// The news page window: its design, the layout switch, the box tools, the slots, the borders and
// the hand-offs of the page on view.
#include "core/controls.h"
#include "core/fonts.h"
#include "files.h"
#include "picturekit/picturefilelist.h"
#include "testservices.h"
#include "workshop/newsboxes.h"
#include "workshop/newspage.h"
#include "workshop/newspagepictures.h"
#include "workshop/workshopimages.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

namespace {

// Returns the colour as a QRgb with alpha forced to 255, the form QImage::pixel gives for RGB32
// pictures, so pixels can be compared with plain colours.
QRgb opaque(QColor c) {
    return c.rgb() | 0xff000000u;
}

// The news page, open from the menu.
struct Page {
    // The window lives in t's forms, so f is valid only while t lives and until the window closes;
    // closeAndReopen points it at a freshly shown window.
    TestServices t;
    Form61* f = nullptr;

    Page() {
        // The window is shown first and the activity code is set after it; closeAndReopen expects
        // closing to bring that code back to 0.
        f = &t.forms().show<Form61>();
        t.state().setActivityCode(10);
    }
    void click(QWidget* zone) { QTest::mouseClick(zone, Qt::LeftButton); }
    // TEXT1 and DIBU1 are indexed with size_t, so a negative i here would wrap to a huge index.
    NewsTextBox* box(int i) const { return f->TEXT1[size_t(i)]; }
    NewsSlot* slot(int i) const { return f->DIBU1[size_t(i)]; }
    // Gives the index of the one visible layout panel, -1 when none is visible and -2 when two or
    // more are, so a QCOMPARE against a layout number fails in both wrong cases.
    int shownLayout() const {
        int shown = -1;
        for (int l = 0; l < NewsLayoutCount; ++l)
            if (f->Picture11[size_t(l)]->isVisible()) {
                if (shown != -1) return -2; // more than one
                shown = l;
            }
        return shown;
    }
    // The hand-off zones write the page on view to this file in the scratch folder; handOffs and
    // borders read it back as a QImage.
    QString handOff() { return QDir(t.scratchFolder()).filePath("dibuix.bmp"); }
    // A picture of one colour in a folder of its own, listed and selected in File1.
    QString listPicture(const QString& name, QColor colour) {
        const QString folder = QDir(t.programFolder()).filePath("dibuixos");
        QDir().mkpath(folder);
        // A 40 by 30 picture of one colour, so any pixel of it, stretched or not, shows that
        // colour.
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = QDir(folder).filePath(name);
        image.save(path);
        // The path is set after the picture is saved, so the fresh listing already holds the new
        // file.
        f->File1->setPath(folder);
        const auto items = f->File1->findItems(name, Qt::MatchExactly);
        // When the name is not listed, nothing is selected and the caller's clicks find no picture
        // to paint.
        if (!items.isEmpty()) f->File1->setCurrentItem(items.first());
        return path;
    }
};

} // namespace

class TestNewsPage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void design() {
        Page p;
        Form61& f = *p.f;
        QCOMPARE(f.windowTitle(), QString("Taudrin'TXT TALLER ESCRITORI"));
        QVERIFY(f.windowState() & Qt::WindowMaximized);
        QCOMPARE(f.client->minimumSize(), QSize(1024, 670));
        QCOMPARE(f.client->palette().color(QPalette::Window), QColor(Qt::white));

        const QList<QAction*> menus = f.menuBar()->actions();
        QCOMPARE(menus.size(), 3);
        QCOMPARE(menus[0]->text(), QString("IMATGES"));
        // The first and third entries are bare actions on the menu bar; only the second opens a
        // menu, and that menu holds a single action.
        QCOMPARE(menus[0], f.AAAA);
        QCOMPARE(menus[1]->text(), QString("ARXIUS"));
        QCOMPARE(menus[1]->menu(), f.ARXIUS);
        QCOMPARE(f.ARXIUS->actions(), QList<QAction*>{f.POLO});
        QCOMPARE(f.POLO->text(), QString("OBRIR"));
        QCOMPARE(menus[2], f.sssdddff);
        QCOMPARE(f.sssdddff->text(), QString("NAVEGADOR"));

        QCOMPARE(f.Picture2->geometry().topLeft(), QPoint(0, 0));
        QCOMPARE(f.Picture2->width(), 178);
        QCOMPARE(f.Picture2->height(), f.client->height());
        QCOMPARE(f.File1->geometry(), QRect(9, 6, 153, 305));
        QCOMPARE(f.Image1->geometry(), QRect(20, 314, 138, 108));
        QCOMPARE(f.Picture1->geometry(), QRect(18, 440, 135, 216));
        QCOMPARE(f.Picture4->parentWidget(), f.Picture1);
        QCOMPARE(f.Picture4->geometry(), QRect(90, 105, 46, 64));
        QCOMPARE(f.Label4[1]->geometry(), QRect(100, 8, 34, 40));
        QCOMPARE(f.Label7->geometry(), QRect(90, 168, 46, 53));

        // All the layout panels share one rectangle and are stacked; only the visibility of each
        // tells which one is on view.
        for (PictureBox* panel : f.Picture11)
            QCOMPARE(panel->geometry(), QRect(180, 2, 843, 594));
        QCOMPARE(p.shownLayout(), 0);
        // Label1 holds the number of the layout on view and Label3 the number of the selected box,
        // used as plain integers; at opening, box 1 (the body of layout 0) is selected.
        QCOMPARE(f.Label1, 0);
        QCOMPARE(f.Label3, 1);
        QCOMPARE(f.selectedBox(), p.box(1));

        QCOMPARE(f.Command1->text(), QString("DESAR NOTÍCIA COM"));
        QCOMPARE(f.Command1->pos(), QPoint(180, 609));
        QCOMPARE(f.Text2->text(), QString("nom_noticia"));
        QCOMPARE(f.Text2->pos(), QPoint(441, 609));
        QVERIFY(!f.Picture18->isVisible());
        for (NewsSlot* slot : f.DIBU1) {
            // Every slot starts empty, with a pale yellow ground and a single border; handOffs
            // later finds this ground colour in an unpainted slot.
            QCOMPARE(slot->BackColor(), QColor(255, 255, 192));
            QCOMPARE(slot->BorderStyle(), 1);
            QVERIFY(slot->Picture().isNull());
        }
    }

    // Each box in its panel, at its place, with its font and first text.
    void boxes_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<int>("layout");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<double>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("title");
        // Each row gives a box number, the layout whose panel holds it, its rectangle inside that
        // panel, its point size, bold, and whether it is a single-line title.
        QTest::newRow("layout 0 title") << 12 << 0 << QRect(18, 3, 820, 52) << 26.25 << true << true;
        QTest::newRow("layout 0 body") << 1 << 0 << QRect(315, 57, 520, 529) << 21.75 << false << false;
        QTest::newRow("layout 1 title") << 9 << 1 << QRect(6, 3, 835, 46) << 21.75 << false << true;
        QTest::newRow("layout 1 third column")
            << 6 << 1 << QRect(576, 240, 280, 343) << 21.75 << false << false;
        QTest::newRow("layout 2 title") << 11 << 2 << QRect(3, 6, 838, 52) << 27.75 << true << true;
        QTest::newRow("layout 2 under the picture")
            << 8 << 2 << QRect(0, 456, 352, 130) << 21.75 << false << false;
        QTest::newRow("layout 3 title") << 10 << 3 << QRect(9, 6, 829, 58) << 27.75 << true << true;
        QTest::newRow("layout 3 right body")
            << 3 << 3 << QRect(420, 279, 421, 301) << 21.75 << false << false;
    }
    void boxes() {
        QFETCH(int, box);
        QFETCH(int, layout);
        QFETCH(QRect, place);
        QFETCH(double, size);
        QFETCH(bool, bold);
        QFETCH(bool, title);
        Page p;
        NewsTextBox* b = p.box(box);
        QCOMPARE(b->objectName(), QString("TEXT1_%1").arg(box));
        QCOMPARE(b->parentWidget(), p.f->Picture11[size_t(layout)]);
        QCOMPARE(b->geometry(), place);
        QCOMPARE(b->font().family(), QString("Courier New"));
        QCOMPARE(b->font().pointSizeF(), size);
        QCOMPARE(b->font().bold(), bold);
        QCOMPARE(b->MultiLine(), !title);
        // Titles start with a text of their own and bodies start empty.
        QCOMPARE(b->toPlainText(), title ? QString("TÍTOL") : QString());
        QCOMPARE(b->BorderStyle(), 1);
        QCOMPARE(b->palette().color(QPalette::Text), QColor(Qt::black));
    }

    // The palette's 35 cells as designed, parted by grey lines.
    void palettePicture() {
        // Seven rows of five hex colours, 35 cells in all, in the order they are drawn from left
        // to right and from top to bottom.
        const QStringList rows = {"FF0000 FFFF00 808080 FF0000 00FFFF", "004080 FF0080 8000FF 804000 FF8040",
                                  "8080FF 0080FF 80FFFF 00FF80 004040", "0000FF FF00FF 800080 FFFF80 808040",
                                  "000080 008080 00FFFF 008000 00FF00", "808080 FF0000 800000 808000 FFFF00",
                                  "FFFFFF 0080C0 FF80C0 800000 000000"};
        const QImage palette = drawNewsPalette();
        QCOMPARE(palette.size(), QSize(46, 64));
        // Cells are 9 pixels apart, and the first column and row of each cell is the grey line.
        // For row 2, column 3, the test expects colour at (28,19) and (35,26) and grey at (27,22).
        for (int r = 0; r < 7; ++r) {
            const QStringList cells = rows[r].split(' ');
            for (int c = 0; c < 5; ++c) {
                const QRgb expected = opaque(QColor("#" + cells[c]));
                for (const QPoint corner : {QPoint(1, 1), QPoint(8, 8)})
                    QCOMPARE(palette.pixel(c * 9 + corner.x(), r * 9 + corner.y()), expected);
                QCOMPARE(palette.pixel(c * 9, r * 9 + 4), opaque(QColor(210, 210, 210)));
            }
        }
        // The picture is 46 by 64, that is 5×9+1 by 7×9+1, so its last column and last row are the
        // closing grey lines; (45,63) lies on both.
        QCOMPARE(palette.pixel(45, 63), opaque(QColor(210, 210, 210)));
        QCOMPARE(drawNewsToolPanel().size(), QSize(135, 216));
    }

    // The window shows the tool panel the build painted: the same pixels the drawing gives.
    void builtToolPanel() {
        // The panel holds drawn text, so fonts are substituted before drawing, as the program
        // does; otherwise the pixels could differ from the built picture.
        installFontSubstitutions(); // as the program and the build paint
        QVERIFY(QFile::exists(QStringLiteral(":/workshop/newstools.rgb")));
        // The check is pixel for pixel: the built resource must be exactly what drawNewsToolPanel
        // paints now.
        QVERIFY(newsToolPanelImage() == drawNewsToolPanel());
    }

    // Switching layouts clears nothing; the tools act on the box clicked last, shown or not.
    void layoutsKeepTheirTexts() {
        Page p;
        // Label8 raises the size of the selected box by 5 points: box 1 goes from 21.75 to 26.75.
        p.click(p.f->Label8); // at opening the body of layout 0 takes the tools
        QCOMPARE(p.box(1)->font().pointSizeF(), 26.75);

        p.click(p.f->Label4[2]);
        QCOMPARE(p.shownLayout(), 2);
        QCOMPARE(p.f->Label1, 2);
        // Box 7 sits in the panel of layout 2, so the typed text is in a box that layout 1 hides.
        p.box(7)->setFocus();
        QTest::keyClicks(p.box(7), "La festa major");
        p.click(p.f->Label4[1]);
        QCOMPARE(p.shownLayout(), 1);
        QCOMPARE(p.f->Label1, 1);
        p.click(p.f->Label4[2]);
        // Hiding and showing the panel again leaves box 7's text as it was typed.
        QCOMPARE(p.box(7)->toPlainText(), QString("La festa major"));

        // Clicking a box's viewport selects it; the click has to reach the viewport, not the box
        // itself.
        QTest::mouseClick(p.box(0)->viewport(), Qt::LeftButton);
        QCOMPARE(p.f->Label3, 0);
        p.click(p.f->Label4[3]);
        // Box 0 belongs to layout 2, yet the typeface button acts on it while layout 3 is on view,
        // and box 10, the title of layout 3, keeps its font.
        p.click(p.f->Label11[1]);
        QCOMPARE(p.box(0)->font().family(), QString("Arial"));
        QCOMPARE(p.box(10)->font().family(), QString("Courier New"));
    }

    void titlesHoldOneLine() {
        Page p;
        NewsTextBox* title = p.box(12);
        title->setFocus();
        QTest::keyClick(title, Qt::Key_End);
        // Return is expected to add no line break to a title box, so the later typing goes on the
        // same line.
        QTest::keyClick(title, Qt::Key_Return);
        QTest::keyClicks(title, " 1");
        QCOMPARE(title->toPlainText(), QString("TÍTOL 1"));
        QApplication::clipboard()->setText("dues\r\nlínies");
        // The CR LF pair pasted from the clipboard is expected to become one space, leaving the
        // title on one line.
        title->paste();
        QCOMPARE(title->toPlainText(), QString("TÍTOL 1dues línies"));
        QApplication::clipboard()->clear();
    }

    void sizeSteps_data() {
        QTest::addColumn<double>("from");
        QTest::addColumn<bool>("up");
        QTest::addColumn<double>("to");
        // Each step is 5 points, with 10 and 400 as limits: 13 down would be 8, so it stops at 10,
        // and 395 up reaches 400. The table expects 398 up to stay at 398, not to stop at 400.
        QTest::newRow("25 down") << 25.0 << false << 20.0;
        QTest::newRow("13 down stops at 10") << 13.0 << false << 10.0;
        QTest::newRow("10 down stays") << 10.0 << false << 10.0;
        QTest::newRow("15 up") << 15.0 << true << 20.0;
        QTest::newRow("395 up reaches 400") << 395.0 << true << 400.0;
        QTest::newRow("398 up stays") << 398.0 << true << 398.0;
        QTest::newRow("400 up stays") << 400.0 << true << 400.0;
    }
    void sizeSteps() {
        QFETCH(double, from);
        QFETCH(bool, up);
        QFETCH(double, to);
        Page p;
        // Box 5 is selected by a click before its font is set; the step then reads the size just
        // set.
        QTest::mouseClick(p.box(5)->viewport(), Qt::LeftButton);
        QFont font = p.box(5)->font();
        font.setPointSizeF(from);
        p.box(5)->setFont(font);
        p.click(up ? p.f->Label8 : p.f->Label9);
        QCOMPARE(p.box(5)->font().pointSizeF(), to);
        // Box 1, selected at opening, keeps 21.75, showing that the step touched only the box
        // clicked last.
        QCOMPARE(p.box(1)->font().pointSizeF(), 21.75);
    }

    // The dialog gives the box all five parts; cancel changes nothing; the three T's set the name.
    void fonts() {
        Page p;
        NewsTextBox* body = p.box(1);
        const QFont before = body->font();
        // With no answer scripted, the fake dialog behaves as cancelled, and neither the font nor
        // the text colour may change.
        p.click(p.f->Label11[0]); // no answer scripted: cancelled
        QCOMPARE(body->font(), before);
        QCOMPARE(body->palette().color(QPalette::Text), QColor(Qt::black));

        QFont chosen(QStringLiteral("Arial"));
        chosen.setPointSizeF(30);
        chosen.setBold(true);
        chosen.setItalic(true);
        p.t.dialogs.answerFont({chosen, QColor(0, 0, 128)});
        p.click(p.f->Label11[0]);
        // Both clicks reach the dialog, the cancelled one included, so two requests are counted.
        QCOMPARE(p.t.dialogs.fontRequests.size(), 2);
        QCOMPARE(body->font().family(), QString("Arial"));
        QCOMPARE(body->font().pointSizeF(), 30.0);
        QVERIFY(body->font().bold());
        QVERIFY(body->font().italic());
        QCOMPARE(body->palette().color(QPalette::Text), QColor(0, 0, 128));
        QCOMPARE(p.box(12)->font().family(), QString("Courier New"));

        // Label11 entries 1 to 3 change only the family, so the size and bold chosen in the dialog
        // remain.
        const char* const names[] = {"Arial", "Courier New", "Zahareña"};
        for (int i = 1; i <= 3; ++i) {
            p.click(p.f->Label11[size_t(i)]);
            QCOMPARE(body->font().family(), QString::fromUtf8(names[i - 1]));
            QCOMPARE(body->font().pointSizeF(), 30.0);
            QVERIFY(body->font().bold());
        }
    }

    // Any button released on the palette gives the pixel's colour, a grey line too; a release
    // that ends off the palette changes nothing.
    void paletteColour_data() {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("button");
        QTest::addColumn<QColor>("colour"); // invalid: unchanged
        // Points are in Picture4's coordinates, 9 pixels per cell: (41,60) is column 4, row 6
        // (black); (13,13) is column 1, row 1; x=9 falls on a grey line; (-6,30) and (20,70) lie
        // outside the 46 by 64 palette.
        QTest::newRow("first cell") << QPoint(4, 4) << int(Qt::LeftButton) << QColor(255, 0, 0);
        QTest::newRow("last cell, right button") << QPoint(41, 60) << int(Qt::RightButton) << QColor(0, 0, 0);
        QTest::newRow("second row") << QPoint(13, 13) << int(Qt::LeftButton) << QColor(0xFF, 0x00, 0x80);
        QTest::newRow("grey line") << QPoint(9, 30) << int(Qt::LeftButton) << QColor(210, 210, 210);
        QTest::newRow("off the palette") << QPoint(-6, 30) << int(Qt::LeftButton) << QColor();
        QTest::newRow("below the palette") << QPoint(20, 70) << int(Qt::LeftButton) << QColor();
    }
    void paletteColour() {
        QFETCH(QPoint, at);
        QFETCH(int, button);
        QFETCH(QColor, colour);
        Page p;
        // Box 11, the title of layout 2, is selected, so only its text colour may change; box 1 is
        // the control.
        QTest::mouseClick(p.box(11)->viewport(), Qt::LeftButton);
        const auto b = Qt::MouseButton(button);
        // The press is always inside the palette; the release point alone decides the colour.
        QTest::mousePress(p.f->Picture4, b, {}, QPoint(20, 20));
        QTest::mouseRelease(p.f->Picture4, b, {}, at);
        QCOMPARE(p.box(11)->palette().color(QPalette::Text), colour.isValid() ? colour : QColor(Qt::black));
        QCOMPARE(p.box(1)->palette().color(QPalette::Text), QColor(Qt::black));
    }

    // Left: the listed picture, stretched, over a cleared slot; right: the clipboard picture over
    // what is there; nothing to paint or another button: the slot stays as it was.
    void pictureSlots() {
        Page p;
        NewsSlot* slot = p.slot(1);
        const QString broken = QDir(p.t.programFolder()).filePath("dibuixos/trencat.jpg");
        p.listPicture("verd.bmp", Qt::green);
        // A left click paints the selected picture stretched to the whole slot, so its size equals
        // the slot's size.
        QTest::mouseClick(slot, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(slot->Picture().size(), slot->size());
        QCOMPARE(slot->Picture().pixel(150, 150), opaque(Qt::green));

        QVERIFY(writeFileBytes(broken, "not a picture"));
        // The unreadable file was written after the listing was made, so the listing is refreshed
        // before it can be selected.
        p.f->File1->Refresh();
        p.f->File1->setCurrentItem(p.f->File1->findItems("trencat.jpg", Qt::MatchExactly).value(0));
        QVERIFY(p.f->File1->selectedFile());
        const QImage green = slot->Picture();
        // A selected file that cannot be read as a picture leaves the slot as it was.
        QTest::mouseClick(slot, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(slot->Picture(), green);
        QTest::mouseClick(slot, Qt::MiddleButton, {}, QPoint(10, 10));
        QCOMPARE(slot->Picture(), green);
        QApplication::clipboard()->clear();
        // A right click with an empty clipboard has nothing to paint, so the slot keeps the green
        // picture.
        QTest::mouseClick(slot, Qt::RightButton, {}, QPoint(10, 10));
        QCOMPARE(slot->Picture(), green);

        // Two pixels, blue and transparent: stretched over the slot, the left half turns blue and
        // the right half lets the earlier green show through, which proves the slot was not
        // cleared first.
        QImage clip(2, 1, QImage::Format_ARGB32);
        clip.setPixelColor(0, 0, Qt::blue);
        clip.setPixelColor(1, 0, Qt::transparent);
        QApplication::clipboard()->setImage(clip);
        QTest::mouseClick(slot, Qt::RightButton, {}, QPoint(10, 10));
        QCOMPARE(slot->Picture().pixel(20, 150), opaque(Qt::blue));
        QCOMPARE(slot->Picture().pixel(slot->width() - 20, 150), opaque(Qt::green)); // not cleared
        QApplication::clipboard()->clear();
        // Slot 0 was never clicked and stays empty, so the painting went to the clicked slot only.
        QVERIFY(p.slot(0)->Picture().isNull());
    }

    // Each hand-off carries the panel on view only, at the panel's size.
    void handOffs_data() {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("request"); // empty: an office document
        // The zone is looked up by object name; an empty request means an office document is
        // expected instead of a launcher request.
        QTest::newRow("office document") << "Label12"
                                         << "";
        QTest::newRow("picture editor") << "Label7"
                                        << "picture";
        QTest::newRow("office suite") << "Label2"
                                      << "office";
    }
    void handOffs() {
        QFETCH(QString, zone);
        QFETCH(QString, request);
        Page p;
        QImage red(10, 10, QImage::Format_RGB32);
        red.fill(Qt::red);
        // Slot 2 lies in layout 3's panel and is painted before that layout is shown, so the
        // hand-off must draw it from its stored picture.
        p.slot(2)->setPicture(red.scaled(p.slot(2)->size())); // layout 3
        p.click(p.f->Label4[3]);
        p.click(p.f->findChild<ClickZone*>(zone));
        const QImage page(p.handOff());
        QCOMPARE(page.size(), QSize(843, 594));
        // A slot's geometry is relative to its panel, the same coordinates as the handed-off
        // image.
        const QPoint slotCentre = p.slot(2)->geometry().center();
        QCOMPARE(page.pixel(slotCentre), opaque(Qt::red));
        // Slot 3 was never given a picture, so its centre shows the slot's pale yellow ground.
        QCOMPARE(page.pixel(p.slot(3)->geometry().center()), opaque(QColor(255, 255, 192)));
        QCOMPARE(p.f->Picture18->size(), QSize(843, 594));
        if (request.isEmpty()) {
            QCOMPARE(p.t.office.documents.size(), 1);
            QCOMPARE(p.t.office.documents.first().orientation, OfficeDocument::Orientation::Landscape);
            QVERIFY(p.t.launcher.requests.isEmpty());
        } else {
            // The launcher is asked for the program kind followed by ": " and the path of the
            // written file.
            QCOMPARE(p.t.launcher.requests, QStringList{request + ": " + p.handOff()});
        }
        QVERIFY(p.t.dialogs.messages.isEmpty());
    }

    // Borders off: no line round any box or slot, in any layout's page; on again: back.
    void borders() {
        Page p;
        // Points are picked on the left edge and bottom line of each box and on the right edge of
        // each slot in the layout's panel, so with borders on, each point lands on a black line.
        const auto edges = [&](int layout) {
            QList<QPoint> points;
            for (NewsTextBox* b : p.f->TEXT1)
                if (b->parentWidget() == p.f->Picture11[size_t(layout)])
                    points << QPoint(b->x(), b->geometry().center().y())
                           << QPoint(b->geometry().center().x(), b->geometry().bottom());
            for (NewsSlot* s : p.f->DIBU1)
                if (s->parentWidget() == p.f->Picture11[size_t(layout)])
                    points << QPoint(s->geometry().right(), s->geometry().center().y());
            return points;
        };
        // Shows the layout, hands it off through Label7, and counts how many edge points are black
        // in the written picture.
        const auto blackAt = [&](int layout) {
            p.click(p.f->Label4[size_t(layout)]);
            p.click(p.f->Label7);
            const QImage page(p.handOff());
            int black = 0;
            for (const QPoint& at : edges(layout))
                black += page.pixel(at) == opaque(Qt::black);
            return black;
        };
        for (int l = 0; l < NewsLayoutCount; ++l)
            QCOMPARE(blackAt(l), edges(l).size());
        // Label5 turns borders off for every layout at once, not only the layout on view; Label6
        // turns them back on.
        p.click(p.f->Label5);
        for (int l = 0; l < NewsLayoutCount; ++l)
            QCOMPARE(blackAt(l), 0);
        for (NewsTextBox* b : p.f->TEXT1)
            QCOMPARE(b->BorderStyle(), 0);
        p.click(p.f->Label6);
        for (int l = 0; l < NewsLayoutCount; ++l)
            QCOMPARE(blackAt(l), edges(l).size());
    }

    // Closing clears the activity; the next opening starts from the design.
    void closeAndReopen() {
        Page p;
        p.click(p.f->Label4[2]);
        p.box(11)->setPlainText("NOTÍCIA");
        p.box(0)->setPlainText("Un cos");
        p.listPicture("verd.bmp", Qt::green);
        QTest::mouseClick(p.slot(0), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(p.box(0)->viewport(), Qt::LeftButton);
        // Borders are turned off before closing, so that the reopened window shows them back on.
        p.click(p.f->Label5);
        p.f->close();
        // Closing brings the activity code back to 0 and unloads the window, so the next show
        // builds a new window from the design.
        QCOMPARE(p.t.state().ActivityCode(), 0);
        QVERIFY(!p.t.forms().isLoaded("Form61"));

        p.f = &p.t.forms().show<Form61>();
        QCOMPARE(p.shownLayout(), 0);
        QCOMPARE(p.f->Label1, 0);
        QCOMPARE(p.f->Label3, 1);
        QCOMPARE(p.box(11)->toPlainText(), QString("TÍTOL"));
        QVERIFY(p.box(0)->toPlainText().isEmpty());
        QVERIFY(p.slot(0)->Picture().isNull());
        QCOMPARE(p.slot(0)->BorderStyle(), 1);
    }

    void pictureListAndWeb() {
        Page p;
        p.listPicture("verd.bmp", Qt::green);
        // Selecting a picture in the listing also shows it in Image1.
        QCOMPARE(p.f->Image1->Picture().pixel(0, 0), opaque(Qt::green));
        // The open dialog is scripted to cancel, so the images menu entry asks once and shows no
        // message.
        p.t.dialogs.cancelOpen();
        p.f->AAAA->trigger();
        QCOMPARE(p.t.dialogs.openRequests.size(), 1);
        QVERIFY(p.t.dialogs.messages.isEmpty());
        p.f->sssdddff->trigger();
        QCOMPARE(p.t.launcher.requests.size(), 1);
        // The NAVEGADOR entry hands a request beginning with "url: " to the launcher.
        QVERIFY(p.t.launcher.requests.first().startsWith("url: "));
    }
};

// Creates the application object before the tests run, as widgets and the clipboard require.
QTEST_MAIN(TestNewsPage)
#include "tst_newspage.moc"
