// Work kept at an ending signal: always a new folder of the program's own naming, never one
// already there; windows with nothing unsaved leave no folder; where a place cannot take the work
// (a file in its way, a full or read-only disk, another user's folder) the next one does; the
// next start tells it once, or tells that it could not be kept.
#include "core/formwindow.h"
#include "core/recovery.h"
#include "fulldisk.h"
#include "testservices.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

// A window whose unsaved work, when it has any, is one file.
class keeper : public Form {
    Q_OBJECT
public:
    explicit keeper(Services& s) : Form(s) {}
    bool hasUnsavedWork() const override { return !work.isEmpty(); }
    bool keepUnsavedWork(const QString& folder) override {
        if (work.isEmpty()) return true;
        QFile file(QDir(folder).filePath(QStringLiteral("feina.txt")));
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
        // As a window's safe save: all of it, or nothing left.
        if (file.write(work.toUtf8()) > 0 && file.flush()) return true;
        file.close();
        QFile::remove(file.fileName());
        return false;
    }
    QString work;
};

// A second window with unsaved work, which cannot write it in the folders under one path.
class fussy : public Form {
    Q_OBJECT
public:
    explicit fussy(Services& s) : Form(s) {}
    bool hasUnsavedWork() const override { return true; }
    bool keepUnsavedWork(const QString& folder) override {
        if (folder.startsWith(refusedUnder)) return false;
        QFile file(QDir(folder).filePath(QStringLiteral("altra.txt")));
        return file.open(QIODevice::WriteOnly | QIODevice::NewOnly) && file.write("Adéu") > 0 && file.flush();
    }
    QString refusedUnder = QStringLiteral("/no/such/place");
};

// A window that, halfway through writing its work, lets something else happen (another copy
// starting).
class peeker : public Form {
    Q_OBJECT
public:
    explicit peeker(Services& s) : Form(s) {}
    bool hasUnsavedWork() const override { return true; }
    bool keepUnsavedWork(const QString& folder) override {
        QFile file(QDir(folder).filePath(QStringLiteral("primera.txt")));
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write("u") != 1) return false;
        file.close();
        if (halfway) halfway();
        QFile second(QDir(folder).filePath(QStringLiteral("segona.txt")));
        return second.open(QIODevice::WriteOnly | QIODevice::NewOnly) && second.write("dos") == 3;
    }
    std::function<void()> halfway;
};

namespace {
const QDateTime When(QDate(2024, 5, 1), QTime(13, 45, 7));

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

unsigned modeOf(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? unsigned(st.st_mode & 07777) : 0u;
}

// How a place is kept from taking work.
enum Block { Open, FileInTheWay, FullDisk, ReadOnlyDisk, AnotherUsers };

// What stands where the user's runtime folder is named.
enum Runtime {
    PrivateRuntime,
    NoRuntime,
    RuntimeLink,
    RuntimeLinkWithSlash,
    RuntimeOpenToOthers,
    AnotherUsersRuntime
};
} // namespace

