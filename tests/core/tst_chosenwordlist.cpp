// A word list the user chooses that can't be read: every window that reads one says "Error" and
// keeps the list it had, rather than going on with an empty one.
#include "core/wordlistfile.h"
#include "listitems.h"
#include "testservices.h"
#include "textwork/exerciseeditor.h"
#include "textwork/letterordering.h"
#include "wordgames/dictation.h"
#include "wordgames/findtheword.h"
#include "wordgames/trenta.h"
#include "wordgames/typewriter.h"
#include "wordgames/writeaword.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {
enum class Unreadable { Folder, Fifo, LinkLoop, NoPermission };
enum class Game {
    Typewriter,
    Dictation,
    FindTheWord,
    WriteAWord,
    WordListEditor,
    ExerciseEditor,
    LetterOrdering
};

// A name in the folder that can be chosen in the open dialog but not read as a word list; empty
// when it can't be made here.
QString makeUnreadable(const QString& folder, Unreadable kind) {
    const QString path = QDir(folder).filePath(QStringLiteral("llista.bak"));
    const QByteArray native = QFile::encodeName(path);
    switch (kind) {
    case Unreadable::Folder:
        return QDir().mkpath(path) ? path : QString();
    case Unreadable::Fifo:
        return ::mkfifo(native.constData(), 0600) == 0 ? path : QString();
    case Unreadable::LinkLoop: // opening it fails: the link names itself
        return ::symlink("llista.bak", native.constData()) == 0 ? path : QString();
    case Unreadable::NoPermission: {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(wordRecord(QStringLiteral("nou"))) != WordRecordLength)
            return QString();
        file.close();
        return ::chmod(native.constData(), 0) == 0 ? path : QString();
    }
    }
    return QString();
}

// Shows the game with these words in its list; returns the lists that must keep them.
QList<QListWidget*> showWith(TestServices& t, Game game, const QStringList& words) {
    QList<QListWidget*> lists;
    switch (game) {
    case Game::Typewriter:
        lists << t.forms().show<palabrejas>().List2;
        break;
    case Game::Dictation:
        lists << t.forms().show<Form15>().List1;
        break;
    case Game::FindTheWord:
        lists << t.forms().show<trobass>().List1;
        break;
    case Game::WriteAWord: {
        escritors& f = t.forms().show<escritors>();
        lists << f.List3 << f.List4;
        break;
    }
    case Game::WordListEditor:
        lists << t.forms().show<trenta>().List7;
        break;
    case Game::ExerciseEditor:
        lists << t.forms().show<grabaci>().List1;
        break;
    case Game::LetterOrdering:
        lists << t.forms().show<Form26>().List1;
        break;
    }
    for (QListWidget* list : lists) {
        list->clear();
        list->addItems(words);
    }
    return lists;
}

// The game's own way to choose a word list.
void chooseList(TestServices& t, Game game) {
    switch (game) {
    case Game::Typewriter:
        t.forms().show<palabrejas>().idiomas_Click();
        break;
    case Game::Dictation:
        t.forms().show<Form15>().Command2_Click();
        break;
    case Game::FindTheWord:
        t.forms().show<trobass>().AAAA_Click();
        break;
    case Game::WriteAWord:
        t.forms().show<escritors>().DRR_Click();
        break;
    case Game::WordListEditor:
        t.forms().show<trenta>().OBRESS_Click();
        break;
    case Game::ExerciseEditor:
        t.forms().show<grabaci>().SSSDDD_Click();
        break;
    case Game::LetterOrdering:
        t.forms().show<Form26>().SSSSS_Click();
        break;
    }
}
} // namespace

class TestChosenWordList : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void unreadableListIsToldAndTheListKept_data() {
        QTest::addColumn<Game>("game");
        QTest::addColumn<Unreadable>("kind");
        const std::pair<const char*, Game> games[] = {
            {"typewriter", Game::Typewriter},
            {"dictation", Game::Dictation},
            {"find the word", Game::FindTheWord},
            {"write a word", Game::WriteAWord},
            {"word list editor", Game::WordListEditor},
            {"exercise editor", Game::ExerciseEditor},
            {"order the letters", Game::LetterOrdering},
        };
        const std::pair<const char*, Unreadable> kinds[] = {
            {"folder", Unreadable::Folder},
            {"fifo", Unreadable::Fifo},
            {"link to itself", Unreadable::LinkLoop},
            {"no permission", Unreadable::NoPermission},
        };
        for (const auto& [gameName, game] : games)
            for (const auto& [kindName, kind] : kinds)
                QTest::addRow("%s, %s", gameName, kindName) << game << kind;
    }
    void unreadableListIsToldAndTheListKept() {
        QFETCH(Game, game);
        QFETCH(Unreadable, kind);
        TestServices t;
        const QString folder = QDir(t.programFolder()).filePath(QStringLiteral("llistes"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = makeUnreadable(folder, kind);
        QVERIFY(!path.isEmpty());
        if (kind == Unreadable::NoPermission && QFile(path).open(QIODevice::ReadOnly))
            QSKIP("this user reads a file whatever its permissions");

        const QStringList words{"gat", "gos", "peix"};
        const QList<QListWidget*> lists = showWith(t, game, words);
        t.dialogs.messages.clear();
        t.dialogs.answerOpen(path);
        chooseList(t, game);
        QCOMPARE(t.dialogs.messages, QStringList{"Error"});
        for (QListWidget* list : lists)
            QCOMPARE(listItems(list), words);
    }
};

QTEST_MAIN(TestChosenWordList)
#include "tst_chosenwordlist.moc"
