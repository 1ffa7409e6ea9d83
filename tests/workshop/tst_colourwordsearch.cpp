// The colour word search: the grid's order, its two views, the new grid and the two cases, and
// the window that types letters in colours and hands the page to the picture editor.
#include "core/controls.h"
#include "core/random.h"
#include "picturekit/handoff.h"
#include "picturekit/picturetools.h"
#include "testservices.h"
#include "workshop/colourwordsearch.h"
#include "workshop/letrascolores.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTest>

using namespace ColourWordSearch;

namespace {
// Checks the ColourWordSearch functions on a bare Grid, then the letrascolores window that uses
// them. A Grid holds cells indexed 0..63 in eight rows of eight, laid out back and forth, and a
// list of 28 boxes, four to a row; each box has a text, a text colour and a back colour.
// initialView copies the lettered cells into the list and paints them, completeView fills the
// rest, and newGrid empties the grid. The window tests pick colours from the palette picture,
// type, run the menus and watch the launcher.
const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);
const QColor Green(0, 255, 0);

// Where a colour first shows in the palette picture.
QPoint find(const QImage& image, const QColor& colour) {
    // Scans row by row and returns the first pixel of exactly that colour, or (-1, -1) when there
    // is none.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour) return {x, y};
    return {-1, -1};
}
} // namespace

