// Find the word: the deals by pool size, the target among the shown words, answering, lists and
// the comic strip's hand-over.
#include "core/controls.h"
#include "core/random.h"
#include "core/sharedstate.h"
#include "core/wordlistfile.h"
#include "testservices.h"
#include "wordgames/findtheword.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace ftw = findtheword;

namespace {
// Numbered words in a known order, e.g. words(3) gives mot0, mot1, mot2. The in-order deals can
// then be checked word by word.
QStringList words(int n, const QString& stem = QStringLiteral("mot")) {
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << stem + QString::number(i);
    return out;
}

// Copies the fixed-size Captions into a QStringList so that QCOMPARE prints a whole deal on
// failure.
QStringList toList(const ftw::Captions& c) {
    return QStringList(c.begin(), c.end());
}

struct Game {
    TestServices t;
    trobass* f = nullptr;
    // The speech flag is set before the form is shown, because the speaker picture's visibility is
    // taken at load: hidden at 0 in design, shown at 1 in the speaker test.
    Game(int speechFlag = 0) {
        t.state().setSpeechFlag(speechFlag);
        f = &t.forms().show<trobass>();
    }
    QString list(const QString& name, const QStringList& content) {
        const QString lists = QDir(t.programFolder()).filePath("llistes");
        QDir().mkpath(lists);
        const QString path = QDir(lists).filePath(name);
        WriteWordList(path, content);
        return path;
    }
    // Queues the dialog answer first, then triggers AAAA, the LLISTES menu action.
    void load(const QString& path) {
        t.dialogs.answerOpen(path);
        f->AAAA->trigger();
    }
    // Reads the captions of the ftw::Buttons buttons in index order.
    QStringList buttons() const {
        QStringList out;
        for (int k = 0; k < ftw::Buttons; ++k)
            out << f->Command2Caption(k);
        return out;
    }
    // Index of the caption among the buttons, or -1 if absent; clickTarget uses it to press the
    // button whose caption matches the target in Text1.
    int slotOf(const QString& word) const { return int(buttons().indexOf(word)); }
    void click(int k) { QTest::mouseClick(f->Command2[k], Qt::LeftButton); }
    void clickTarget() { click(slotOf(f->Text1->text())); }
    // The counters are read back from their label text: Label1 is the green hit count and Label2
    // the red miss count.
    int hits() const { return f->Label1->text().toInt(); }
    int misses() const { return f->Label2->text().toInt(); }
};
} // namespace

