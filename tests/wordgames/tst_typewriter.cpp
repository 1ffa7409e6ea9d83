// The typewriter window: its design, the deal under each length limit, typing a word on the
// keyboard and on the screen's keys, the keys' case, lists, the comic strip's panels and the speaker.
#include "core/controls.h"
#include "core/wordlistfile.h"
#include "files.h"
#include "listitems.h"
#include "testservices.h"
#include "wordgames/stripwords.h"
#include "wordgames/typewriter.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

namespace {
// Tests treat an unrevealed letter as one painted in this colour: the text, base and both
// selection colours of an untyped box all equal it, so the letter cannot be seen or picked out by
// selecting it.
const QColor Hidden(250, 250, 250);
// revealed() counts a box as shown only when its text colour is exactly this value; a box in any
// other colour reads as "_" even though its text may already hold the letter.
const QColor Shown(20, 20, 120);

// The solid fill gives each panel a known colour, so the centre pixel of the shown image tells
// which panel was picked. The default 200x150 size is overridden where scaling is tested.
QImage plain(const QColor& colour, QSize size = QSize(200, 150)) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(colour);
    return img;
}

// The typewriter, open and active, as the main window opens it.
struct Typewriter {
    // Supplies the state, forms, speech and dialog fakes that the tests read and answer through
    // w.t.
    TestServices t;
    palabrejas* f = nullptr;

    // The speech flag is set before the form is shown because the speaker's visibility is read
    // only on opening. The activity code is set afterwards, as the unload test expects 100 before
    // close and 0 after.
    explicit Typewriter(int speechFlag = 0) {
        t.state().setSpeechFlag(speechFlag);
        f = &t.forms().show<palabrejas>();
        t.state().setActivityCode(100);
        f->activateWindow();
        // Keyboard tests check this first: type() and enter() send to whatever widget has the
        // focus, which means nothing unless the window is active.
        active = QTest::qWaitForWindowActive(f);
    }
    // The default initialiser runs before the constructor body, so the result of
    // qWaitForWindowActive is what remains.
    bool active = false;

    // Replaces the whole pool and calls llena to deal from it. Tests then read the dealt word from
    // Label1 and the boxes.
    void deal(const QStringList& pool) {
        f->List2->clear();
        f->List2->addItems(pool);
        f->llena();
    }
    // Physical keys, each sent to the box that has the focus.
    void type(const QString& text) {
        // The key code comes from the upper-cased character, while the text keeps the typed case.
        // For example, 'a' sends Qt::Key_A with text "a", and 'ç' sends the Latin-1 code of 'Ç'
        // with text "ç". Each character goes to the widget focused at that moment, so a box that
        // passes the focus on after a letter is accepted receives the next character in the next
        // box.
        for (QChar ch : text)
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(ch.toUpper().unicode()),
                                QString(ch), Qt::NoModifier);
    }
    void enter() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }
    void key(const QString& letter) {
        // The lookup is lower-cased, so "A" and "Ç" press the same buttons as "a" and "ç". For
        // example, "a" is at index 10 of keyLetters and so clicks Command2[10]. The letter must be
        // one of the 28 in keyLetters.
        const int i = int(palabrejas::keyLetters().indexOf(letter.toLower()));
        QTest::mouseClick(f->Command2[i], Qt::LeftButton);
    }
    // The model row and what the typing row shows as revealed.
    QString model() const {
        QString out;
        // Hidden boxes past the dealt word's length are skipped, so a four-letter word gives four
        // characters rather than eleven.
        for (QLineEdit* box : f->Text1)
            if (!box->isHidden()) out += box->text();
        return out;
    }
    QString revealed() const {
        QString out;
        for (QLineEdit* box : f->c) {
            if (box->isHidden()) continue;
            // Goes by colour, not text, because a box can already hold its letter while unrevealed
            // (wrongKeysChangeNothing finds "c" in an unrevealed first box).
            out += box->palette().color(QPalette::Text) == Shown ? box->text() : QStringLiteral("_");
        }
        return out;
    }
    int focusedBox() const {
        // Returns the index of the focused box in f->c, or -1 when the focus is elsewhere, for
        // example on a screen key.
        for (int i = 0; i < int(f->c.size()); ++i)
            if (f->c[i]->hasFocus()) return i;
        return -1;
    }
    QString list(const QString& name) const {
        // The folder is created so tests can write list files before answering the open dialog.
        // The same folder is expected as the dialog's initial directory.
        const QString folder = QDir(t.programFolder()).filePath("llistes");
        QDir().mkpath(folder);
        return QDir(folder).filePath(name);
    }
};
} // namespace

