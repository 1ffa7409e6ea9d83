// The comic strip window's practice sheets and the hand-offs of the board or the sheet.
#include "comicstrip/comicboard.h"
#include "comicstrip/practicesheet.h"
#include "comicstrip/practicesheetframe.h"
#include "core/controls.h"
#include "core/twips.h"
#include "picturekit/handoff.h"
#include "testservices.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

using namespace comicstrip;

namespace {

const QColor Colours[] = {Qt::red,     Qt::green,   Qt::blue,     Qt::yellow, Qt::cyan,
                          Qt::darkRed, Qt::magenta, Qt::darkBlue, Qt::black};

// Samples one pixel at the centre, e.g. (50, 40) for a 100×80 image; a single-colour fill is
// recognised by that sample alone.
QRgb centreOf(const QImage& image) {
    return image.pixel(image.width() / 2, image.height() / 2);
}

// Fixture: panel i gets Colours[i], caption "mot i" and second caption "segona i"; each test makes
// its own, so nothing carries between tests.
struct Strip {
    TestServices t;
    Form6* f = nullptr;

    Strip() {
        f = &t.forms().show<Form6>();
        // Waits for exposure so later geometry checks and grab() see a laid-out window.
        QVERIFY(QTest::qWaitForWindowExposed(f));
        for (int i = 0; i < Form6::Panels; ++i) {
            QImage picture(f->ESCRIU[i]->size(), QImage::Format_RGB32);
            picture.fill(Colours[i]);
            f->ESCRIU[i]->setPicture(picture);
            f->Text3[i]->setText(QStringLiteral("mot %1").arg(i));
            f->PINTA[i]->setPlainText(QStringLiteral("segona %1").arg(i));
        }
    }
    // Label19 holds the sheet's lines, indexed 2c for frame c's model and 2c+1 for its guide.
    QLabel* line(int m) const { return f->Label19[m]; }
    // Reads the image file at the hand-off path, giving a null image if nothing was written there.
    QImage handOff() { return QImage(handOffPicturePath(t.services())); }
};

} // namespace

