// The month calendar window: its design, the month grid as the lists are picked or typed, the
// picture slot and its tints, and the sheet handed out as one picture.
#include "core/controls.h"
#include "core/palette.h"
#include "picturekit/picturefilelist.h"
#include "picturekit/tint.h"
#include "testservices.h"
#include "workshop/calendar.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The calendar, open as the main window opens it.
struct Calendar {
    // Exercises the month calendar window end to end through the Calendar fixture, which sets an
    // activity code of 7 and shows the form through TestServices, so every test starts from a
    // freshly shown window. The helpers act as the user would: they set a combo index and emit
    // activated themselves, type into the year box, or queue an open-dialog answer before
    // triggering the picture-folder menu. Checks read the form's public widgets and fields, the
    // services' launcher and office records, and the saved hand-off picture, with inkIn and
    // onSheet turning widget places into pixel counts on that picture.
    TestServices t;
    // Points at the form returned by forms().show; closingAndOpeningAgain repoints it after
    // reopening, because the closed form is unloaded.
    Form2* f = nullptr;

    Calendar() {
        // Set before showing, so closingAndOpeningAgain can see closing bring the code back to 0.
        t.state().setActivityCode(7);
        f = &t.forms().show<Form2>();
    }
    QList<int> shownCells() const {
        // Scans all 42 cells, six rows of seven, in index order, so the result compares directly
        // with range() lists; January 1965 yields 4..34.
        QList<int> cells;
        for (int k = 0; k < 42; ++k)
            if (!f->textdia[k]->isHidden()) cells << k;
        return cells;
    }
    void pickMonth(int index) {
        // In Qt, setCurrentIndex alone does not emit activated, and the window follows activated,
        // so the signal is emitted by hand to act as a user pick.
        f->Combo2->setCurrentIndex(index);
        Q_EMIT f->Combo2->activated(index);
    }
    void pickYear(int year) {
        // findText gives -1 for a year outside the list's 1900..2025 entries; the callers pass
        // only listed years.
        const int index = f->Combo1->findText(QString::number(year));
        f->Combo1->setCurrentIndex(index);
        Q_EMIT f->Combo1->activated(index);
    }
    void typeYear(const QString& text) {
        QLineEdit* edit = f->Combo1->lineEdit();
        // Clearing first and then typing key by key leaves the text in the editor without any
        // activation, so the grid waits for a month pick or Return, as yearTyped checks.
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    // A picture file in a folder of its own, listed by the picture-folder menu.
    QString listPicture(const QColor& colour) {
        // mkpath also succeeds when the folder already exists, so repeated calls in one test run
        // still work.
        const QString folder = QDir(t.programFolder()).filePath("dibuixos");
        QDir().mkpath(folder);
        // A single-colour 64×48 picture, so any pixel of it, however stretched, reads back as that
        // colour.
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(colour);
        const QString file = QDir(folder).filePath("quadre.bmp");
        image.save(file);
        // The answer is queued before saasasa is triggered so that its file dialog takes it; the
        // tests then find this file as File1's only row.
        t.dialogs.answerOpen(file);
        f->saasasa->trigger();
        return folder;
    }
};

QList<int> range(int first, int last) {
    // Inclusive at both ends: range(4, 6) is {4, 5, 6}, and first > last gives an empty list.
    QList<int> out;
    for (int k = first; k <= last; ++k)
        out << k;
    return out;
}

QColor background(const QWidget* w) {
    // The Base role is the fill of an editable field, which is where the weekend colours of the
    // cells are checked.
    return w->palette().color(QPalette::Base);
}

// Pixels of the area dark enough to be writing.
int inkIn(const QImage& image, const QRect& area) {
    // QRect's right() and bottom() are inclusive, so the loops visit exactly width × height
    // pixels; the area must lie inside the image. A grey level under 80 on the 0..255 scale counts
    // as ink.
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 80) ++ink;
    return ink;
}

