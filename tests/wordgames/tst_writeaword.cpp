// The write-a-word window: the live check while typing, Enter, the deals and their pictures, the
// lists, the filters, the comic strip's hand-over and what activating the window does.
#include "core/controls.h"
#include "core/fonts.h"
#include "core/palette.h"
#include "core/wordlistfile.h"
#include "files.h"
#include "listitems.h"
#include "testservices.h"
#include "wordgames/stripwords.h"
#include "wordgames/writeaword.h"
#include "wordgames/writeawordart.h"
#include "wordgames/writeawordfilters.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {
// The bytes of a list file holding these words, one wordRecord each, in the order given.
QByteArray listBytes(const QStringList& words) {
    QByteArray out;
    for (const QString& w : words)
        out += wordRecord(w);
    return out;
}

// A 40×30 image of one colour, so each slot's picture can be told apart by its colour.
QImage filled(const QColor& colour) {
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(colour);
    return img;
}

// The window, shown from the main window, over a list folder that holds one list of the words.
struct Game {
    TestServices t;
    escritors* f = nullptr;
    QString lists;

    // With std::nullopt no list file is written and the window opens with no list. The speech flag
    // is set before the window is shown, since the speaker is tested only when the window loads.
    explicit Game(const std::optional<QStringList>& words = QStringList{"casa"}, int speechFlag = 0) {
        lists = QDir(t.programFolder()).filePath("llistes");
        QDir().mkpath(lists);
        // Written as llista.bak in the list folder, the file the lists menu is later pointed at.
        if (words) writeFileBytes(list("llista.bak"), listBytes(*words));
        QWidget* main = t.forms().show("form1"); // starts the shared state afresh
        if (!QTest::qWaitForWindowActive(main)) qWarning("main window not active");
        t.state().setSpeechFlag(speechFlag);
        f = &t.forms().show<escritors>();
        // closingClearsTheCode checks that this code goes back to 0 when the window closes.
        t.state().setActivityCode(3);
        // A window that does not become active only draws a warning here; the checks that follow
        // then fail.
        if (!QTest::qWaitForWindowActive(f)) qWarning("window not active");
    }
    QString list(const QString& name) const { return QDir(lists).filePath(name); }

    // Lets the injected Backspaces and the checks they start run to the end.
    void settle() {
        // Each pass delivers the events posted so far, including ones posted while handling them,
        // such as a Backspace sent by a check; a hundred passes lets those chains run out.
        for (int i = 0; i < 100; ++i)
            QCoreApplication::sendPostedEvents();
    }
    void key(QChar c) {
        // Letters go as the key code of their capital, as Qt names letter keys, while the event
        // text carries the character itself, so small and accented letters arrive as typed.
        const auto code = c == QLatin1Char(' ') ? Qt::Key_Space : Qt::Key(c.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, f->Text1, code, QString(c), Qt::NoModifier);
    }
    // Types the keys one by one, as a learner does, or all at once as a fast typist.
    void type(const QString& keys, bool burst = false) {
        for (QChar c : keys) {
            key(c);
            // In a burst no events are delivered between keys, so several keys reach the box
            // before any check runs.
            if (!burst) settle();
        }
        settle();
    }
    void enter() {
        QTest::keyClick(f->Text1, Qt::Key_Return);
        settle();
    }
    // A deal from a pool of these words only.
    void pool(const QStringList& words) {
        // List3 holds every word of the list and List4 those the filter lets through; both are
        // replaced, so a later CAP brings back only these words.
        f->List3->clear();
        f->List3->addItems(words);
        f->List4->clear();
        f->List4->addItems(words);
    }
    // The words as the comic strip hands them over, word k with panel k, after the pool held.
    void handOver(const QStringList& captions) {
        // Word k goes into both pools with panel k, so a dealt caption can show the picture of its
        // own Picture7 slot.
        for (int k = 0; k < captions.size(); ++k) {
            appendStripWord(f->List3, captions[k], k);
            appendStripWord(f->List4, captions[k], k);
        }
    }
    // Actions are found by object name, which is not always their text: the action named GR reads
    // CR->CRAN.
    QAction* action(const char* name) { return f->findChild<QAction*>(QLatin1String(name)); }
};
} // namespace

