// Handing a composed page to the picture editor, the office suite or a new office document.
#include "core/controls.h"
#include "files.h"
#include "fulldisk.h"
#include "odfxml.h"
#include "picturekit/handoff.h"
#include "platform/flatodt.h"
#include "testservices.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <memory>

namespace {

// A test page: a green box with a white label on it, and a hidden scratch box.
struct Page {
    // Each Page owns its own services, so the launcher requests, dialog messages, office documents
    // and scratch folder a test checks hold only what that test caused.
    TestServices t;
    QWidget window;
    PictureBox* Source = nullptr;
    QLabel* Label1 = nullptr;
    PictureBox* Second = nullptr;
    PictureBox* Scratch = nullptr;

    // Positions and sizes are given at 15 units per pixel, as the size comments show: 3000 x 1500
    // gives 200 x 100. Label1 at 150,150 with 1500 x 600 covers pixels 10..110 by 10..50 of
    // Source. Tests therefore probe (15,15) for the label and (190,90) for the green background.
    // Scratch is 10 x 10 and hidden; the hand-offs resize it to the picture.
    Page() {
        window.resize(700, 500);
        Source = control<PictureBox>(&window, "Source", 0, 0, 3000, 1500); // 200 x 100
        Source->setBackColor(Qt::darkGreen);
        Label1 = control<QLabel>(Source, "Label1", 150, 150, 1500, 600);
        Label1->setAutoFillBackground(true);
        Label1->setStyleSheet(QStringLiteral("background: white; color: black"));
        Label1->setText(QStringLiteral("HOLA"));
        Second = control<PictureBox>(&window, "Second", 3000, 0, 1500, 1500); // 100 x 100
        Second->setBackColor(Qt::blue);
        Scratch = control<PictureBox>(&window, "Scratch", 0, 3000, 150, 150);
        Scratch->hide();
        // The window is shown so its children are laid out, and so giveKeyboard can activate it.
        window.show();
    }
    // The second member is left null; twoSources sets secondSource by name on its own copy. Each
    // test passes the result straight to a hand-off call, so the page is composed from the widgets
    // as they are at that moment.
    Snapshot snapshot(double scale = 1) const { return {Source, nullptr, Scratch, scale}; }
    // The single path every hand-off writes to. Tests read it back as an image, put an older
    // picture there first, or make a folder there to block writing.
    QString handOff() { return handOffPicturePath(t.services()); }
};

// Forces the alpha byte to 0xff, so a pixel read from the handed picture compares equal to
// QColor(...).rgb(), which is always opaque, whatever alpha the loaded format reports.
QRgb rgbAt(const QImage& image, int x, int y) {
    return image.pixel(x, y) | 0xff000000u;
}

// Only line boxes and plain text boxes get the text; any other widget is left as it is, without an
// error.
void setBoxText(QWidget* box, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->setText(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
        plain->setPlainText(text);
}

// Gives a box the keyboard in its active window, as a click in it would; false when it could not.
bool giveKeyboard(QWidget* box) {
    // The window must be the active one before setFocus, or focus would not land on the box. The
    // wait fails on a platform that never activates it, and the caller's QVERIFY then stops the
    // test.
    QWidget* window = box->window();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) return false;
    box->setFocus(Qt::MouseFocusReason);
    return box->hasFocus();
}

// Takes the keyboard from whatever box of the window has it.
void takeKeyboard(QWidget* window) {
    // A window with no focused box leaves nothing to clear.
    if (QWidget* focus = window->focusWidget()) focus->clearFocus();
}

// n copies of one key, joined with + into key sequences; n of 0 gives an empty list.
QList<QKeyCombination> times(int n, QKeyCombination key) {
    return QList<QKeyCombination>(n, key);
}

} // namespace

