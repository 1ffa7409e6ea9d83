// Dictation: judging answers, narrowing to words without accents, drawing nine words, and the
// tiles, help and focus of the window.
#include "core/controls.h"
#include "core/random.h"
#include "core/sharedstate.h"
#include "core/wordlistfile.h"
#include "testservices.h"
#include "wordgames/dictation.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {
// Fixture for the window tests: each test builds one, which shows a Form15 and waits until it is
// the active window. The focus checks made later with hasFocus need a window that can hold focus,
// so the wait comes before any test step.
struct Dictation {
    TestServices t;
    Form15* f = nullptr;
    Dictation() {
        f = &t.forms().show<Form15>();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
    }
    // Writes a word list into the llistes folder under the program folder, creating the folder
    // first if needed, and returns the path that load expects.
    QString list(const QString& name, const QStringList& content) {
        const QString lists = QDir(t.programFolder()).filePath("llistes");
        QDir().mkpath(lists);
        const QString path = QDir(lists).filePath(name);
        WriteWordList(path, content);
        return path;
    }
    // The answer has to be queued before Command2 is clicked, because the click is what opens the
    // dialog; the design test shows Command2 as the Llistes button.
    void load(const QString& path) {
        t.dialogs.answerOpen(path);
        QTest::mouseClick(f->Command2, Qt::LeftButton);
    }
    // Reads the words in Label1 index order, which is the form the tests compare, e.g.
    // QStringList(9, "sol") after narrowing.
    QStringList words() const {
        QStringList out;
        for (const QLabel* l : f->Label1)
            out << l->text();
        return out;
    }
    // Focus is set before typing so the test can then see whether Return keeps focus in box i or
    // moves it on.
    void answer(int i, const QString& text) {
        f->Text1[i]->setFocus();
        f->Text1[i]->setText(text);
        QTest::keyClick(f->Text1[i], Qt::Key_Return);
    }
};
} // namespace