class TestForm6Sheet : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The sheet (Picture2) starts hidden inside the board (Picture11); each SheetCells entry names
    // the panel shown in that frame and the twip positions of its frame, model line and guide
    // line.
    void sheetDesign() {
        Strip s;
        Form6& f = *s.f;
        QVERIFY(f.Picture2->isHidden());
        QCOMPARE(f.Picture2->parentWidget(), f.Picture11);
        QCOMPARE(f.Picture2->geometry(), QRect(0, -3, 853, 682));
        QCOMPARE(f.Picture2->Picture().size(), QSize(848, 669));
        QCOMPARE(f.Picture6->geometry(), QRect(16, 608, 52, 49));
        for (int c = 0; c < SheetFrames; ++c) {
            const SheetCell& cell = SheetCells[c];
            QCOMPARE(f.Image2[cell.panel]->geometry(), twRect(cell.frameLeft, cell.frameTop, 2130, 1590));
            QCOMPARE(s.line(2 * c)->geometry(), twRect(cell.modelLeft, cell.modelTop, 3705, 1140));
            QCOMPARE(s.line(2 * c + 1)->geometry(), twRect(cell.guideLeft, cell.guideTop, 3705, 1140));
        }
        // Every line is Arial 48 pt with word wrap and stays empty until a style is chosen.
        for (QLabel* l : f.Label19) {
            QCOMPARE(l->font().family(), QString("Arial"));
            QCOMPARE(l->font().pointSize(), 48);
            QVERIFY(l->wordWrap());
            QVERIFY(l->text().isEmpty());
        }
    }

    void sheetShowsEachPanelBesideItsCaption() {
        Strip s;
        s.f->Label16_Click(); // the second captions on view change nothing
        // Panel 5 loses its picture and caption 2 is emptied: the sheet must show white for the
        // one and empty lines for the other.
        s.f->ESCRIU[5]->setPicture(QImage());
        s.f->Text3[2]->clear();
        s.f->POLOS->trigger();
        QVERIFY(s.f->Picture2->isVisible());
        for (int c = 0; c < SheetFrames; ++c) {
            const int panel = SheetCells[c].panel;
            const QString caption = panel == 2 ? QString() : QStringLiteral("mot %1").arg(panel);
            QCOMPARE(centreOf(s.f->Image2[panel]->Picture()),
                     panel == 5 ? QColor(Qt::white).rgb() : Colours[panel].rgb());
            QCOMPARE(s.line(2 * c)->text(), caption);
            QCOMPARE(s.line(2 * c + 1)->text(), caption);
        }
        // The third row: panel 4 on the left, panel 6 on the right; the fourth: 5, then 7.
        QVERIFY(s.f->Image2[6]->x() > s.f->Image2[4]->x());
        QVERIFY(s.f->Image2[5]->y() > s.f->Image2[6]->y());
        QCOMPARE(s.line(10)->text(), QString("mot 6"));
        QCOMPARE(s.line(12)->text(), QString("mot 5"));
    }

    // Each row names an action by object name with the guide's expected weight and grey; fine and
    // tone 1 share grey 222, while tones 2 and 3 darken to 175 and 140.
    void styles_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("fine") << "POLOS" << false << QColor(222, 222, 222);
        QTest::newRow("bold, on opening the submenu") << "psos" << true << QColor(222, 222, 222);
        QTest::newRow("tone 1") << "AQQQQ1" << true << QColor(222, 222, 222);
        QTest::newRow("tone 2") << "AQQ2" << true << QColor(175, 175, 175);
        QTest::newRow("tone 3") << "AQQQ3" << true << QColor(140, 140, 140);
    }
    void styles() {
        QFETCH(QString, item);
        QFETCH(bool, bold);
        QFETCH(QColor, colour);
        Strip s;
        // "psos" is a submenu with nothing to trigger; emitting aboutToShow stands for opening it,
        // which builds a bold sheet.
        if (item == "psos")
            Q_EMIT s.f->psos->aboutToShow();
        else
            s.f->findChild<QAction*>(item)->trigger();
        QVERIFY(s.f->Picture2->isVisible());
        // Models stay plain black; only guides (odd m) take the style's weight and grey.
        for (int m = 0; m < SheetLines; ++m) {
            QLabel* l = s.line(m);
            QVERIFY(!l->text().isEmpty());
            const bool guide = m % 2 == 1;
            QCOMPARE(l->font().bold(), guide && bold);
            QCOMPARE(l->palette().color(QPalette::WindowText), guide ? colour : QColor(Qt::black));
        }
    }

    // After tone 2, the model style empties the guides but leaves their bold 175 grey; choosing
    // fine afterwards restores their text and plain weight.
    void modelStyleEmptiesTheGuidesAndKeepsTheirLook() {
        Strip s;
        s.f->AQQ2->trigger();
        s.f->MOSTRASS->trigger();
        for (int c = 0; c < SheetFrames; ++c) {
            QCOMPARE(s.line(2 * c)->text(), QStringLiteral("mot %1").arg(SheetCells[c].panel));
            QVERIFY(s.line(2 * c + 1)->text().isEmpty());
            QVERIFY(s.line(2 * c + 1)->font().bold());
            QCOMPARE(s.line(2 * c + 1)->palette().color(QPalette::WindowText), QColor(175, 175, 175));
            QVERIFY(!s.line(2 * c)->font().bold());
        }
        s.f->POLOS->trigger();
        QVERIFY(!s.line(1)->font().bold());
        QCOMPARE(s.line(1)->text(), QString("mot 0"));
    }

    // Each choice rebuilds the sheet from the board's current captions and pictures, while the
    // close box (Picture6) only hides it, leaving lines and board as they were.
    void choosingAgainRebuildsFromTheBoardAndTheCloseBoxOnlyHides() {
        Strip s;
        s.f->AQQQQ1->trigger();
        s.f->Text3[0]->setText("nou");
        QImage white(s.f->ESCRIU[1]->size(), QImage::Format_RGB32);
        white.fill(Qt::gray);
        s.f->ESCRIU[1]->setPicture(white);
        s.f->AQQQQ1->trigger();
        QCOMPARE(s.line(0)->text(), QString("nou"));
        QCOMPARE(centreOf(s.f->Image2[1]->Picture()), QColor(Qt::gray).rgb());

        QTest::mouseClick(s.f->Picture6, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(s.f->Picture2->isHidden());
        QCOMPARE(s.line(0)->text(), QString("nou"));
        QCOMPARE(s.f->Text3[0]->text(), QString("nou"));
        QCOMPARE(centreOf(s.f->panelImage(1)), QColor(Qt::gray).rgb());
    }

    // Captions wider than a line: each line keeps its fixed 3705×1140 twip size, so the text's
    // advance exceeds the width.
    void longCaptionsAreCutAtTheLinesEdge() {
        Strip s;
        s.f->Text3[0]->setText(QString(60, 'W'));
        s.f->Text3[1]->setText("una frase molt llarga que no cap");
        s.f->psos->aboutToShow();
        for (int m : {0, 1, 2, 3}) {
            QCOMPARE(s.line(m)->size(), twSize(3705, 1140));
            QVERIFY(s.line(m)->fontMetrics().horizontalAdvance(s.line(m)->text()) > s.line(m)->width());
        }
        // What shows of the line is drawn up to its right edge and no further.
        const QImage shot = s.f->Picture2->grab().toImage();
        const QRect line = s.line(0)->geometry();
        int inked = 0;
        for (int y = line.top(); y <= line.bottom(); ++y)
            if (qGray(shot.pixel(line.right() - 2, y)) < 128) ++inked;
        QVERIFY(inked > 0);
    }

    // The rule at the writing box's left edge is grey 126; guide ink is counted as neutral greys
    // strictly between 200 and 240, a range that the tone 222 falls in.
    void sheetShowsItsRulesUnderTheGuides() {
        Strip s;
        s.f->psos->aboutToShow();
        const QImage shot = s.f->Picture2->grab().toImage();
        const QRect box = writingBoxes()[0];
        QCOMPARE(shot.pixelColor(box.left(), box.center().y()), QColor(126, 126, 126));
        // The guide's light grey letters lie inside the writing box.
        int guideInk = 0;
        for (int y = box.top() + 1; y < box.bottom(); ++y)
            for (int x = box.left() + 1; x < box.right(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                if (c.red() == c.green() && c.green() == c.blue() && c.red() > 200 && c.red() < 240)
                    ++guideInk;
            }
        QVERIFY(guideInk > 20);
    }

    // zone is a ClickZone's object name; request is the launcher's expected prefix, and an empty
    // one means the hand-off goes to an office document instead.
    void handOffsCarryTheSheetOrTheBoard_data() {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("request");
        QTest::newRow("picture editor") << "Label2"
                                        << "picture";
        QTest::newRow("office document") << "Label7"
                                         << "";
        QTest::newRow("office suite") << "Label9"
                                      << "office";
    }
    void handOffsCarryTheSheetOrTheBoard() {
        QFETCH(QString, zone);
        QFETCH(QString, request);
        Strip s;
        auto* z = s.f->findChild<ClickZone*>(zone);
        QVERIFY(z);
        const auto handOff = [&] { QTest::mouseClick(z, Qt::LeftButton, {}, QPoint(3, 3)); };
        // For the office case a picture is read only once a document has been recorded; otherwise
        // the null image fails the size check.
        const auto received = [&]() -> QImage {
            if (request.isEmpty()) return s.t.office.documents.isEmpty() ? QImage() : s.handOff();
            return s.handOff();
        };

        s.f->Label16_Click(); // the second captions show on the board
        handOff();
        QImage page = received();
        QCOMPARE(page.size(), s.f->Picture11->size());
        const QPoint panel4 = s.f->ESCRIU[4]->geometry().center();
        QCOMPARE(page.pixel(panel4), Colours[4].rgb());
        // Picture18 is kept at the board's size.
        QCOMPARE(s.f->Picture18->size(), s.f->Picture11->size());

        // Tone 2 shows the sheet, so the next hand-off carries the sheet stretched to the board's
        // size instead of the board.
        s.f->AQQ2->trigger();
        handOff();
        page = received();
        QCOMPARE(page.size(), s.f->Picture11->size());
        // The sheet, stretched to the board: its frame of panel 4 and its pink margin.
        const QPoint frame4 = s.f->Image2[4]->geometry().center();
        QCOMPARE(page.pixel(frame4), Colours[4].rgb());
        QCOMPARE(page.pixelColor(page.width() - 2, page.height() / 2), QColor(255, 192, 192));

        // With the sheet hidden again, the hand-off carries the board once more.
        QTest::mouseClick(s.f->Picture6, Qt::LeftButton, {}, QPoint(10, 10));
        handOff();
        QCOMPARE(received().pixel(panel4), Colours[4].rgb());

        // Three hand-offs leave three records; launcher requests read "<request>: <hand-off
        // path>".
        if (request.isEmpty()) {
            QCOMPARE(s.t.office.documents.size(), 3);
            QCOMPARE(s.t.office.documents[0].orientation, OfficeDocument::Orientation::Landscape);
        } else {
            QCOMPARE(s.t.launcher.requests.size(), 3);
            QCOMPARE(s.t.launcher.requests[0], request + ": " + handOffPicturePath(s.t.services()));
        }
        QVERIFY(s.t.dialogs.messages.isEmpty());
    }

    // A file now sits where the scratch folder was, so writing the hand-off picture fails: each
    // zone reports "Error" once and launches nothing.
    void aHandOffThatCannotWriteLaunchesNothing() {
        Strip s;
        QDir(s.t.scratchFolder()).removeRecursively();
        QVERIFY(QFile(s.t.scratchFolder()).open(QIODevice::WriteOnly));
        s.f->Label9_Click();
        s.f->Label2_Click();
        QCOMPARE(s.t.dialogs.messages, (QStringList{"Error", "Error"}));
        QVERIFY(s.t.launcher.requests.isEmpty());
    }
};

QTEST_MAIN(TestForm6Sheet)
#include "tst_comicboardsheet.moc"
