// The bill sheet: its design, Enter walking the rows and working a row out in the user's locale,
// Backspace in a price, the border, eraser and font commands, the hand-offs of the sheet, a result
// too large to hold, and a fresh sheet after closing.
#include "core/controls.h"
#include "documents/billsheet.h"
#include "picturekit/handoff.h"
#include "picturekit/picturetools.h"
#include "platform/officedocument.h"
#include "sheethandoff.h"
#include "testservices.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {
// Each test builds its own Bill, so the sheet starts as designed. The form is shown through the
// test services, and f points at the form those services hold; Bill does not own it.
struct Bill {
    TestServices t;
    COMPRAWWW* f = nullptr;

    Bill() {
        f = &t.forms().show<COMPRAWWW>();
        // Closing the sheet sets this activity code back to 0, which closingAndOpeningAgain
        // checks.
        t.state().setActivityCode(17);
        f->activateWindow();
        // Key clicks and focus checks depend on the window being active; without this wait,
        // QApplication::focusWidget() may not be inside the sheet.
        QVERIFY(QTest::qWaitForWindowActive(f));
    }
    // Looks a box up by its object name, such as "Text2_3". It returns null for a name with no
    // matching child, so enterWalks rows must name existing boxes.
    QLineEdit* box(const QString& name) const { return f->findChild<QLineEdit*>(name); }
    // Types a row's price and quantity and presses Enter in the quantity box.
    void enterRow(int row, const QString& price, const QString& quantity) {
        // setText fires no key handling, so only the Enter at the end works the row out. The row
        // must lie in 0 to Rows-1.
        f->Text2[size_t(row)]->setText(price);
        QLineEdit* q = f->Text3[size_t(row)];
        q->setText(quantity);
        // The key is sent to q, and the tests then read focus from QApplication, so q is given
        // focus first.
        q->setFocus();
        QTest::keyClick(q, Qt::Key_Return);
    }
    // Every text of the sheet: the 48 cells, then total and the title.
    QStringList texts() const {
        // Comparing this list before and after an action shows that no cell, total or title
        // changed. It holds the 50 boxes that bordersOffAndOn counts.
        QStringList out;
        for (QLineEdit* b : f->borderedBoxes())
            out << b->text();
        return out;
    }
    // Gives the path of the picture the last hand-off wrote, which the tests load as a QImage.
    QString handOff() { return handOffPicturePath(t.services()); }
};

// Catalan writes a decimal comma and US English a decimal point. Tests set one as default before
// building the Bill, and cleanup restores the system locale.
const QLocale Catalan(QLocale::Catalan, QLocale::Spain);
const QLocale English(QLocale::English, QLocale::UnitedStates);
} // namespace

