// The fill-the-blanks player: its design, the title list, loading numbered and chosen exercises
// with their keys blanked, typing into the blanks, the layouts, the editor and closing.
#include "core/controls.h"
#include "testservices.h"
#include "textwork/gapexercise.h"
#include "textwork/gaptextbox.h"
#include "textwork/gaptypingbinding.h"
#include "textwork/player.h"

#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolTip>

namespace {
// Exercises the fill-the-blanks player, Form14, end to end through simulated clicks, keys and menu
// triggers. Each test builds a Window, which writes the numbered exercises it is given into the
// program folder of a fresh TestServices before the form is shown. The form reads that folder as
// it opens to fill its title list. Helpers then click list rows, read the gapped box and type one
// key at a time, waiting after each key for Timer1 to stop. Cheese is the sample text most tests
// load with the key "qu ", which blanks only the lowercase "qu" in "que" and leaves "Quin" whole.
const QString Cheese = "Quin formatge que";

// The window, open, over a program folder holding the numbered exercises given.
struct Window {
    TestServices t;
    Form14* f = nullptr;

    // The data/automatic folder is made first so writeGapExercise has somewhere to write.
    // Exercises are written before show<Form14>() because the title list is built when the form
    // opens, and the activity code is set only once the form is shown.
    explicit Window(const QList<std::pair<int, GapExercise>>& exercises = {}) {
        QDir().mkpath(t.programFolder() + "/data/automatic");
        for (const auto& [number, e] : exercises)
            writeGapExercise(numberedGapExercisePath(t.programFolder(), number), e.title, e.keys, e.text);
        f = &t.forms().show<Form14>();
        t.state().setActivityCode(19);
    }
    // Scrolling to the row first keeps visualItemRect on the viewport, so the click lands on the
    // entry even for rows far down the 260-entry list.
    void click(int row) {
        QListWidget* list = f->List1;
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }
    QString gapped() const { return boxText(f->Text1); }
    // Waits up to 2000 ms for Timer1 to stop; false means the timed step that follows a load or a
    // key never finished.
    bool settled() const {
        return QTest::qWaitFor([this] { return !f->Timer1->isActive(); }, 2000);
    }
    // Keys go one at a time, each followed by a wait for Timer1, so each key is judged against the
    // text the previous one left.
    void type(const QString& keys) {
        for (QChar c : keys) {
            QTest::keyClicks(f->Text1, QString(c));
            QVERIFY(settled());
        }
    }
};

// Loaded texts are shown padded with spaces to 840 characters, so expected texts are padded the
// same way: "c_s_" becomes those four characters and 836 spaces.
QString padded(const QString& text) {
    return text.leftJustified(840);
}
} // namespace

