// The comic strip's hand-over to the word games: lists, pictures and the start of each game.
#include "comicstrip/form6.h"
#include "core/controls.h"
#include "listitems.h"
#include "testservices.h"
#include "wordgames/dictation.h"
#include "wordgames/findtheword.h"
#include "wordgames/hiddenword.h"
#include "wordgames/typewriter.h"
#include "wordgames/wordlistfile.h"
#include "wordgames/writeaword.h"
#include "wordgames/writeawordfilters.h"
#include "workshop/handoff.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Panel i is filled with entry i, so the centre pixel of any picture a game shows names the panel
// it came from. Form6::Panels indexes this array, so it must not exceed these nine entries.
const QColor Colours[] = {Qt::red,     Qt::green,   Qt::blue,     Qt::yellow, Qt::cyan,
                          Qt::darkRed, Qt::magenta, Qt::darkBlue, Qt::black};

// Samples one pixel in the middle, at (width/2, height/2); for a 20x10 image that is (10,5). Every
// test picture is a single flat colour, so this one pixel is enough to match it against Colours.
QRgb centreOf(const QImage& image) {
    return image.pixel(image.width() / 2, image.height() / 2);
}

// Shows a Form6 through TestServices and sets activity code 11. Each panel gets its own colour,
// its first caption and a distinct second text. The games are then triggered from f, and
// boardUnchanged checks that the strip kept all of this.
struct Strip {
    TestServices t;
    Form6* f = nullptr;
    QStringList captions;

    // words.value(i) gives an empty string when fewer than Form6::Panels words are passed, so a
    // short list still fills every panel.
    explicit Strip(const QStringList& words = {"abella", "balena", "cabra", "dofi", "elefant", "foca", "gall",
                                               "hipopotam", "lloro"}) {
        f = &t.forms().show<Form6>();
        // boardUnchanged expects this value to survive every hand-over; closing the strip sets it
        // to 0.
        t.state().setActivityCode(11);
        captions = words;
        for (int i = 0; i < Form6::Panels; ++i) {
            QImage picture(f->ESCRIU[i]->size(), QImage::Format_RGB32);
            picture.fill(Colours[i]);
            f->ESCRIU[i]->setPicture(picture);
            f->Text3[i]->setText(words.value(i));
            // The second texts differ from the captions, so a game that received them would fail
            // the caption comparisons.
            f->PINTA[i]->setPlainText(QStringLiteral("segona %1").arg(i));
        }
    }
    // The hidden word pool stores each caption followed by nine spaces; "cabra" becomes "cabra"
    // plus nine blanks, 14 characters. Label10 and List1[4] are compared against this form.
    QStringList padded() const {
        QStringList out;
        for (const QString& c : captions)
            out << c + QString(9, ' ');
        return out;
    }
    // Stops at the first panel whose picture centre or caption differs, then requires the activity
    // code still to be 11.
    bool boardUnchanged() {
        for (int i = 0; i < Form6::Panels; ++i) {
            if (centreOf(f->panelImage(i)) != Colours[i].rgb()) return false;
            if (f->Text3[i]->text() != captions.value(i)) return false;
        }
        return t.state().ActivityCode() == 11;
    }
    // Loads the hand-over picture file and samples its centre. The tests expect panel 8's colour
    // after hidden word and panel 7's after find the word.
    QRgb handOffCentre() { return centreOf(QImage(handOffPicturePath(t.services()))); }
};

// Boxes 0..count-1 must show panels 0..count-1 in order. count may be smaller than N; find the
// word passes 8 and checks box 8 separately.
template <size_t N> void checkPictures(const std::array<PictureBox*, N>& boxes, int count) {
    for (int i = 0; i < count; ++i)
        QCOMPARE(centreOf(boxes[i]->Picture()), Colours[i].rgb());
}

} // namespace