// Each slot builds its own Typewriter, so no window, pool or fake state carries over between
// tests.
class TestPalabrejas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void design() {
        Typewriter w;
        palabrejas& f = *w.f;
        QCOMPARE(f.windowTitle(), QString::fromUtf8("Taudrin'TXT Màquina d'escriure"));
        QCOMPARE(f.client->size(), QSize(994, 616));
        QCOMPARE(f.client->BackColor(), QColor(50, 50, 50));
        QCOMPARE(f.base->geometry(), QRect(92, 36, 842, 579));
        QCOMPARE(f.base->Picture().size(), QSize(842, 579));

        QStringList menus;
        for (QAction* a : f.menuBar()->actions())
            menus << a->text();
        // Splitting on spaces gives the five top-level menu captions in order.
        QCOMPARE(menus, QString::fromUtf8("LLISTES MAYÚSCULES MINÚSCULES REFRESCAR FILTRE").split(' '));
        QCOMPARE(f.idiomas->objectName(), QString("idiomas"));
        QCOMPARE(f.tttty->objectName(), QString("tttty"));
        QCOMPARE(f.eqw->objectName(), QString("eqw"));
        QCOMPARE(f.sas->objectName(), QString("sas"));
        QCOMPARE(f.filtress->objectName(), QString("filtress"));
        // The three length items live in filtress in this order, and a3 starts checked, so the
        // form's starting limit is the one a3 sets.
        QCOMPARE(f.filtress->actions(), (QList<QAction*>{f.a1, f.a2, f.a3}));
        QCOMPARE(f.a1->text(), QString("4 LLETRES"));
        QCOMPARE(f.a2->text(), QString("6 LLETRES"));
        QCOMPARE(f.a3->text(), QString("11 LLETRES"));
        QVERIFY(!f.a1->isChecked() && !f.a2->isChecked() && f.a3->isChecked());

        for (int i = 0; i < 11; ++i) {
            QCOMPARE(f.Text1[i]->objectName(), QString("Text1_%1").arg(i));
            QCOMPARE(f.c[i]->objectName(), QString("c_%1").arg(i));
            // Both rows share each box's x position and width and differ only in y, so each box in
            // the second row sits under its model box.
            QCOMPARE(f.Text1[i]->geometry(), twRect(1170 + 675 * i, 1110, 690, 1215));
            QCOMPARE(f.c[i]->geometry(), twRect(1170 + 675 * i, 2370, 690, 1215));
            for (QLineEdit* box : {f.Text1[i], f.c[i]}) {
                QCOMPARE(box->parentWidget(), f.base);
                QVERIFY(box->isVisible());
                QVERIFY(box->text().isEmpty());
                QCOMPARE(box->maxLength(), 1);
                QCOMPARE(box->font().family(), QString("Courier New"));
                QCOMPARE(box->font().pointSize(), 48);
                QVERIFY(box->font().bold());
            }
        }
        QCOMPARE(f.Command2.size(), size_t(28));
        for (int i = 0; i < 28; ++i) {
            QCOMPARE(f.Command2[i]->objectName(), QString("Command2_%1").arg(i));
            QCOMPARE(f.Command2[i]->text(), QString(palabrejas::keyLetters().at(i)));
            QCOMPARE(f.Command2[i]->font().family(), QString("Times New Roman"));
            QCOMPARE(f.Command2[i]->font().pointSize(), 36);
            QCOMPARE(f.Command2[i]->height(), 55);
        }
        QCOMPARE(palabrejas::keyLetters(), QString::fromUtf8("qwertyuiopasdfghjklñçzxcvbnm"));
        QCOMPARE(f.Command2[0]->geometry(), twRect(1260, 3675, 700, 825));
        QCOMPARE(f.Command2[9]->geometry(), twRect(7740, 3675, 795, 825));
        QCOMPARE(f.Command2[10]->geometry(), twRect(1260, 4530, 795, 825));
        QCOMPARE(f.Command2[11]->geometry(), twRect(2070, 4530, 700, 825));
        QCOMPARE(f.Command2[19]->geometry(), twRect(7830, 4530, 700, 825));
        // Index 20 ('ç') sits at the right end of the third row, while index 21 ('z') starts that
        // row with a wider key. Order in Command2 therefore does not follow position on screen.
        QCOMPARE(f.Command2[20]->geometry(), twRect(6705, 5385, 700, 825));
        QCOMPARE(f.Command2[21]->geometry(), twRect(1260, 5385, 1110, 825));
        QCOMPARE(f.Command2[22]->geometry(), twRect(2385, 5385, 700, 825));
        QCOMPARE(f.Command2[27]->geometry(), twRect(5985, 5385, 700, 825));