class TestColourWordSearch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Index -> place: row 0 from the left, every other row from the right.
    void cellPlaces_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        // Steps of 1215 from (5130, 90): index 8 opens row 1 at the right, at 5130 + 7 × 1215 =
        // 13635, and index 15 ends it at the left; row 7 is odd, so 56 is at the right and 63 at
        // the left.
        QTest::newRow("first") << 0 << 5130 << 90;
        QTest::newRow("end of row 0") << 7 << 5130 + 7 * 1215 << 90;
        QTest::newRow("row 1 starts at the right") << 8 << 5130 + 7 * 1215 << 90 + 1215;
        QTest::newRow("row 1 ends at the left") << 15 << 5130 << 90 + 1215;
        QTest::newRow("last") << 63 << 5130 << 90 + 7 * 1215;
        QTest::newRow("row 7 right") << 56 << 5130 + 7 * 1215 << 90 + 7 * 1215;
    }
    void cellPlaces() {
        QFETCH(int, index);
        QFETCH(int, left);
        QFETCH(int, top);
        QCOMPARE(cellLeft(index), left);
        QCOMPARE(cellTop(index), top);
    }

    void listPlaces() {
        // Four boxes per row from (90, 1305): box 5 is row 1, column 1; box 27 is row 6, column 3,
        // since 27 = 6 × 4 + 3.
        QCOMPARE(QPoint(listLeft(0), listTop(0)), QPoint(90, 1305));
        QCOMPARE(QPoint(listLeft(5), listTop(5)), QPoint(90 + 1215, 1305 + 1215));
        QCOMPARE(QPoint(listLeft(27), listTop(27)), QPoint(90 + 3 * 1215, 1305 + 6 * 1215));
    }

    void initialViewListsAndBlocks() {
        Grid g;
        g.list[3].text = "Q"; // an old list is emptied
        g.cells[8] = {"C", Green, Qt::white};
        g.cells[0] = {"A", Blue, Qt::white};
        g.cells[5] = {"B", Red, Qt::white};
        // Cells are read in index order, so cells 0, 5 and 8 give A, B, C whatever order they were
        // set in; each lettered cell's back colour becomes its text colour, and list boxes past
        // the letters are emptied.
        initialView(g);
        QCOMPARE(g.list[0].text, QString("A"));
        QCOMPARE(g.list[0].textColour, Blue);
        QCOMPARE(g.list[1].text, QString("B"));
        QCOMPARE(g.list[1].textColour, Red);
        QCOMPARE(g.list[2].text, QString("C"));
        QCOMPARE(g.list[2].textColour, Green);
        QVERIFY(g.list[3].text.isEmpty());
        QCOMPARE(g.cells[0].backColour, Blue);
        QCOMPARE(g.cells[5].backColour, Red);
        QCOMPARE(g.cells[8].backColour, Green);
        QCOMPARE(g.cells[1].backColour, QColor(Qt::white));
        QVERIFY(g.cells[1].text.isEmpty());
    }

    void initialViewOfEmptyGridOnlyEmptiesList() {
        Grid g;
        g.list[0] = {"X", Red, Qt::white};
        g.cells[4].backColour = Green; // left as it is
        // With no letters, the list is still emptied but no cell is repainted.
        initialView(g);
        QVERIFY(g.list[0].text.isEmpty());
        QCOMPARE(g.cells[4].backColour, Green);
    }

    void initialViewOfThirtyLettersListsTwentyEight() {
        Grid g;
        for (int i = 0; i < 30; ++i)
            g.cells[i] = {QString(QChar(u'A' + i % 26)), Red, Qt::white};
        // Thirty letters overflow the 28 list boxes: list[27] gets the 28th letter, 'A' + 27 % 26
        // = 'B', yet cells 28 and 29 are still painted, and cell 30, which is empty, stays white.
        initialView(g);
        QCOMPARE(g.list[27].text, QString(QChar(u'A' + 27 % 26)));
        QCOMPARE(g.cells[29].backColour, Red);
        QCOMPARE(g.cells[30].backColour, QColor(Qt::white));
    }

    void completeViewAfterInitialView() {
        Grid g;
        g.cells[2] = {"x", Red, Qt::white};
        initialView(g);
        Random r;
        // completeView gives every cell a white back, the passed text colour and one letter: the
        // existing x stays and each empty cell gets a capital drawn from r; the list is emptied.
        completeView(g, Blue, r);
        for (const Box& cell : g.cells) {
            QCOMPARE(cell.backColour, QColor(Qt::white));
            QCOMPARE(cell.textColour, Blue);
            QCOMPARE(cell.text.size(), 1);
        }
        QCOMPARE(g.cells[2].text, QString("x"));
        for (int i = 0; i < CellCount; ++i)
            if (i != 2)
                QVERIFY2(g.cells[i].text[0] >= u'A' && g.cells[i].text[0] <= u'Z',
                         qPrintable(g.cells[i].text));
        for (const Box& box : g.list)
            QVERIFY(box.text.isEmpty());
    }

    void randomCapitalCoversTheAlphabet() {
        Random r;
        QSet<QChar> seen;
        // With 2000 draws, the chance that one given letter never shows is (25/26)^2000, about
        // e^-78, so all 26 letters should appear.
        for (int n = 0; n < 2000; ++n) {
            const QChar c = randomCapital(r);
            QVERIFY(c >= u'A' && c <= u'Z');
            seen.insert(c);
        }
        QCOMPARE(seen.size(), 26);
    }

    void newGridKeepsTextColours() {
        Grid g;
        g.cells[9] = {"G", Blue, Blue};
        g.list[0] = {"G", Blue, Qt::white};
        // newGrid clears the text and back colour of the cells and empties the list, but keeps
        // each cell's text colour.
        newGrid(g);
        QVERIFY(g.cells[9].text.isEmpty());
        QCOMPARE(g.cells[9].backColour, QColor(Qt::white));
        QCOMPARE(g.cells[9].textColour, Blue);
        QVERIFY(g.list[0].text.isEmpty());
    }

    void palettePicture() {
        const QImage p = drawPalette();
        // The picture is 217 × 61, with black at both corners.
        QCOMPARE(p.size(), QSize(217, 61));
        QCOMPARE(p.pixelColor(0, 0), QColor(Qt::black));
        QCOMPARE(p.pixelColor(216, 60), QColor(Qt::black));
        // The first row starts red, yellow, green, cyan, blue, magenta.
        const QList<QColor> first{Red,  QColor(255, 255, 0), Green, QColor(0, 255, 255),
                                  Blue, QColor(255, 0, 255)};
        // Samples row 6 at x = c × 216 / 16 + 6 in integer arithmetic: x is 6, 19, 33, 46, 60, 73
        // for c = 0..5.
        for (int c = 0; c < first.size(); ++c)
            QCOMPARE(p.pixelColor(c * 216 / 16 + 6, 6), first[c]);
    }

    // The window.
    void design() {
        TestServices t;
        // The form is taken with get rather than show, and its layout is read as built.
        auto& w = t.forms().get<letrascolores>();
        QCOMPARE(w.windowTitle(), QString("TAUDRIN'SOPA LLETRES (II)"));
        QVERIFY(w.windowState().testFlag(Qt::WindowMaximized));
        const QList<QAction*> menus = w.menuBar()->actions();
        QStringList captions;
        for (const QAction* a : menus)
            captions << a->text();
        // Six top-level captions, in menu-bar order.
        QCOMPARE(captions, (QStringList{"MOD_INICIAL", "MOD_COMPLET", "MAYÚS", "MINÚS", "FONTS", ">>>>>>"}));
        QCOMPARE(w.ASS->text(), QString("VISUALITZA"));
        QCOMPARE(w.SSSS->text(), QString("IMPRIMIR paint"));
        QCOMPARE(w.DDD->text(), QString("VISUALITZA"));
        QCOMPARE(w.SS->text(), QString("IMPRIMIR paint"));
        QCOMPARE(w.Picture3->geometry(), QRect(12, 3, 997, 688));
        QCOMPARE(w.Text1[9]->objectName(), QString("Text1_9"));
        // Each box is 1185 × 1170 on the 1215 grid, leaving 30 and 45 units between neighbours
        // before twRect converts them.
        QCOMPARE(w.Text1[9]->geometry(), twRect(cellLeft(9), cellTop(9), 1185, 1170));
        QCOMPARE(w.Text2[27]->geometry(), twRect(listLeft(27), listTop(27), 1185, 1170));
        QCOMPARE(w.Picture2->size(), QSize(217, 61));
        QVERIFY(w.Picture4->isHidden());
        // Every cell starts empty and takes one bold 48-point character.
        for (const QLineEdit* box : w.Text1) {
            QVERIFY(box->text().isEmpty());
            QCOMPARE(box->maxLength(), 1);
            QCOMPARE(box->font().pointSize(), 48);
            QVERIFY(box->font().bold());
        }
        // The window must fit a screen 1024 wide.
        QVERIFY(w.client->minimumWidth() <= 1024);
    }

    void typedLetterTakesThePickedColour() {
        TestServices t;
        auto& w = t.forms().show<letrascolores>();
        QCOMPARE(w.currentColour(), QColor(Qt::black)); // visible on white from the start
        const QPoint blue = find(w.Picture2->Picture(), Blue);
        // The click lands on the first blue pixel of the palette picture.
        QTest::mouseClick(w.Picture2, Qt::LeftButton, {}, blue);
        QCOMPARE(w.currentColour(), Blue);
        QTest::keyClicks(w.Text1[9], "G");
        QCOMPARE(w.Text1[9]->text(), QString("G"));
        QCOMPARE(textColour(w.Text1[9]), Blue);
        // Only the box that received the key takes the colour; box 10 keeps black.
        QCOMPARE(textColour(w.Text1[10]), QColor(Qt::black));
        // An arrow key recolours too.
        QTest::mouseClick(w.Picture2, Qt::LeftButton, {}, find(w.Picture2->Picture(), Red));
        // A key that adds no text still recolours the box it reaches.
        QTest::keyClick(w.Text1[10], Qt::Key_Left);
        QCOMPARE(textColour(w.Text1[10]), Red);
        QCOMPARE(textColour(w.Text1[9]), Blue);
        // A letter made with a dead key comes from the input method.
        QInputMethodEvent accent;
        // A commit string arrives with no key press, which is how a dead-key accent comes in.
        accent.setCommitString(QString::fromUtf8("à"));
        QApplication::sendEvent(w.Text1[11], &accent);
        QCOMPARE(w.Text1[11]->text(), QString::fromUtf8("à"));
        QCOMPARE(textColour(w.Text1[11]), Red);
        // A pasted letter comes without a key: it takes the colour as well.
        QApplication::clipboard()->setText("M");
        w.Text1[12]->clear();
        w.Text1[12]->paste();
        QCOMPARE(w.Text1[12]->text(), QString("M"));
        QCOMPARE(textColour(w.Text1[12]), Red);
        // A release on the swatch picks nothing.
        QTest::mouseClick(w.Picture1, Qt::LeftButton);
        QCOMPARE(w.currentColour(), Red);
    }

    void handOffsHideAndMenusBringBack() {
        TestServices t;
        auto& w = t.forms().show<letrascolores>();
        w.Text1[0]->setText("a");
        // ASS copies the cell letters into the list, so list box 0 shows a.
        w.ASS->trigger();
        QCOMPARE(w.Text2[0]->text(), QString("a"));
        // The print action hides the palette, leaves the list showing, writes the hand-off picture
        // and asks the launcher for the picture editor with that path.
        w.SSSS->trigger();
        QVERIFY(w.Picture2->isHidden());
        QVERIFY(!w.Text2[0]->isHidden());
        QCOMPARE(t.launcher.requests.size(), 1);
        QCOMPARE(t.launcher.requests[0], "picture: " + handOffPicturePath(t.services()));
        QVERIFY(!QImage(handOffPicturePath(t.services())).isNull());

        w.DDD->trigger();
        QVERIFY(!w.Picture2->isHidden());
        // The second print action also hides list box 5 and sends a second request.
        w.SS->trigger();
        QVERIFY(w.Picture2->isHidden());
        QVERIFY(w.Text2[5]->isHidden());
        QCOMPARE(t.launcher.requests.size(), 2);

        w.Text1[3]->setText("k");
        setTextColour(w.Text1[3], Green);
        // ASSAA brings the palette back and turns cell 0's a into A, while list box 5 stays hidden
        // until SASS6.
        w.ASSAA->trigger();
        QVERIFY(!w.Picture2->isHidden());
        QVERIFY(w.Text2[5]->isHidden());
        QCOMPARE(w.Text1[0]->text(), QString("A"));
        w.SASS6->trigger();
        QVERIFY(!w.Text2[5]->isHidden());
        // SASS6 empties cell 3 but keeps its green, as newGrid does in newGridKeepsTextColours.
        QVERIFY(w.Text1[3]->text().isEmpty());
        QCOMPARE(textColour(w.Text1[3]), Green);
    }

    void lowerCaseThenCompleteFillsCapitals() {
        TestServices t;
        auto& w = t.forms().show<letrascolores>();
        w.DDD->trigger();
        w.ASS->trigger();
        QCOMPARE(w.Text2[0]->text(), w.Text1[0]->text());
        // SSSSSS lowers the case of the cells and the list alike.
        w.SSSSSS->trigger();
        QCOMPARE(w.Text1[0]->text(), w.Text1[0]->text().toLower());
        QCOMPARE(w.Text2[0]->text(), w.Text2[0]->text().toLower());
        w.Text1[7]->clear();
        // A refill after the change to lower case still uses capitals: the emptied cell 7 gets a
        // letter from A to Z.
        w.DDD->trigger();
        const QChar filled = w.Text1[7]->text()[0];
        QVERIFY(filled >= u'A' && filled <= u'Z');
    }

    void fontsGoToListThenCells() {
        TestServices t;
        auto& w = t.forms().show<letrascolores>();
        QFont f(QStringLiteral("Liberation Serif"), 20);
        // The font dialog answer is queued before SSSSS; the font size reaches both list and
        // cells, and the colour reaches the cells.
        t.dialogs.answerFont({f, Red});
        w.SSSSS->trigger();
        QCOMPARE(w.Text2[0]->font().pointSize(), 20);
        QCOMPARE(w.Text1[63]->font().pointSize(), 20);
        QCOMPARE(textColour(w.Text1[63]), Red);
    }

    void closingClearsCodeAndReopeningIsEmpty() {
        TestServices t;
        auto* w = &t.forms().show<letrascolores>();
        // Set after showing, so the reset to 0 can only come from closing.
        t.state().setActivityCode(200);
        w->Text1[0]->setText("Z");
        w->close();
        QCOMPARE(t.state().ActivityCode(), 0);
        // Showing again gives an empty cell 0: nothing typed survives closing.
        w = &t.forms().show<letrascolores>();
        QVERIFY(w->Text1[0]->text().isEmpty());
    }
};

QTEST_MAIN(TestColourWordSearch)
#include "tst_colourwordsearch.moc"