class TestForm6Games : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void hiddenWord() {
        Strip s;
        s.f->SOPAA->trigger();
        amaga* game = s.t.forms().loaded<amaga>();
        QVERIFY(game && game->isVisible());
        QCOMPARE(listItems(game->List1[4]), s.padded());
        // One record number per pooled word, 1 to 9, in the order they were added.
        QCOMPARE(listItems(game->List3), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
        checkPictures(game->Picture7, 9);
        // It plays a word of the strip, with that panel's picture.
        const int r = s.padded().indexOf(game->Label10);
        QVERIFY2(r >= 0, qPrintable(game->Label10));
        QCOMPARE(centreOf(game->Image1->pixmap().toImage()), Colours[r].rgb());
        QCOMPARE(s.handOffCentre(), Colours[8].rgb());
        QVERIFY(s.boardUnchanged());

        // Again: the pool is replaced, the record numbers grow.
        s.f->Text3[0]->setText("zebra");
        s.captions[0] = "zebra";
        s.f->SOPAA->trigger();
        QCOMPARE(listItems(game->List1[4]), s.padded());
        // The pool is replaced and stays at nine words, but the record numbers are appended: 9 + 9
        // = 18.
        QCOMPARE(game->List3->count(), 18);
    }

    void writeAWord() {
        // The 16-letter first caption checks the length limit. Write a word keeps only its first
        // 12 characters, "abcdefghijkl".
        Strip s({"abcdefghijklmnop", "b", "c", "d", "e", "f", "g", "h", "i"});
        s.f->WE->trigger();
        escritors* game = s.t.forms().loaded<escritors>();
        QVERIFY(game && game->isVisible());
        QStringList expected = s.captions;
        expected[0] = "abcdefghijkl";
        QCOMPARE(listItems(game->List3), expected);
        QCOMPARE(listItems(game->List4), expected);
        checkPictures(game->Picture7, 9);
        // The match ignores case, since Text2 may show the word in a different case from the
        // caption.
        QVERIFY(expected.contains(game->Text2->text(), Qt::CaseInsensitive));
        // A second hand-over must leave both lists at the same nine words, not doubled.
        s.f->WE->trigger();
        QCOMPARE(listItems(game->List3), expected);
        QCOMPARE(listItems(game->List4), expected);
        QVERIFY(s.boardUnchanged());
    }

    void typewriter() {
        Strip s({"gat", "gos", "peu", "mar", "sol", "lluna", "cel", "sal", "pa"});
        s.f->MAOS->trigger();
        palabrejas* game = s.t.forms().loaded<palabrejas>();
        QVERIFY(game && game->isVisible());
        QCOMPARE(listItems(game->List2), s.captions);
        checkPictures(game->Picture7, 9);
        // Label1 is a plain string, not a widget. Its index among the captions gives the panel
        // whose colour Image1 must show.
        const int r = s.captions.indexOf(game->Label1);
        QVERIFY2(r >= 0, qPrintable(game->Label1));
        QCOMPARE(centreOf(game->Image1->pixmap().toImage()), Colours[r].rgb());
        s.f->MAOS->trigger();
        QCOMPARE(listItems(game->List2), s.captions);
        QVERIFY(s.boardUnchanged());
    }