        QCOMPARE(f.Command1->text(), QString(">>>>"));
        QCOMPARE(f.Command1->geometry(), twRect(1260, 7020, 7260, 465));
        QCOMPARE(f.Command1->font().pointSizeF(), 14.25);
        QCOMPARE(f.List1->geometry(), twRect(8820, 1155, 2715, 3720));
        QCOMPARE(f.List1->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(f.List1->font().pointSizeF(), 27.75);
        QCOMPARE(f.List1->count(), 0);
        QCOMPARE(f.Image1->geometry(), twRect(8955, 5160, 2445, 1635));
        QCOMPARE(f.Picture3->geometry(), QRect(501, 386, 59, 24));
        QCOMPARE(f.Picture3->Picture().size(), QSize(59, 24));
        // The speaker starts hidden because Typewriter's default speech flag is 0.
        QVERIFY(!f.Picture3->isVisible());
        QCOMPARE(f.Shape1->geometry(), twRect(1215, 3630, 7350, 3120));

        QVERIFY(!f.List2->isVisible());
        QCOMPARE(f.List2->objectName(), QString("List2"));
        QCOMPARE(f.List2->count(), 0);
        for (int i = 0; i < 9; ++i) {
            QCOMPARE(f.Picture7[i]->objectName(), QString("Picture7_%1").arg(i));
            QCOMPARE(f.Picture7[i]->size(), twSize(2040, 1500));
            QVERIFY(!f.Picture7[i]->isVisible());
            QVERIFY(f.Picture7[i]->Picture().isNull());
        }
        // Before any deal, Label1 holds "palabrasas" and Label2 is 0. The speaker test shows this
        // placeholder is what gets spoken then.
        QCOMPARE(f.Label1, QString("palabrasas"));
        QCOMPARE(f.Label2, 0);
        QVERIFY(f.client->Picture().isNull()); // no stripes before a list
    }

    void speakerShowsWithSpeechAndSpeaksTheWord_data() {
        QTest::addColumn<int>("speechFlag");
        QTest::newRow("speech off") << 0;
        QTest::newRow("speech on") << 1;
    }
    void speakerShowsWithSpeechAndSpeaksTheWord() {
        QFETCH(int, speechFlag);
        Typewriter w(speechFlag);
        // Visible only when speech was on at opening.
        QCOMPARE(w.f->Picture3->isVisible(), speechFlag == 1);
        // Opening the speech window later does not bring the speaker out.
        w.t.state().setSpeechFlag(1);
        QCOMPARE(w.f->Picture3->isVisible(), speechFlag == 1);

        // Shown by hand so clicks reach it in both rows. The first click, before a deal, speaks
        // the placeholder; the second speaks the dealt text with its blanks kept.
        w.f->Picture3->show();
        QTest::mouseClick(w.f->Picture3, Qt::LeftButton, {}, QPoint(5, 5));
        w.deal({"  gat "});
        QTest::mouseClick(w.f->Picture3, Qt::LeftButton, {}, QPoint(5, 5));
        // Exactly one call carries the placeholder, so the first click speaks once and the second
        // speaks only the dealt word.
        QCOMPARE(w.t.speech.calls.count(FakeSpeech::Call{6, "palabrasas"}), 1);
        QCOMPARE(w.t.speech.calls.last(), (FakeSpeech::Call{6, "  gat "}));
    }