// A widget's place on the sheet.
QRect onSheet(const Form2& f, const QWidget* w) {
    // mapTo requires Picture17 to be an ancestor of w; the result is in Picture17's coordinates,
    // which match the hand-off page because that page has Picture17's size.
    return QRect(w->mapTo(f.Picture17, QPoint(0, 0)), w->size());
}

} // namespace

class TestCalendar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void design() {
        Calendar c;
        Form2& f = *c.f;
        QCOMPARE(f.windowTitle(), QString("Taudrin'TXT EL CALENDARI"));
        QVERIFY(f.windowState() & Qt::WindowMaximized);
        QCOMPARE(f.client->minimumSize(), QSize(754, 688));
        const QList<QAction*> menus = f.menuBar()->actions();
        // The menu bar holds exactly these two actions, with the picture folder first.
        QCOMPARE(menus, (QList<QAction*>{f.saasasa, f.wwwee}));
        QCOMPARE(f.saasasa->text(), QString("IMATGES"));
        QCOMPARE(f.wwwee->text(), QString("NAVEGADOR"));

        QCOMPARE(f.Picture15->geometry(), QRect(180, 3, 568, 681));
        QCOMPARE(f.Picture17->geometry(), QRect(11, 12, 543, 657));
        QCOMPARE(f.Picture17->BackColor(), QColor(Qt::white));
        // Shape2 frames the sheet: its rectangle must contain Picture17's.
        QVERIFY(f.Shape2->geometry().contains(f.Picture17->geometry()));
        QCOMPARE(f.Shape2->BorderColor(), QColor(224, 224, 224));
        QCOMPARE(f.Picture16->geometry(), QRect(24, 21, 491, 329));
        // Shape6 covers Picture16 exactly from its origin; this is the overlay that the tint
        // buttons show.
        QCOMPARE(f.Shape6->geometry(), QRect(QPoint(0, 0), f.Picture16->size()));
        QVERIFY(f.Shape6->isHidden());
        // Cell 0 is the top-left and cell 41 the bottom-right of the 42-cell grid.
        QCOMPARE(f.textdia[0]->geometry(), QRect(30, 368, 45, 41));
        QCOMPARE(f.textdia[41]->geometry(), QRect(316, 584, 45, 41));
        QCOMPARE(f.textdia[0]->objectName(), QString("textdia_0"));
        QCOMPARE(f.textdia[0]->font().family(), QString("MS Sans Serif"));
        QCOMPARE(f.textdia[0]->font().pointSize(), 24);
        QCOMPARE(f.Text9[0]->geometry(), QRect(370, 370, 151, 35));
        QCOMPARE(f.Text9[1]->geometry(), QRect(370, 402, 151, 35));
        QCOMPARE(f.Text9[1]->font().family(), QString("Courier New"));
        QVERIFY(f.Text9[1]->font().bold());
        QCOMPARE(f.Text9[1]->font().pointSizeF(), 20.25);
        QCOMPARE(f.Text11->geometry(), QRect(370, 472, 151, 109));
        QCOMPARE(f.Text10->geometry(), QRect(370, 602, 151, 19));

        QCOMPARE(f.File1->geometry(), QRect(12, 6, 153, 353));
        QCOMPARE(f.File1->Pattern(), QString("*.bmp;*.jpg;*wmf;*.gif;*cur;*ico"));
        QCOMPARE(f.Image1->geometry(), QRect(14, 366, 147, 102));
        QCOMPARE(f.Picture1->geometry(), QRect(14, 490, 148, 60));
        // Picture1's picture is sized to the control rather than left at its own size.
        QCOMPARE(f.Picture1->Picture().size(), f.Picture1->size());
        // The icons left to right: office suite, document, picture editor.
        QVERIFY(f.Label9->x() < f.Label7->x() && f.Label7->x() < f.Label2->x());
        QCOMPARE(f.Combo2->pos(), QPoint(14, 562));
        QCOMPARE(f.Combo1->pos(), QPoint(14, 594));
        QCOMPARE(f.Combo1->font().family(), QString("Courier New"));
        QCOMPARE(f.Combo1->font().pointSizeF(), 15.75);