    // After a hand-over every dealt word shows its own panel: also where the game held a list
    // before, and in write a word after a filter has left fewer words. A list read by the game
    // itself afterwards shows none of the strip's pictures.
    void eachWordShowsItsOwnPanel() {
        // "cabra" is the only caption containing "BR", so the filter applied later leaves exactly
        // one word.
        Strip s({"gat", "gos", "cabra", "mar", "sol", "lluna", "cel", "sal", "pa"});
        escritors& writer = s.t.forms().show<escritors>();
        palabrejas& typist = s.t.forms().show<palabrejas>();
        amaga& hidden = s.t.forms().show<amaga>();
        // The lists are filled with other words first, so the hand-over must replace their
        // contents rather than add to them.
        for (QListWidget* list : {writer.List3, writer.List4, typist.List2})
            list->addItems({"casa", "taula", "porta"});
        s.f->WE->trigger();
        s.f->MAOS->trigger();
        s.f->SOPAA->trigger();
        QCOMPARE(listItems(writer.List3), s.captions);
        QCOMPARE(listItems(typist.List2), s.captions);
        // Thirty deals sample the games' random choice. Every word dealt must come with its own
        // panel's picture, not with the picture at some other index.
        for (int deal = 0; deal < 30; ++deal) {
            writer.Form_Activate();
            const int w = s.captions.indexOf(writer.Text2->text().toLower());
            QVERIFY2(w >= 0, qPrintable(writer.Text2->text()));
            QCOMPARE(centreOf(writer.Image2->Picture()), Colours[w].rgb());
            typist.llena();
            const int t = s.captions.indexOf(typist.Label1);
            QVERIFY2(t >= 0, qPrintable(typist.Label1));
            QCOMPARE(centreOf(typist.Image1->pixmap().toImage()), Colours[t].rgb());
        }
        // After filtering, "cabra" sits at index 0 of List4 but came from panel 2. Its picture
        // must follow the panel, not the list position.
        writer.FILTRE_Click(*wordFilter(QStringLiteral("BR"))); // "cabra" alone, third panel
        QCOMPARE(listItems(writer.List4), QStringList{"cabra"});
        writer.Form_Activate();
        QCOMPARE(writer.Text2->text().toLower(), QString("cabra"));
        QCOMPARE(centreOf(writer.Image2->Picture()), Colours[2].rgb());

        // Three open-dialog answers are queued, one for each game's open command. They are used in
        // call order: DRR_Click, idiomas_Click, then the SASASA action.
        const QString lists = QDir(s.t.programFolder()).filePath("llistes");
        QDir().mkpath(lists);
        const QString list = QDir(lists).filePath("animals.bak");
        WriteWordList(list, {"gat"});
        for (int game = 0; game < 3; ++game)
            s.t.dialogs.answerOpen(list);
        writer.DRR_Click();
        typist.idiomas_Click();
        hidden.SASASA->trigger();
        writer.Form_Activate();
        QCOMPARE(writer.Text2->text().toLower(), QString("gat"));
        // A list read from a file brings no pictures, so the strip's pictures must not linger in
        // the games.
        QVERIFY(writer.Image2->Picture().isNull());
        QCOMPARE(typist.Label1, QString("gat"));
        QVERIFY(typist.Image1->pixmap().isNull());
        QCOMPARE(hidden.Label10, QString("gat"));
        QVERIFY(hidden.Image1->pixmap().isNull());
    }

    void findTheWord() {
        Strip s;
        s.f->DPAOW->trigger();
        trobass* game = s.t.forms().loaded<trobass>();
        QVERIFY(game && game->isVisible());
        // Find the word takes only the first eight captions. Panel 8 is left out, so its box stays
        // empty.
        QCOMPARE(listItems(game->List1), s.captions.mid(0, 8));
        checkPictures(game->Picture7, 8);
        QVERIFY(game->Picture7[8]->Picture().isNull());
        for (int k = 0; k < 8; ++k)
            QCOMPARE(game->Command2Caption(k), s.captions[k]);
        QVERIFY(s.captions.mid(0, 8).contains(game->Text1->text()));
        // The hand-over picture ends up as panel 7's, the last panel this game receives.
        QCOMPARE(s.handOffCentre(), Colours[7].rgb());
        s.f->DPAOW->trigger();
        // A second hand-over replaces the eight words rather than appending them.
        QCOMPARE(game->List1->count(), 8);
        QVERIFY(s.boardUnchanged());
    }