class TestForm14 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Checks the form as first shown: its title, sizes, fonts and colours, the parents of the
    // boxes and zones, and that the clock runs. twRect values are compared exactly, so moving any
    // control means changing the matching line here.
    void design() {
        Window w;
        Form14& f = *w.f;
        QCOMPARE(f.windowTitle(), QString("Taudrin'TXT Omplir lletres d'una paraula"));
        QCOMPARE(f.client->size(), QSize(997, 720));
        QCOMPARE(f.client->palette().color(QPalette::Window), QColor(224, 224, 224));
        QCOMPARE(f.AAAER->text(), QString("ARXIUS"));
        QCOMPARE(f.SAAAA->text(), QString("EDITAR TEXTES"));
        QCOMPARE(f.List1->geometry(), twRect(360, 345, 2550, 6240));
        QCOMPARE(f.List1->font().family(), QString("Courier New"));
        QCOMPARE(f.List1->font().pointSizeF(), 15.75);
        QVERIFY(f.List1->font().bold());
        QCOMPARE(f.Picture1->geometry(), twRect(450, 6735, 2280, 3000));
        QCOMPARE(f.Picture1->Picture().size(), QSize(152, 200));
        QCOMPARE(f.Picture5->geometry(), twRect(3060, 255, 11895, 9240));
        QCOMPARE(f.Text1->parentWidget(), f.Picture5);
        QCOMPARE(f.Text3->parentWidget(), f.Picture5);
        QCOMPARE(f.Text1->font().family(), QString("Courier New"));
        QCOMPARE(f.Text1->font().pointSizeF(), 26.25);
        QVERIFY(f.Text1->font().bold());
        QCOMPARE(f.Text1->palette().color(QPalette::Text), QColor(64, 64, 64));
        QCOMPARE(f.Text3->palette().color(QPalette::Base), QColor(192, 192, 255));
        QCOMPARE(f.Text3->font().pointSizeF(), 20.0); // the layout stacked
        // Before an exercise is chosen the reading box is empty, not a control's name.
        QVERIFY(f.Text3->toPlainText().isEmpty());
        QCOMPARE(f.Label11->font().family(), QString("Arial"));
        QCOMPARE(f.Label11->palette().color(QPalette::WindowText), QColor(0, 0, 64));
        QCOMPARE(f.Combo3->currentText(), QString("Fonts"));
        QCOMPARE(f.Text7->text(), QString("Possició actual:"));
        QCOMPARE(f.Label8_15->text(), QString("Temps:"));
        QVERIFY(!f.Text2->isVisible());
        QCOMPARE(f.Timer1->interval(), 1);
        // The frames lie beyond the right edge.
        for (QFrame* frame : {f.Frame1, f.Frame4, f.Frame5})
            QVERIFY(frame->geometry().left() >= f.client->width());
        QCOMPARE(f.Combo3->parentWidget(), f.Frame4);
        QCOMPARE(f.Label11->parentWidget(), f.Frame5);
        QCOMPARE(f.Text2->parentWidget(), f.Frame1);
        // The zones lie on the toolbar.
        for (QWidget* z : {f.Label25, f.Label27, f.Label28, f.Label29, f.Label30}) {
            QCOMPARE(z->parentWidget(), f.Picture1);
            QVERIFY(f.Picture1->rect().contains(z->geometry()));
        }
        // The clock label must already hold a time as two-digit hours, minutes and seconds before
        // the test looks at it.
        QVERIFY(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$").match(f.Text6->text()).hasMatch());
        QVERIFY(f.clock->isActive());
    }

    // 260 entries in number order, a blank one for a missing or empty file, and no file made.
    void titleList() {
        // Only exercises 1 and 3 exist, so entry 1 must come out blank and entry 2 carries
        // "Tercer".
        Window w({{1, {"Formatges", "qu ", Cheese}}, {3, {"Tercer", "a ", "casa"}}});
        QCOMPARE(w.f->List1->count(), 260);
        // Titles are padded to 30 characters, the width of the title field.
        QCOMPARE(w.f->List1->item(0)->text(), QString("Formatges").leftJustified(30));
        QCOMPARE(w.f->List1->item(1)->text().trimmed(), QString());
        QCOMPARE(w.f->List1->item(2)->text().trimmed(), QString("Tercer"));
        // The arrows move the selection; Enter loads the entry reached.
        w.f->List1->setFocus();
        w.f->List1->setCurrentRow(2);
        // Row 2 is exercise 3: "casa" with key "a " loses both of its letters a, giving "c_s_".
        QTest::keyClick(w.f->List1, Qt::Key_Return);
        QCOMPARE(boxText(w.f->Text1).trimmed(), QString("c_s_"));
        // The two files the Window wrote are still the only ones, so building the list and loading
        // an entry wrote nothing into that folder.
        QCOMPARE(QDir(w.t.programFolder() + "/data/automatic").entryList(QDir::Files).size(), 2);
    }

    // The list cuts titles that begin alike; each entry's tooltip names its exercise whole, also
    // once a click or a chosen file has given the entry a title again.
    void wholeTitlesAsTooltips() {
        const QString cow = "B/V: La vaca i el bou", boat = "B/V: La barca i el vaixell";
        Window w({{1, {cow, "b v ", "La vaca i el bou viuen al prat."}},
                  {2, {boat, "b v ", "La barca i el vaixell surten del port."}},
                  {4, {"Curt", "a ", "una casa"}}});
        QListWidget* list = w.f->List1;
        const QFontMetrics metrics(list->font());
        // This guard proves the boat title really is wider than the list, so only the tooltip can
        // show it whole.
        QVERIFY(metrics.horizontalAdvance(boat) > list->viewport()->width()); // cut on screen
        QCOMPARE(list->item(0)->toolTip(), cow);
        QCOMPARE(list->item(1)->toolTip(), boat);
        QCOMPARE(list->item(2)->toolTip(), QString()); // no exercise, nothing to name
        QCOMPARE(list->item(3)->toolTip(), QString("Curt"));
        QCOMPARE(list->item(259)->toolTip(), QString());

        // Resting the pointer on an entry shows it.
        const QPoint at = list->visualItemRect(list->item(1)).center();
        // A ToolTip help event sent to the viewport stands in for resting the pointer;
        // QToolTip::text() then reports what the list chose to show.
        QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &help);
        QCOMPARE(QToolTip::text(), boat);
        QToolTip::hideText();

        // The entry's title changes with a chosen file and comes back with a click.
        w.click(1);
        const QString chosen = w.t.programFolder() + "/data/meu.dat";
        QVERIFY(writeGapExercise(chosen, "El meu text de vacances", "e ", "el meu text"));
        // The dialog's answer is queued before the trigger, since the open request is made inside
        // AAAER's action.
        w.t.dialogs.answerOpen(chosen);
        w.f->AAAER->trigger();
        QCOMPARE(list->item(1)->toolTip(), QString("El meu text de vacances"));
        // Rewriting exercise 2 under a new title shows that the click reads the file again rather
        // than putting back the title it held before.
        QVERIFY(writeGapExercise(numberedGapExercisePath(w.t.programFolder(), 2), "B/V: La barca nova", "b ",
                                 "La barca nova surt del port."));
        w.click(1);
        QCOMPARE(list->item(1)->toolTip(), QString("B/V: La barca nova"));
    }

    // Loading exercise 1 fills Text1 with the gapped text and Text2 and Text3 with the whole one.
    // It sets both blank counters to 2 and puts the keys in Text4 and List2. Once Timer1 stops,
    // the caret sits at 14, the first blank: "Quin " is 5 characters and "formatge " is 9.
    void loadAndType() {
        Window w({{1, {"Formatges", "qu ", Cheese}}});
        w.click(0);
        QCOMPARE(w.gapped(), padded("Quin formatge __e"));
        QCOMPARE(boxText(w.f->Text2), padded(Cheese));
        QCOMPARE(boxText(w.f->Text3), padded(Cheese));
        QCOMPARE(w.f->Label11->text(), QString("Espais: 2"));
        QCOMPARE(w.f->Label19->text(), QString("2"));
        QCOMPARE(w.f->List2->count(), 28); // one entry a space of the field
        QCOMPARE(w.f->List2->item(0)->text(), QString("qu"));
        QCOMPARE(w.f->Text4->text(), QString("qu ").leftJustified(30));
        // Focus can only be checked while the window is active, and a test run does not always
        // give it that.
        QVERIFY(w.f->Text1->hasFocus() || !w.f->isActiveWindow());
        QVERIFY(w.settled());
        QCOMPARE(w.f->engine.caret(), 14);

        w.type("x"); // wrong: taken back
        QCOMPARE(w.gapped(), padded("Quin formatge __e"));
        QCOMPARE(w.f->Label11->text(), QString("Espais: 2"));
        // Each right letter fills one blank and lowers the counter by one, so "q" then "u" take it
        // from 2 to 0 and restore the whole text.
        w.type("q");
        QCOMPARE(w.f->Label11->text(), QString("Espais: 1"));
        w.type("u");
        QCOMPARE(w.gapped(), padded(Cheese));
        QCOMPARE(w.f->Label11->text(), QString("Espais: 0"));
    }

    // With five keys the filter lets only the letters of the keys through.
    void keyFilter() {
        // Keys "qu b v ll tj " leave six blanks in "qui va beure llet": q and u, v, b and the two
        // l's, while "tj" does not occur.
        Window w({{1, {"Cinc", "qu b v ll tj ", "qui va beure llet"}}});
        w.click(0);
        QVERIFY(w.f->engine.keyFilter(QChar('u')));
        QVERIFY(!w.f->engine.keyFilter(QChar('x')));
        QVERIFY(w.settled());
        const QString before = w.gapped();
        // "x" fails the filter, so neither the text nor the counter moves.
        w.type("x");
        QCOMPARE(w.gapped(), before);
        QCOMPARE(w.f->Label11->text(), QString("Espais: 6"));
        w.type("u"); // the walk starts at 1, past the blank at 0
        QCOMPARE(w.f->Label11->text(), QString("Espais: 5"));
    }

    // A failed read leaves everything as it was; a short file is padded.
    void unreadableTitle() {
        Window w({{1, {"Formatges", "qu ", Cheese}}});
        w.click(0);
        // A folder made at exercise 2's path makes its read fail. The entry stays blank, and the
        // text and counter loaded from exercise 1 are kept.
        QVERIFY(QDir().mkpath(numberedGapExercisePath(w.t.programFolder(), 2)));
        w.click(1);
        QCOMPARE(w.f->List1->item(1)->text().trimmed(), QString());
        QCOMPARE(w.gapped(), padded("Quin formatge __e"));
        QCOMPARE(w.f->Label11->text(), QString("Espais: 2"));

        // Title and keys fill their 30-byte fields but the text is written bare, eight bytes
        // instead of a full field. The load still pads it to 840 characters, and "una casa" with
        // key "a " shows "un_ c_s_".
        QFile shortFile(numberedGapExercisePath(w.t.programFolder(), 3));
        QVERIFY(shortFile.open(QIODevice::WriteOnly));
        shortFile.write(QString("Curt").leftJustified(30).toLatin1() +
                        QString("a ").leftJustified(30).toLatin1() + "una casa");
        shortFile.close();
        w.click(2);
        QCOMPARE(w.f->List1->item(2)->text().trimmed(), QString("Curt"));
        QCOMPARE(w.gapped(), padded("un_ c_s_"));
        QCOMPARE(boxText(w.f->Text3).size(), 840);
    }

    // Label27, Label28, Label30 and Label29 pick four layouts: gapped box alone, reading box
    // alone, side by side, and stacked again. The box parked at (0, -1000) with no size is the one
    // out of view. Each layout sets its own size for Text3: 20, 30, 15 and 20 points.
    void layouts() {
        Window w;
        Form14& f = *w.f;
        QCOMPARE(f.Text1->geometry(), twRect(45, 45, 11800, 6800));
        QCOMPARE(f.Text3->geometry(), twRect(45, 6900, 11800, 2200));
        QTest::mouseClick(f.Label27, Qt::LeftButton);
        QCOMPARE(f.Text1->geometry(), twRect(45, 45, 11700, 9100));
        QCOMPARE(f.Text3->geometry(), twRect(0, -1000, 0, 0));
        QCOMPARE(f.Text3->font().pointSizeF(), 20.0);
        QTest::mouseClick(f.Label28, Qt::LeftButton);
        QCOMPARE(f.Text1->geometry(), twRect(0, -1000, 0, 0));
        QCOMPARE(f.Text3->geometry(), twRect(45, 45, 11700, 9100));
        QCOMPARE(f.Text3->font().pointSizeF(), 30.0);
        QTest::mouseClick(f.Label30, Qt::LeftButton);
        QCOMPARE(f.Text1->geometry(), twRect(45, 45, 6015, 9100));
        QCOMPARE(f.Text3->geometry(), twRect(6120, 45, 5700, 9100));
        QCOMPARE(f.Text3->font().pointSizeF(), 15.0);
        QTest::mouseClick(f.Label29, Qt::LeftButton);
        QCOMPARE(f.Text1->geometry(), twRect(45, 45, 11800, 6800));
        QCOMPARE(f.Text3->geometry(), twRect(45, 6900, 11800, 2200));
        QCOMPARE(f.Text3->font().pointSizeF(), 20.0);
        QCOMPARE(f.Text1->font().pointSizeF(), 26.25); // no layout touches the gapped text's look
    }

    // The layout and the look of the boxes stay across loads.
    void lookStaysAcrossLoads() {
        Window w({{1, {"Formatges", "qu ", Cheese}}, {2, {"Casa", "a ", "casa"}}});
        Form14& f = *w.f;
        // The side-by-side layout, a changed face and a changed colour are all set before any
        // load, so the two clicks that follow show whether loading resets them.
        QTest::mouseClick(f.Label30, Qt::LeftButton);
        QFont font = f.Text1->font();
        font.setFamily("Arial");
        f.Text1->setFont(font);
        QPalette p = f.Text1->palette();
        p.setColor(QPalette::Text, Qt::red);
        f.Text1->setPalette(p);
        w.click(0);
        w.click(1);
        QCOMPARE(f.Text1->geometry(), twRect(45, 45, 6015, 9100));
        QCOMPARE(f.Text1->font().family(), QString("Arial"));
        QCOMPARE(f.Text1->palette().color(QPalette::Text), QColor(Qt::red));
        QCOMPARE(f.Text3->font().pointSizeF(), 15.0);
        QCOMPARE(w.gapped(), padded("c_s_"));
    }

    // AAAER opens a file through the dialog service, and the recorded request shows the dialog
    // starts in the data folder with no filter and no title. What the chosen file changes depends
    // on the list selection: with none it only fills the boxes and Label2, with one it also
    // renames that entry.
    void chosenFile() {
        Window w({{1, {"Formatges", "qu ", Cheese}}});
        const QString chosen = w.t.programFolder() + "/data/meu.dat";
        QVERIFY(writeGapExercise(chosen, "El meu", "e ", "el meu text"));

        // Nothing selected: the list stays.
        w.t.dialogs.answerOpen(chosen);
        w.f->AAAER->trigger();
        QCOMPARE(w.t.dialogs.openRequests.size(), 1);
        QCOMPARE(QDir::cleanPath(w.t.dialogs.openRequests[0].initDir),
                 QDir::cleanPath(w.t.programFolder() + "/data"));
        QCOMPARE(w.t.dialogs.openRequests[0].filter, QString());
        QCOMPARE(w.t.dialogs.openRequests[0].title, QString());
        // "el meu text" with key "e " blanks each e, giving "_l m_u t_xt".
        QCOMPARE(w.gapped(), padded("_l m_u t_xt"));
        QCOMPARE(w.f->Label2->text(), chosen);
        QCOMPARE(w.f->List1->item(0)->text().trimmed(), QString("Formatges"));

        // With a title selected it takes the chosen file's title; a later click loads the
        // numbered file again.
        w.click(0);
        w.t.dialogs.answerOpen(chosen);
        w.f->AAAER->trigger();
        QCOMPARE(w.f->List1->item(0)->text().trimmed(), QString("El meu"));
        QCOMPARE(w.gapped(), padded("_l m_u t_xt"));
        w.click(0);
        QCOMPARE(w.f->List1->item(0)->text().trimmed(), QString("Formatges"));
        QCOMPARE(w.gapped(), padded("Quin formatge __e"));

        // Cancel, a failed dialog and a file that cannot be read change nothing.
        w.t.dialogs.cancelOpen();
        w.f->AAAER->trigger();
        // Cancelling shows no message, while a failed dialog shows exactly one "Error".
        QVERIFY(w.t.dialogs.messages.isEmpty());
        w.t.dialogs.failOpen();
        w.f->AAAER->trigger();
        QCOMPARE(w.t.dialogs.messages, QStringList{"Error"});
        QVERIFY(QDir().mkpath(w.t.programFolder() + "/data/carpeta"));
        // A folder given as the chosen file cannot be read, so the entry and the loaded text stay
        // as the last click left them.
        w.t.dialogs.answerOpen(w.t.programFolder() + "/data/carpeta");
        w.f->AAAER->trigger();
        QCOMPARE(w.f->List1->item(0)->text().trimmed(), QString("Formatges"));
        QCOMPARE(w.gapped(), padded("Quin formatge __e"));
    }

    // Label25 opens the "grabaci" editor without changing the activity code, and SAAAA reaches the
    // same editor. The code is set to 19 again before closing so the close's reset to 0 can be
    // seen.
    void editorAndClosing() {
        Window w;
        QTest::mouseClick(w.f->Label25, Qt::LeftButton);
        QWidget* editor = w.t.forms().loaded("grabaci");
        QVERIFY(editor && editor->isVisible());
        QCOMPARE(w.t.state().ActivityCode(), 19); // the editor has no code of its own
        editor->close();
        w.f->SAAAA->trigger();
        QVERIFY(w.t.forms().loaded("grabaci"));
        w.t.state().setActivityCode(19);

        // registre() moves Label18 from 1 to 2; after the close and a new show it reads 1 again,
        // and the list again holds 260 entries.
        w.f->registre();
        QCOMPARE(w.f->Label18->text(), QString("2"));
        QVERIFY(w.f->close());
        QCOMPARE(w.t.state().ActivityCode(), 0);
        QVERIFY(w.t.forms().loaded("grabaci")); // the editor lives on
        Form14& again = w.t.forms().show<Form14>();
        QCOMPARE(again.Label18->text(), QString("1"));
        QCOMPARE(again.List1->count(), 260);
    }

    void blankKeysAsTheBoxesStand() {
        Window w({{1, {"Formatges", "qu ", Cheese}}});
        w.click(0);
        w.f->Text4->setText("ma ");
        w.f->Text3->hide();
        w.f->BlankKeysAndShowOriginal();
        // Text4 now holds "ma ", so "ma" in "formatge" is blanked on top of the blanks already
        // shown, and the hidden reading box is shown again.
        QCOMPARE(w.gapped(), padded("Quin for__tge __e"));
        QCOMPARE(w.f->Label11->text(), QString("Espais: 2"));
        QVERIFY(w.f->Text3->isVisible());
    }
};

QTEST_MAIN(TestForm14)
#include "tst_player.moc"
