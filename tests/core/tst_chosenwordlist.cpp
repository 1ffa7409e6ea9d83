// A word list the user chooses that can't be read: every window that reads one says "Error" and
// keeps the list it had, rather than going on with an empty one.
#include "core/wordlistfile.h"
#include "listitems.h"
#include "testservices.h"
#include "textwork/exerciseeditor.h"
#include "textwork/letterordering.h"
#include "wordgames/alphabeticalorder.h"
#include "wordgames/dictation.h"
#include "wordgames/findtheword.h"
#include "wordgames/hiddenword.h"
#include "wordgames/trenta.h"
#include "wordgames/typewriter.h"
#include "wordgames/writeaword.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// Four ways a chosen name can fail to read as a word list.
enum class Unreadable { Folder, Fifo, LinkLoop, NoPermission };
// The nine windows that let the user choose a word list.
enum class Game {
    Typewriter,
    Dictation,
    FindTheWord,
    WriteAWord,
    WordListEditor,
    ExerciseEditor,
    LetterOrdering,
    AlphabeticalOrder,
    HiddenWord
};

// A name in the folder that can be chosen in the open dialog but not read as a word list; empty
// when it can't be made here.
QString makeUnreadable(const QString& folder, Unreadable kind) {
    // The same file name is used for every kind; only what stands at that path differs.
    const QString path = QDir(folder).filePath(QStringLiteral("llista.bak"));
    const QByteArray native = QFile::encodeName(path);
    switch (kind) {
    case Unreadable::Folder:
        // A directory is created at the path, so the name exists but holds no file to read.
        return QDir().mkpath(path) ? path : QString();
    case Unreadable::Fifo:
        // A named pipe with owner read and write permission.
        return ::mkfifo(native.constData(), 0600) == 0 ? path : QString();
    case Unreadable::LinkLoop: // opening it fails: the link names itself
        // The relative target is resolved in the link's own folder, so the link points at itself
        // and any open fails with too many levels of links.
        return ::symlink("llista.bak", native.constData()) == 0 ? path : QString();
    case Unreadable::NoPermission: {
        QFile file(path);
        // One well-formed record is written, so the content would read correctly and only the
        // permission is at fault. A short write returns empty.
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(wordRecord(QStringLiteral("nou"))) != WordRecordLength)
            return QString();
        file.close();
        // Mode 0 removes every permission. A user who reads files regardless is caught by the
        // QSKIP in the test.
        return ::chmod(native.constData(), 0) == 0 ? path : QString();
    }
    }
    // Reached only for a value outside the four kinds.
    return QString();
}

// A word list that reads, with these words.
QString readableList(const QString& folder, const QStringList& words) {
    // Records are written back to back. An empty string is returned when the file can't be opened
    // for writing.
    const QString path = QDir(folder).filePath(QStringLiteral("bona.lst"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return QString();
    for (const QString& word : words)
        file.write(wordRecord(word));
    return path;
}

// The lists that hold the game's words.
QList<QListWidget*> listsOf(TestServices& t, Game game) {
    // show<> is called for each game, so asking for its lists also shows the window.
    switch (game) {
    case Game::Typewriter:
        return {t.forms().show<palabrejas>().List2};
    case Game::Dictation:
        return {t.forms().show<Form15>().List1};
    case Game::FindTheWord:
        return {t.forms().show<trobass>().List1};
    case Game::WriteAWord: {
        escritors& f = t.forms().show<escritors>();
        return {f.List3, f.List4};
    }
    case Game::WordListEditor:
        return {t.forms().show<trenta>().List7};
    case Game::ExerciseEditor:
        return {t.forms().show<grabaci>().List1};
    case Game::LetterOrdering:
        return {t.forms().show<Form26>().List1};
    case Game::AlphabeticalOrder: // the answer to the words dealt
        return {t.forms().show<formk>().List1};
    case Game::HiddenWord: { // the pool, and its words' record numbers
        amaga& f = t.forms().show<amaga>();
        return {f.List1[4], f.List3};
    }
    }
    // Reached only for a value outside the nine games.
    return {};
}

// Shows the game with these words in its lists, or dealt from a list of them.
void showWith(TestServices& t, Game game, const QString& folder, const QStringList& words) {
    // Alphabetical order deals its words from the file named in Label11 through llena, instead of
    // taking filled lists.
    if (game == Game::AlphabeticalOrder) {
        formk& f = t.forms().show<formk>();
        f.Label11 = readableList(folder, words);
        f.llena();
        return;
    }
    // Each list is cleared first, so it holds exactly the given words.
    for (QListWidget* list : listsOf(t, game)) {
        list->clear();
        list->addItems(words);
    }
}

// The words the game holds and shows: what must be kept.
QStringList held(TestServices& t, Game game) {
    QStringList words;
    // For alphabetical order, the dealt words shown on the Command1 buttons also count as held.
    if (game == Game::AlphabeticalOrder)
        for (QPushButton* button : t.forms().show<formk>().Command1)
            words << button->text();
    for (QListWidget* list : listsOf(t, game))
        words << listItems(list);
    return words;
}

// The game's own way to choose a word list.
void chooseList(TestServices& t, Game game) {
    // Each handler opens the dialog, which takes the answer queued earlier with answerOpen.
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
    case Game::AlphabeticalOrder:
        t.forms().show<formk>().Command4_Click();
        break;
    case Game::HiddenWord:
        t.forms().show<amaga>().SASASA_Click();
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
            {"alphabetical order", Game::AlphabeticalOrder},
            {"hidden word", Game::HiddenWord},
        };
        const std::pair<const char*, Unreadable> kinds[] = {
            {"folder", Unreadable::Folder},
            {"fifo", Unreadable::Fifo},
            {"link to itself", Unreadable::LinkLoop},
            {"no permission", Unreadable::NoPermission},
        };
        // Every game is paired with every kind: 9 × 4 = 36 rows, each named "game, kind".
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
        // If the file opens despite mode 0, the unreadable case can't be made for this user, so
        // the row is skipped.
        if (kind == Unreadable::NoPermission && QFile(path).open(QIODevice::ReadOnly))
            QSKIP("this user reads a file whatever its permissions");

        const QStringList words{"gat", "gos", "peix"};
        showWith(t, game, folder, words);
        const QStringList before = held(t, game);
        // At least one given word must be held, so the comparison after the choice can't pass on
        // empty lists.
        QVERIFY(
            std::any_of(words.begin(), words.end(), [&](const QString& w) { return before.contains(w); }));
        // Earlier messages are cleared, so only what the choice itself shows is compared.
        t.dialogs.messages.clear();
        t.dialogs.answerOpen(path);
        chooseList(t, game);
        // Exactly one message, "Error". Then the held words must equal those from before the
        // choice.
        QCOMPARE(t.dialogs.messages, QStringList{"Error"});
        QCOMPARE(held(t, game), before);
    }
};

QTEST_MAIN(TestChosenWordList)
#include "tst_chosenwordlist.moc"