        // 126 entries are the years 1900 through 2025: 2025 − 1900 + 1.
        QCOMPARE(f.Combo1->count(), 126);
        QCOMPARE(f.Combo1->itemText(0), QString("1900"));
        QCOMPARE(f.Combo1->itemText(125), QString("2025"));
        QVERIFY(f.Combo1->isEditable());
        QCOMPARE(f.Combo2->count(), 12);
        // fromUtf8 keeps the ç of the Catalan name intact.
        QCOMPARE(f.Combo2->itemText(2), QString::fromUtf8("Març"));
        QCOMPARE(f.Combo2->itemText(11), QString("Desembre"));
        // Only the year list is editable; months can be picked but never typed.
        QVERIFY(!f.Combo2->isEditable());

        // The tint buttons in one row, in their order.
        const QList<QPushButton*> row = {f.Command7, f.Command8, f.Command9, f.Command1, f.Command2,
                                         f.Command5, f.Command4, f.Command6, f.Command3};
        // Command7, the "..." button, is 25 wide and the others 13, all at y 639; no button starts
        // left of the previous one's last column.
        for (int i = 0; i < row.size(); ++i) {
            QCOMPARE(row[i]->y(), 639);
            QCOMPARE(row[i]->size(), i == 0 ? QSize(25, 13) : QSize(13, 13));
            if (i > 0) QVERIFY(row[i]->x() >= row[i - 1]->geometry().right());
        }
        QCOMPARE(f.Command7->text(), QString("..."));
        // Picture7 stays hidden from the start.
        QVERIFY(f.Picture7->isHidden());
    }

    void opensOnJanuary1965() {
        Calendar c;
        Form2& f = *c.f;
        QCOMPARE(f.Combo1->currentText(), QString("1965"));
        QCOMPARE(f.Combo2->currentText(), QString("Gener"));
        // Text7 keeps month number, dash and year; Text6 keeps the first day as dd/MM/yyyy.
        QCOMPARE(f.Text7, QString("1-1965"));
        QCOMPARE(f.Text6, QString("01/01/1965"));
        QCOMPARE(f.Text9[0]->text(), QString("Gener"));
        QCOMPARE(f.Text9[1]->text(), QString("1965"));
        // 1 January 1965 was a Friday and column 0 is Monday, so day 1 sits in cell 4 and the 31
        // days fill cells 4 through 34.
        QCOMPARE(c.shownCells(), range(4, 34));
        QCOMPARE(f.textdia[4]->text(), QString("01"));
        QCOMPARE(f.textdia[34]->text(), QString("31"));
        // Lista1 holds unpadded day numbers while the cells show two digits ("1" against "01");
        // Lista2 holds each day's column, 4 for Friday.
        QCOMPARE(f.Lista1.size(), 31);
        QCOMPARE(f.Lista1.first(), QString("1"));
        QCOMPARE(f.Lista2.first(), 4);
        QCOMPARE(f.Lista2.last(), 6); // the 31st is a Sunday
    }

    void monthsPicked_data() {
        QTest::addColumn<int>("month"); // list index
        QTest::addColumn<int>("year");
        QTest::addColumn<QList<int>>("cells");
        // Each row is the first-day column plus the day count: 1 April 2023 is a Saturday (column
        // 5) with 30 days, so cells 5..34; February 1900 has 28 days because 1900 divides by 100
        // but not by 400; December 1991 starts on Sunday, column 6, and its 31 days reach cell 36,
        // in the sixth row.
        QTest::newRow("April 2023") << 3 << 2023 << range(5, 34);
        QTest::newRow("September 2024") << 8 << 2024 << range(6, 35);
        QTest::newRow("February 1900") << 1 << 1900 << range(3, 30);
        QTest::newRow("February 2024") << 1 << 2024 << range(3, 31);
        QTest::newRow("December 1991") << 11 << 1991 << range(6, 36);
    }
    void monthsPicked() {
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(QList<int>, cells);
        Calendar c;
        Form2& f = *c.f;
        // Either list may be picked last; the grid follows both.
        c.pickMonth(month);
        c.pickYear(year);
        QCOMPARE(c.shownCells(), cells);
        // Day texts run 01, 02, … in cell order, zero-padded to two digits.
        for (int k = 0; k < cells.size(); ++k)
            QCOMPARE(f.textdia[cells[k]]->text(), QString::asprintf("%02d", k + 1));
        QCOMPARE(f.Text9[0]->text(), f.Combo2->itemText(month));
        QCOMPARE(f.Text9[1]->text(), QString::number(year));
        // The weekend columns keep their colours whatever the month.
        for (int k = 0; k < 42; ++k) {
            // Column 5 (Saturday) is pale blue and column 6 (Sunday) pale pink on all 42 cells,
            // hidden or not; every other cell is white.
            const QColor expected = k % 7 == 5   ? QColor(192, 192, 255)
                                    : k % 7 == 6 ? QColor(255, 192, 255)
                                                 : QColor(Qt::white);
            QCOMPARE(background(f.textdia[k]), expected);
        }
    }

    void yearTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enter"); // confirmed with Enter instead of picking the month
        QTest::addColumn<QList<int>>("cells");
        // Typed years reach beyond the list: 1 February 2100 is a Monday and 2100 is no leap year,
        // so cells 0..27; 1 February 1850 is a Friday, so cells 4..31. Text that is no year shows
        // no cell.
        QTest::newRow("2100, then Febrer") << "2100" << false << range(0, 27);
        QTest::newRow("1850, then Febrer") << "1850" << false << range(4, 31);
        QTest::newRow("2100 and Enter") << "2100" << true << range(0, 27);
        QTest::newRow("words") << "hola" << false << QList<int>{};
        QTest::newRow("words and Enter") << "hola" << true << QList<int>{};
        QTest::newRow("nothing") << "" << false << QList<int>{};
    }
    void yearTyped() {
        QFETCH(QString, typed);
        QFETCH(bool, enter);
        QFETCH(QList<int>, cells);
        Calendar c;
        Form2& f = *c.f;
        // Picking February first makes the grid show February 1965, which starts on a Monday with
        // 28 days, hence range(0, 27) before anything is confirmed.
        c.pickMonth(1);
        c.typeYear(typed);
        QCOMPARE(c.shownCells(), range(0, 27)); // typing alone changes nothing yet
        // Return in the editor confirms the text; otherwise picking the same month again makes the
        // window read the typed year.
        if (enter)
            QTest::keyClick(f.Combo1->lineEdit(), Qt::Key_Return);
        else
            c.pickMonth(1);
        QCOMPARE(c.shownCells(), cells);
        // Text7 keeps the typed text as it is, even when it is not a number.
        QCOMPARE(f.Text7, "2-" + typed);
        QCOMPARE(f.Text9[0]->text(), QString("Febrer"));
        QCOMPARE(f.Text9[1]->text(), typed);
        QCOMPARE(f.Combo1->count(), 126); // nothing typed joins the list
    }

    void tints_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("colour");
        // mode is compared with Shape6's DrawMode as an int, and colour is the index handed to
        // paletteColour; each button sets one pair.
        QTest::newRow("Command1") << "Command1" << 14 << 10;
        QTest::newRow("Command2") << "Command2" << 14 << 0;
        QTest::newRow("Command3") << "Command3" << 14 << 4;
        QTest::newRow("Command4") << "Command4" << 14 << 6;
        QTest::newRow("Command5") << "Command5" << 14 << 1;
        QTest::newRow("Command6") << "Command6" << 14 << 5;
        QTest::newRow("Command8") << "Command8" << 6 << 8;
        QTest::newRow("Command9, the same as Command5") << "Command9" << 14 << 1;
    }
    void tints() {
        QFETCH(QString, button);
        QFETCH(int, mode);
        QFETCH(int, colour);
        Calendar c;
        Form2& f = *c.f;
        // Looked up by object name, so each data row's name must match a button; QVERIFY ends the
        // row if none does.
        auto* b = f.findChild<QPushButton*>(button);
        QVERIFY(b);
        QTest::mouseClick(b, Qt::LeftButton);
        QVERIFY(f.Shape6->isVisible());
        QCOMPARE(int(f.Shape6->DrawMode()), mode);
        QCOMPARE(f.Shape6->FillColor(), paletteColour(colour));
        // "..." hides the tint and keeps its mode and colour.
        QTest::mouseClick(f.Command7, Qt::LeftButton);
        QVERIFY(f.Shape6->isHidden());
        QCOMPARE(int(f.Shape6->DrawMode()), mode);
        QCOMPARE(f.Shape6->FillColor(), paletteColour(colour));
    }

    void picturesReachTheSlot() {
        Calendar c;
        Form2& f = *c.f;
        c.listPicture(Qt::red);
        // Exactly one row, because the folder holds only quadre.bmp.
        QCOMPARE(f.File1->count(), 1);
        // The preview stays empty until a row is selected.
        QVERIFY(f.Image1->Picture().isNull());
        f.File1->setCurrentRow(0);
        QVERIFY(!f.Image1->Picture().isNull());
        QVERIFY(f.Picture16->Picture().isNull());

        // A click on the preview places the listed picture, stretched to the slot.
        QTest::mouseClick(f.Image1, Qt::LeftButton);
        QCOMPARE(f.Picture16->Picture().size(), f.Picture16->size());
        // (480, 320) lies near the far corner of the 491×329 slot, well outside a 64×48 picture,
        // so red there shows the stretch.
        QCOMPARE(f.Picture16->Picture().pixelColor(480, 320), QColor(Qt::red));

        // The right button pastes the clipboard picture, also through a tint.
        QTest::mouseClick(f.Command5, Qt::LeftButton);
        // A tint is switched on just before, so the paste is checked with the overlay in use.
        QImage clip(10, 10, QImage::Format_RGB32);
        clip.fill(Qt::blue);
        QGuiApplication::clipboard()->setImage(clip);
        // (40, 40) falls inside the slot; the clipboard's 10×10 blue picture then reads blue at
        // (10, 10).
        QTest::mouseClick(f.Picture16, Qt::RightButton, {}, QPoint(40, 40));
        QCOMPARE(f.Picture16->Picture().pixelColor(10, 10), QColor(Qt::blue));
        // With no picture on the clipboard the slot stays as it was.
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(f.Picture16, Qt::RightButton, {}, QPoint(40, 40));
        QCOMPARE(f.Picture16->Picture().pixelColor(10, 10), QColor(Qt::blue));
        // The left button takes the listed picture again.
        QTest::mouseClick(f.Picture16, Qt::LeftButton, {}, QPoint(40, 40));
        QCOMPARE(f.Picture16->Picture().pixelColor(10, 10), QColor(Qt::red));
    }

    void webSearchPage() {
        Calendar c;
        // wwwee is the NAVEGADOR menu; the launcher records each request as a kind, a colon and
        // its argument.
        c.f->wwwee->trigger();
        QCOMPARE(c.t.launcher.requests.size(), 1);
        QVERIFY(c.t.launcher.requests.first().startsWith("url: https://"));
    }

    void sheetHandedOut_data() {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("request"); // of the launcher; empty for a new document
        // The zones are the icons checked in design: Label7 the document, Label2 the picture
        // editor, Label9 the office suite.
        QTest::newRow("new document") << "Label7"
                                      << "";
        QTest::newRow("picture editor") << "Label2"
                                        << "picture";
        QTest::newRow("office suite") << "Label9"
                                      << "office";
    }
    void sheetHandedOut() {
        QFETCH(QString, zone);
        QFETCH(QString, request);
        Calendar c;
        Form2& f = *c.f;
        c.listPicture(Qt::red);
        f.File1->setCurrentRow(0);
        QTest::mouseClick(f.Image1, Qt::LeftButton);
        QTest::mouseClick(f.Command2, Qt::LeftButton); // black over the inverse: red turns cyan
        f.Text11->setPlainText("El meu mes");
        // Eight wide capitals make sure the footer box leaves ink.
        f.Text10->setText("MMMMMMMM");
        // Focus is given here so that the test can see the hand-off give it back.
        f.Text10->setFocus();
        // The page is expected at this path in the scratch folder, and the launcher request must
        // name it.
        const QString handOff = QDir(c.t.scratchFolder()).filePath("dibuix.bmp");

        // The zone widget is found by object name, as given in the data rows.
        QTest::mouseClick(f.findChild<QWidget*>(zone), Qt::LeftButton);
        const QImage page(handOff);
        // The page is the sheet alone, at Picture17's size, not the whole window.
        QCOMPARE(page.size(), f.Picture17->size());
        // Picture16's geometry is used as sheet coordinates here; its centre shows the tinted red
        // as cyan (0, 255, 255).
        QCOMPARE(page.pixelColor(f.Picture16->geometry().center()), QColor(0, 255, 255));
        // More than 20 dark pixels inside each text box show that its text was drawn onto the
        // page.
        QVERIFY(inkIn(page, onSheet(f, f.Text9[0])) > 20);
        QVERIFY(inkIn(page, onSheet(f, f.Text9[1])) > 20);
        QVERIFY(inkIn(page, onSheet(f, f.Text10)) > 20);
        QVERIFY(inkIn(page, onSheet(f, f.Text11)) > 20);
        QVERIFY(inkIn(page, onSheet(f, f.textdia[4])) > 20);
        QCOMPARE(inkIn(page, onSheet(f, f.textdia[0])), 0); // a hidden cell leaves the sheet blank
        // The box that had the keyboard has it back; the window stays open.
        QCOMPARE(f.focusWidget(), static_cast<QWidget*>(f.Text10));
        QVERIFY(f.isVisible());
        QVERIFY(c.t.dialogs.messages.isEmpty());

        // A new document goes to the office service in landscape with no launcher request; the
        // other zones launch with the page path instead.
        if (request.isEmpty()) {
            QCOMPARE(c.t.office.documents.size(), 1);
            const OfficeDocument& doc = c.t.office.documents.first();
            QCOMPARE(doc.orientation, OfficeDocument::Orientation::Landscape);
            QCOMPARE(c.t.launcher.requests, QStringList{});
        } else {
            QVERIFY(c.t.office.documents.isEmpty());
            QCOMPARE(c.t.launcher.requests, QStringList{request + ": " + handOff});
        }
    }

    void closingAndOpeningAgain() {
        Calendar c;
        Form2* f = c.f;
        // Index 5 is June; the typed year only takes effect with the second pick, as in yearTyped.
        c.pickMonth(5);
        c.typeYear("2020");
        c.pickMonth(5);
        c.listPicture(Qt::red);
        f->File1->setCurrentRow(0);
        QTest::mouseClick(f->Image1, Qt::LeftButton);
        QTest::mouseClick(f->Command1, Qt::LeftButton);
        f->Text10->setText("a");
        f->Text11->setPlainText("b");
        // close() returns whether the window accepted closing.
        QVERIFY(f->close());
        // Closing puts the code set by the fixture, 7, back to 0.
        QCOMPARE(c.t.state().ActivityCode(), 0);
        // The form is unloaded, so show below builds a fresh one and the old pointer must not be
        // used.
        QVERIFY(!c.t.forms().isLoaded("Form2"));

        f = c.f = &c.t.forms().show<Form2>();
        // Everything set before closing is gone: January 1965, no picture, no tint, empty texts.
        QCOMPARE(f->Text7, QString("1-1965"));
        QCOMPARE(c.shownCells(), range(4, 34));
        QVERIFY(f->Picture16->Picture().isNull());
        QVERIFY(f->Shape6->isHidden());
        QVERIFY(f->Text10->text().isEmpty());
        QVERIFY(f->Text11->toPlainText().isEmpty());
    }
};

// QTEST_MAIN creates the application object the widgets need and runs each private slot in turn.
QTEST_MAIN(TestCalendar)
#include "tst_calendar.moc"