class TestEscritors : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // As the application does at start, before any font is resolved.
    void initTestCase() { installFontSubstitutions(); }

    void design() {
        Game g;
        escritors& f = *g.f;
        QCOMPARE(f.windowTitle(), QString("Taudrin'TXT Escriu paraules"));
        QCOMPARE(f.client->size(), QSize(1000, 654));
        QCOMPARE(f.client->palette().color(QPalette::Window), QColor(50, 50, 50));
        QCOMPARE(f.Picture8->size(), QSize(842, 579));
        QCOMPARE(f.Text2->size(), QSize(762, 122));
        QCOMPARE(f.Text1->size(), QSize(762, 115));
        // The typing box lies wholly below the model.
        QVERIFY(f.Text1->y() > f.Text2->y() + f.Text2->height() - 1);
        // Both boxes start in 72-point bold Courier New; fontButtons checks that changing one
        // leaves the other so.
        for (QLineEdit* box : {f.Text2, f.Text1}) {
            QCOMPARE(box->font().family(), QString("Courier New"));
            QCOMPARE(box->font().pointSize(), 72);
            QVERIFY(box->font().bold());
        }
        QVERIFY(f.Text2->isReadOnly());
        QCOMPARE(f.Picture4->Picture().size(), QSize(239, 17));
        QCOMPARE(f.Picture3->Picture().size(), QSize(239, 17));
        QVERIFY(f.Picture4->y() < f.Text2->y() && f.Picture3->y() > f.Text1->y());
        QVERIFY(f.Picture2->y() < f.Text2->y() && f.Picture1->y() > f.Text1->y());
        QCOMPARE(f.Command2[0]->text(), QString("'"));
        QCOMPARE(f.Command2[1]->text(), QString("'''"));
        QCOMPARE(f.List5->size(), QSize(446, 442));
        QCOMPARE(f.List5->font().pointSize(), 48);
        QVERIFY(f.List5->font().italic());
        // The list of written words starts hidden; the page button shows it.
        QVERIFY(!f.List5->isVisible());
        // Everything the user sees lies inside the background panel.
        for (QWidget* w : std::initializer_list<QWidget*>{f.Text2, f.Text1, f.Picture1, f.Picture2,
                                                          f.Picture3, f.Picture4, f.Picture5, f.Picture6,
                                                          f.Image2, f.List5, f.Command2[0], f.Command2[1]}) {
            // The message names the widget that failed, as the loop checks twelve of them.
            QVERIFY2(w->parentWidget() == f.Picture8, qPrintable(w->objectName()));
            QVERIFY2(f.Picture8->rect().contains(w->geometry()), qPrintable(w->objectName()));
        }
        // What the comic strip fills: hidden, under their names.
        QVERIFY(!f.List3->isVisible() && !f.List4->isVisible());
        QCOMPARE(f.findChild<QListWidget*>("List3"), f.List3);
        // Nine slots, Picture7_0 to Picture7_8, found under these names, stay hidden and empty
        // until the comic strip fills them.
        for (int i = 0; i < 9; ++i) {
            QCOMPARE(f.findChild<PictureBox*>(QStringLiteral("Picture7_%1").arg(i)), f.Picture7[size_t(i)]);
            QVERIFY(!f.Picture7[size_t(i)]->isVisible());
            QVERIFY(f.Picture7[size_t(i)]->Picture().isNull());
        }

        // The menus.
        QStringList bar;
        for (QAction* a : f.menuBar()->actions())
            bar << a->text();
        QCOMPARE(bar, (QStringList{"LLISTES", "FILTRE", "MOSTRES"}));
        QStringList filtre;
        for (QAction* a : f.FIL->actions())
            filtre << a->text();
        QCOMPARE(filtre, (QStringList{"CAP", "SENSE ACCENT", "LLETRES", "MORFEMES"}));
        QStringList lletres, morfemes;
        for (QAction* a : f.LLES->actions())
            lletres << a->objectName() + "=" + a->text();
        for (QAction* a : f.MOR->actions())
            morfemes << a->objectName() + "=" + a->text();
        // Object names and texts do not always match, and filters() triggers actions by these
        // names.
        QCOMPARE(lletres, (QStringList{"INICI=V-B", "MEDI=C-S", "TOT=Z-C", "CQ=C-Q", "GJ=G-J"}));
        QCOMPARE(morfemes, (QStringList{"BR=BR-> BRISA", "TR=TR-> TRES", "DR=DR->DRAMA", "BL=BL->BLUSA",
                                        "PL=PL->PLUMA", "GRASA=GR->GRASA", "CL=CL->CLARA", "GR=CR->CRAN"}));
        // At start the filter is CAP and models are dealt in capitals.
        QVERIFY(f.CAPS->isChecked());
        QCOMPARE(f.MAYOR->text(), QString::fromUtf8("EN MAYÚSCULES"));
        QCOMPARE(f.MENOR->text(), QString::fromUtf8("EN MINÚSCULES"));
        QVERIFY(f.MAYOR->isChecked() && !f.MENOR->isChecked());
    }

    // The window shows the pictures the build painted: the same pixels the drawing gives.
    void builtPictures() {
        QVERIFY(QFile::exists(QStringLiteral(":/writeaword/fontstrip.argb")));
        // Each pair holds the picture the build stored and the one drawn at run time.
        const std::pair<QImage, QImage> pairs[] = {{fontStripImage(), drawFontStrip()},
                                                   {colourStripImage(), drawColourStrip()},
                                                   {pageAndArrowImage(), drawPageAndArrow()},
                                                   {lipsImage(), drawLips()}};
        for (const auto& [built, drawn] : pairs) {
            // The format is compared on its own, so a mismatch there is reported as such and not
            // only as unequal images.
            QCOMPARE(built.format(), drawn.format());
            QVERIFY(built == drawn);
        }
        Game g;
        // The window shows the drawn pictures, pixel for pixel.
        QVERIFY(g.f->Picture1->Picture() == drawFontStrip());
        QVERIFY(g.f->Picture6->Picture() == drawLips());
    }

    void speakerOnlyWithTheSpeechWindowOpenedFirst_data() {
        QTest::addColumn<int>("flag");
        QTest::addColumn<bool>("shown");
        // Only flag 1 shows the speaker; 0 and any other value hide it.
        QTest::newRow("0") << 0 << false;
        QTest::newRow("1") << 1 << true;
        QTest::newRow("other") << 2 << false;
    }
    void speakerOnlyWithTheSpeechWindowOpenedFirst() {
        QFETCH(int, flag);
        QFETCH(bool, shown);
        Game g(QStringList{"casa"}, flag);
        QCOMPARE(g.f->Picture6->isVisible(), shown);
        // 1 - flag turns 0 into 1 and 1 into 0, and a change after loading must not show or hide
        // the speaker.
        g.t.state().setSpeechFlag(1 - flag);
        QCOMPARE(g.f->Picture6->isVisible(), shown); // tested at load only
        // A hidden speaker cannot be clicked, so the rest runs only when it is shown.
        if (!shown) return;
        QTest::mouseClick(g.f->Picture6, Qt::LeftButton);
        // A click speaks the model as shown, in capitals.
        QCOMPARE(g.t.speech.calls.last(), (FakeSpeech::Call{6, "CASA"}));
        QCOMPARE(g.t.speech.members().mid(g.t.speech.members().size() - 2), (QList<int>{36, 6}));
    }

    void typingCheck_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("capitals");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("burst");
        QTest::addColumn<QString>("left");
        const QString cafe = QString::fromUtf8("cafè");
        const QString bebe = QString::fromUtf8("bebé");
        const QString cafes = QString::fromUtf8("cafés");
        // Each row: the list's only word, whether MOSTRES asks for capitals, the keys, whether
        // they come in a burst, and what the typing box holds once every check has run.
        QTest::newRow("wrong key taken back") << "casa" << true << "cax" << false << "ca";
        // In a burst both wrong keys are in the box before any check, and both are taken back.
        QTest::newRow("two wrong keys typed fast") << "casa" << true << "caxy" << true << "ca";
        // After a slip is taken back, the right letters go on being accepted.
        QTest::newRow("typing goes on after a slip") << "casa" << true << "caxsa" << false << "casa";
        // Small letters match a model shown as CAFÈ.
        QTest::newRow("small letters for capitals") << cafe << true << cafe << false << cafe;
        // Capitals match a model shown in small letters.
        QTest::newRow("capitals for small letters") << "casa" << false << "CASA" << false << "CASA";
        // A plain e is taken for the final é when the model is in small letters.
        QTest::newRow("e for a small final é") << bebe << false << "bebe" << false << "bebe";
        // Under capitals the model shows É, and a plain e is taken back, leaving beb.
        QTest::newRow("e refused for a capital É") << bebe << true << "bebe" << false << "beb";
        QTest::newRow("é itself under capitals") << bebe << true << bebe << false << bebe;
        // Once an e stands for an é, no further letter is accepted: the s of cafés is taken back,
        // leaving cafe.
        QTest::newRow("e for é, then nothing after it") << cafes << false << "cafes" << false << "cafe";
        // One blank after the complete word stays.
        QTest::newRow("blank after the word") << "casa" << false << "casa " << false << "casa ";
        // A blank before the word is taken back, and the c that follows counts from the word's
        // start.
        QTest::newRow("blank before the word") << "casa" << false << " c" << false << "c";
        QTest::newRow("past the end of the word") << "sol" << false << "sols" << false << "sol";
    }
    void typingCheck() {
        QFETCH(QString, word);
        QFETCH(bool, capitals);
        QFETCH(QString, keys);
        QFETCH(bool, burst);
        QFETCH(QString, left);
        Game g(QStringList{word});
        // MENOR asks for small letters from the next deal on, and the click on the arrow deals, so
        // the model shows as the row asks.
        if (!capitals) g.f->MENOR->trigger();
        QTest::mouseClick(g.f->Label12, Qt::LeftButton); // deals again
        QCOMPARE(g.f->Text2->text(), capitals ? word.toUpper() : word);
        g.type(keys, burst);
        QCOMPARE(g.f->Text1->text(), left);
        // The cursor ends after the last letter kept, so the next key adds at the end.
        QCOMPARE(g.f->Text1->cursorPosition(), left.size());
    }

    // A chapter pasted by mistake goes back to the word's correct start in moments, not letter
    // by letter over minutes: the box holds a few hundred letters of it at most, and those are
    // what is taken back one by one.
    void aPastedTextIsTakenBackQuickly() {
        Game g;
        QApplication::clipboard()->setText("ca" + QString(20000, 'x'));
        QSignalSpy changes(g.f->Text1, &QLineEdit::textChanged);
        QTest::keyClick(g.f->Text1, Qt::Key_V, Qt::ControlModifier);
        // Up to 50 rounds of settle, stopping as soon as the box is back to ca.
        for (int i = 0; i < 50 && g.f->Text1->text() != "ca"; ++i)
            g.settle();
        QCOMPARE(g.f->Text1->text(), QStringLiteral("ca"));
        // At most 300 text changes, which bounds how many letters were taken back one at a time.
        QVERIFY2(changes.count() <= 300, qPrintable(QString::number(changes.count())));
    }

    void emptyModelTakesEveryKeyBack() {
        // An empty list writes a file with no records, so the model is empty.
        Game g(QStringList{});
        QCOMPARE(g.f->Text2->text(), QString());
        // With an empty model every key is wrong.
        g.type("ab");
        QCOMPARE(g.f->Text1->text(), QString());
        g.enter(); // complete: both are empty
        // Enter writes the empty typed text as one entry, since it equals the empty model.
        QCOMPARE(listItems(g.f->List5), QStringList{""});
    }

    // Each row: what is typed for the model casa, the pool's only word for the next deal, what
    // Enter writes to the list of written words, and what stays in the typing box.
    void enterRecordsACompleteWord_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<QString>("left");
        // After casa, the new model cama shares its first two letters, and those stay in the box
        // so typing goes on from them.
        QTest::newRow("next model shares a beginning") << "casa"
                                                       << "cama" << QStringList{"casa"} << "ca";
        QTest::newRow("next model shares nothing") << "casa"
                                                   << "pera" << QStringList{"casa"} << "";
        // The same word dealt again leaves the whole word typed.
        QTest::newRow("the same word again") << "casa"
                                             << "casa" << QStringList{"casa"} << "casa";
        // The word is written exactly as typed, case and blank included; the box keeps nothing, as
        // pera shares no beginning with it.
        QTest::newRow("kept as typed, blank included") << "CaSa "
                                                       << "pera" << QStringList{"CaSa "} << "";
        // An incomplete word is not written, no new deal comes and the box keeps cas.
        QTest::newRow("incomplete word") << "cas"
                                         << "pera" << QStringList{} << "cas";
    }
    void enterRecordsACompleteWord() {
        QFETCH(QString, typed);
        QFETCH(QString, next);
        QFETCH(QStringList, written);
        QFETCH(QString, left);
        Game g(QStringList{"casa"});
        g.type(typed);
        // A one-word pool makes the next deal certain.
        g.pool({next});
        g.enter();
        QCOMPARE(listItems(g.f->List5), written);
        // With nothing written the model stays CASA; otherwise it is the new word in capitals.
        QCOMPARE(g.f->Text2->text(), written.isEmpty() ? QString("CASA") : next.toUpper());
        QCOMPARE(g.f->Text1->text(), left);
        // The same word, still typed, is written a second time: duplicates are kept.
        if (typed == QLatin1String("casa") && next == typed) {
            g.enter();
            QCOMPARE(listItems(g.f->List5), (QStringList{"casa", "casa"}));
        }
    }

    // A fast typist presses Enter before the check has taken a wrong last letter back: the word
    // is not complete, so it is not written and the model stays.
    void enterBeforeAWrongLetterIsTakenBack_data() {
        QTest::addColumn<bool>("released");
        QTest::newRow("Enter pressed while the wrong key is still down") << false;
        QTest::newRow("Enter pressed before the Backspace is processed") << true;
    }
    void enterBeforeAWrongLetterIsTakenBack() {
        QFETCH(bool, released);
        Game g(QStringList{"casa"});
        g.type("cas");
        g.pool({"pera"});
        // Sends only the press or only the release of x, so each can be placed before or after
        // Enter.
        const auto x = [&](QTest::KeyAction action) {
            QTest::sendKeyEvent(action, g.f->Text1, Qt::Key_X, QString("x"), Qt::NoModifier);
        };
        // After cas the x is wrong, but the check that takes it back has not run when Enter comes.
        x(QTest::Press);
        if (released) x(QTest::Release);
        QTest::keyPress(g.f->Text1, Qt::Key_Return);
        if (!released) x(QTest::Release);
        QTest::keyRelease(g.f->Text1, Qt::Key_Return);
        // Only now are the posted events delivered, after both keys.
        g.settle();
        QCOMPARE(listItems(g.f->List5), QStringList{});
        // The model stays, and the box keeps the cas before the wrong x.
        QCOMPARE(g.f->Text2->text(), QString("CASA"));
        QCOMPARE(g.f->Text1->text(), QString("cas"));
        // The letter put right, Enter writes the word.
        g.type("a");
        g.enter();
        QCOMPARE(listItems(g.f->List5), QStringList{"casa"});
    }

    // An e in place of a final é stands for that letter only: the letters before it must be right.
    void enterWithAnEForAFinalEAfterAWrongLetter() {
        Game g(QStringList{QString::fromUtf8("bebé")});
        // Small letters, so a plain e may stand for the final é.
        g.f->MENOR->trigger();
        QTest::mouseClick(g.f->Label12, Qt::LeftButton); // deals again
        g.pool({"pera"});
        // bxbe in a burst: the x is still in the box when Enter comes.
        for (QChar c : QString("bxbe"))
            g.key(c); // typed in a burst, the check not yet run
        QTest::keyClick(g.f->Text1, Qt::Key_Return);
        g.settle();
        QCOMPARE(listItems(g.f->List5), QStringList{});
        // No new deal: the model is still bebé from the one-word list.
        QCOMPARE(g.f->Text2->text(), QString::fromUtf8("bebé"));
    }

    void aLongModelShowsItsBeginning() {
        Game g(QStringList{"desenvolupament"});
        QTest::mouseClick(g.f->Label12, Qt::LeftButton);
        QCOMPARE(g.f->Text2->text(), QString("DESENVOLUPAMENT"));
        // The model box shows the word from its first letter, the cursor at position 0.
        QCOMPARE(g.f->Text2->cursorPosition(), 0);
    }

    void dealsShowThePictureOfTheirSlot() {
        Game g;
        QStringList words;
        // Nine words, ax to ix, one per slot, slot i painted with palette colour i + 1.
        for (int i = 0; i < 9; ++i) {
            words << QString(QChar('a' + i)) + "x";
            g.f->Picture7[size_t(i)]->setPicture(filled(paletteColour(i + 1)));
        }
        g.pool({"zz"}); // a word of a list: it shows no picture, not the last word's
        g.handOver(words);
        // Index 0 is now the list word, so word r goes with slot r − 1.
        words.prepend("zz");
        bool sawListWord = false;
        // Odd rounds deal with the arrow and even rounds with Enter, so both ways are checked over
        // 200 random deals.
        for (int round = 0; round < 200; ++round) {
            if (round % 2)
                QTest::mouseClick(g.f->Label12, Qt::LeftButton);
            else {
                // Typing the model in small letters makes the word complete, so Enter writes it
                // and deals.
                g.f->Text1->setText(g.f->Text2->text().toLower());
                g.enter();
            }
            // Every dealt model must be one of the ten words.
            const int r = int(words.indexOf(g.f->Text2->text().toLower()));
            QVERIFY(r >= 0);
            if (r == 0) {
                sawListWord = true;
                // The list word shows no picture, even right after a caption that had one.
                QVERIFY(g.f->Image2->Picture().isNull());
            } else {
                QCOMPARE(g.f->Image2->Picture(), g.f->Picture7[size_t(r - 1)]->Picture());
            }
        }
        // Over 200 random deals the list word must come up at least once.
        QVERIFY(sawListWord);
    }

    // However a model is dealt, after a hand-over, "LLISTES" or a filter, it shows its own picture:
    // a word of the strip its panel, a word of a list none, never the word before it's.
    void eachDealShowsItsOwnPicture() {
        // Two list words: brisa passes the BR filter and gat does not.
        Game g(QStringList{"gat", "brisa"});
        const QStringList captions{"cabra", "llop", "brusa"};
        for (int k = 0; k < captions.size(); ++k)
            g.f->Picture7[size_t(k)]->setPicture(filled(paletteColour(k + 1)));
        // The picture the current model should show: its panel if it is a caption, none otherwise.
        const auto ownPicture = [&g, &captions]() -> QImage {
            const int panel = int(captions.indexOf(g.f->Text2->text().toLower()));
            return panel >= 0 ? g.f->Picture7[size_t(panel)]->Picture() : QImage();
        };
        // Deals are random, so each way of dealing is repeated over ten rounds.
        for (int round = 0; round < 10; ++round) {
            // Each round adds the captions again, the list having been reloaded at the end of the
            // round before.
            g.handOver(captions);
            g.f->PALABRAS();
            QCOMPARE(g.f->Image2->Picture(), ownPicture());
            g.f->FILTRE_Click(*wordFilter(QStringLiteral("BR")));
            // After BR the model must be brisa, cabra or brusa, never gat or llop.
            QVERIFY(QStringList({"brisa", "cabra", "brusa"}).contains(g.f->Text2->text().toLower()));
            QCOMPARE(g.f->Image2->Picture(), ownPicture());
            // Reloading the list through the lists menu drops the captions from both pools, so the
            // model is a list word and shows no picture.
            g.t.dialogs.answerOpen(g.list("llista.bak"));
            g.f->DRR->trigger();
            QCOMPARE(listItems(g.f->List4), (QStringList{"gat", "brisa"}));
            QVERIFY(g.f->Image2->Picture().isNull());
        }
    }

    void arrowEmptiesTheTypingBox() {
        Game g;
        g.type("ca");
        QTest::mouseClick(g.f->Label12, Qt::LeftButton);
        // A deal with the arrow empties the typing box.
        QCOMPARE(g.f->Text1->text(), QString());
    }

    void comicStripCaptions() {
        // The hand-over to a window opened without any list: nine captions cut to 12 characters.
        Game g(std::nullopt);
        // No list file was written, so the pool is empty.
        QCOMPARE(g.f->List4->count(), 0);
        g.f->Picture7[0]->setPicture(filled(Qt::red));
        // A caption padded with blanks to 12 characters, as the strip hands it over.
        g.handOver({"casa        "});
        g.type("c"); // taken back: the model is still empty
        // setText runs no check: the box holds ca though no key was pressed.
        g.f->Text1->setText("ca");
        // PALABRAS deals from the pool without emptying the typing box.
        g.f->PALABRAS();
        QCOMPARE(g.f->Text2->text(), QString("CASA        "));
        QCOMPARE(g.f->Text1->text(), QString("ca"));
        QCOMPARE(g.f->Image2->Picture(), g.f->Picture7[0]->Picture()); // the dealt word's own panel
        // No wait cursor is left after the deal.
        QCOMPARE(g.f->cursor().shape(), Qt::ArrowCursor);
        g.type("sa");
        QCOMPARE(g.f->Text1->text(), QString("casa"));
        // Enter counts casa as complete though the model ends in eight blanks.
        g.enter();
        QCOMPARE(listItems(g.f->List5), QStringList{"casa"});
        QCOMPARE(g.f->Image2->Picture(), g.f->Picture7[0]->Picture()); // Enter deals with the picture
    }

    void palabrasDealsFromTheEnlargedPool() {
        Game g(QStringList{"gat"});
        // PEIX is added by hand to both pools, in capitals.
        g.f->List3->addItem("PEIX");
        g.f->List4->addItem("PEIX");
        QSet<QString> seen;
        // Up to 100 deals, stopping once both words have been seen.
        for (int i = 0; i < 100 && seen.size() < 2; ++i) {
            g.f->PALABRAS();
            seen.insert(g.f->Text2->text());
        }
        QCOMPARE(seen, (QSet<QString>{"GAT", "PEIX"}));
        // List3 keeps the words as added, PEIX still in capitals.
        QCOMPARE(listItems(g.f->List3), (QStringList{"gat", "PEIX"}));
    }

    void handOverIsNotDealtOver_data() {
        QTest::addColumn<bool>("alreadyOpen");
        QTest::newRow("window created by the hand-over") << false;
        QTest::newRow("window already open") << true;
    }
    void handOverIsNotDealtOver() {
        QFETCH(bool, alreadyOpen);
        TestServices t;
        QWidget* strip = t.forms().show("form1"); // stands for the comic strip
        QVERIFY(QTest::qWaitForWindowActive(strip));
        // The window is opened first and the strip made active again, so showing the window
        // activates it from the strip.
        if (alreadyOpen) {
            QVERIFY(QTest::qWaitForWindowActive(&t.forms().show<escritors>()));
            strip->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(strip));
        }
        // The hand-over, in one go, as the comic strip does it.
        escritors& f = t.forms().show<escritors>();
        for (int i = 0; i < 9; ++i) {
            f.Picture7[size_t(i)]->setPicture(filled(paletteColour(i + 1)));
            appendStripWord(f.List3, QStringLiteral("panel %1").arg(i), i);
            appendStripWord(f.List4, QStringLiteral("panel %1").arg(i), i);
        }
        f.PALABRAS();
        const QString model = f.Text2->text();
        f.Text1->setText("pa");
        // Waiting for activation and 50 ms more lets any activation handling run; it must neither
        // deal over the hand-over nor empty the box.
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QTest::qWait(50);
        QCOMPARE(f.Text2->text(), model);
        QCOMPARE(f.Text1->text(), QString("pa"));
        // The model shows its own panel, though the activation dealt before the slots were filled.
        const int panel = model.section(' ', 1).toInt(); // "PANEL k" goes with panel k
        QCOMPARE(f.Image2->Picture(), f.Picture7[size_t(panel)]->Picture());
        // The typing box has the keys.
        QVERIFY(f.Text1->hasFocus());
    }

    void activationFromAnotherWindowOfTheProgramDeals_data() {
        QTest::addColumn<bool>("programWindow");
        QTest::newRow("main window") << true;
        QTest::newRow("a dialog") << false;
    }
    void activationFromAnotherWindowOfTheProgramDeals() {
        QFETCH(bool, programWindow);
        Game g;
        g.type("ca");
        // A plain widget, not one of the program's forms.
        QWidget dialog;
        dialog.resize(100, 100);
        QWidget* other = programWindow ? g.t.forms().loaded("form1") : &dialog;
        other->show();
        other->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(other));
        g.f->activateWindow(); // as the main window brings it back, or a click on it
        QVERIFY(QTest::qWaitForWindowActive(g.f));
        // Coming back from the main window deals, which empties the box; coming back from the
        // plain widget keeps ca.
        QCOMPARE(g.f->Text1->text(), programWindow ? QString() : QString("ca"));
        // Showing the window that is already active deals nothing.
        g.type("ca");
        // Showing the window that is already active brings no activation and no deal.
        g.t.forms().show<escritors>();
        QTest::qWait(20);
        QCOMPARE(g.f->Text1->text(), QString("ca"));
    }

    void listsMenu() {
        Game g(QStringList{"casa"});
        // The records of gat and gos, followed by the extra bytes the later check expects to be
        // left out.
        writeFileBytes(g.list("dues"), listBytes({"gat", "gos"}) + QByteArray(" tag") + QByteArray(16, 'x') +
                                           QByteArray("xxxxx"));
        g.type("ca");
        const QString model = g.f->Text2->text();

        // Cancelled, failed: the model, the typing box and the pools stay.
        g.t.dialogs.cancelOpen();
        g.f->DRR->trigger();
        g.t.dialogs.failOpen();
        g.f->DRR->trigger();
        // Only the failure shows a message, Error; the cancel shows none.
        QCOMPARE(g.t.dialogs.messages, QStringList{"Error"});
        QCOMPARE(g.f->Text2->text(), model);
        QCOMPARE(g.f->Text1->text(), QString("ca"));
        QCOMPARE(listItems(g.f->List3), QStringList{"casa"});
        // The open dialog starts in the list folder and offers only .bak files.
        QCOMPARE(g.t.dialogs.openRequests[0].initDir, g.lists);
        QCOMPARE(g.t.dialogs.openRequests[0].filter, QString("(*.bak)|*.bak|"));

        // Chosen, named as chosen: a record that begins with a blank and a partial record are left out.
        g.t.dialogs.answerOpen(g.list("dues"));
        g.f->DRR->trigger();
        QCOMPARE(listItems(g.f->List3), (QStringList{"gat", "gos"}));
        QCOMPARE(listItems(g.f->List4), (QStringList{"gat", "gos"}));
        // The new model is one of the two words, in capitals.
        QVERIFY(g.f->Text2->text() == "GAT" || g.f->Text2->text() == "GOS");
        // The typing box keeps ca across the load.
        QCOMPARE(g.f->Text1->text(), QString("ca"));

        // A name that names no file: empty pools and model.
        g.t.dialogs.answerOpen(g.list("cap.bak"));
        g.f->DRR->trigger();
        // A missing file empties the pools and the model.
        QCOMPARE(g.f->List3->count(), 0);
        QCOMPARE(g.f->Text2->text(), QString());
    }

    void firstListOfTheCurrentFolder() {
        // No Game here: the window is loaded without the main window, taking its list from the
        // current folder.
        TestServices t;
        const QString mine = QDir(t.programFolder()).filePath("meves");
        QDir().mkpath(mine);
        writeFileBytes(QDir(mine).filePath("zeta.bak"), listBytes({"zeta"}));
        // An upper-case .BAK counts as a list; abc.txt is not taken.
        writeFileBytes(QDir(mine).filePath("Abella.BAK"), listBytes({"abella"}));
        writeFileBytes(QDir(mine).filePath("abc.txt"), listBytes({"text"}));
        t.services().currentFolder = mine;
        escritors& f = t.forms().get<escritors>();
        // Abella.BAK is read, not zeta.bak.
        QCOMPARE(listItems(f.List3), QStringList{"abella"});
        QCOMPARE(f.Text2->text(), QString("ABELLA"));
        // No wait cursor remains after loading.
        QCOMPARE(f.cursor().shape(), Qt::ArrowCursor);
    }

    void filters_data() {
        // Each row: the object name of the filter action, the list's only word, and the model
        // expected after the filter.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("model");
        // Some filters deal in capitals as MOSTRES asks, others show the word as stored in the
        // list.
        QTest::newRow("BL by MOSTRES") << "BL"
                                       << "blusa"
                                       << "BLUSA";
        QTest::newRow("TR as stored") << "TR"
                                      << "tres"
                                      << "tres";
        QTest::newRow("CR->CRAN as stored") << "GR"
                                            << "cran"
                                            << "cran";
        QTest::newRow("V-B as stored") << "INICI"
                                       << "vaca"
                                       << "vaca";
        QTest::newRow("C-S by MOSTRES") << "MEDI"
                                        << "casa"
                                        << "CASA";
        // SENSESSS is the object name of SENSE ACCENT.
        QTest::newRow("SENSE ACCENT") << "SENSESSS"
                                      << "sol"
                                      << "SOL";
        // No word passes: the filtered pool and the model are empty.
        QTest::newRow("nothing selected") << "CQ"
                                          << "casa"
                                          << "";
        QTest::newRow("nothing selected: cluster") << "DR"
                                                   << "casa"
                                                   << "";
    }
    void filters() {
        QFETCH(QString, control);
        QFETCH(QString, word);
        QFETCH(QString, model);
        Game g(QStringList{word});
        g.type(word.left(2));
        g.action(qPrintable(control))->trigger();
        QCOMPARE(g.f->Text2->text(), model);
        QCOMPARE(listItems(g.f->List3), QStringList{word});
        // An empty model goes with an empty filtered pool, while List3 keeps the word.
        QCOMPARE(g.f->List4->count() == 0, model.isEmpty());
        QCOMPARE(g.f->Text1->text(), word.left(2)); // checked again only at the next key
        QVERIFY(g.f->CAPS->isChecked());
        // The filter's action is left unchecked and CAP stays checked.
        QVERIFY(!g.action(qPrintable(control))->isChecked());

        // "CAP" gives back every word and leaves the model.
        g.f->CAPS->trigger();
        // CAP refills List4 from the whole list.
        QCOMPARE(listItems(g.f->List4), QStringList{word});
        // The model stays, even when empty.
        QCOMPARE(g.f->Text2->text(), model);
        QVERIFY(g.f->CAPS->isChecked());
    }

    void mostres() {
        Game g(QStringList{"casa"});
        g.f->MENOR->trigger();
        QVERIFY(g.f->MENOR->isChecked() && !g.f->MAYOR->isChecked());
        QCOMPARE(g.f->Text2->text(), QString("CASA")); // until the next deal
        QTest::mouseClick(g.f->Label12, Qt::LeftButton);
        QCOMPARE(g.f->Text2->text(), QString("casa"));
        // Triggering the checked choice again leaves it checked; MAYOR and MENOR exclude each
        // other.
        g.f->MENOR->trigger(); // again: stays marked
        QVERIFY(g.f->MENOR->isChecked() && !g.f->MAYOR->isChecked());
        g.f->MAYOR->trigger();
        QVERIFY(g.f->MAYOR->isChecked() && !g.f->MENOR->isChecked());
    }

    void buttons() {
        Game g;
        escritors& f = *g.f;
        // The two small buttons hide and show the model with its strips; the check goes on.
        QTest::mouseClick(f.Command2[0], Qt::LeftButton);
        QVERIFY(!f.Text2->isVisible() && !f.Picture4->isVisible() && !f.Picture2->isVisible());
        QVERIFY(f.Text1->isVisible() && f.Picture3->isVisible());
        // The check goes on while the model is hidden: the x is taken back.
        g.type("cx");
        QCOMPARE(f.Text1->text(), QString("c"));
        // The second button shows the model and its strips again.
        QTest::mouseClick(f.Command2[1], Qt::LeftButton);
        QVERIFY(f.Text2->isVisible() && f.Picture4->isVisible() && f.Picture2->isVisible());

        // The page shows and hides the written words; a click on them hides them.
        QTest::mouseClick(f.Label13, Qt::LeftButton);
        QVERIFY(f.List5->isVisible());
        QTest::mouseClick(f.Label13, Qt::LeftButton);
        QVERIFY(!f.List5->isVisible());
        QTest::mouseClick(f.Label13, Qt::LeftButton);
        // A click inside the shown list hides it.
        QTest::mouseClick(f.List5->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QVERIFY(!f.List5->isVisible());
        // None of them took the keys away from the typing box.
        QVERIFY(f.Text1->hasFocus());
    }

    void fontButtons_data() {
        // Each row: the click zone, whether it sets the model or the typing box, and the font
        // family it must set.
        QTest::addColumn<QString>("zone");
        QTest::addColumn<bool>("model");
        QTest::addColumn<QString>("family");
        QTest::newRow("Label4") << "Label4" << true << "Arial";
        QTest::newRow("Label6") << "Label6" << true << "Comic Sans MS";
        QTest::newRow("Label7") << "Label7" << true << "Courier New";
        QTest::newRow("Label8") << "Label8" << false << "Arial";
        QTest::newRow("Label10") << "Label10" << false << "Comic Sans MS";
        QTest::newRow("Label11") << "Label11" << false << "Courier New";
        QTest::newRow("Label5") << "Label5" << true << "Zahareña";
        QTest::newRow("Label9") << "Label9" << false << "Zahareña";
    }
    void fontButtons() {
        QFETCH(QString, zone);
        QFETCH(bool, model);
        QFETCH(QString, family);
        Game g;
        QLineEdit* box = model ? g.f->Text2 : g.f->Text1;
        QLineEdit* other = model ? g.f->Text1 : g.f->Text2;
        // A first click on the same box's Arial zone; the text colour is read after it and must
        // not change with the font.
        QTest::mouseClick(model ? g.f->Label4 : g.f->Label8, Qt::LeftButton, {}, QPoint(5, 5));
        QPalette colours = box->palette();
        QTest::mouseClick(g.f->findChild<ClickZone*>(zone), Qt::LeftButton, {}, QPoint(5, 5));
        // Only the family changes: 72 points and bold stay.
        QCOMPARE(box->font().family(), family);
        QCOMPARE(box->font().pointSize(), 72);
        QVERIFY(box->font().bold());
        QCOMPARE(box->palette().color(QPalette::Text), colours.color(QPalette::Text));
        // The other box keeps Courier New.
        QCOMPARE(other->font().family(), QString("Courier New"));
        if (family == QString::fromUtf8("Zahareña")) {
            // The handwriting font shows in the free font that stands in for it.
            QCOMPARE(QFontInfo(box->font()).family(), QString("Breip"));
        }
    }

    void colourStrips_data() {
        QTest::addColumn<bool>("model");
        QTest::addColumn<Qt::MouseButton>("button");
        // The model's strip is clicked with the left button, the typing box's strip with the
        // right.
        QTest::newRow("model, left") << true << Qt::LeftButton;
        QTest::newRow("typing box, right") << false << Qt::RightButton;
    }
    void colourStrips() {
        QFETCH(bool, model);
        QFETCH(Qt::MouseButton, button);
        Game g;
        PictureBox* strip = model ? g.f->Picture4 : g.f->Picture3;
        QLineEdit* box = model ? g.f->Text2 : g.f->Text1;
        QLineEdit* other = model ? g.f->Text1 : g.f->Text2;
        const QColor before = other->palette().color(QPalette::Text);
        for (int i : {12, 9, 2}) {
            // Swatch i starts at x = i × 15, so i × 15 + 7 is near its middle: for 12, (187, 8).
            const QPoint at(i * 15 + 7, 8);
            // The strip shows palette colour i at that point.
            QCOMPARE(strip->Picture().pixelColor(at), paletteColour(i));
            QTest::mouseClick(strip, button, {}, at);
            QCOMPARE(box->palette().color(QPalette::Text), paletteColour(i));
        }
        // Pressed on the strip, released outside it: no colour there.
        QTest::mousePress(strip, button, {}, QPoint(5, 5));
        QTest::mouseRelease(strip, button, {}, QPoint(300, 40));
        // The box keeps the last colour chosen, 2.
        QCOMPARE(box->palette().color(QPalette::Text), paletteColour(2));
        // The other box never changes colour.
        QCOMPARE(other->palette().color(QPalette::Text), before);
    }

    void closingClearsTheCode() {
        Game g;
        QCOMPARE(g.t.state().ActivityCode(), 3);
        g.f->close();
        // Closing puts the activity code back to 0 and unloads the window.
        QCOMPARE(g.t.state().ActivityCode(), 0);
        QVERIFY(!g.t.forms().isLoaded("escritors"));
    }
};

// A full application main, as the window needs widgets, a clipboard and fonts.
QTEST_MAIN(TestEscritors)
#include "tst_writeaword.moc"