class TestComprawww : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A zero flash time stops the text cursor blinking, so grabs of the boxes do not vary with the
    // blink.
    void initTestCase() { QApplication::setCursorFlashTime(0); }
    // Runs after every test function and after each data row, so a default locale never carries
    // into the next test.
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    void design() {
        Bill b;
        COMPRAWWW& f = *b.f;
        QCOMPARE(f.windowTitle(), QString::fromUtf8("Taudrin'TXT-TAULA DE CÀLCUL"));
        QCOMPARE(f.size(), QSize(980, 742));
        QCOMPARE(f.palette().color(QPalette::Window), QColor(224, 224, 224));
        QCOMPARE(f.Picture1->geometry(), QRect(42, 24, 939, 633));
        QCOMPARE(f.Picture1->BackColor(), QApplication::palette().color(QPalette::Base));
        QCOMPARE(f.Picture2->geometry(), QRect(42, 663, 939, 43));

        QLineEdit* title = f.Text1[COMPRAWWW::Title];
        QCOMPARE(title->objectName(), QString("Text1_12"));
        QCOMPARE(title->geometry(), QRect(42, 10, 858, 40));
        QCOMPARE(title->text(), QString::fromUtf8("Full de Càlcul"));
        QCOMPARE(title->font().family(), QString("Courier New"));
        QCOMPARE(title->font().pointSizeF(), 21.75);
        QVERIFY(title->font().bold());
        QCOMPARE(title->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(title->palette().color(QPalette::Base), QColor(255, 255, 192));

        for (int i = 0; i < COMPRAWWW::Rows; ++i) {
            // Rows step 42 pixels from 86: row 0 at 86 and row 11 at 548. Each box is 40 high,
            // leaving a 2-pixel gap between rows.
            const int top = 86 + 42 * i;
            // The lefts differ by one pixel in some rows. Concepts in rows 6 to 8 start at 42, and
            // prices in rows 2 and 11 start at 590.
            QCOMPARE(f.Text1[size_t(i)]->geometry(), QRect(i >= 6 && i <= 8 ? 42 : 43, top, 546, 40));
            QCOMPARE(f.Text2[size_t(i)]->geometry(), QRect(i == 2 || i == 11 ? 590 : 591, top, 103, 40));
            QCOMPARE(f.Text3[size_t(i)]->geometry(), QRect(695, top, 49, 40));
            QCOMPARE(f.Text4[size_t(i)]->geometry(), QRect(746, top, 154, 40));
            QCOMPARE(f.Text3[size_t(i)]->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
            QCOMPARE(f.Text4[size_t(i)]->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
            QVERIFY(!f.Text1[size_t(i)]->isReadOnly());
            QVERIFY(!f.Text2[size_t(i)]->isReadOnly());
            QVERIFY(!f.Text3[size_t(i)]->isReadOnly());
            // Only the line-total column is read-only; Enter in a quantity box fills it.
            QVERIFY(f.Text4[size_t(i)]->isReadOnly());
        }
        QCOMPARE(f.total->geometry(), QRect(745, 589, 154, 40));
        QVERIFY(f.total->isReadOnly());
        QCOMPARE(f.total->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        // The 48 cells are 12 rows of 4 boxes. borderedBoxes adds the total and the title, making
        // 50.
        QCOMPARE(f.cells().size(), 48);
        for (QLineEdit* box : f.borderedBoxes()) {
            QCOMPARE(box->parentWidget(), f.Picture1);
            QCOMPARE(box->font().family(), QString("Courier New"));
            QCOMPARE(box->font().pointSizeF(), box == title ? 21.75 : 18.0);
            QVERIFY(box->hasFrame());
            // Only the title starts with text; every cell and the total start empty.
            if (box != title) QVERIFY(box->text().isEmpty());
        }

        // The headings follow Label1 indices 0 to 4. Label1_0 is the total's caption, bold, set at
        // y 596 beside the total box at 589.
        const QStringList headings{QString::fromUtf8("Total (€)"), "Concepte", "Preu",
                                   QString::fromUtf8("Nº"), "Total"};
        const int lefts[] = {625, 66, 596, 699, 757};
        for (int i = 0; i < 5; ++i) {
            QLabel* label = f.Label1[size_t(i)];
            QCOMPARE(label->objectName(), QString("Label1_%1").arg(i));
            QCOMPARE(label->text(), headings[i]);
            QCOMPARE(label->x(), lefts[i]);
            QCOMPARE(label->font().family(), QString("Arial"));
            QCOMPARE(label->font().pointSizeF(), i == 0 ? 18.0 : 15.75);
            QCOMPARE(label->font().bold(), i == 0);
            // A size hint no wider than the label means no heading is cut off.
            QVERIFY(label->sizeHint().width() <= label->width());
        }
        QCOMPARE(f.Label1[0]->y(), 596);
        // Line1[1] lies under the headings at y 81, five pixels above row 0. Line1[0] lies at 588,
        // one pixel above the total box.
        QCOMPARE(f.Line1[1]->from(), QPoint(43, 81));
        QCOMPARE(f.Line1[1]->to(), QPoint(900, 81));
        QCOMPARE(f.Line1[1]->BorderColor(), QColor(128, 128, 255));
        QCOMPARE(f.Line1[0]->from(), QPoint(44, 588));
        QCOMPARE(f.Line1[0]->to(), QPoint(901, 588));
        QCOMPARE(f.Line1[0]->BorderColor(), QColor(192, 192, 255));
        QVERIFY(f.Picture4->isHidden());

        QCOMPARE(f.Picture2->Picture().size(), QSize(475, 41));
        // The zone rectangles are in the command bar's coordinates. Label2's top of -1 runs one
        // pixel above the bar, which is why each rectangle is intersected with the bar's own
        // rectangle.
        const QList<std::pair<ClickZone*, QRect>> zones{
            {f.Label8, {7, 3, 39, 38}},   {f.Label3, {57, 3, 39, 34}},  {f.Label2, {107, -1, 37, 39}},
            {f.Label4, {199, 3, 45, 37}}, {f.Label5, {255, 5, 39, 39}}, {f.Label6, {375, 1, 38, 40}},
            {f.Label7, {419, 6, 47, 36}}};
        const QImage bar = f.Picture2->Picture();
        for (const auto& [zone, place] : zones) {
            QCOMPARE(zone->geometry(), place);
            // Each command has its icon under it.
            const QRect r = place.intersected(bar.rect());
            // Counts the pixels that differ from the bar's top-left colour, taken as its
            // background.
            int drawn = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (bar.pixelColor(x, y) != bar.pixelColor(0, 0)) ++drawn;
            // More than an eighth of the zone must be drawn. Label8's 39 by 38 zone has 1482
            // pixels, so more than 185 must differ.
            QVERIFY2(drawn > r.width() * r.height() / 8, qPrintable(zone->objectName()));
        }
    }

    // A price is shown in the default locale, the line total always with a point, and the total in
    // the locale again.
    void aRowWorkedOut_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("priceShown");
        QTest::addColumn<QString>("lineTotal");
        QTest::addColumn<QString>("total");
        // 4 × 2.5 = 10. The price shows as "4,00", the line total as "10.00" and the total as
        // "10,00".
        QTest::newRow("ca_ES") << Catalan << "4"
                               << "2.5"
                               << "4,00"
                               << "10.00"
                               << "10,00";
        QTest::newRow("en_US") << English << "4"
                               << "2.5"
                               << "4.00"
                               << "10.00"
                               << "10.00";
        // A point typed under Catalan is still read as the decimal point: 2.5 × 3 = 7.50.
        QTest::newRow("ca_ES, point typed") << Catalan << "2.5"
                                            << "3"
                                            << "2,50"
                                            << "7.50"
                                            << "7,50";
        QTest::newRow("en_US, point typed") << English << "2.5"
                                            << "3"
                                            << "2.50"
                                            << "7.50"
                                            << "7.50";
        // A comma under English is read as a decimal too: 3,2 becomes 3.20, and 3.20 × 2 = 6.40.
        QTest::newRow("comma in a price") << English << "3,2"
                                          << "2"
                                          << "3.20"
                                          << "6.40"
                                          << "6.40";
        QTest::newRow("comma in a quantity") << Catalan << "3"
                                             << "2,5"
                                             << "3,00"
                                             << "7.50"
                                             << "7,50";
        // 0.7 × 3 in double arithmetic comes out just under 2.1, so cutting to two places would
        // show 2.09. The expected text is 2.10.
        QTest::newRow("decimal, not binary") << English << "0.7"
                                             << "3"
                                             << "0.70"
                                             << "2.10"
                                             << "2.10";
        // A price with more than two decimals is shown at four, here 0,0002. The line total and
        // the total keep that fourth decimal.
        QTest::newRow("four decimals") << Catalan << "0.00015"
                                       << "1"
                                       << "0,0002"
                                       << "0.0002"
                                       << "0,0002";
        // Empty price and quantity count as zero, giving 0,00, 0.00 and 0,00.
        QTest::newRow("empty") << Catalan << ""
                               << ""
                               << "0,00"
                               << "0.00"
                               << "0,00";
    }
    void aRowWorkedOut() {
        QFETCH(QLocale, locale);
        QFETCH(QString, price);
        QFETCH(QString, quantity);
        QFETCH(QString, priceShown);
        QFETCH(QString, lineTotal);
        QFETCH(QString, total);
        QLocale::setDefault(locale);
        Bill b;
        b.enterRow(3, price, quantity);
        QCOMPARE(b.f->Text2[3]->text(), priceShown);
        QCOMPARE(b.f->Text4[3]->text(), lineTotal);
        QCOMPARE(b.f->total->text(), total);
        // Enter in row 3's quantity moves focus to row 4's concept.
        QCOMPARE(QApplication::focusWidget(), b.f->Text1[4]);
        // Enter again in the same quantity box: nothing moves.
        b.f->Text3[3]->setFocus();
        // Keypad Enter needs KeypadModifier. Working the same row out a second time must give the
        // same texts and raise no message.
        QTest::keyClick(b.f->Text3[3], Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(b.f->Text2[3]->text(), priceShown);
        QCOMPARE(b.f->Text4[3]->text(), lineTotal);
        QCOMPARE(b.f->total->text(), total);
        QVERIFY(b.t.dialogs.messages.isEmpty());
    }

    // A Catalan user walks a row typing decimal commas, key by key.
    void decimalCommasTyped() {
        // keyClicks sends one key per character, so the box sees each partial text, such as "2,".
        QLocale::setDefault(Catalan);
        Bill b;
        b.f->Text1[0]->setFocus();
        QTest::keyClicks(b.f->Text1[0], "Pomes");
        QTest::keyClick(b.f->Text1[0], Qt::Key_Return);
        QTest::keyClicks(b.f->Text2[0], "2,5");
        QTest::keyClick(b.f->Text2[0], Qt::Key_Return);
        QTest::keyClicks(b.f->Text3[0], "1,5");
        QTest::keyClick(b.f->Text3[0], Qt::Key_Return);
        QCOMPARE(b.f->Text2[0]->text(), QString("2,50"));
        // The quantity keeps the text as typed; only the price is rewritten with two decimals.
        QCOMPARE(b.f->Text3[0]->text(), QString("1,5"));
        // 2.5 × 1.5 = 3.75.
        QCOMPARE(b.f->Text4[0]->text(), QString("3.75"));
        QCOMPARE(b.f->total->text(), QString("3,75"));
        QCOMPARE(QApplication::focusWidget(), b.f->Text1[1]);
        QVERIFY(b.t.dialogs.messages.isEmpty());
    }

    void totalAddsTheLineTotalsAsTheyStand() {
        QLocale::setDefault(Catalan);
        Bill b;
        b.enterRow(0, "2.5", "3");
        b.enterRow(1, "3.25", "1");
        // A row changed without Enter keeps its old line total.
        b.f->Text2[0]->setText("100");
        // Enter in empty row 5 sums the line-total column as it stands: 7.50 + 3.25 + 0 = 10.75.
        // Row 0's new price of 100 is not counted.
        b.enterRow(5, "", "");
        QCOMPARE(b.f->Text4[5]->text(), QString("0.00"));
        QCOMPARE(b.f->Text2[5]->text(), QString("0,00"));
        QCOMPARE(b.f->total->text(), QString("10,75"));
        // A price set without Enter is not reformatted.
        QCOMPARE(b.f->Text2[0]->text(), QString("100"));
    }

    void longLineTotalsCountInFull() {
        QLocale::setDefault(Catalan);
        Bill b;
        // The price and line total keep all three decimals; the total shows two.
        b.enterRow(0, "1234567890.125", "1");
        b.enterRow(1, "0.875", "1");
        QCOMPARE(b.f->Text2[0]->text(), QString("1234567890,125"));
        QCOMPARE(b.f->Text4[0]->text(), QString("1234567890.125"));
        // 1234567890.125 + 0.875 = 1234567891.000, shown as "1234567891,00".
        QCOMPARE(b.f->total->text(), QString("1234567891,00"));
    }

    void tooLargeSaysErrorAndChangesNothing() {
        QLocale::setDefault(English);
        Bill b;
        b.enterRow(0, "2", "3");
        // setText bypasses the keys, so the exponent form reaches the parser as written.
        b.f->Text2[1]->setText("1e200");
        b.f->Text3[1]->setText("1e200");
        const QStringList before = b.texts();
        b.f->Text3[1]->setFocus();
        // 1e200 × 1e200 = 1e400, beyond the double range of about 1.8e308. One "Error" appears,
        // and all 50 texts and the focus stay as they were.
        QTest::keyClick(b.f->Text3[1], Qt::Key_Return);
        QCOMPARE(b.t.dialogs.messages, QStringList{"Error"});
        QCOMPARE(b.texts(), before);
        QCOMPARE(QApplication::focusWidget(), b.f->Text3[1]);
    }

    // Object names are column then row, so Text3_11 is the last quantity and Text1_12 is the
    // title.
    void enterWalks_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("concept to price") << "Text1_3"
                                          << "Text2_3";
        QTest::newRow("price to quantity") << "Text2_3"
                                           << "Text3_3";
        QTest::newRow("quantity to next concept") << "Text3_3"
                                                  << "Text1_4";
        QTest::newRow("last quantity to the title") << "Text3_11"
                                                    << "Text1_12";
        QTest::newRow("title stays") << "Text1_12"
                                     << "Text1_12";
        QTest::newRow("line total stays") << "Text4_3"
                                          << "Text4_3";
    }
    void enterWalks() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            Bill b;
            QLineEdit* start = b.box(from);
            start->setFocus();
            const auto modifier = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
            // Focus stays put while the key is down and moves only on release, so the sheet acts
            // on the key release.
            QTest::keyPress(start, key, modifier);
            QCOMPARE(QApplication::focusWidget(), start);
            QTest::keyRelease(start, key, modifier);
            QCOMPARE(QApplication::focusWidget()->objectName(), to);
        }
    }

    void backspaceEmptiesAPrice() {
        Bill b;
        // The same Backspace after "12.50" removes one character in a concept or quantity box but
        // empties a price box.
        for (QLineEdit* box : {b.f->Text1[2], b.f->Text2[2], b.f->Text3[2]}) {
            box->setText("12.50");
            box->setFocus();
            // Puts the cursor at the end without selecting, so Backspace would delete only the
            // last character.
            box->end(false);
            QTest::keyClick(box, Qt::Key_Backspace);
        }
        QCOMPARE(b.f->Text1[2]->text(), QString("12.5"));
        QCOMPARE(b.f->Text2[2]->text(), QString());
        QCOMPARE(b.f->Text3[2]->text(), QString("12.5"));
    }

    void lineTotalsAndTotalTakeNoTyping() {
        Bill b;
        b.enterRow(0, "1", "1");
        for (QLineEdit* box : {b.f->Text4[0], b.f->total}) {
            const QString before = box->text();
            box->setFocus();
            // The read-only line total and total ignore both typing and Backspace.
            QTest::keyClicks(box, "99");
            QTest::keyClick(box, Qt::Key_Backspace);
            QCOMPARE(box->text(), before);
        }
    }

    void eraserKeepsTitleAndTotal() {
        QLocale::setDefault(Catalan);
        Bill b;
        b.f->Text1[0]->setText("Pa");
        b.enterRow(0, "2.5", "3");
        b.f->Text1[11]->setText("Llet");
        b.enterRow(11, "1", "2");
        // Label6 is the eraser. It empties all 48 cells, but the total keeps 2.5 × 3 + 1 × 2 =
        // 9,50 and the title keeps its text.
        QTest::mouseClick(b.f->Label6, Qt::LeftButton);
        for (QWidget* cell : b.f->cells())
            QVERIFY(static_cast<QLineEdit*>(cell)->text().isEmpty());
        QCOMPARE(b.f->total->text(), QString("9,50"));
        QCOMPARE(b.f->Text1[COMPRAWWW::Title]->text(), QString::fromUtf8("Full de Càlcul"));
    }

    void bordersOffAndOn() {
        Bill b;
        // Label4 takes the frames off all 50 boxes, and Label5 puts them back.
        QTest::mouseClick(b.f->Label4, Qt::LeftButton);
        QCOMPARE(b.f->borderedBoxes().size(), 50);
        for (QLineEdit* box : b.f->borderedBoxes())
            QVERIFY(!box->hasFrame());
        QTest::mouseClick(b.f->Label5, Qt::LeftButton);
        for (QLineEdit* box : b.f->borderedBoxes())
            QVERIFY(box->hasFrame());
    }

    void fontOfTheCells() {
        Bill b;
        QFont chosen(QStringLiteral("Times New Roman"));
        chosen.setPointSizeF(14);
        chosen.setBold(true);
        chosen.setItalic(true);
        // A cancelled dialog leaves the cells in Courier New; the second click takes the answered
        // font and colour.
        b.t.dialogs.cancelFont();
        QTest::mouseClick(b.f->Label7, Qt::LeftButton);
        for (QWidget* cell : b.f->cells())
            QCOMPARE(cell->font().family(), QString("Courier New"));

        b.t.dialogs.answerFont({chosen, QColor(200, 0, 0)});
        QTest::mouseClick(b.f->Label7, Qt::LeftButton);
        for (QWidget* cell : b.f->cells()) {
            QCOMPARE(cell->font().family(), QString("Times New Roman"));
            QCOMPARE(cell->font().pointSizeF(), 14.0);
            QVERIFY(cell->font().bold());
            QVERIFY(cell->font().italic());
            QCOMPARE(textColour(cell), QColor(200, 0, 0));
        }
        // The chosen font and colour reach only the 48 cells; the title and the total keep theirs.
        for (QLineEdit* kept : {b.f->Text1[COMPRAWWW::Title], b.f->total}) {
            QCOMPARE(kept->font().family(), QString("Courier New"));
            QVERIFY(!kept->font().italic());
            QVERIFY(textColour(kept) != QColor(200, 0, 0));
        }
        // Both clicks opened the dialog, the cancelled one included.
        QCOMPARE(b.t.dialogs.fontRequests.size(), 2);
    }

    void handOffs_data() {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("request");
        // Each zone passes its own request string and the landscape orientation to
        // checkSheetHandOff.
        QTest::newRow("office suite") << "Label8"
                                      << "office";
        QTest::newRow("new document") << "Label3"
                                      << "";
        QTest::newRow("picture editor") << "Label2"
                                        << "picture";
    }
    void handOffs() {
        QFETCH(QString, zone);
        QFETCH(QString, request);
        QLocale::setDefault(Catalan);
        Bill b;
        b.enterRow(0, "2.5", "3");
        const QStringList before = b.texts();
        QTest::mouseClick(b.f->findChild<QWidget*>(zone), Qt::LeftButton);
        const QImage page(b.handOff());
        QCOMPARE(page.size(), b.f->Picture1->size());
        // The hand-off page is Picture1 at its own size. Twelve pixels above the title's centre,
        // at y 18, still lies inside the title, which shows its yellow base.
        QCOMPARE(page.pixelColor(b.f->Text1[COMPRAWWW::Title]->geometry().center() + QPoint(0, -12)),
                 QColor(255, 255, 192));
        // Handing the sheet on must not change any text or show a message.
        QCOMPARE(b.texts(), before);
        QVERIFY(b.t.dialogs.messages.isEmpty());
        checkSheetHandOff(b.t, request, OfficeDocument::Orientation::Landscape, b.f->Picture1->size());
    }

    void failedHandOffSaysError_data() {
        QTest::addColumn<QString>("zone");
        QTest::newRow("office suite") << "Label8";
        QTest::newRow("new document") << "Label3";
        QTest::newRow("picture editor") << "Label2";
    }
    void failedHandOffSaysError() {
        QFETCH(QString, zone);
        Bill b;
        b.enterRow(0, "2", "2");
        // Both the launcher and the office service are set to fail, so every zone shows one
        // "Error", whichever service it uses, and no text changes.
        b.t.launcher.answer = false;
        b.t.office.answer = false;
        const QStringList before = b.texts();
        QTest::mouseClick(b.f->findChild<QWidget*>(zone), Qt::LeftButton);
        QCOMPARE(b.t.dialogs.messages, QStringList{"Error"});
        QCOMPARE(b.texts(), before);
    }

    void closingAndOpeningAgain() {
        Bill b;
        b.f->Text1[0]->setText("Pa");
        b.enterRow(0, "2", "2");
        QTest::mouseClick(b.f->Label4, Qt::LeftButton);
        b.t.dialogs.answerFont({QFont("Arial"), Qt::blue});
        QTest::mouseClick(b.f->Label7, Qt::LeftButton);
        // The texts, borders and font are changed first, so the reopened sheet shows whether any
        // of them carries over.
        QVERIFY(b.f->close());
        // Closing returns true, resets the activity code to 0 and unloads the form.
        QCOMPARE(b.t.state().ActivityCode(), 0);
        QVERIFY(!b.t.forms().isLoaded("COMPRAWWW"));

        // Showing the sheet again builds a new form, which must match the design: title text,
        // empty total and cells, frames on and Courier New.
        COMPRAWWW& again = b.t.forms().show<COMPRAWWW>();
        QCOMPARE(again.Text1[COMPRAWWW::Title]->text(), QString::fromUtf8("Full de Càlcul"));
        QVERIFY(again.total->text().isEmpty());
        for (QWidget* cell : again.cells()) {
            QVERIFY(static_cast<QLineEdit*>(cell)->text().isEmpty());
            QVERIFY(static_cast<QLineEdit*>(cell)->hasFrame());
            QCOMPARE(cell->font().family(), QString("Courier New"));
        }
    }
};

QTEST_MAIN(TestComprawww)
#include "tst_billsheet.moc"