    void lengthItemsSetTheLimitAndTheCaption_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("pool");
        QTest::addColumn<QString>("dealt");
        // An accented word is never dealt under any limit, even though "pè" is short enough for
        // all three.
        const QString accented = QString::fromUtf8("pè");
        QTest::newRow("4 LLETRES") << "a1"
                                   << "4" << QStringList{"finestra", "gats", accented, "cases"} << "gats";
        QTest::newRow("6 LLETRES") << "a2"
                                   << "6" << QStringList{"finestra", accented, "cadira", "cadires"}
                                   << "cadira";
        // Under a3, the 11-letter "ordinadores" is left out and the 10-letter "ordinadors" is
        // dealt, with the caption "10". For a2, "cadira" (6) fits and "cadires" (7) does not.
        QTest::newRow("11 LLETRES") << "a3"
                                    << "10"
                                    << QStringList{"ordinadores", "ordinadors", accented, "desafortunat"}
                                    << "ordinadors";
    }
    void lengthItemsSetTheLimitAndTheCaption() {
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(QStringList, pool);
        QFETCH(QString, dealt);
        Typewriter w;
        // A mark chosen first goes when another is chosen; choosing the marked one keeps it.
        w.f->a1->trigger();
        auto* chosen = w.f->findChild<QAction*>(item);
        QVERIFY(chosen);
        chosen->trigger();
        // Triggering the same item twice shows that re-choosing it leaves it checked instead of
        // toggling it off.
        chosen->trigger();
        QCOMPARE(int(w.f->a1->isChecked()) + int(w.f->a2->isChecked()) + int(w.f->a3->isChecked()), 1);
        QVERIFY(chosen->isChecked());
        // Choosing a limit changes the caption only when a word is dealt.
        QCOMPARE(w.f->windowTitle(), QString::fromUtf8("Taudrin'TXT Màquina d'escriure")); // nothing dealt

        w.deal(pool);
        // With only one word in the pool within the limit, every REFRESCAR must deal that same
        // word, with the same caption and all boxes unrevealed. The loop repeats the check 30
        // times.
        for (int i = 0; i < 30; ++i) {
            QCOMPARE(w.f->windowTitle(), caption);
            QCOMPARE(w.f->Label1, dealt);
            QCOMPARE(w.model(), dealt);
            QCOMPARE(w.revealed(), QString(dealt.size(), '_'));
            w.f->sas->trigger();
        }
        // No dealt word here reaches eleven characters, so the last box in each row stays hidden.
        QVERIFY(w.f->Text1[10]->isHidden());
        QVERIFY(w.f->c[10]->isHidden());
        QCOMPARE(w.f->List1->count(), 0); // REFRESCAR drops the word
        // Dealing and redealing read the pool without removing or reordering it.
        QCOMPARE(listItems(w.f->List2), pool);
    }

    void typingAWordOnTheKeyboard() {
        Typewriter w;
        QVERIFY(w.active);
        w.deal({"casa"});
        // A deal puts the focus on the first box of the typing row.
        QCOMPARE(w.focusedBox(), 0);
        QCOMPARE(w.f->c[0]->palette().color(QPalette::Base), Hidden);
        QCOMPARE(w.f->c[0]->palette().color(QPalette::Text), Hidden);
        // Selecting the box with the mouse gives nothing away.
        QCOMPARE(w.f->c[0]->palette().color(QPalette::HighlightedText), Hidden);
        QCOMPARE(w.f->c[0]->palette().color(QPalette::Highlight), Hidden);
        // Each accepted letter adds one to Label2 and moves the focus on, so after "cas" the count
        // is 3 and the focus is on box 3.
        w.type("cas");
        QCOMPARE(w.revealed(), QString("cas_"));
        QCOMPARE(w.f->Label2, 3);
        QCOMPARE(w.focusedBox(), 3);
        w.enter(); // not finished: nothing happens
        QCOMPARE(w.f->List1->count(), 0);
        QCOMPARE(w.revealed(), QString("cas_"));
        // ">>>>" also refuses an unfinished word.
        QTest::mouseClick(w.f->Command1, Qt::LeftButton);
        QCOMPARE(w.f->List1->count(), 0);

        w.f->c[3]->setFocus();
        w.type("A"); // capitals and small letters alike
        QCOMPARE(w.revealed(), QString("casa"));
        QCOMPARE(w.focusedBox(), 3);
        // A finished word is appended to List1, the row is blanked, Label2 goes back to 0 and the
        // focus returns to box 0, ready for the next word.
        w.enter();
        QCOMPARE(listItems(w.f->List1), QStringList{"casa"});
        QCOMPARE(w.revealed(), QString("____"));
        QCOMPARE(w.f->Label2, 0);
        QCOMPARE(w.focusedBox(), 0);

        // ">>>>" finishes too.
        w.type("casa");
        QTest::mouseClick(w.f->Command1, Qt::LeftButton);
        QCOMPARE(listItems(w.f->List1), (QStringList{"casa", "casa"}));
    }

    void everyCharacterOfAWordCanBeTyped_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("typed");
        QTest::newRow("ç") << QString::fromUtf8("caça") << QString::fromUtf8("caça");
        QTest::newRow("ï") << QString::fromUtf8("veïna") << QString::fromUtf8("veïna");
        QTest::newRow("·") << QString::fromUtf8("col·legi") << QString::fromUtf8("col·legi");
        QTest::newRow("apostrophe") << "d'ell"
                                    << "d'ell";
        // Typing lower-case letters reveals the word's own capitals, "ñ" included.
        QTest::newRow("ñ in capitals") << QString::fromUtf8("NIÑO") << QString::fromUtf8("niño");
        QTest::newRow("blank") << "el gat"
                               << "el gat";
    }
    void everyCharacterOfAWordCanBeTyped() {
        QFETCH(QString, word);
        QFETCH(QString, typed);
        Typewriter w;
        QVERIFY(w.active);
        w.deal({word});
        w.type(typed);
        // Blanks, apostrophes and middle dots each take a box and must be typed. For example,
        // "col·legi" needs 8 presses, so Label2 ends at 8.
        QCOMPARE(w.revealed(), word); // each box shows the word's own letter
        QCOMPARE(w.f->Label2, int(word.size()));
        w.enter();
        QCOMPARE(listItems(w.f->List1), QStringList{word});
    }

    void aLetterComposedWithADeadKeyIsTyped() {
        Typewriter w;
        QVERIFY(w.active);
        w.deal({QString::fromUtf8("ï")});
        QInputMethodEvent wrong;
        wrong.setCommitString("i");
        // Input-method commits are checked like key presses: the plain "i" is refused for "ï", and
        // only the composed character is accepted.
        QApplication::sendEvent(w.f->c[0], &wrong);
        QCOMPARE(w.revealed(), QString("_"));
        QInputMethodEvent composed;
        composed.setCommitString(QString::fromUtf8("ï"));
        QApplication::sendEvent(w.f->c[0], &composed);
        QCOMPARE(w.revealed(), QString::fromUtf8("ï"));
        QCOMPARE(w.f->Label2, 1);
    }

    void wrongKeysChangeNothing() {
        Typewriter w;
        QVERIFY(w.active);
        w.deal({"casa"});
        w.type("x");
        // Neither editing keys nor cut empties the box or moves the focus.
        QTest::keyClick(w.f->c[0], Qt::Key_Backspace);
        QTest::keyClick(w.f->c[0], Qt::Key_Delete);
        QTest::keyClick(w.f->c[0], Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(w.focusedBox(), 0);
        // A screen key that is wrong for the first unrevealed box is refused too.
        w.key("s");
        QCOMPARE(w.f->Label2, 0);
        QCOMPARE(w.revealed(), QString("____"));
        // The hidden letter is already in the box as text. Only its colour is unchanged, which is
        // why revealed() still shows "_".
        QCOMPARE(w.f->c[0]->text(), QString("c"));
    }

    void keysDoNothingBeforeTheFirstDeal() {
        Typewriter w;
        QVERIFY(w.active);
        w.f->c[0]->setFocus();
        w.type("ab");
        // Before the first deal, typed letters, screen keys and Return are all ignored, and the
        // placeholder word is kept.
        w.key("a");
        w.f->c[0]->setFocus();
        w.enter();
        for (QLineEdit* box : w.f->c)
            QVERIFY(box->text().isEmpty());
        QCOMPARE(w.f->Label2, 0);
        QCOMPARE(w.focusedBox(), 0);
        QCOMPARE(w.f->List1->count(), 0);
        QCOMPARE(w.f->Label1, QString("palabrasas"));
    }

    void eachBoxCountsOnceAndScreenKeysFillTheFirstBoxLeft() {
        Typewriter w;
        QVERIFY(w.active);
        w.deal({"casa"});
        // Typing "c" moves the focus to box 1. Focusing box 0 again and retyping the same letter
        // leaves the count at 1, because a box counts only once.
        w.type("c");
        w.f->c[0]->setFocus();
        w.type("c"); // typed again: no second count
        QCOMPARE(w.f->Label2, 1);
        w.f->c[2]->setFocus();
        w.type("s");
        QCOMPARE(w.revealed(), QString("c_s_"));
        // Screen keys fill the lowest-index unrevealed box. With "c_s_", that is box 1, which
        // wants 'a', so 's' is refused even though nothing else is left for it.
        w.key("s"); // the first box left wants an a
        QCOMPARE(w.revealed(), QString("c_s_"));
        w.key("a");
        QCOMPARE(w.revealed(), QString("cas_"));
        // After a screen key is pressed, the focus stays on that key (index 10 is 'a'), not on a
        // box.
        QVERIFY(w.f->Command2[10]->hasFocus());
        w.key("a");
        QCOMPARE(w.revealed(), QString("casa"));
        QCOMPARE(w.f->Label2, 4);

        // Once the word is complete, keys change nothing and the word can still be finished.
        w.key("a");
        w.f->c[1]->setFocus();
        w.type("a");
        QCOMPARE(w.f->Label2, 4);
        QTest::mouseClick(w.f->Command1, Qt::LeftButton);
        QCOMPARE(listItems(w.f->List1), QStringList{"casa"});
    }

    void aShorterWordAfterALongerOneCanBeFinishedOnTheScreen() {
        Typewriter w;
        // After a seven-letter word, a two-letter deal leaves boxes 2 to 6 hidden. The extra 'e'
        // must not count even though 'e' was a letter in those boxes before.
        w.deal({"casetes"});
        for (QChar ch : QString("casetes"))
            w.key(ch);
        QTest::mouseClick(w.f->Command1, Qt::LeftButton);
        w.deal({"pa"});
        w.key("p");
        w.key("a");
        w.key("e"); // the boxes past the word hold nothing
        QCOMPARE(w.f->Label2, 2);
        QTest::mouseClick(w.f->Command1, Qt::LeftButton);
        QCOMPARE(listItems(w.f->List1), (QStringList{"casetes", "pa"}));
    }

    void capitalKeys() {
        Typewriter w;
        QVERIFY(w.active);
        // tttty switches the key captions to capitals, including Ñ and Ç.
        w.f->tttty->trigger();
        QCOMPARE(w.f->Command2[10]->text(), QString("A"));
        QCOMPARE(w.f->Command2[19]->text(), QString::fromUtf8("Ñ"));
        QCOMPARE(w.f->Command2[20]->text(), QString::fromUtf8("Ç"));
        w.deal({QString::fromUtf8("araç")});
        // key() lower-cases for its lookup, so this clicks Command2[10]. The box shows the key's
        // capital, whereas a physical key shows the word's own case.
        w.key("A");
        QCOMPARE(w.revealed(), QString("A___")); // the key's own case
        w.f->c[1]->setFocus();
        w.type("R");
        QCOMPARE(w.revealed(), QString("Ar__")); // the word's own case
        w.key("A");
        w.key(QString::fromUtf8("Ç"));
        QCOMPARE(w.revealed(), QString::fromUtf8("ArAÇ"));

        // eqw restores the lower-case captions from keyLetters, and letters already revealed keep
        // the case they were given.
        w.f->eqw->trigger();
        QString captions;
        for (QPushButton* key : w.f->Command2)
            captions += key->text();
        QCOMPARE(captions, palabrejas::keyLetters());
        QCOMPARE(w.revealed(), QString::fromUtf8("ArAÇ"));
    }

    void nothingToDealGivesAnEmptyWord_data() {
        QTest::addColumn<QStringList>("pool");
        QTest::addColumn<QString>("item");
        QTest::newRow("empty pool") << QStringList{} << "a3";
        QTest::newRow("only accented words")
            << QStringList{QString::fromUtf8("camí"), QString::fromUtf8("cançó")} << "a3";
        // Under a1, both words are longer than four letters, so nothing fits.
        QTest::newRow("only long words") << QStringList{"finestra", "ordinador"} << "a1";
    }
    void nothingToDealGivesAnEmptyWord() {
        QFETCH(QStringList, pool);
        QFETCH(QString, item);
        Typewriter w;
        // "gat" fits both limits, so the first deal gives a real word. The pool is then swapped
        // and REFRESCAR deals from it.
        w.f->findChild<QAction*>(item)->trigger();
        w.deal({"gat"});
        w.f->List2->clear();
        w.f->List2->addItems(pool);
        w.f->sas->trigger();
        QCOMPARE(w.f->Label1, QString());
        // The caption still shows the limit even when no word is dealt.
        QCOMPARE(w.f->windowTitle(), item == "a1" ? QString("4") : QString("10"));
        for (int i = 0; i < 11; ++i) {
            QVERIFY(w.f->Text1[i]->isHidden());
            QVERIFY(w.f->c[i]->isHidden());
        }
        // The empty word is finished as it stands: each ">>>>" lists it and deals again.
        QTest::mouseClick(w.f->Command1, Qt::LeftButton);
        QTest::mouseClick(w.f->Command1, Qt::LeftButton);
        QCOMPARE(listItems(w.f->List1), (QStringList{"", ""}));
    }

    void aCaptionAfterBlanksShowsAllItsLetters() {
        Typewriter w;
        QVERIFY(w.active);
        w.deal({"  el gat   "});
        // Leading and trailing blanks are dropped from the boxes, but the inner blank stays a box:
        // six boxes for "el gat".
        QCOMPARE(w.model(), QString("el gat"));
        QCOMPARE(w.revealed(), QString("______"));
        w.type("el gat");
        w.enter();
        // The list entry keeps the text exactly as it was held, surrounding blanks included.
        QCOMPARE(listItems(w.f->List1), QStringList{"  el gat   "}); // listed as held
    }

    void panelOfTheDealtCaption() {
        Typewriter w;
        const QColor colours[9] = {Qt::red,    Qt::green,   Qt::blue,      Qt::cyan,    Qt::magenta,
                                   Qt::yellow, Qt::darkRed, Qt::darkGreen, Qt::darkBlue};
        const QString accented = QString::fromUtf8("què");
        // Every caption is accented except index 4, so only "  el gos" can be dealt, and its panel
        // is Picture7[4].
        QStringList captions(9, accented);
        captions[4] = "  el gos";
        for (int i = 0; i < 9; ++i) {
            w.f->Picture7[i]->setPicture(plain(colours[i], QSize(400, 300)));
            appendStripWord(w.f->List2, captions[i], i);
        }
        w.f->llena();
        QCOMPARE(w.f->Label1, QString("  el gos"));
        const QImage shown = w.f->Image1->pixmap().toImage();
        // The 400x300 panel is scaled with its shape kept: 145 * 300 / 400 = 108.75, which rounds
        // to 109.
        QCOMPARE(shown.size(), QSize(145, 109)); // made smaller to fit, not stretched
        QCOMPARE(shown.pixelColor(shown.rect().center()), colours[4]);

        // A word past the ninth position has no panel: it shows none, not the last word's.
        w.f->List2->item(4)->setText(accented);
        w.f->List2->addItem("gat");
        w.f->llena();
        QCOMPARE(w.f->Label1, QString("gat"));
        QVERIFY(w.f->Image1->pixmap().isNull());

        // A small panel shows at its own size.
        w.f->Picture7[1]->setPicture(plain(Qt::black, QSize(40, 30)));
        w.f->List2->clear();
        appendStripWord(w.f->List2, accented, 0);
        appendStripWord(w.f->List2, "pa", 1);
        w.f->llena();
        QCOMPARE(w.f->Image1->pixmap().size(), QSize(40, 30));
    }

    void llistesLoadsAList() {
        Typewriter w;
        QVERIFY(
            writeFileBytes(w.list("primera.bak"), wordRecord("gat") + wordRecord(QString::fromUtf8("camí")) +
                                                      wordRecord("") + wordRecord("finestrals") + "tros"));
        QVERIFY(WriteWordList(w.list("segona.bak"), {"gos"}));
        w.deal({"vell"});

        w.t.dialogs.answerOpen(w.list("primera.bak"));
        w.f->idiomas->trigger();
        QCOMPARE(w.t.dialogs.openRequests.size(), 1);
        QCOMPARE(w.t.dialogs.openRequests[0].initDir, QDir(w.t.programFolder()).filePath("llistes"));
        QCOMPARE(w.t.dialogs.openRequests[0].filter, QString("(*.bak)|*.bak|"));
        QCOMPARE(listItems(w.f->List2),
                 (QStringList{"gat", QString::fromUtf8("camí"), "", "finestrals"})); // partial record lost
        // "camí" is accented and so is never dealt. "finestrals" has 10 letters and fits a3's
        // limit, so any of the other three may come up.
        QVERIFY(QStringList({"gat", "", "finestrals"}).contains(w.f->Label1));
        QCOMPARE(w.f->windowTitle(), QString("10"));
        // The arrow cursor is back once loading ends.
        QCOMPARE(w.f->cursor().shape(), Qt::ArrowCursor);

        // The stripes on the window's margins.
        const QImage surface = w.f->client->Picture();
        // The margin stripes are drawn onto a window-sized picture only after a list loads; before
        // that the picture is null.
        QCOMPARE(surface.size(), w.f->client->size());
        QCOMPARE(surface.pixelColor(10, 8), QColor(33, 55, 112));   // stripe 1, 122 twips down
        QCOMPARE(surface.pixelColor(10, 12), QColor(50, 50, 50));   // between stripes
        QCOMPARE(surface.pixelColor(980, 16), QColor(33, 55, 112)); // stripe 2
        QCOMPARE(surface.pixelColor(10, 606), QColor(50, 50, 50));

        // A second list replaces the first.
        w.t.dialogs.answerOpen(w.list("segona.bak"));
        // The second file replaces the whole pool instead of adding to it, and it shows no
        // message.
        w.f->idiomas->trigger();
        QCOMPARE(listItems(w.f->List2), QStringList{"gos"});
        QCOMPARE(w.f->Label1, QString("gos"));
        QVERIFY(w.t.dialogs.messages.isEmpty());
    }

    void llistesCancelledOrFailed_data() {
        QTest::addColumn<bool>("fails");
        QTest::newRow("cancelled") << false;
        QTest::newRow("dialog failed") << true;
    }
    void llistesCancelledOrFailed() {
        QFETCH(bool, fails);
        Typewriter w;
        w.deal({"gat"});
        w.type("g");
        // A failed dialog shows one "Error" message. A cancel shows none, and in both cases the
        // pool, the word and its progress are kept.
        if (fails) w.t.dialogs.failOpen();
        w.f->idiomas->trigger();
        QCOMPARE(w.t.dialogs.messages, fails ? QStringList{"Error"} : QStringList{});
        QCOMPARE(listItems(w.f->List2), QStringList{"gat"});
        QCOMPARE(w.f->Label2, 1); // the word in hand stays
        // No stripes are drawn because no list was loaded.
        QVERIFY(w.f->client->Picture().isNull());
    }

    void aFileThatIsNoListDealsNothingAndNeverHangs() {
        Typewriter w;
        QVERIFY(writeFileBytes(w.list("text.bak"), QByteArray("Aquest no es cap llista de paraules!!")));
        w.t.dialogs.answerOpen(w.list("text.bak"));
        // Under a1, the file's single loaded item is not dealt, so Label1 stays empty. The test
        // also needs the call to return.
        w.f->a1->trigger();
        w.f->idiomas->trigger();
        QCOMPARE(w.f->List2->count(), 1);
        QCOMPARE(w.f->Label1, QString());
    }

    void unloadClearsTheActivityCode() {
        Typewriter w;
        QCOMPARE(w.t.state().ActivityCode(), 100);
        // Closing sets the activity code back to 0 and unloads the form.
        w.f->close();
        QCOMPARE(w.t.state().ActivityCode(), 0);
        QVERIFY(!w.t.forms().isLoaded("palabrejas"));
    }
};

// QTEST_MAIN creates the QApplication that the widgets, focus and event sending rely on.
QTEST_MAIN(TestPalabrejas)
#include "tst_typewriter.moc"