class TestRecovery : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The system's temporary folder is one of the places, and the runtime folder the last place
    // for a mark: each test has its own.
    void init() {
        tmp_ = std::make_unique<QTemporaryDir>(systemTmp_ + QStringLiteral("/taudrin-tst-XXXXXX"));
        QVERIFY(tmp_->isValid());
        qputenv("TMPDIR", QFile::encodeName(tmp_->path()));
        const QString runtime = tmp_->filePath(QStringLiteral("run"));
        QCOMPARE(::mkdir(QFile::encodeName(runtime).constData(), 0700), 0);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    }
    void cleanup() {
        qputenv("TMPDIR", QFile::encodeName(systemTmp_));
        if (hadRuntime_)
            qputenv("XDG_RUNTIME_DIR", systemRuntime_);
        else
            qunsetenv("XDG_RUNTIME_DIR");
        tmp_.reset();
    }

    void threePlaces() {
        TestServices t;
        const QStringList roots = recovery::roots(t.programFolder(), t.scratchFolder());
        QCOMPARE(roots,
                 (QStringList{
                     QDir(t.programFolder()).filePath("recuperat"),
                     QDir(QFileInfo(t.scratchFolder()).absolutePath()).filePath("recuperat"),
                     QDir(tmp_->path()).filePath(QStringLiteral("taudrin-recuperat-%1").arg(::geteuid()))}));
    }

    void newFolderEveryTime() {
        QTemporaryDir dir;
        const QString root = recovery::root(dir.path());
        QCOMPARE(root, dir.filePath("recuperat"));
        // The root is made when missing.
        const QString first = recovery::makeFolder(root, When);
        QCOMPARE(first, QDir(root).filePath("2024-05-01_13-45-07"));
        QVERIFY(QFileInfo(first).isDir());
        writeFile(QDir(first).filePath("carta.txt"), "primera");
        // The same second again, and a file and a folder of the user's standing where the next
        // names would go: each is left as it was.
        writeFile(QDir(root).filePath("2024-05-01_13-45-07_2"), "de l'usuari");
        QVERIFY(QDir(root).mkdir("2024-05-01_13-45-07_3"));
        writeFile(QDir(root).filePath("2024-05-01_13-45-07_3/carta.txt"), "també");
        const QString second = recovery::makeFolder(root, When);
        QCOMPARE(second, QDir(root).filePath("2024-05-01_13-45-07_4"));
        QVERIFY(QDir(second).isEmpty());
        QCOMPARE(contents(QDir(first).filePath("carta.txt")), QByteArray("primera"));
        QCOMPARE(contents(QDir(root).filePath("2024-05-01_13-45-07_2")), QByteArray("de l'usuari"));
        QCOMPARE(contents(QDir(root).filePath("2024-05-01_13-45-07_3/carta.txt")), QByteArray("també"));
        QCOMPARE(recovery::makeFolder(root, When.addSecs(1)), QDir(root).filePath("2024-05-01_13-45-08"));
    }

    void noFolderWhereNoneCanBe() {
        QTemporaryDir dir;
        writeFile(dir.filePath("recuperat"), "un fitxer");
        QCOMPARE(recovery::makeFolder(recovery::root(dir.path()), When), QString());
        QCOMPARE(contents(dir.filePath("recuperat")), QByteArray("un fitxer"));
    }

    void windowsWriteIntoTheFolder() {
        TestServices t;
        keeper& window = t.forms().get<keeper>();
        const QStringList roots = recovery::roots(t.programFolder(), t.scratchFolder());
        // Nothing unsaved: no folder is left, not even "recuperat".
        const KeptWork none = keepUnsavedWork(t.forms(), roots);
        QCOMPARE(none.folder, QString());
        QVERIFY(none.whole);
        QVERIFY(!QFileInfo::exists(recovery::root(t.programFolder())));
        window.work = QStringLiteral("Hola");
        const KeptWork kept = keepUnsavedWork(t.forms(), roots);
        QVERIFY(kept.whole);
        const QString folder = kept.folder;
        QVERIFY(folder.startsWith(recovery::root(t.programFolder()) + '/'));
        QCOMPARE(contents(QDir(folder).filePath("feina.txt")), QByteArray("Hola"));
        // A second end keeps its work apart.
        const QString again = keepUnsavedWork(t.forms(), roots).folder;
        QVERIFY(!again.isEmpty() && again != folder);
        // Nothing unsaved again: the root, holding work, stays as it was.
        window.work.clear();
        QCOMPARE(keepUnsavedWork(t.forms(), roots).folder, QString());
        QCOMPARE(QDir(recovery::root(t.programFolder())).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(),
                 2);
        QCOMPARE(contents(QDir(folder).filePath("feina.txt")), QByteArray("Hola"));
    }

    void toldOnceAtStart() {
        TestServices t;
        const QString root = recovery::root(t.programFolder());
        tellKeptWork(t.services(), nullptr);
        QVERIFY(t.dialogs.messages.isEmpty());
        const QString first = recovery::makeFolder(root, When);
        writeFile(QDir(first).filePath("carta.txt"), "x");
        QVERIFY(QDir(first).mkdir("auca"));
        // The lock file a window's save leaves, even one that failed, is no work kept.
        writeFile(QDir(first).filePath(LockFileName), "");
        const QString empty = recovery::makeFolder(root, When.addSecs(60));
        writeFile(QDir(empty).filePath(LockFileName), "");
        const QString second = recovery::makeFolder(root, When.addSecs(120));
        writeFile(QDir(second).filePath("document.rtf"), "x");
        QCOMPARE(recovery::untold(root), QStringList({first, second}));

        tellKeptWork(t.services(), nullptr);
        QCOMPARE(t.dialogs.messages.size(), 1);
        const QString text = t.dialogs.messages.first();
        QVERIFY2(text.startsWith("En tancar-se el programa es va desar la feina sense desar a:"),
                 qPrintable(text));
        for (const QString& part : {first, second, QStringLiteral("carta.txt"), QStringLiteral("auca"),
                                    QStringLiteral("document.rtf")})
            QVERIFY2(text.contains(part), qPrintable(part));
        QVERIFY(!text.contains(empty));
        QVERIFY(!text.contains(".avisat"));
        QVERIFY(!text.contains(LockFileName));
        QCOMPARE(t.dialogs.messageTitles, QStringList("Taudrin"));

        // Told: the next start says nothing, and the work is still there.
        tellKeptWork(t.services(), nullptr);
        QCOMPARE(t.dialogs.messages.size(), 1);
        QVERIFY(recovery::untold(root).isEmpty());
        QCOMPARE(contents(QDir(first).filePath("carta.txt")), QByteArray("x"));
    }

    // The work goes to the first place that takes all of it; a place that took part of it keeps
    // nothing; the next start names the folder.
    void workGoesWhereItCanBeWritten_data() {
        QTest::addColumn<int>("first"); // how each of the places is blocked
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("third");
        QTest::addColumn<int>("place"); // where the work goes
        QTest::newRow("all open") << int(Open) << int(Open) << int(Open) << 0;
        QTest::newRow("a file in place of the first") << int(FileInTheWay) << int(Open) << int(Open) << 1;
        QTest::newRow("the Taudrin folder's disk full") << int(FullDisk) << int(Open) << int(Open) << 1;
        QTest::newRow("the Taudrin folder's disk read-only")
            << int(ReadOnlyDisk) << int(Open) << int(Open) << 1;
        QTest::newRow("the first two blocked") << int(FileInTheWay) << int(FileInTheWay) << int(Open) << 2;
        QTest::newRow("the first full, the second a file")
            << int(FullDisk) << int(FileInTheWay) << int(Open) << 2;
    }
    void workGoesWhereItCanBeWritten() {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, third);
        QFETCH(int, place);
        TestServices t;
        std::unique_ptr<SmallDisk> disk;
        if (first == FullDisk || first == ReadOnlyDisk) {
            disk = std::make_unique<SmallDisk>(64, first == ReadOnlyDisk);
            if (!disk->mounted()) QSKIP(qPrintable(disk->reason()));
            if (first == FullDisk) disk->fill();
            t.services().programFolder = disk->path();
        }
        const QStringList roots = recovery::roots(t.programFolder(), t.scratchFolder());
        QCOMPARE(roots.size(), 3);
        const QList<int> blocks{first, second, third};
        for (int n = 0; n < 3; ++n)
            if (blocks[n] == FileInTheWay) {
                QVERIFY(QDir().mkpath(QFileInfo(roots[n]).absolutePath()));
                writeFile(roots[n], "de l'usuari");
            }
        t.forms().get<keeper>().work = QStringLiteral("Hola");
        const KeptWork kept = keepUnsavedWork(t.forms(), roots);
        QVERIFY(kept.whole);
        QVERIFY2(kept.folder.startsWith(roots[place] + '/'), qPrintable(kept.folder));
        QCOMPARE(contents(QDir(kept.folder).filePath("feina.txt")), QByteArray("Hola"));
        // The places before it are as they were: no folder begun on the full disk, the user's
        // files untouched.
        for (int n = 0; n < place; ++n)
            if (blocks[n] == FileInTheWay) QCOMPARE(contents(roots[n]), QByteArray("de l'usuari"));
        if (first == FullDisk) QVERIFY(!QFileInfo::exists(roots[0]));
        // Made private to the user, away from the Taudrin folder.
        if (place > 0) QCOMPARE(modeOf(roots[place]), 0700u);

        const QStringList told = tellOnce(t);
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().contains(QDir::toNativeSeparators(kept.folder)), qPrintable(told.first()));
        QVERIFY(!told.first().contains("no s'ha pogut desar"));
    }

    // One window's write fails: the next place takes all the work, and the part written before
    // goes; where no place takes all of it, the first part written stays and is told with the loss.
    void partOfTheWorkWritten() {
        TestServices t;
        const QStringList roots = recovery::roots(t.programFolder(), t.scratchFolder());
        t.forms().get<keeper>().work = QStringLiteral("Hola");
        fussy& other = t.forms().get<fussy>();
        other.refusedUnder = roots[0];
        const KeptWork moved = keepUnsavedWork(t.forms(), roots, When);
        QVERIFY(moved.whole);
        QVERIFY2(moved.folder.startsWith(roots[1] + '/'), qPrintable(moved.folder));
        QCOMPARE(contents(QDir(moved.folder).filePath("feina.txt")), QByteArray("Hola"));
        QCOMPARE(contents(QDir(moved.folder).filePath("altra.txt")), QByteArray("Adéu"));
        QVERIFY(!QFileInfo::exists(roots[0]));

        other.refusedUnder = QStringLiteral("/");
        const KeptWork part = keepUnsavedWork(t.forms(), roots, When.addSecs(60));
        QVERIFY(!part.whole);
        QVERIFY2(part.folder.startsWith(roots[0] + '/'), qPrintable(part.folder));
        QCOMPARE(QDir(part.folder).entryList(QDir::Files), QStringList{"feina.txt"});
        QCOMPARE(QDir(roots[1]).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
        QVERIFY(!QFileInfo::exists(roots[2]));
        const QStringList told = tellOnce(t);
        QCOMPARE(told.size(), 1);
        for (const QString& piece :
             {QDir::toNativeSeparators(part.folder), QDir::toNativeSeparators(moved.folder),
              QStringLiteral("no s'ha pogut desar la feina"), QStringLiteral("13:46:07")})
            QVERIFY2(told.first().contains(piece), qPrintable(told.first()));
    }

    // Nowhere takes it: the work that could be kept stays in the first place, the rest is said
    // to be lost, at the next start, once.
    void workThatCouldNotBeKeptIsTold() {
        TestServices t;
        const QStringList roots = recovery::roots(t.programFolder(), t.scratchFolder());
        t.forms().get<keeper>().work = QStringLiteral("Hola");
        KeptWork kept;
        {
            // No file can take a byte; an empty one can still be made.
            WriteLimit limit(0);
            kept = keepUnsavedWork(t.forms(), roots, When);
        }
        QVERIFY(!kept.whole);
        QCOMPARE(kept.folder, QString());
        for (const QString& root : roots)
            QVERIFY(recovery::untold(root).isEmpty());
        const QStringList told = tellOnce(t);
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().contains("no s'ha pogut desar la feina"), qPrintable(told.first()));
        QVERIFY2(told.first().contains("01/05/2024 13:45:07"), qPrintable(told.first()));
    }

    // Another user's folder where the temporary place would be: nothing of ours goes in, and what
    // it holds is not taken for work of ours.
    void anotherUsersFolderIsLeftAlone() {
        if (::geteuid() != 0) QSKIP("only root can give a folder to another user");
        TestServices t;
        const QStringList roots = recovery::roots(t.programFolder(), t.scratchFolder());
        for (int n = 0; n < 2; ++n) {
            QVERIFY(QDir().mkpath(QFileInfo(roots[n]).absolutePath()));
            writeFile(roots[n], "de l'usuari");
        }
        const QString planted = QDir(roots[2]).filePath("2024-05-01_13-45-07");
        QVERIFY(QDir().mkpath(planted));
        writeFile(QDir(planted).filePath("carta.txt"), "d'un altre");
        for (const QString& path : {roots[2], planted})
            QCOMPARE(::chown(QFile::encodeName(path).constData(), 4242, 4242), 0);
        QCOMPARE(::chmod(QFile::encodeName(roots[2]).constData(), 0777), 0);

        t.forms().get<keeper>().work = QStringLiteral("Hola");
        const KeptWork kept = keepUnsavedWork(t.forms(), roots);
        QVERIFY(!kept.whole);
        QCOMPARE(QDir(roots[2]).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"2024-05-01_13-45-07"});
        QCOMPARE(modeOf(roots[2]), 0777u);
        // The loss is told from the runtime folder; the other user's folder is not taken for ours.
        const QStringList told = tellOnce(t);
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().startsWith("En tancar-se el programa no s'ha pogut desar"),
                 qPrintable(told.first()));
        QVERIFY2(!told.first().contains("carta.txt"), qPrintable(told.first()));
    }

    // Which places take work, what stands as the runtime folder, whether anything was unsaved:
    // what is kept, whether it counts as whole (the exit code), and what the next start says.
    // The three places for work are blocked by a file of the user's in the way; the runtime
    // folder takes only the mark of lost work, and only when it is the user's own and private.
    void lossToldWhereverItsMarkCanGo_data() {
        QTest::addColumn<bool>("placesOpen");
        QTest::addColumn<int>("runtime");
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<QString>("told"); // what the next start's message begins with; empty: none
        const QString kept = QStringLiteral("En tancar-se el programa es va desar");
        const QString lost = QStringLiteral("En tancar-se el programa no s'ha pogut desar");
        QTest::newRow("open, work") << true << int(PrivateRuntime) << true << true << kept;
        QTest::newRow("open, nothing unsaved") << true << int(PrivateRuntime) << false << true << QString();
        QTest::newRow("blocked, work, runtime folder")
            << false << int(PrivateRuntime) << true << false << lost;
        QTest::newRow("blocked, nothing unsaved")
            << false << int(PrivateRuntime) << false << true << QString();
        QTest::newRow("blocked, nothing unsaved, no runtime folder")
            << false << int(NoRuntime) << false << true << QString();
        QTest::newRow("blocked, work, no runtime folder")
            << false << int(NoRuntime) << true << false << QString();
        QTest::newRow("blocked, work, runtime folder a link")
            << false << int(RuntimeLink) << true << false << QString();
        QTest::newRow("blocked, work, runtime folder a link named with a slash")
            << false << int(RuntimeLinkWithSlash) << true << false << QString();
        QTest::newRow("blocked, work, runtime folder open to others")
            << false << int(RuntimeOpenToOthers) << true << false << QString();
        QTest::newRow("blocked, work, another user's runtime folder")
            << false << int(AnotherUsersRuntime) << true << false << QString();
    }
    void lossToldWhereverItsMarkCanGo() {
        QFETCH(bool, placesOpen);
        QFETCH(int, runtime);
        QFETCH(bool, unsaved);
        QFETCH(bool, whole);
        QFETCH(QString, told);
        if (runtime == AnotherUsersRuntime && ::geteuid() != 0)
            QSKIP("only root can give a folder to another user");
        TestServices t;
        const QStringList roots = recovery::roots(t.programFolder(), t.scratchFolder());
        if (!placesOpen)
            for (const QString& root : roots) {
                QVERIFY(QDir().mkpath(QFileInfo(root).absolutePath()));
                writeFile(root, "de l'usuari");
            }
        const QString runtimeFolder = tmp_->filePath(QStringLiteral("run"));
        const QString elsewhere = tmp_->filePath(QStringLiteral("elsewhere"));
        const QByteArray native = QFile::encodeName(runtimeFolder);
        switch (Runtime(runtime)) {
        case PrivateRuntime:
            break;
        case NoRuntime:
            qunsetenv("XDG_RUNTIME_DIR");
            break;
        case RuntimeLink:
        case RuntimeLinkWithSlash:
            QVERIFY(QDir(runtimeFolder).removeRecursively());
            QCOMPARE(::mkdir(QFile::encodeName(elsewhere).constData(), 0700), 0);
            QVERIFY(QFile::link(elsewhere, runtimeFolder));
            // With the slash, lstat follows the link.
            if (runtime == RuntimeLinkWithSlash) qputenv("XDG_RUNTIME_DIR", native + '/');
            break;
        case RuntimeOpenToOthers:
            QCOMPARE(::chmod(native.constData(), 0755), 0);
            break;
        case AnotherUsersRuntime:
            QCOMPARE(::chown(native.constData(), 4242, 4242), 0);
            break;
        }
        if (unsaved) t.forms().get<keeper>().work = QStringLiteral("Hola");

        const KeptWork kept = keepUnsavedWork(t.forms(), roots, When);
        QCOMPARE(kept.whole, whole);
        if (placesOpen && unsaved) {
            QVERIFY2(kept.folder.startsWith(roots[0] + '/'), qPrintable(kept.folder));
            QCOMPARE(contents(QDir(kept.folder).filePath("feina.txt")), QByteArray("Hola"));
        } else {
            QCOMPARE(kept.folder, QString());
        }
        // The user's files in the way stay; nothing goes through a link or into a folder that is
        // not the user's own and private.
        if (!placesOpen)
            for (const QString& root : roots)
                QCOMPARE(contents(root), QByteArray("de l'usuari"));
        if (runtime == RuntimeLink || runtime == RuntimeLinkWithSlash) QVERIFY(QDir(elsewhere).isEmpty());
        if (runtime != PrivateRuntime && runtime != RuntimeLink && runtime != RuntimeLinkWithSlash &&
            QFileInfo::exists(runtimeFolder))
            QVERIFY(QDir(runtimeFolder).isEmpty());

        const QStringList said = tellOnce(t);
        if (told.isEmpty()) {
            QVERIFY2(said.isEmpty(), qPrintable(said.join('\n')));
        } else {
            QCOMPARE(said.size(), 1);
            QVERIFY2(said.first().startsWith(told), qPrintable(said.first()));
            if (!whole) QVERIFY2(said.first().contains("01/05/2024 13:45:07"), qPrintable(said.first()));
        }
        // Told once: no mark is left anywhere, and the start after says nothing.
        for (const QString& root : recovery::markRoots(roots))
            QVERIFY(recovery::lost(root).isEmpty());
        QVERIFY(tellOnce(t).isEmpty());
    }

    // Told once: marks of lost work go once told; another start says nothing.
    void lostWorkToldOnce() {
        TestServices t;
        const QStringList roots = recovery::roots(t.programFolder(), t.scratchFolder());
        QVERIFY(recovery::markLost(roots, When));
        QVERIFY(recovery::markLost(roots, When.addDays(1)));
        QCOMPARE(recovery::lost(roots[0]).size(), 2);
        const QString first = recovery::makeFolder(roots[0], When);
        writeFile(QDir(first).filePath("carta.txt"), "x");
        const QStringList told = tellOnce(t);
        QCOMPARE(told.size(), 1);
        for (const char* part : {"carta.txt", "01/05/2024 13:45:07", "02/05/2024 13:45:07"})
            QVERIFY2(told.first().contains(part), qPrintable(told.first()));
        QVERIFY(recovery::lost(roots[0]).isEmpty());
        QVERIFY(tellOnce(t).isEmpty());
    }

    // A loss mark is the program's own by its shape: digits 0 to 9 where the time stands, as the
    // program writes them; a name with the digits of another script is the user's, never taken.
    void lossMarksOfTheProgramsShapeOnly_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("taken");
        QTest::newRow("the program's") << ".perduda-2024-05-01_13-45-07" << true;
        QTest::newRow("Arabic-Indic digits") << QString::fromUtf8(".perduda-٢٠٢٤-٠٥-٠١_١٣-٤٥-٠٧") << false;
        QTest::newRow("Devanagari digits") << QString::fromUtf8(".perduda-२०२४-०५-०१_१३-४५-०७") << false;
        QTest::newRow("full-width digits") << QString::fromUtf8(".perduda-２０２４-05-01_13-45-07") << false;
        QTest::newRow("a capital letter") << ".Perduda-2024-05-01_13-45-07" << false;
        QTest::newRow("capitals") << ".PERDUDA-2024-05-01_13-45-07" << false;
    }
    void lossMarksOfTheProgramsShapeOnly() {
        QFETCH(QString, name);
        QFETCH(bool, taken);
        QTemporaryDir dir;
        writeFile(QDir(dir.path()).filePath(name), "");
        QCOMPARE(recovery::lost(dir.path()).size(), taken ? 1 : 0);
    }

    // The user's own name in the program's place: a start neither tells it nor removes it.
    void userNamesStayAtStart() {
        TestServices t;
        const QString root = recovery::root(t.programFolder());
        QVERIFY(QDir().mkpath(root));
        const QString own = QDir(root).filePath(".Perduda-2026-01-02_03-04-05");
        writeFile(own, "de l'usuari");
        QVERIFY(tellOnce(t).isEmpty());
        QCOMPARE(contents(own), QByteArray("de l'usuari"));
    }

    // A start ended while its message was up (`ended` says so): nothing counts as told, and the
    // next start tells all of it again.
    void endedBeforeReadToldAgain() {
        TestServices t;
        const QStringList roots = recovery::roots(t.programFolder(), t.scratchFolder());
        const QString folder = recovery::makeFolder(roots[0], When);
        writeFile(QDir(folder).filePath("carta.txt"), "x");
        QVERIFY(recovery::markLost(roots, When.addDays(1)));
        tellKeptWork(t.services(), nullptr, [] { return true; });
        QCOMPARE(t.dialogs.messages.size(), 1);
        const QStringList told = tellOnce(t);
        QCOMPARE(told.size(), 1);
        for (const char* part : {"carta.txt", "02/05/2024 13:45:07"})
            QVERIFY2(told.first().contains(part), qPrintable(told.first()));
        QVERIFY(tellOnce(t).isEmpty());
    }

    // Another copy starting while the work is being written sees none of it, and marks nothing;
    // once the folder is complete, a start tells all of it.
    void folderSeenWholeOrNotAtAll() {
        TestServices t;
        t.forms().get<keeper>().work = QStringLiteral("Hola");
        QStringList toldMeanwhile;
        QStringList leftMeanwhile;
        t.forms().get<peeker>().halfway = [&] {
            TestServices other;
            other.services().programFolder = t.programFolder();
            other.services().scratchFolder = t.scratchFolder();
            tellKeptWork(other.services(), nullptr);
            toldMeanwhile = other.dialogs.messages;
            // Its writer at work: no start takes it for abandoned.
            leftMeanwhile = QDir(recovery::root(t.programFolder()))
                                .entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
        };
        const KeptWork kept =
            keepUnsavedWork(t.forms(), recovery::roots(t.programFolder(), t.scratchFolder()), When);
        QVERIFY(kept.whole);
        QVERIFY2(toldMeanwhile.isEmpty(), qPrintable(toldMeanwhile.join('\n')));
        QCOMPARE(leftMeanwhile, (QStringList{".escrivint-2024-05-01_13-45-07", "2024-05-01_13-45-07"}));
        QCOMPARE(kept.folder, QDir(recovery::root(t.programFolder())).filePath("2024-05-01_13-45-07"));
        QCOMPARE(QDir(kept.folder).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"feina.txt", "primera.txt", "segona.txt"}));
        const QStringList told = tellOnce(t);
        QCOMPARE(told.size(), 1);
        for (const char* part : {"feina.txt", "primera.txt", "segona.txt"})
            QVERIFY2(told.first().contains(part), qPrintable(told.first()));
    }

    // A writer gone before completing its folder (killed while writing): the next start tells
    // what it holds under its name; one left empty goes, name and all.
    void abandonedFolderCompletedAtStart() {
        TestServices t;
        const QString root = recovery::root(t.programFolder());
        {
            recovery::KeptFolder folder(root, When);
            QVERIFY(folder.isValid());
            writeFile(QDir(folder.path()).filePath("carta.txt"), "x");
            recovery::KeptFolder empty(root, When);
            QVERIFY(empty.isValid());
            QVERIFY(recovery::untold(root).isEmpty());
        }
        const QStringList told = tellOnce(t);
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().contains(QDir::toNativeSeparators(QDir(root).filePath("2024-05-01_13-45-07"))),
                 qPrintable(told.first()));
        QVERIFY2(told.first().contains("carta.txt"), qPrintable(told.first()));
        QCOMPARE(QDir(root).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"2024-05-01_13-45-07"});
    }

private:
    // What a start tells, given what the starts before it told.
    static QStringList tellOnce(TestServices& t) {
        const qsizetype before = t.dialogs.messages.size();
        tellKeptWork(t.services(), nullptr);
        return t.dialogs.messages.mid(before);
    }

    const QString systemTmp_ = QDir::tempPath();
    const bool hadRuntime_ = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    const QByteArray systemRuntime_ = qgetenv("XDG_RUNTIME_DIR");
    std::unique_ptr<QTemporaryDir> tmp_;
};

QTEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