    void dictation() {
        Strip s;
        // Find the word runs first so that a hand-over picture already exists; dictation must
        // leave it as it was.
        s.f->DPAOW->trigger();
        const QRgb handOff = s.handOffCentre();
        s.f->DITATSS->trigger();
        Form15* game = s.t.forms().loaded<Form15>();
        QVERIFY(game && game->isVisible());
        for (int i = 0; i < Form6::Panels; ++i)
            QCOMPARE(game->Label1[i]->text(), s.captions[i]);
        QCOMPARE(s.handOffCentre(), handOff); // no picture sent
        s.f->Text3[2]->setText("nou");
        s.f->DITATSS->trigger();
        QCOMPARE(game->Label1[2]->text(), QString("nou"));
        // No dialog message may appear during either hand-over.
        QVERIFY(s.t.dialogs.messages.isEmpty());
    }

    void secondCaptionsOnViewStillSendTheFirst() {
        Strip s;
        // This click puts the strip's second texts on view. The games must still receive the first
        // captions, and the view must stay on the second texts.
        s.f->Label16_Click();
        s.f->SOPAA->trigger();
        s.f->DITATSS->trigger();
        QCOMPARE(listItems(s.t.forms().loaded<amaga>()->List1[4]), s.padded());
        QCOMPARE(s.t.forms().loaded<Form15>()->Label1[0]->text(), QString("abella"));
        QVERIFY(s.f->secondCaptionsShown());
    }

    void awkwardCaptionsReachEveryGame_data() {
        QTest::addColumn<QStringList>("words");
        // These rows cover empty captions, captions longer than write a word's 12-character limit,
        // and accented words with spaces.
        QTest::newRow("empty captions") << QStringList(9, QString());
        QTest::newRow("40-character captions") << QStringList(9, QString(40, 'x'));
        QTest::newRow("words no game deals") << QStringList(9, QString::fromUtf8("àvia i ìtem"));
    }
    void awkwardCaptionsReachEveryGame() {
        QFETCH(QStringList, words);
        Strip s(words);
        for (QAction* item : {s.f->SOPAA, s.f->WE, s.f->MAOS, s.f->DPAOW, s.f->DITATSS})
            item->trigger();
        // Whatever the captions hold, every game keeps one entry per panel it takes: nine, or
        // eight for find the word.
        QCOMPARE(s.t.forms().loaded<amaga>()->List1[4]->count(), 9);
        QCOMPARE(s.t.forms().loaded<escritors>()->List4->count(), 9);
        QCOMPARE(s.t.forms().loaded<palabrejas>()->List2->count(), 9);
        QCOMPARE(s.t.forms().loaded<trobass>()->List1->count(), 8);
        QCOMPARE(s.t.forms().loaded<Form15>()->Label1[8]->text(), words[8]);
        QVERIFY(s.boardUnchanged());
    }

    void gamesStayWhenTheStripCloses() {
        Strip s;
        s.f->SOPAA->trigger();
        s.f->MAOS->trigger();
        QVERIFY(s.f->close());
        // Closing the strip resets the activity code from 11 to 0, but the games it opened stay
        // loaded.
        QCOMPARE(s.t.state().ActivityCode(), 0);
        QVERIFY(s.t.forms().isLoaded("amaga"));
        QVERIFY(s.t.forms().isLoaded("palabrejas"));
    }

    void aHandOffPictureThatCannotBeWrittenStopsNothing() {
        Strip s;
        // A plain file is put where the scratch folder was, so the hand-over picture can't be
        // written there. The pictures must still reach the game, and no message may be shown.
        QDir(s.t.scratchFolder()).removeRecursively();
        QVERIFY(QFile(s.t.scratchFolder()).open(QIODevice::WriteOnly)); // a file where the folder was
        s.f->SOPAA->trigger();
        checkPictures(s.t.forms().loaded<amaga>()->Picture7, 9);
        QVERIFY(s.t.dialogs.messages.isEmpty());
    }
};

QTEST_MAIN(TestForm6Games)
#include "tst_form6games.moc"
