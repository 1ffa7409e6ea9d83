// The comic strip's hand-over to the word games: lists, pictures and the start of each game.
#include "comicstrip/comicboard.h"
#include "core/controls.h"
#include "core/wordlistfile.h"
#include "listitems.h"
#include "picturekit/handoff.h"
#include "testservices.h"
#include "wordgames/dictation.h"
#include "wordgames/findtheword.h"
#include "wordgames/hiddenword.h"
#include "wordgames/typewriter.h"
#include "wordgames/typewriterdeal.h"
#include "wordgames/writeaword.h"
#include "wordgames/writeawordfilters.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>

namespace {

const QColor Colours[] = {Qt::red,     Qt::green,   Qt::blue,     Qt::yellow, Qt::cyan,
                          Qt::darkRed, Qt::magenta, Qt::darkBlue, Qt::black};

QRgb centreOf(const QImage& image) {
    return image.pixel(image.width() / 2, image.height() / 2);
}

struct Strip {
    TestServices t;
    Form6* f = nullptr;
    QStringList captions;

    explicit Strip(const QStringList& words = {"abella", "balena", "cabra", "dofi", "elefant", "foca", "gall",
                                               "hipopotam", "lloro"}) {
        f = &t.forms().show<Form6>();
        t.state().setActivityCode(11);
        captions = words;
        for (int i = 0; i < Form6::Panels; ++i) {
            QImage picture(f->ESCRIU[i]->size(), QImage::Format_RGB32);
            picture.fill(Colours[i]);
            f->ESCRIU[i]->setPicture(picture);
            f->Text3[i]->setText(words.value(i));
            f->PINTA[i]->setPlainText(QStringLiteral("segona %1").arg(i));
        }
    }
    // The captions typed anew, the pictures kept: another strip to hand over.
    void retype(const QStringList& words) {
        captions = words;
        for (int i = 0; i < Form6::Panels; ++i)
            f->Text3[i]->setText(words.value(i));
    }
    // A word list in the program's list folder, where the games' "LLISTES" look.
    QString writeList(const QString& name, const QStringList& words) {
        const QString lists = QDir(t.programFolder()).filePath("llistes");
        QDir().mkpath(lists);
        const QString path = QDir(lists).filePath(name);
        WriteWordList(path, words);
        return path;
    }
    QStringList padded() const {
        QStringList out;
        for (const QString& c : captions)
            out << c + QString(9, ' ');
        return out;
    }
    bool boardUnchanged() {
        for (int i = 0; i < Form6::Panels; ++i) {
            if (centreOf(f->panelImage(i)) != Colours[i].rgb()) return false;
            if (f->Text3[i]->text() != captions.value(i)) return false;
        }
        return t.state().ActivityCode() == 11;
    }
    QRgb handOffCentre() { return centreOf(QImage(handOffPicturePath(t.services()))); }
};

// The colour each caption's panel was painted in, caption k with panel k, as Strip paints them.
QHash<QString, QRgb> panelColours(const QStringList& captions, const QColor* colours = Colours) {
    QHash<QString, QRgb> out;
    for (int k = 0; k < captions.size(); ++k)
        out.insert(captions[k], colours[k].rgb());
    return out;
}

// Deals write a word's models until every word of its working pool has come up: each shows the
// picture of its panel (a word of a strip: the colour its panel had when handed over), or no
// picture.
void checkWriterDeals(escritors& game, const QHash<QString, QRgb>& strips) {
    QSet<QString> left;
    for (const QString& w : listItems(game.List4))
        left.insert(w.toLower());
    for (int deal = 0; deal < 3000 && !left.isEmpty(); ++deal) {
        game.Label12_Click();
        const QString word = game.Text2->text().toLower();
        left.remove(word);
        if (strips.contains(word))
            QCOMPARE(centreOf(game.Image2->Picture()), strips.value(word));
        else
            QVERIFY2(game.Image2->Picture().isNull(), qPrintable(word));
    }
    QVERIFY2(left.isEmpty(), qPrintable(QStringList(left.values()).join(' ')));
}
void checkWriterDeals(escritors& game, const QStringList& latest) {
    checkWriterDeals(game, panelColours(latest));
}

// The same for the typewriter, over the words its length limit and letter filter let it deal.
void checkTypistDeals(palabrejas& game, const QHash<QString, QRgb>& strips) {
    QSet<QString> left;
    for (const QString& w : listItems(game.List2))
        if (passesTypewriterFilters(w, game.lengthLimit())) left.insert(w);
    for (int deal = 0; deal < 3000 && !left.isEmpty(); ++deal) {
        game.llena();
        left.remove(game.Label1);
        if (strips.contains(game.Label1))
            QCOMPARE(centreOf(game.Image1->pixmap().toImage()), strips.value(game.Label1));
        else
            QVERIFY2(game.Image1->pixmap().isNull(), qPrintable(game.Label1));
    }
    QVERIFY2(left.isEmpty(), qPrintable(QStringList(left.values()).join(' ')));
}
void checkTypistDeals(palabrejas& game, const QStringList& latest) {
    checkTypistDeals(game, panelColours(latest));
}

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
        QCOMPARE(game->List3->count(), 18);
    }

    void writeAWord() {
        Strip s({"abcdefghijklmnop", "b", "c", "d", "e", "f", "g", "h", "i"});
        s.f->WE->trigger();
        escritors* game = s.t.forms().loaded<escritors>();
        QVERIFY(game && game->isVisible());
        QStringList expected = s.captions;
        expected[0] = "abcdefghijkl";
        QCOMPARE(listItems(game->List3), expected);
        QCOMPARE(listItems(game->List4), expected);
        checkPictures(game->Picture7, 9);
        QVERIFY(expected.contains(game->Text2->text(), Qt::CaseInsensitive));
        // Again: nine more words, after the first nine.
        s.f->WE->trigger();
        QCOMPARE(listItems(game->List3), expected + expected);
        QCOMPARE(listItems(game->List4), expected + expected);
        QVERIFY(s.boardUnchanged());
    }

    void typewriter() {
        Strip s({"gat", "gos", "peu", "mar", "sol", "lluna", "cel", "sal", "pa"});
        s.f->MAOS->trigger();
        palabrejas* game = s.t.forms().loaded<palabrejas>();
        QVERIFY(game && game->isVisible());
        QCOMPARE(listItems(game->List2), s.captions);
        checkPictures(game->Picture7, 9);
        const int r = s.captions.indexOf(game->Label1);
        QVERIFY2(r >= 0, qPrintable(game->Label1));
        QCOMPARE(centreOf(game->Image1->pixmap().toImage()), Colours[r].rgb());
        s.f->MAOS->trigger();
        QCOMPARE(listItems(game->List2), s.captions + s.captions);
        QVERIFY(s.boardUnchanged());
    }

    // A hand-over adds the strip to the list being practised: a list read first keeps its words and
    // each hand-over appends nine more. Each word of a strip shows its own panel wherever it
    // stands, also after a filter and after a later strip; a word of the list shows none. A list
    // read afterwards replaces them all and shows no picture.
    void eachWordShowsItsOwnPanel() {
        const QStringList listWords{"casa", "brisa", "porta"};
        const QStringList earlier{"bruixa", "llop", "peix", "nas", "ull", "dit", "peu", "coll", "os"};
        Strip s(earlier);
        escritors& writer = s.t.forms().show<escritors>();
        palabrejas& typist = s.t.forms().show<palabrejas>();
        const QString list = s.writeList("animals.bak", listWords);
        s.t.dialogs.answerOpen(list);
        writer.DRR_Click();
        s.t.dialogs.answerOpen(list);
        typist.idiomas_Click();

        s.f->WE->trigger();
        s.f->MAOS->trigger();
        QCOMPARE(listItems(writer.List3), listWords + earlier);
        QCOMPARE(listItems(writer.List4), listWords + earlier);
        QCOMPARE(listItems(typist.List2), listWords + earlier);
        checkWriterDeals(writer, earlier);
        if (QTest::currentTestFailed()) return;
        checkTypistDeals(typist, earlier);
        if (QTest::currentTestFailed()) return;

        s.retype({"gat", "gos", "cabra", "mar", "sol", "lluna", "cel", "sal", "pa"});
        s.f->WE->trigger();
        s.f->MAOS->trigger();
        const QStringList all = listWords + earlier + s.captions;
        QCOMPARE(listItems(writer.List3), all);
        QCOMPARE(listItems(writer.List4), all);
        QCOMPARE(listItems(typist.List2), all);
        // Both strips' words keep their panels (the pictures were kept, the captions retyped).
        QHash<QString, QRgb> both = panelColours(earlier);
        both.insert(panelColours(s.captions));
        checkWriterDeals(writer, both);
        if (QTest::currentTestFailed()) return;
        checkTypistDeals(typist, both);
        if (QTest::currentTestFailed()) return;

        // A filter leaves fewer words, from the list and from both strips.
        writer.FILTRE_Click(*wordFilter(QStringLiteral("BR")));
        QCOMPARE(listItems(writer.List4), (QStringList{"brisa", "bruixa", "cabra"}));
        checkWriterDeals(writer, both);
        if (QTest::currentTestFailed()) return;
        writer.FILTRE_Click(*wordFilter(QStringLiteral("SENSESSS")));
        QVERIFY(listItems(writer.List4).contains("lluna"));
        checkWriterDeals(writer, both);
        if (QTest::currentTestFailed()) return;

        s.t.dialogs.answerOpen(list);
        writer.DRR_Click();
        s.t.dialogs.answerOpen(list);
        typist.idiomas_Click();
        QCOMPARE(listItems(writer.List3), listWords);
        QCOMPARE(listItems(typist.List2), listWords);
        checkWriterDeals(writer, s.captions);
        if (QTest::currentTestFailed()) return;
        checkTypistDeals(typist, s.captions);
    }

    // A second strip with other pictures: the first strip's words keep their own panels' pictures,
    // so each of the eighteen words shows its own, in write a word and in the typewriter.
    void aStripHandedOverTwiceKeepsEveryPanel() {
        const QStringList first{"gat", "gos", "peu", "mar", "sol", "cel", "sal", "pa", "nas"};
        const QStringList second{"ull", "dit", "os", "coll", "llop", "peix", "ou", "ala", "cap"};
        Strip s(first);
        s.f->WE->trigger();
        s.f->MAOS->trigger();
        const QColor turned[] = {Colours[8], Colours[7], Colours[6], Colours[5], Colours[4],
                                 Colours[3], Colours[2], Colours[1], Colours[0]};
        for (int i = 0; i < Form6::Panels; ++i) {
            QImage picture(s.f->ESCRIU[i]->size(), QImage::Format_RGB32);
            picture.fill(turned[i]);
            s.f->ESCRIU[i]->setPicture(picture);
        }
        s.retype(second);
        s.f->WE->trigger();
        s.f->MAOS->trigger();
        escritors& writer = *s.t.forms().loaded<escritors>();
        palabrejas& typist = *s.t.forms().loaded<palabrejas>();
        QCOMPARE(listItems(writer.List4), first + second);
        QCOMPARE(listItems(typist.List2), first + second);
        // The slots hold the latest strip's panels, as before.
        for (int i = 0; i < Form6::Panels; ++i) {
            QCOMPARE(centreOf(writer.Picture7[size_t(i)]->Picture()), turned[i].rgb());
            QCOMPARE(centreOf(typist.Picture7[size_t(i)]->Picture()), turned[i].rgb());
        }
        QHash<QString, QRgb> both = panelColours(first);
        both.insert(panelColours(second, turned));
        checkWriterDeals(writer, both);
        if (QTest::currentTestFailed()) return;
        checkTypistDeals(typist, both);
        if (QTest::currentTestFailed()) return;
        // Every word of a filtered pool keeps its picture too.
        writer.FILTRE_Click(*wordFilter(QStringLiteral("SENSESSS")));
        QCOMPARE(listItems(writer.List4).size(), 18);
        checkWriterDeals(writer, both);
    }

    // The hidden word and find the word play the strip alone: the list they held is replaced, and
    // a list read afterwards shows none of the strip's pictures.
    void hiddenWordAndFindTheWordReplaceTheirLists() {
        Strip s;
        amaga& hidden = s.t.forms().show<amaga>();
        trobass& finder = s.t.forms().show<trobass>();
        const QString list = s.writeList("animals.bak", {"gat", "gos", "casa"});
        s.t.dialogs.answerOpen(list);
        hidden.SASASA->trigger();
        s.t.dialogs.answerOpen(list);
        finder.AAAA_Click();
        QCOMPARE(listItems(finder.List1), (QStringList{"gat", "gos", "casa"}));
        for (int handOver = 0; handOver < 2; ++handOver) {
            s.f->SOPAA->trigger();
            s.f->DPAOW->trigger();
            QCOMPARE(listItems(hidden.List1[4]), s.padded());
            QCOMPARE(listItems(finder.List1), s.captions.mid(0, 8));
        }
        s.t.dialogs.answerOpen(s.writeList("gat.bak", {"gat"}));
        hidden.SASASA->trigger();
        QCOMPARE(hidden.Label10, QString("gat"));
        QVERIFY(hidden.Image1->pixmap().isNull());
    }

    void findTheWord() {
        Strip s;
        s.f->DPAOW->trigger();
        trobass* game = s.t.forms().loaded<trobass>();
        QVERIFY(game && game->isVisible());
        QCOMPARE(listItems(game->List1), s.captions.mid(0, 8));
        checkPictures(game->Picture7, 8);
        QVERIFY(game->Picture7[8]->Picture().isNull());
        for (int k = 0; k < 8; ++k)
            QCOMPARE(game->Command2Caption(k), s.captions[k]);
        QVERIFY(s.captions.mid(0, 8).contains(game->Text1->text()));
        QCOMPARE(s.handOffCentre(), Colours[7].rgb());
        s.f->DPAOW->trigger();
        QCOMPARE(game->List1->count(), 8);
        QVERIFY(s.boardUnchanged());
    }

    void dictation() {
        Strip s;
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
        QVERIFY(s.t.dialogs.messages.isEmpty());
    }

    void secondCaptionsOnViewStillSendTheFirst() {
        Strip s;
        s.f->Label16_Click();
        s.f->SOPAA->trigger();
        s.f->DITATSS->trigger();
        QCOMPARE(listItems(s.t.forms().loaded<amaga>()->List1[4]), s.padded());
        QCOMPARE(s.t.forms().loaded<Form15>()->Label1[0]->text(), QString("abella"));
        QVERIFY(s.f->secondCaptionsShown());
    }

    void awkwardCaptionsReachEveryGame_data() {
        QTest::addColumn<QStringList>("words");
        QTest::newRow("empty captions") << QStringList(9, QString());
        QTest::newRow("40-character captions") << QStringList(9, QString(40, 'x'));
        QTest::newRow("words no game deals") << QStringList(9, QString::fromUtf8("àvia i ìtem"));
    }
    void awkwardCaptionsReachEveryGame() {
        QFETCH(QStringList, words);
        Strip s(words);
        for (QAction* item : {s.f->SOPAA, s.f->WE, s.f->MAOS, s.f->DPAOW, s.f->DITATSS})
            item->trigger();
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
        QCOMPARE(s.t.state().ActivityCode(), 0);
        QVERIFY(s.t.forms().isLoaded("amaga"));
        QVERIFY(s.t.forms().isLoaded("palabrejas"));
    }

    void aHandOffPictureThatCannotBeWrittenStopsNothing() {
        Strip s;
        QDir(s.t.scratchFolder()).removeRecursively();
        QVERIFY(QFile(s.t.scratchFolder()).open(QIODevice::WriteOnly)); // a file where the folder was
        s.f->SOPAA->trigger();
        checkPictures(s.t.forms().loaded<amaga>()->Picture7, 9);
        QVERIFY(s.t.dialogs.messages.isEmpty());
    }
};

QTEST_MAIN(TestForm6Games)
#include "tst_comicboardgames.moc"
