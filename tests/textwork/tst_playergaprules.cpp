// The gap rules on the fill-the-blanks player: the source step, the caret and the counters.
#include "testservices.h"
#include "textwork/gaptextbox.h"
#include "textwork/gaptypingbinding.h"
#include "textwork/player.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

namespace {
// Calls the player's gap rules (pb, xix, ae, sense, TOT, vv and atzar) directly on texts set
// through the typing binding. Each test then reads Text1, Text2, the counters and the engine to
// see what one rule writes and what it leaves alone. Window.load starts an exercise and stops
// Timer1 at once, so no timed step runs between the load and the rule being called. atzar draws
// through the TestServices random source, which one test seeds twenty ways to cover several draws.
struct Window {
    TestServices t;
    Form14* f = nullptr;
    Window() { f = &t.forms().show<Form14>(); }
    // What loading an exercise leaves: some blanks in Text1, the whole text in Text2.
    void load(const QString& gapped, const QString& answer, int blanks) {
        f->typing->startExercise(gapped, answer, blanks);
        f->Timer1->stop();
    }
    QString text1() const { return boxText(f->Text1); }
    QString text2() const { return boxText(f->Text2); }
    QString counter() const { return f->Label11->text(); }
};
} // namespace

class TestForm14GapRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void copyOutKeepsLoadedBlanks() {
        Window w;
        // After pb, Text2 holds the loaded gapped text and Text1 gains a blank at index 2, with
        // Label10, the counter and Label19 at 1 and the caret at 1.
        w.load("_ep i Bet", "Pep i Bet", 1);
        w.f->pb();
        QCOMPARE(w.text1(), QString("_e_ i Bet"));
        QCOMPARE(w.text2(), QString("_ep i Bet"));
        QCOMPARE(w.f->Label10->text(), QString("1"));
        QCOMPARE(w.counter(), QString("Espais: 1"));
        QCOMPARE(w.f->Label19->text(), QString("1"));
        QCOMPARE(w.f->engine.caret(), 1);
    }

    void restoreStartsFromTheAnswer() {
        Window w;
        w.load("pe__ _ _ai", "peix i xai", 4);
        w.f->pb();
        // The copy-out made the shown blanks the answer, so nothing is left to restore.
        w.f->xix();
        QCOMPARE(w.text1(), QString("pe__ _ _ai"));
        QCOMPARE(w.f->Label10->text(), QString("0"));
        QCOMPARE(w.counter(), QString("Espais: 0"));
        // A fresh load leaves three blanks in "peix"; xix keeps Text2 and Label19 and makes Text1
        // "pe__ i _ai".
        w.load("_e__ i xai", "peix i xai", 3);
        w.f->xix();
        QCOMPARE(w.text1(), QString("pe__ i _ai"));
        QCOMPARE(w.text2(), QString("peix i xai"));
        QCOMPARE(w.f->Label19->text(), QString("3"));
    }

    void scanWindow() {
        Window w;
        // 899 dashes, then "ix" at indexes 899 and 900, then 99 dashes: 1000 characters in all.
        const QString text = QString(899, '-') + "ix" + QString(99, '-');
        w.load(text, text, 0);
        // ae keeps only the first 900 characters in Text1, cutting the "x"; xix still blanks both
        // letters of "ix", leaving 901 characters.
        w.f->ae();
        QCOMPARE(w.text1().size(), 900);
        QCOMPARE(w.text2(), text);
        w.f->xix();
        QCOMPARE(w.text1(), QString(899, '-') + "__");
        QCOMPARE(w.text2(), text);
    }

    // A line break is two characters, CR LF, in the scan and the count.
    void lineBreaks() {
        Window w;
        w.load("ab\ncd", "ab\ncd", 0);
        w.f->sense();
        // The five-character "ab\ncd" counts as 6 and gets six blanks, and Text2 takes the CR LF
        // form.
        QCOMPARE(w.f->Label10->text(), QString("6"));
        QCOMPARE(w.f->engine.Text1(), QString(6, '_'));
        QCOMPARE(w.f->engine.Text2(), QString("ab\r\ncd"));
    }

    void totKeepsTheShownCounter() {
        Window w;
        w.load("pa__a", "passa", 2);
        // TOT blanks all five letters and sets Label10 and Label19 to 5, but leaves "Espais: 2" in
        // both the label and the engine.
        w.f->TOT();
        QCOMPARE(w.text1(), QString("_____"));
        QCOMPARE(w.f->Label10->text(), QString("5"));
        QCOMPARE(w.f->Label19->text(), QString("5"));
        QCOMPARE(w.counter(), QString("Espais: 2"));
        QCOMPARE(w.f->engine.Label11, QString("Espais: 2"));
    }

    void vvChangesNothing() {
        Window w;
        w.load("pa__a", "passa", 2);
        // Label19 is set to 7 so that any write by the rule would show.
        w.f->Label19->setText("7");
        w.f->vv();
        QCOMPARE(w.text1(), QString("pa__a"));
        QCOMPARE(w.text2(), QString("passa"));
        QCOMPARE(w.f->Label10->text(), QString("2"));
        QCOMPARE(w.f->Label19->text(), QString("7"));
    }

    void atzarTooShortChangesTheAnswerOnly() {
        Window w;
        w.load("a _ b", "a x b", 1);
        w.f->Label19->setText("7");
        // "a _ b" gives atzar nothing to draw, yet Text2 is overwritten with the gapped text while
        // Label19 keeps its 7.
        w.f->atzar();
        QCOMPARE(w.text1(), QString("a _ b"));
        QCOMPARE(w.text2(), QString("a _ b"));
        QCOMPARE(w.counter(), QString("Espais: 1"));
        QCOMPARE(w.f->Label19->text(), QString("7"));
    }

    // Whatever word is drawn, every occurrence of it goes and nothing else moves.
    void atzarBlanksOneWord() {
        const QString text = "el gat, el gos i el cel blau del gat";
        // The drawn word is rebuilt from the first run of blanks, and every letter outside it must
        // match the text. replace works on substrings, so if "el" were drawn, "cel" and "del"
        // would lose it too; if "gat" were drawn, both copies become "___" and Label10 reads 6.
        for (int seed = 0; seed < 20; ++seed) {
            Window w;
            w.t.random.seed(seed);
            w.load(text, text, 0);
            w.f->atzar();
            const QString gapped = w.text1();
            QCOMPARE(gapped.size(), text.size());
            QCOMPARE(w.text2(), text);
            QString word;
            for (qsizetype k = 0; k < text.size(); ++k) {
                if (gapped[k] != '_') {
                    QCOMPARE(gapped[k], text[k]);
                    if (!word.isEmpty()) break;
                } else {
                    word += text[k];
                }
            }
            QVERIFY(!word.isEmpty());
            QString expected = text;
            expected.replace(word, QString(word.size(), '_'));
            QCOMPARE(gapped, expected);
            QCOMPARE(w.f->Label10->text(), QString::number(gapped.count('_')));
        }
    }

    void atzarWithoutAWordNeverHangs() {
        Window w;
        // With no space there is no word to draw, and atzar must return with nothing blanked.
        w.load("abcdefgh", "abcdefgh", 0);
        w.f->atzar();
        QCOMPARE(w.text1(), QString("abcdefgh"));
        QCOMPARE(w.f->Label10->text(), QString("0"));
        QCOMPARE(w.counter(), QString("Espais: 0"));
    }
};

QTEST_MAIN(TestForm14GapRules)
#include "tst_playergaprules.moc"