class TestFindTheWord : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // After a hit: below 10 words the first eight in order, above 10 fresh draws, exactly 10 nothing.
    void dealAfterHit_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("5 words") << 5;
        QTest::newRow("9 words") << 9;
        QTest::newRow("exactly 10") << 10;
        QTest::newRow("11 words") << 11;
        QTest::newRow("200 words") << 200;
    }
    // Every deal starts from eight abans captions. At size 10 nothing changes. Below 10, button k
    // gets pool.value(k), so size 5 gives mot0 to mot4 and three empty captions. Above 10, every
    // button must hold some pool word.
    void dealAfterHit() {
        QFETCH(int, size);
        const QStringList pool = words(size);
        Random random;
        ftw::Captions before;
        before.fill(QStringLiteral("abans"));
        ftw::Captions buttons = before;
        ftw::dealAfterHit(pool, buttons, random);
        if (size == 10) {
            QCOMPARE(toList(buttons), toList(before));
        } else if (size < 10) {
            for (int k = 0; k < ftw::Buttons; ++k)
                QCOMPARE(buttons[k], pool.value(k));
        } else {
            for (const QString& b : buttons)
                QVERIFY2(pool.contains(b), qPrintable(b));
        }
    }

    // The empty third word stays an empty caption in its place rather than being skipped.
    // Surrounding blanks are trimmed, but the blank inside la casa is kept.
    void dealsTrimAndKeepTheirWords() {
        const QStringList pool{"  gat ", "gos", "", " la casa"};
        ftw::Captions buttons;
        ftw::dealInOrder(pool, buttons);
        QCOMPARE(toList(buttons), (QStringList{"gat", "gos", "", "la casa", "", "", "", ""}));
    }

    // A short list empties the buttons past its size, and every target is one of its words.
    void shortListTargetsItsOwnWords() {
        // In 200 rounds, buttons 5 to 7 are emptied even though they held vell, and pickTarget
        // only ever returns 0 to 4. With all captions empty it still returns an index within
        // ftw::Buttons. An empty pool empties all eight buttons.
        Random random;
        const QStringList pool{"u", "dos", "tres", "quatre", "cinc"};
        for (int round = 0; round < 200; ++round) {
            ftw::Captions buttons;
            buttons.fill(QStringLiteral("vell"));
            ftw::dealFromList(pool, buttons, random);
            for (int k = 0; k < ftw::Buttons; ++k)
                QVERIFY(k < 5 ? pool.contains(buttons[k]) : buttons[k].isEmpty());
            const int t = ftw::pickTarget(buttons, random);
            QVERIFY(t >= 0 && t < 5);
        }
        ftw::Captions empty;
        for (int round = 0; round < 50; ++round) {
            const int t = ftw::pickTarget(empty, random);
            QVERIFY(t >= 0 && t < ftw::Buttons);
        }
        ftw::Captions none;
        ftw::dealFromList({}, none, random);
        QCOMPARE(toList(none), QStringList(8, QString()));
    }

    // Blanks around the answer are ignored, so two blanks match an empty target. Case still
    // counts, and so does a blank inside the word.
    void hitIgnoresSurroundingBlanksButNotCase() {
        QVERIFY(ftw::isHit(" gat ", "gat"));
        QVERIFY(!ftw::isHit("Gat", "gat"));
        QVERIFY(ftw::isHit("", "  "));
        QVERIFY(!ftw::isHit("ga t", "gat"));
    }

    void design() {
        Game g;
        trobass& f = *g.f;
        QCOMPARE(f.windowTitle(), QString("Taudrin'TXT Paraules"));
        QCOMPARE(f.client->size(), QSize(842, 579));
        QCOMPARE(f.AAAA->text(), QString("LLISTES"));
        QCOMPARE(f.Picture1->Picture().size(), QSize(842, 579));
        QCOMPARE(f.Text1->font().family(), QString("Courier New"));
        QCOMPARE(f.Text1->font().pointSize(), 48);
        QCOMPARE(f.Command2[0]->font().pointSizeF(), 27.75);
        // Left column 0, 2, 5, 6; right column 1, 3, 4, 7, top to bottom.
        for (int k : {2, 5, 6})
            QCOMPARE(f.Command2[k]->x(), f.Command2[0]->x());
        for (int k : {3, 4, 7})
            QCOMPARE(f.Command2[k]->x(), f.Command2[1]->x());
        QVERIFY(f.Command2[1]->x() > f.Command2[0]->x());
        QVERIFY(f.Command2[0]->y() < f.Command2[2]->y() && f.Command2[2]->y() < f.Command2[5]->y() &&
                f.Command2[5]->y() < f.Command2[6]->y());
        QVERIFY(f.Command2[1]->y() < f.Command2[3]->y() && f.Command2[3]->y() < f.Command2[4]->y() &&
                f.Command2[4]->y() < f.Command2[7]->y());
        // Both counters start at 0: green for hits, red for misses, as the two colour checks below
        // show.
        QCOMPARE(f.Label1->text(), QString("0"));
        QCOMPARE(f.Label2->text(), QString("0"));
        QCOMPARE(f.Label1->palette().color(QPalette::WindowText), QColor(0, 128, 0));
        QCOMPARE(f.Label2->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(f.Picture2->Picture().size(), QSize(59, 24));
        QCOMPARE(f.client->palette().color(QPalette::Window), QColor(50, 50, 50));
        QCOMPARE(f.findChild<PictureBox*>("Picture7_8"), f.Picture7[8]);
        QVERIFY(!f.List1->isVisible());
        QVERIFY(!f.Picture2->isVisible()); // speech off at load
        QVERIFY(f.Text1->text().isEmpty());
    }

    // A ten-word list is the size for which dealAfterHit keeps the buttons. After one hit the
    // counter is 1 and the deal is unchanged.
    void aTenWordListKeepsItsButtonsAfterAHit() {
        Game g;
        g.load(g.list("deu.bak", words(10)));
        const QStringList dealt = g.buttons();
        QVERIFY(!g.f->Text1->text().isEmpty());
        g.clickTarget();
        QCOMPARE(g.hits(), 1);
        QCOMPARE(g.buttons(), dealt);
        QCOMPARE(g.misses(), 0);
    }

    // Nine words are below ten, so after a hit the buttons become mot0 to mot7 in order; mot8 is
    // left off. The new target is one of them.
    void aNineWordListDealsInOrderAfterAHit() {
        Game g;
        g.load(g.list("nou.bak", words(9)));
        g.clickTarget();
        QCOMPARE(g.buttons(), words(8));
        QVERIFY(words(8).contains(g.f->Text1->text()));
    }

    // Captions show the first twelve characters, e.g. electrodomèstic becomes electrodomès. The
    // check tests set membership, so the order of the first three buttons does not matter.
    void listWordsShowTwelveCharacters() {
        Game g;
        g.load(g.list("llargs.bak", {"electrodomèstic", "paraulallarga13", "abcdefghijklmnop"}));
        for (const QString& b : g.buttons().mid(0, 3))
            QVERIFY(QStringList({"electrodomès", "paraulallarg", "abcdefghijkl"}).contains(b));
    }

    // Twenty reloads of a five-word list after a twenty-word one must always leave buttons 5 to 7
    // empty and pick a target from the short list. Nothing from the longer deal may linger.
    void aShortListAfterALongerOneEmptiesTheRest() {
        Game g;
        g.load(g.list("llarga.bak", words(20)));
        for (int round = 0; round < 20; ++round) {
            g.load(g.list("curta.bak", words(5, "curt")));
            const QStringList b = g.buttons();
            QCOMPARE(b.mid(5), QStringList(3, QString()));
            QVERIFY(words(5, "curt").contains(g.f->Text1->text()));
        }
    }

    void aMissRaisesOnlyTheRedCounter() {
        Game g;
        g.load(g.list("deu.bak", words(10)));
        const QStringList dealt = g.buttons();
        const QString target = g.f->Text1->text();
        // The first button whose caption differs from the target. With ten distinct words dealt on
        // eight buttons, such a button exists.
        const int wrong =
            int(std::find_if(dealt.begin(), dealt.end(), [&](const QString& w) { return w != target; }) -
                dealt.begin());
        g.click(wrong);
        g.click(wrong);
        QCOMPARE(g.misses(), 2);
        QCOMPARE(g.hits(), 0);
        QCOMPARE(g.buttons(), dealt);
        QCOMPARE(g.f->Text1->text(), target);
        // The target is not typed or pasted over: a wrong button cannot become a hit.
        g.f->Text1->setFocus();
        // Typing x, then selecting all and pasting the wrong button's caption, must both leave
        // Text1 at the target. Otherwise the next click on the wrong button would match.
        QTest::keyClicks(g.f->Text1, "x");
        QApplication::clipboard()->setText(dealt[wrong]);
        g.f->Text1->selectAll();
        QTest::keyClick(g.f->Text1, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(g.f->Text1->text(), target);
        g.click(wrong);
        QCOMPARE(g.hits(), 0);
    }

    void clickingBeforeAnyWordsCountsNothing() {
        Game g;
        g.click(3);
        QCOMPARE(g.hits(), 0);
        QCOMPARE(g.misses(), 0);
        QCOMPARE(g.buttons(), QStringList(8, QString()));
    }

    // Cancelling keeps the deal, the target and all ten words in List1, and shows no message. The
    // dialog was still asked with the .bak filter and the llistes folder as its start.
    void cancellingTheListChangesNothing() {
        Game g;
        g.load(g.list("deu.bak", words(10)));
        const QStringList dealt = g.buttons();
        const QString target = g.f->Text1->text();
        g.t.dialogs.cancelOpen();
        g.f->AAAA->trigger();
        QCOMPARE(g.buttons(), dealt);
        QCOMPARE(g.f->Text1->text(), target);
        QCOMPARE(g.f->List1->count(), 10);
        QVERIFY(g.t.dialogs.messages.isEmpty());
        QCOMPARE(g.t.dialogs.openRequests.last().filter, QString("(*.bak)|*.bak|"));
        QCOMPARE(g.t.dialogs.openRequests.last().initDir, QDir(g.t.programFolder()).filePath("llistes"));
    }

    // The comic strip's eight panels stay on their buttons in order; the target comes with its
    // panel's picture.
    void comicStripPanels() {
        Game g;
        trobass& f = *g.f;
        // The third caption is empty and the first has surrounding blanks, so the test covers both
        // trimming and never targeting an empty button.
        const QStringList captions{" el gat ", "la casa", "", "sol", "lluna", "mar", "muntanya", "riu"};
        for (int i = 0; i < 8; ++i) {
            f.List1->addItem(captions[i]);
            QImage panel(40, 30, QImage::Format_RGB32);
            // Each panel gets its own red level (0, 30, ... 210), so equal pictures identify the
            // panel.
            panel.fill(QColor(i * 30, 0, 0));
            f.Picture7[i]->setPicture(panel);
        }
        f.metess();
        QCOMPARE(g.buttons(),
                 (QStringList{"el gat", "la casa", "", "sol", "lluna", "mar", "muntanya", "riu"}));
        for (int round = 0; round < 10; ++round) {
            const int t = g.slotOf(f.Text1->text());
            QVERIFY(t >= 0 && t != 2);
            // Image1 shows the picture of the target's own panel.
            QCOMPARE(f.Image1->Picture(), f.Picture7[t]->Picture());
            g.clickTarget();
            // Hits keep the eight strip captions in place: button 0 is el gat after every round,
            // and ten rounds give ten hits.
            QCOMPARE(g.buttons()[0], QString("el gat"));
        }
        QCOMPARE(g.hits(), 10);
    }

    // A long caption shows its beginning in the target box.
    void aLongTargetShowsItsBeginning() {
        Game g;
        trobass& f = *g.f;
        f.List1->addItem("La nena juga amb el gos al pati");
        // metess with one long caption puts it whole in Text1 with the cursor at 0, so the box
        // shows its beginning.
        f.metess();
        QCOMPARE(f.Text1->text(), QString("La nena juga amb el gos al pati"));
        QCOMPARE(f.Text1->cursorPosition(), 0);
    }

    void speakerShowsWithSpeechOnAndSpeaksTheTarget() {
        Game g(1);
        QVERIFY(g.f->Picture2->isVisible());
        g.f->Text1->setText("gat");
        QTest::mouseClick(g.f->Picture2, Qt::LeftButton);
        // Clicking the speaker sends Text1's word with 6, the same pairing the other speaker tests
        // use.
        QCOMPARE(g.t.speech.calls.last(), (FakeSpeech::Call{6, "gat"}));
    }

    // Closing the form resets the activity code from 6 to 0.
    void closingClearsTheCode() {
        Game g;
        g.t.state().setActivityCode(6);
        g.f->close();
        QCOMPARE(g.t.state().ActivityCode(), 0);
    }
};

QTEST_MAIN(TestFindTheWord)
#include "tst_findtheword.moc"