class TestDictation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The rows show that letters after the word still pass (casam for casa), while a capital, a
    // shorter answer or a missing accent fail. Blanks after the word need not be typed, but blanks
    // before it must be: "  g" passes for "  gat" where plain gat does not.
    void isRight_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("right");
        QTest::newRow("same") << "casa"
                              << "casa" << true;
        QTest::newRow("extra letters") << "casam"
                                       << "casa" << true;
        QTest::newRow("capital") << "Casa"
                                 << "casa" << false;
        QTest::newRow("short") << "cas"
                               << "casa" << false;
        QTest::newRow("empty word takes anything") << ""
                                                   << "" << true;
        QTest::newRow("trailing blanks don't count") << "gat"
                                                     << "gat   " << true;
        QTest::newRow("leading blanks must be typed") << "gat"
                                                      << "  gat" << false;
        QTest::newRow("leading blanks typed") << "  g"
                                              << "  gat" << true;
        QTest::newRow("accent counts") << "cafe" << QString::fromUtf8("cafè") << false;
    }
    void isRight() {
        QFETCH(QString, answer);
        QFETCH(QString, word);
        QFETCH(bool, right);
        QCOMPARE(dictation::isRight(answer, word), right);
    }

    // The expected result drops cafè, pingüí, açò and paraulesx, but keeps veïna, ÀNEC and
    // paraules. It also trims " gat  " to gat while keeping the pool's order.
    void withoutAccents() {
        const QStringList pool{"casa",
                               "paraules",
                               "paraulesx",
                               QString::fromUtf8("cafè"),
                               " gat  ",
                               QString::fromUtf8("pingüí"),
                               QString::fromUtf8("veïna"),
                               QString::fromUtf8("ÀNEC"),
                               QString::fromUtf8("açò"),
                               QString::fromUtf8("llibreta")};
        QCOMPARE(dictation::withoutAccents(pool),
                 (QStringList{"casa", "paraules", "gat", QString::fromUtf8("veïna"),
                              QString::fromUtf8("ÀNEC"), "llibreta"}));
        // Narrowing twice changes nothing the second time.
        QCOMPARE(dictation::withoutAccents(dictation::withoutAccents(pool)), dictation::withoutAccents(pool));
    }

    // An empty pool still gives a full draw, all of it empty words. With three words, twenty draws
    // of nine (180 picks) must each come from the pool and together reach all three, so a draw
    // stuck on one word fails.
    void drawNine() {
        Random random;
        const auto none = dictation::drawNine({}, random);
        for (const QString& w : none)
            QVERIFY(w.isEmpty());
        const QStringList three{"u", "dos", "tres"};
        QSet<QString> seen;
        for (int round = 0; round < 20; ++round)
            for (const QString& w : dictation::drawNine(three, random)) {
                QVERIFY(three.contains(w));
                seen << w;
            }
        QCOMPARE(seen.size(), 3);
    }

    void design() {
        Dictation d;
        Form15& f = *d.f;
        QCOMPARE(f.windowTitle(), QString("Taudrin"));
        QCOMPARE(f.size(), QSize(842, 579));
        QCOMPARE(f.Picture3->size(), QSize(842, 579));
        QCOMPARE(f.Picture2[0]->Picture().size(), QSize(197, 123));
        // Before any list, every word label still shows its design text Label1.
        // answersMoveOnOrAreErased relies on this.
        QCOMPARE(d.words(), QStringList(9, "Label1"));
        // Label2 starts at 0, so help before any tile is clicked shows word 0, as
        // helpShowsTheWordClickedLast checks.
        QCOMPARE(f.Label2, 0);
        QCOMPARE(f.Command1->text(), QString("Ajuda"));
        QCOMPARE(f.Command2->text(), QString("Llistes"));
        QCOMPARE(f.Command3->text(), QString("SENSE ACENTS"));
        QCOMPARE(f.Text14->palette().color(QPalette::Base), QColor(255, 255, 0));
        QCOMPARE(f.Text1[4]->font().pointSizeF(), 21.75);
        QVERIFY(f.Text1[4]->font().bold());
        // Looking up Label1_8 by name ties the object names to the array indices.
        QCOMPARE(f.findChild<QLabel*>("Label1_8"), f.Label1[8]);
        // Three rows of three.
        QCOMPARE(f.Picture2[1]->y(), f.Picture2[0]->y());
        QCOMPARE(f.Picture2[3]->x(), f.Picture2[0]->x());
        // Tile 3 sits below tile 0 and tile 1 to its right, which together with the two equalities
        // above fixes the order of the first row and column.
        QVERIFY(f.Picture2[3]->y() > f.Picture2[0]->y() && f.Picture2[1]->x() > f.Picture2[0]->x());
        for (PictureBox* tile : f.Picture2)
            QVERIFY(tile->isVisible());
    }

    // Each tile is clicked at (40, 20), inside the tile. The order 4, 0, 8 checks that Label2
    // takes the clicked index each time rather than stepping along.
    void eachTileSpeaksItsWord() {
        Dictation d;
        for (int i = 0; i < 9; ++i)
            d.f->Label1[i]->setText(QStringLiteral("mot%1").arg(i));
        for (int i : {4, 0, 8}) {
            QTest::mouseClick(d.f->Picture2[i], Qt::LeftButton, {}, QPoint(40, 20));
            // The recorded speech call pairs 6 with the clicked tile's word, the same pairing the
            // other games' speaker tests expect.
            QCOMPARE(d.t.speech.calls.last(), (FakeSpeech::Call{6, QStringLiteral("mot%1").arg(i)}));
            QCOMPARE(d.f->Label2, i);
            QVERIFY(d.f->Text1[i]->hasFocus());
        }
    }

    // A capitalised answer counts as wrong: its box is emptied and keeps focus. gats starts with
    // gat, so it counts as right: it stays in the box and focus moves to box 3.
    void answersMoveOnOrAreErased() {
        Dictation d;
        d.f->Label1[2]->setText("gat");
        d.answer(2, "Gat");
        QVERIFY(d.f->Text1[2]->text().isEmpty());
        QVERIFY(d.f->Text1[2]->hasFocus());
        d.answer(2, "gats");
        QCOMPARE(d.f->Text1[2]->text(), QString("gats"));
        QVERIFY(d.f->Text1[3]->hasFocus());
        // Before any words, each is "Label1".
        d.answer(8, "Label1");
        QVERIFY(d.f->Text1[8]->hasFocus());
    }

    void helpShowsTheWordClickedLast() {
        Dictation d;
        for (int i = 0; i < 9; ++i)
            d.f->Label1[i]->setText(QStringLiteral("mot%1").arg(i));
        QTest::mouseClick(d.f->Command1, Qt::LeftButton);
        // No tile clicked yet, so help shows word 0 from the initial Label2.
        QCOMPARE(d.f->Text14->text(), QString("mot0"));
        QTest::mouseClick(d.f->Picture2[5], Qt::LeftButton, {}, QPoint(40, 20));
        QTest::mouseClick(d.f->Command1, Qt::LeftButton);
        QCOMPARE(d.f->Text14->text(), QString("mot5"));
        QVERIFY(d.f->Text1[5]->hasFocus());
        // A comic caption longer than the box shows from its start.
        d.f->Label1[5]->setText(QStringLiteral("el gat negre dorm damunt la teulada"));
        QTest::mouseClick(d.f->Command1, Qt::LeftButton);
        // A cursor rectangle in the first quarter of the box means the box scrolled back to the
        // caption's start instead of showing its end.
        QVERIFY(d.f->Text14->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() <
                d.f->Text14->width() / 4);
    }

    void listsAndNarrowing() {
        Dictation d;
        // A three-word list still fills all nine labels, so words repeat; each must be one of the
        // list's words.
        d.load(d.list("tres.bak", {"u", "dos", "tres"}));
        for (const QString& w : d.words())
            QVERIFY(QStringList({"u", "dos", "tres"}).contains(w));
        d.load(d.list("barreja.bak", {QString::fromUtf8("cafè"), "paraulesx", "sol"}));
        // Command3 (SENSE ACENTS) keeps only sol from the mixed list, so all nine words become
        // sol, and List1 is left with that one word.
        QTest::mouseClick(d.f->Command3, Qt::LeftButton);
        QCOMPARE(d.words(), QStringList(9, "sol"));
        QCOMPARE(d.f->List1->count(), 1);
        // An empty list gives nine empty words; cancel changes nothing.
        d.load(d.list("buida.bak", {}));
        QCOMPARE(d.words(), QStringList(9, QString()));
        d.f->Label1[0]->setText("gat");
        d.t.dialogs.cancelOpen();
        QTest::mouseClick(d.f->Command2, Qt::LeftButton);
        QCOMPARE(d.f->Label1[0]->text(), QString("gat"));
        // Cancelling shows no message, unlike a failed open.
        QVERIFY(d.t.dialogs.messages.isEmpty());
    }

    // With no list loaded, narrowing empties all nine labels even though they held text, so
    // narrowing works from the loaded list and not from what the labels show.
    void narrowingWithNoListEmptiesTheWords() {
        Dictation d;
        for (QLabel* l : d.f->Label1)
            l->setText("vinyeta");
        QTest::mouseClick(d.f->Command3, Qt::LeftButton);
        QCOMPARE(d.words(), QStringList(9, QString()));
    }
};

QTEST_MAIN(TestDictation)
#include "tst_dictation.moc"