// Every test builds its own Page or TestServices, so the only state shared between slots is the
// cursor flash time set once at start.
class TestHandOff : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The caret stays on while a box has the keyboard, so a page taken at any moment would show it.
    void initTestCase() { QApplication::setCursorFlashTime(0); }

    // Scale 1.2 turns the 200 x 100 page into a 240 x 120 picture and every probe point by the
    // same factor.
    void pictureEditorGetsThePage_data() {
        QTest::addColumn<double>("scale");
        QTest::newRow("as shown") << 1.0;
        QTest::newRow("enlarged") << 1.2;
    }
    // At scale 1.2 the green probe is (228,108), inside the 240 x 120 picture and right of the
    // label. The white probe is (18,18), inside the label's scaled area of 12..132 by 12..60.
    void pictureEditorGetsThePage() {
        QFETCH(double, scale);
        Page page;
        // A window lying over the page is never copied.
        QWidget cover;
        // The cover lies exactly over the page. A picture read from the screen would show the
        // cover, so the colour probes below prove the page is drawn from its own widgets.
        cover.setGeometry(page.window.geometry());
        cover.show();
        QVERIFY(EditPictureInPaint(page.t.services(), &page.window, page.snapshot(scale)));
        const QImage bmp(page.handOff());
        QCOMPARE(bmp.size(), QSize(qRound(200 * scale), qRound(100 * scale)));
        QCOMPARE(rgbAt(bmp, int(190 * scale), int(90 * scale)), QColor(Qt::darkGreen).rgb());
        QCOMPARE(rgbAt(bmp, int(15 * scale), int(15 * scale)), qRgb(255, 255, 255)); // the label
        // After the hand-off the hidden scratch box holds the picture's size.
        QCOMPARE(page.Scratch->size(), bmp.size());
        // Exactly one launch, for the picture editor, with the same path the picture was read
        // from.
        QCOMPARE(page.t.launcher.requests, QStringList{"picture: " + page.handOff()});
    }

    // Between the two hand-offs the background turns red and the label is hidden, so pixel (15,15)
    // shows red only if the second picture replaced the first.
    void secondHandOffReplacesTheFirst() {
        Page page;
        QVERIFY(OpenPictureInOfficeSuite(page.t.services(), &page.window, page.snapshot()));
        page.Source->setBackColor(Qt::red);
        page.Label1->hide();
        QVERIFY(OpenPictureInOfficeSuite(page.t.services(), &page.window, page.snapshot()));
        const QImage bmp(page.handOff());
        QCOMPARE(rgbAt(bmp, 15, 15), QColor(Qt::red).rgb());
        QCOMPARE(page.t.launcher.requests.size(), 2);
        QVERIFY(page.t.launcher.requests.at(1).startsWith("office: "));
        // Only one file, under the fixed name, is left in the scratch folder, so a second hand-off
        // writes over the first instead of adding a new name.
        QCOMPARE(QDir(page.t.scratchFolder()).entryList(QDir::Files), QStringList{"dibuix.bmp"});
    }

    // The scratch folder taken away while the program runs (a cache cleaner) is made again.
    void scratchFolderMadeAgain() {
        // The folder is removed before the first hand-off and again before the second, so both the
        // editor route and the office suite route must make it again.
        Page page;
        QVERIFY(QDir(page.t.scratchFolder()).removeRecursively());
        QVERIFY(EditPictureInPaint(page.t.services(), &page.window, page.snapshot()));
        QVERIFY(QFileInfo(page.handOff()).isFile());
        // The folder that was made again may be read by neither its group nor others.
        QCOMPARE(QFileInfo(page.t.scratchFolder()).permissions() & (QFile::ReadGroup | QFile::ReadOther),
                 QFile::Permissions());
        QVERIFY(QDir(page.t.scratchFolder()).removeRecursively());
        QVERIFY(OpenPictureInOfficeSuite(page.t.services(), &page.window, page.snapshot()));
    }

    // With paintedPictureOnly the 50 x 50 yellow picture is handed without the label over it. The
    // picture keeps Source's 200 x 100 size. Pixel (100,80) lies outside the painted picture and
    // shows the green background.
    void paintedPictureOnly() {
        Page page;
        QImage painted(50, 50, QImage::Format_RGB32);
        painted.fill(Qt::yellow);
        page.Source->setPicture(painted);
        Snapshot s = page.snapshot();
        s.paintedPictureOnly = true;
        QVERIFY(SnapshotPicture(page.t.services(), s));
        const QImage bmp(page.handOff());
        QCOMPARE(bmp.size(), QSize(200, 100));
        QCOMPARE(rgbAt(bmp, 15, 15), QColor(Qt::yellow).rgb()); // no label over it
        QCOMPARE(rgbAt(bmp, 100, 80), QColor(Qt::darkGreen).rgb());
    }

    // Each row picks which of the two sources is visible and whether they are saved per source,
    // with the colour expected across the whole picture.
    void twoSources_data() {
        QTest::addColumn<bool>("firstShown");
        QTest::addColumn<bool>("secondShown");
        QTest::addColumn<bool>("savePerSource");
        QTest::addColumn<QRgb>("expected"); // 0: nothing handed over
        // QColor::rgb always carries alpha 0xff, so no real colour can equal the 0 that marks
        // "nothing handed over".
        const QRgb blue = QColor(Qt::blue).rgb(), green = QColor(Qt::darkGreen).rgb();
        QTest::newRow("second over the first") << true << true << false << blue;
        QTest::newRow("second only") << false << true << false << blue;
        QTest::newRow("first only") << true << false << false << green;
        QTest::newRow("first only, saved per source") << true << false << true << green;
        QTest::newRow("second only, saved per source") << false << true << true << blue;
        QTest::newRow("neither") << false << false << false << QRgb(0);
        QTest::newRow("neither, saved per source") << false << false << true << QRgb(0);
    }
    // When no source is shown the hand-off fails: nothing is launched, one message is shown, and
    // the older 10 x 10 picture is still at the path. Otherwise the picture is 200 x 100.
    void twoSources() {
        QFETCH(bool, firstShown);
        QFETCH(bool, secondShown);
        QFETCH(bool, savePerSource);
        QFETCH(QRgb, expected);
        Page page;
        // An older page stays behind when nothing is handed over.
        QImage old(10, 10, QImage::Format_RGB32);
        old.fill(Qt::magenta);
        // The format is named explicitly, so the older picture is written as BMP whatever the
        // path's ending.
        QVERIFY(old.save(page.handOff(), "BMP"));
        page.Source->setVisible(firstShown);
        page.Second->setVisible(secondShown);
        // With the label hidden, both probe points see only the box colour.
        page.Label1->hide();
        Snapshot s = page.snapshot();
        s.secondSource = page.Second;
        s.savePerSource = savePerSource;
        const bool handed = EditPictureInPaint(page.t.services(), &page.window, s);
        const QImage bmp(page.handOff());
        if (!expected) {
            QVERIFY(!handed);
            QVERIFY(page.t.launcher.requests.isEmpty());
            QCOMPARE(page.t.dialogs.messages.size(), 1);
            QCOMPARE(bmp.size(), QSize(10, 10));
            return;
        }
        QVERIFY(handed);
        QCOMPARE(bmp.size(), QSize(200, 100)); // the first source's size whichever is shown
        // (190,90) lies beyond the 100 pixel width of Second. It must still show blue when Second
        // is shown, so the second source covers the whole first-source-sized picture.
        QCOMPARE(rgbAt(bmp, 10, 10), expected);
        QCOMPARE(rgbAt(bmp, 190, 90), expected);
    }

    // The layout is carried as an int and turned back into WordLayout in the test.
    void officeDocuments_data() {
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<int>("layout");
        QTest::newRow("landscape, window normal") << true << int(WordLayout::NormalWindow);
        QTest::newRow("portrait, 40 points") << false << int(WordLayout::Margins40);
    }
    // One document is built in the office service, and the picture file is written too. The
    // document is checked through its flat OpenDocument text form: page orientation, a 40pt top
    // margin only for Margins40, and a two-row table with one image in its first row only.
    void officeDocuments() {
        QFETCH(bool, landscape);
        QFETCH(int, layout);
        Page page;
        const auto orientation =
            landscape ? OfficeDocument::Orientation::Landscape : OfficeDocument::Orientation::Portrait;
        QVERIFY(ExportPictureToWord(page.t.services(), &page.window, page.snapshot(), orientation,
                                    WordLayout(layout)));
        QCOMPARE(page.t.office.documents.size(), 1);
        QVERIFY(QFileInfo::exists(page.handOff()));
        QString error;
        // The error string is filled on a parse failure, and QVERIFY2 below then prints it.
        const XmlNode root = parseXml(flatOpenDocumentText(page.t.office.documents.first()), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const XmlNode* pageLayout = root.first(QStringLiteral("style:page-layout-properties"));
        QVERIFY(pageLayout);
        QCOMPARE(pageLayout->attribute("style:print-orientation"), landscape ? "landscape" : "portrait");
        const QString margin = pageLayout->attribute("fo:margin-top");
        if (WordLayout(layout) == WordLayout::Margins40)
            QCOMPARE(margin, QStringLiteral("40pt"));
        else
            QVERIFY(margin != QStringLiteral("40pt"));
        const XmlNode* table = root.first("table:table");
        QVERIFY(table);
        const auto rows = table->all("table:table-row");
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0]->all("draw:image").size(), 1);
        QCOMPARE(rows[1]->all("draw:image").size(), 0);
    }

    // The two-picture export always makes a portrait page with 40 on each side. Its two-row table
    // holds one image per row. The label is hidden so the first picture is the plain green box.
    void twoPictureDocument() {
        Page page;
        page.Label1->hide();
        QVERIFY(
            ExportTwoPicturesToWord(page.t.services(), &page.window, page.Source, page.Second, page.Scratch));
        QCOMPARE(page.t.office.documents.size(), 1);
        const OfficeDocument& doc = page.t.office.documents.first();
        QCOMPARE(doc.orientation, OfficeDocument::Orientation::Portrait);
        QCOMPARE(doc.margins, QMarginsF(40, 40, 40, 40));
        const XmlNode root = parseXml(flatOpenDocumentText(doc));
        const auto rows = root.first("table:table")->all("table:table-row");
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0]->all("draw:image").size(), 1);
        QCOMPARE(rows[1]->all("draw:image").size(), 1);
        // The second picture is stretched to the first one's size.
        const auto& table = std::get<OfficeTable>(doc.blocks.first());
        QCOMPARE(table.cell(2, 1).paragraphs.first().runs.first().picture.pixelSize(), QSize(200, 100));
        // Nothing is left in the scratch folder but what the editor may hold.
        QVERIFY(QDir(page.t.scratchFolder()).entryList({"dibuix1*", "dibuix2*"}, QDir::Files).isEmpty());
    }

    // A box of the page that has the keyboard hands out neither its caret nor its focus frame; it
    // keeps the keyboard, its text and its selection.
    void noCaretOnThePage_data() {
        // Four rows: a one-line box and a plain text box, each with and without part of the text
        // selected.
        QTest::addColumn<bool>("plainText");
        QTest::addColumn<bool>("selection");
        QTest::newRow("line box") << false << false;
        QTest::newRow("line box, part selected") << false << true;
        QTest::newRow("text box") << true << false;
        QTest::newRow("text box, part selected") << true << true;
    }
    // The box sits at pixels 10,60 of Source, 160 x 30. With text "Hola", a selection from 1 of
    // length 2 and a cursor from 1 to 3 both select "ol". The first picture is taken without
    // focus. The second, taken with the keyboard in the box, must match it pixel for pixel.
    void noCaretOnThePage() {
        QFETCH(bool, plainText);
        QFETCH(bool, selection);
        Page page;
        QWidget* box = nullptr;
        if (plainText)
            box = control<QPlainTextEdit>(page.Source, "Text1", 150, 900, 2400, 450);
        else
            box = control<QLineEdit>(page.Source, "Text1", 150, 900, 2400, 450);
        box->show();
        setBoxText(box, QStringLiteral("Hola"));
        if (selection) {
            if (auto* line = qobject_cast<QLineEdit*>(box)) line->setSelection(1, 2);
            if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) {
                QTextCursor cursor = plain->textCursor();
                cursor.setPosition(1);
                cursor.setPosition(3, QTextCursor::KeepAnchor);
                plain->setTextCursor(cursor);
            }
        }
        // Any box that is not a line box is taken to be a plain text box, the only other kind this
        // test makes.
        const auto selected = [&] {
            if (auto* line = qobject_cast<QLineEdit*>(box)) return line->selectedText();
            return qobject_cast<QPlainTextEdit*>(box)->textCursor().selectedText();
        };
        const QString selectedBefore = selected();

        QVERIFY(SnapshotPicture(page.t.services(), page.snapshot()));
        const QImage without(page.handOff());
        const QImage boxWithout = box->grab().toImage();
        QVERIFY(giveKeyboard(box));
        // This proves the caret would be visible, so the equal pictures below are not equal merely
        // because nothing showed.
        QVERIFY(box->grab().toImage() != boxWithout); // the box on its own shows the caret
        QVERIFY(SnapshotPicture(page.t.services(), page.snapshot()));
        QCOMPARE(QImage(page.handOff()), without);
        QVERIFY(box->hasFocus());
        QCOMPARE(selected(), selectedBefore);
    }

    // A one-line box whose text is longer than the box is on the page from the text's start,
    // wherever its caret has scrolled it; the box keeps its caret, selection, scroll and keyboard.
    void lineBoxesFromTheirStart_data() {
        // Rows cover the caret at the end, moved back, selections at the end and in the middle,
        // and scrolling past either edge and back, each with or without keeping the keyboard.
        QTest::addColumn<QList<QKeyCombination>>("keys"); // after the text is set, the caret at its end
        QTest::addColumn<bool>("focused");
        QTest::newRow("caret at the end") << QList<QKeyCombination>{} << true;
        QTest::newRow("caret at the end, box left") << QList<QKeyCombination>{} << false;
        QTest::newRow("caret moved back on view") << times(3, Qt::Key_Left) << true;
        QTest::newRow("end selected, caret at its start") << times(4, Qt::SHIFT | Qt::Key_Left) << true;
        QTest::newRow("middle selected, caret at its end")
            << times(10, Qt::Key_Left) + times(4, Qt::SHIFT | Qt::Key_Right) << true;
        QTest::newRow("scrolled back past the left edge, then on")
            << times(30, Qt::Key_Left) + times(2, Qt::Key_Right) << true;
        QTest::newRow("scrolled on past the right edge, then back, box left")
            << QList<QKeyCombination>{Qt::Key_Home} + times(30, Qt::Key_Right) + times(2, Qt::Key_Left)
            << false;
    }
    // The text is at least one and a half times the box's width, so the box must scroll. The state
    // recorded before the snapshot, and the box's own image, must be unchanged after it.
    void lineBoxesFromTheirStart() {
        QFETCH(QList<QKeyCombination>, keys);
        QFETCH(bool, focused);
        Page page;
        auto* box = control<QLineEdit>(page.Source, "Text1", 150, 900, 2400, 450);
        box->show();
        const QString text = QString::fromUtf8("Montserrat Gómez i Castellví, 973 680 112");
        QVERIFY(box->fontMetrics().horizontalAdvance(text) > 3 * box->width() / 2);
        QVERIFY(giveKeyboard(box));
        box->setText(text);
        box->grab(); // painted after each key, as on screen: a box scrolls as it is painted
        for (QKeyCombination key : keys) {
            QTest::keyClick(box, key.key(), key.keyboardModifiers());
            box->grab();
        }
        // In rows where the box has lost the keyboard, it loses it after the keys, with the scroll
        // they caused kept.
        if (!focused) takeKeyboard(&page.window);
        const int caret = box->cursorPosition();
        const int selectionStart = box->selectionStart();
        const QString selected = box->selectedText();
        const QImage shown = box->grab().toImage();
        // The spy starts after the state is recorded, so it counts only caret moves made by the
        // snapshot.
        const QSignalSpy moves(box, &QLineEdit::cursorPositionChanged);

        const QImage taken = snapshotImage(page.snapshot());
        QCOMPARE(box->text(), text);
        QCOMPARE(box->cursorPosition(), caret);
        QCOMPARE(box->selectionStart(), selectionStart);
        QCOMPARE(box->selectedText(), selected);
        QCOMPARE(box->hasFocus(), focused);
        QCOMPARE(box->grab().toImage(), shown); // scrolled as it was
        QCOMPARE(moves.count(), 0);

        // The page as it is with the box's caret at the text's start.
        takeKeyboard(&page.window);
        box->setCursorPosition(0);
        QCOMPARE(taken, snapshotImage(page.snapshot()));
    }

    // Every kind of box that shows one line is on the page from its text's start, the line boxes of
    // spin and combo boxes and the text boxes that do not wrap or are one line high included; a
    // text box of several lines that wraps is on it as it shows. Each box keeps its text, caret,
    // selection, scroll, keyboard and undo steps, and tells of no change.
    void oneLineBoxesOfEveryKindFromTheirStart_data() {
        // Every kind but "plain tall" is one line high or does not wrap, so it must appear from
        // its text's start.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("fromTheStart");
        QTest::newRow("line box") << "line" << true;
        QTest::newRow("spin box") << "spin" << true;
        QTest::newRow("editable combo box") << "combo" << true;
        QTest::newRow("plain text box, no wrapping") << "plain nowrap" << true;
        QTest::newRow("rich text box, no wrapping") << "rich nowrap" << true;
        QTest::newRow("plain text box, one line high") << "plain wrap" << true;
        QTest::newRow("rich text box, one line high") << "rich wrap" << true;
        QTest::newRow("plain text box of several lines") << "plain tall" << false;
    }
    void oneLineBoxesOfEveryKindFromTheirStart() {
        QFETCH(QString, kind);
        QFETCH(bool, fromTheStart);
        Page page;
        const QString text = QString::fromUtf8("Sant Cugat del Vallès, dimecres 12 de maig del 2004");
        // 1500 units is 100 pixels, several lines high; 450 units is 30 pixels, one line.
        const int height = kind.endsWith("tall") ? 1500 : 450;
        QWidget* box = nullptr;
        QLineEdit* line = nullptr;
        QAbstractScrollArea* area = nullptr;
        QTextDocument* document = nullptr;
        if (kind == "line") {
            box = line = control<QLineEdit>(page.Source, "Text1", 150, 900, 2400, height);
            line->setText(text);
        } else if (kind == "spin") {
            auto* spin = control<QSpinBox>(page.Source, "Text1", 150, 900, 2400, height);
            spin->setPrefix(QString::fromUtf8("Alumnes a la classe de català del matí: "));
            spin->setValue(12);
            box = spin;
            // The spin box's editing line is its QLineEdit child, found by type.
            line = spin->findChild<QLineEdit*>();
        } else if (kind == "combo") {
            auto* combo = control<QComboBox>(page.Source, "Text1", 150, 900, 2400, height);
            combo->setEditable(true);
            combo->setEditText(text);
            box = combo;
            line = combo->lineEdit();
        } else if (kind.startsWith("plain")) {
            auto* plain = control<QPlainTextEdit>(page.Source, "Text1", 150, 900, 2400, height);
            plain->setLineWrapMode(kind.endsWith("nowrap") ? QPlainTextEdit::NoWrap
                                                           : QPlainTextEdit::WidgetWidth);
            // The tall box holds the text three times, joined by spaces, so it wraps over several
            // lines.
            plain->setPlainText(text +
                                (kind.endsWith("tall") ? QString(" ") + text + " " + text : QString()));
            box = area = plain;
            document = plain->document();
        } else {
            auto* rich = control<QTextEdit>(page.Source, "Text1", 150, 900, 2400, height);
            rich->setLineWrapMode(kind.endsWith("nowrap") ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
            rich->setPlainText(text);
            box = area = rich;
            document = rich->document();
        }
        // With the scroll bars turned off, the viewport keeps the whole box. The scroll values
        // still move, and state records them.
        if (area) {
            area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        }
        box->show();
        // Keys go to the editing line or to the text area's viewport. Focus goes to the editing
        // line or to the text box itself.
        QWidget* typed = line ? static_cast<QWidget*>(line) : area->viewport();
        QVERIFY(giveKeyboard(line ? static_cast<QWidget*>(line) : box));
        // The caret at the end, then back over the last word, selecting it: the box scrolled on.
        QTest::keyClick(typed, Qt::Key_End,
                        kind.startsWith("plain") || kind.startsWith("rich") ? Qt::ControlModifier
                                                                            : Qt::NoModifier);
        box->grab();
        // Four shift-lefts from the end select the last four characters; for the shared text that
        // is "2004".
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(typed, Qt::Key_Left, Qt::ShiftModifier);
            box->grab();
        }
        // Everything the snapshot must leave alone: text, caret, selection, anchor, both scroll
        // values, undo step count and modified flag.
        const auto state = [&] {
            QStringList s;
            if (line) s << line->text() << QString::number(line->cursorPosition()) << line->selectedText();
            if (area) {
                s << QString::number(area->horizontalScrollBar()->value())
                  << QString::number(area->verticalScrollBar()->value()) << document->toPlainText()
                  << QString::number(document->availableUndoSteps())
                  << QString::number(document->isModified());
            }
            if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
                s << QString::number(plain->textCursor().position())
                  << QString::number(plain->textCursor().anchor());
            if (auto* rich = qobject_cast<QTextEdit*>(box))
                s << QString::number(rich->textCursor().position())
                  << QString::number(rich->textCursor().anchor());
            return s;
        };
        const QStringList before = state();
        const QImage shown = box->grab().toImage();
        // QSignalSpy is a QObject and cannot be copied or moved, so the spies are held through
        // unique_ptr.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        if (line) {
            spies.push_back(std::make_unique<QSignalSpy>(line, &QLineEdit::cursorPositionChanged));
            spies.push_back(std::make_unique<QSignalSpy>(line, &QLineEdit::selectionChanged));
        }
        if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) {
            spies.push_back(std::make_unique<QSignalSpy>(plain, &QPlainTextEdit::cursorPositionChanged));
            spies.push_back(std::make_unique<QSignalSpy>(plain, &QPlainTextEdit::textChanged));
        }
        if (auto* rich = qobject_cast<QTextEdit*>(box)) {
            spies.push_back(std::make_unique<QSignalSpy>(rich, &QTextEdit::cursorPositionChanged));
            spies.push_back(std::make_unique<QSignalSpy>(rich, &QTextEdit::textChanged));
        }
        // This precondition proves the text box had scrolled, so the comparison of pictures below
        // tests something.
        if (area) QVERIFY(area->horizontalScrollBar()->value() > 0 || area->verticalScrollBar()->value() > 0);

        const QImage taken = snapshotImage(page.snapshot());
        QCOMPARE(state(), before);
        // In spin and combo boxes the keyboard stays with the inner editing line, not the outer
        // box.
        QVERIFY(box->hasFocus() || (line && line->hasFocus()));
        QCOMPARE(box->grab().toImage(), shown); // scrolled as it was
        for (const auto& spy : spies)
            QCOMPARE(spy->count(), 0);

        // The page as it is with the box at its text's start, or as it shows.
        takeKeyboard(&page.window);
        if (fromTheStart) {
            if (line) {
                // As the hand-off puts it there: a spin box would move it past its prefix.
                const QSignalBlocker quiet(line);
                line->setCursorPosition(0);
            }
            if (area) {
                area->horizontalScrollBar()->setValue(0);
                area->verticalScrollBar()->setValue(0);
            }
        }
        // In the wrapping tall row the box is left as it shows, so the page must match it
        // scrolled.
        QCOMPARE(taken, snapshotImage(page.snapshot()));
    }

    // The hand-off of every window whose page holds text boxes, with one of them holding the
    // keyboard, is the page without it.
    void noCaretInAnyWindow_data() {
        // Each window, box name and hand-off name is used as it stands; the test finds them by
        // object name.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("handOff");
        // Row name, window, the box given the keyboard, the hand-off's menu item or click zone.
        const char* const rows[][4] = {
            {"colour word search", "letrascolores", "Text1_0", "SSSS"},
            {"colour word search, list", "letrascolores", "Text2_0", "SSSS"},
            {"big word search", "Form16", "Text2_60", "WEEEE"},
            {"big word search, title", "Form16", "Text2_145", "WQQQ"},
            {"word search with picture", "Form19", "Text2_60", "DFFFFFFF"},
            {"word search with picture, title", "Form19", "Text2_145", "SSSSSSSOPESDD"},
            {"calendar, line", "Form2", "Text10", "Label2"},
            {"calendar, text", "Form2", "Text11", "Label9"},
            {"news page, body", "Form61", "TEXT1_1", "Label7"},
            {"news page, title", "Form61", "TEXT1_12", "Label2"},
            {"comic strip, caption", "Form6", "Text3_0", "Label2"},
            {"comic strip, title", "Form6", "Text1", "Label9"},
            {"postcard, line", "Form7", "Text15_5", "Label2"},
            {"postcard, text", "Form7", "Text14", "Label9"},
        };
        // Each of the fourteen rows becomes one data row named by its first entry.
        for (const auto& row : rows)
            QTest::newRow(row[0]) << QString(row[1]) << QString(row[2]) << QString(row[3]);
    }
    // Each pass loads the window anew with fresh services: pass 0 without the keyboard in the box,
    // pass 1 with it. The boxes' own images must differ. The two handed pictures must be
    // identical.
    void noCaretInAnyWindow() {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(QString, handOff);
        // Indexed by the bool focused, so 0 is the pass without the keyboard and 1 the pass with
        // it.
        QImage pages[2];
        QImage boxes[2];
        for (bool focused : {false, true}) {
            TestServices t;
            QWidget* w = t.forms().show(window);
            QVERIFY(w);
            auto* b = w->findChild<QWidget*>(box);
            QVERIFY(b);
            QVERIFY(b->isVisible());
            setBoxText(b, QStringLiteral("M"));
            if (focused)
                QVERIFY(giveKeyboard(b));
            else
                takeKeyboard(w);
            boxes[focused] = b->grab().toImage();
            // A hand-off is a menu action when one has that name, otherwise a click zone; a window
            // with neither fails the row.
            if (auto* item = w->findChild<QAction*>(handOff))
                item->trigger();
            else if (auto* zone = w->findChild<ClickZone*>(handOff))
                QTest::mouseClick(zone, Qt::LeftButton);
            else
                QFAIL("no hand-off control");
            // Each pass launches exactly one program, so the picture read next is the one this
            // pass handed over.
            QCOMPARE(t.launcher.requests.size(), 1);
            pages[focused] = QImage(handOffPicturePath(t.services()));
            QVERIFY(!pages[focused].isNull());
            // A window that the hand-off has unloaded is not checked for focus.
            if (focused && t.forms().isLoaded(window)) QVERIFY(b->hasFocus());
        }
        // The box on its own shows the caret: the page could have caught it.
        QVERIFY(boxes[0] != boxes[1]);
        QVERIFY(pages[0] == pages[1]);
    }

    // Three routes times two causes gives six rows.
    void failuresShowError_data() {
        QTest::addColumn<int>("route"); // 0 editor, 1 suite, 2 document
        QTest::addColumn<bool>("unwritable");
        for (int route = 0; route < 3; ++route) {
            const char* names[] = {"editor", "suite", "document"};
            QTest::newRow(qPrintable(QString("%1: picture unwritable").arg(names[route]))) << route << true;
            QTest::newRow(qPrintable(QString("%1: program fails").arg(names[route]))) << route << false;
        }
    }
    // A folder standing at the picture's path makes writing fail. Otherwise the launcher and the
    // office service both answer false, so whichever route is taken, its program fails.
    void failuresShowError() {
        QFETCH(int, route);
        QFETCH(bool, unwritable);
        Page page;
        if (unwritable)
            QVERIFY(QDir().mkpath(page.handOff())); // a folder stands at its path
        else
            page.t.launcher.answer = page.t.office.answer = false;
        auto& s = page.t.services();
        // Each of the three routes sets handed, so its starting value is never what is checked.
        bool handed = true;
        switch (route) {
        case 0:
            handed = EditPictureInPaint(s, &page.window, page.snapshot());
            break;
        case 1:
            handed = OpenPictureInOfficeSuite(s, &page.window, page.snapshot());
            break;
        default:
            handed = ExportPictureToWord(s, &page.window, page.snapshot(),
                                         OfficeDocument::Orientation::Landscape, WordLayout::NormalWindow);
        }
        QVERIFY(!handed);
        // Each failure shows exactly one message, and that message names an error.
        QCOMPARE(page.t.dialogs.messages.size(), 1);
        QVERIFY(page.t.dialogs.messages.first().contains("Error"));
        // When the picture could not be written, nothing is launched and no document is built.
        if (unwritable) {
            QVERIFY(page.t.launcher.requests.isEmpty());
            QVERIFY(page.t.office.documents.isEmpty());
        }
    }

    // A picture the disk refuses: "Error", nothing launched, the last one handed on unchanged.
    void aFullDiskKeepsTheLastPicture_data() { addRefusingPlaceRows(); }
    // The scratch folder is moved into a place that can be made to refuse writes, and the test
    // skips where that cannot be set up. After one good hand-off, a failed one must leave the
    // folder's files and the handed picture byte for byte as they were.
    void aFullDiskKeepsTheLastPicture() {
        QFETCH(int, kind);
        RefusingPlace place{RefusingPlace::Kind(kind)};
        if (!place.ready()) QSKIP(qPrintable(place.reason()));
        Page page;
        page.t.services().scratchFolder = place.folder();
        QVERIFY(EditPictureInPaint(page.t.services(), &page.window, page.snapshot()));
        const QByteArray before = readFileBytes(page.handOff());
        // A real 200 x 100 picture is far above 1000 bytes, so the later byte comparison compares
        // a real picture.
        QVERIFY(before.size() > 1000);
        // Red makes the second picture differ, so an unchanged file proves the second one was not
        // written.
        page.Source->setBackColor(Qt::red);
        place.refuse();
        const QMap<QString, QByteArray> full = folderContents(place.folder());
        // The expected warning is declared before the call that emits it.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot write"));
        QVERIFY(!EditPictureInPaint(page.t.services(), &page.window, page.snapshot()));
        // Writing is allowed again before the checks, since a failed comparison returns at once
        // and would otherwise leave the place refusing.
        place.allow();
        QCOMPARE(page.t.dialogs.messages, QStringList{"Error"});
        QCOMPARE(page.t.launcher.requests.size(), 1);
        // No partial or extra file is left in the folder by the refused write.
        QCOMPARE(folderContents(place.folder()), full);
        QCOMPARE(readFileBytes(page.handOff()), before);
    }
};

// Runs every private slot of TestHandOff with its data rows; the moc include supplies the Q_OBJECT
// code for this class, which is declared in this file.
QTEST_MAIN(TestHandOff)
#include "tst_handoff.moc"
