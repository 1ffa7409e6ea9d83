// Saving files whole: a write that fails part-way (a full disk, a write limit) leaves the old
// file byte for byte, no temporary behind, and says so in the log. Sets saved by two instances,
// or over a record left by a killed one, stay whole.
#include "core/leftovers.h"
#include "files.h"
#include "fulldisk.h"
#include "killedsave.h"
#include "platform/safefile.h"
#include "platform/setlock.h"
#include "platform/setrecord.h"
#include "platform/workcount.h"

#include <QProcess>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Everything in a folder, hidden names included, but the lock file a save leaves for good.
QStringList entries(const QString& folder) {
    QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    names.removeOne(QLatin1String(LockFileName));
    return names;
}

QByteArray bytesOf(qsizetype size, char fill) {
    return QByteArray(size, fill);
}

unsigned modeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? unsigned(st.st_mode & 07777) : 0u;
}

// A set of ten files, as a strip's, each holding its variant's letter: a set saved by two
// instances at once is mixed when its files hold different letters.
const QStringList SetNames{"DIBU1.jpg", "DIBU2.jpg", "DIBU3.jpg", "DIBU4.jpg", "DIBU5.jpg",
                           "DIBU6.jpg", "DIBU7.jpg", "DIBU8.jpg", "DIBU9.jpg", "INDEX.DAT"};

QList<FileContents> letterSet(const QString& folder, char letter) {
    QList<FileContents> files;
    for (const QString& name : SetNames)
        files.append({QDir(folder).filePath(name), QByteArray(3000, letter)});
    return files;
}

// What a child saves: the set of its variant's letter.
bool saveLetterSet(const QString& folder) {
    return saveFilesTogether(
        letterSet(folder, saveChildVariant().isEmpty() ? 'n' : saveChildVariant().toLatin1().at(0)));
}

// What a child does: "alone" saves a file of its own into the folder, "start" is the start's
// clean-up of it, any other variant saves the set of its letter.
bool childWork(const QString& folder) {
    if (saveChildVariant() == QLatin1String("alone"))
        return saveFileSafely(QDir(folder).filePath("nota.txt"), "alone");
    if (saveChildVariant() == QLatin1String("start")) {
        clearSaveLeftovers(folder);
        return true;
    }
    return saveLetterSet(folder);
}

// The step of a set's save at which its record is in place and none of its files yet: the ten
// files and the record written and synced, the folder synced, the record renamed into place and
// the folder synced again.
constexpr int RecordedStep = 15;

// The letter the whole set holds, or '?' for a mix.
char setLetter(const QString& folder) {
    QSet<QByteArray> contents;
    for (const QString& name : SetNames)
        contents.insert(readFileBytes(QDir(folder).filePath(name)));
    return contents.size() == 1 && !contents.begin()->isEmpty() ? contents.begin()->at(0) : '?';
}

// Dated a day ahead of the clock, as a clock set back after a power cut leaves the files written
// before it, or a copy with the dates of a machine that ran fast.
bool datedAhead(const QString& path) {
    timespec times[2]{};
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec += 24 * 3600;
    times[1] = times[0];
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

// The set's files read through one reading: their letter ('?' for a mix or a file missing), and
// how the reading stood.
std::pair<char, SetReading::Outcome> readLetterSet(const QString& folder) {
    QSet<QByteArray> contents;
    SetReading reading(folder);
    for (const QString& name : SetNames)
        contents.insert(reading
                            .read(QDir(folder).filePath(name),
                                  [](const QString& path) -> std::optional<QByteArray> {
                                      QFile file(path);
                                      if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
                                      return file.readAll();
                                  })
                            .value_or(QByteArray()));
    const char letter = contents.size() == 1 && !contents.begin()->isEmpty() ? contents.begin()->at(0) : '?';
    return {letter, reading.outcome()};
}

// A set record as a planted one: taudrin-set 2 or 3 and its fields.
QByteArray plantedRecord(const QByteArray& header, const QList<QByteArray>& fields) {
    QByteArray bytes = header + '\0';
    for (const QByteArray& field : fields)
        bytes += field + '\0';
    return bytes + "end" + '\0';
}

// Whether the child stopped itself in its save (false when it ended instead).
bool waitUntilStopped(QProcess& child) {
    if (!child.waitForReadyRead(120000)) return false;
    siginfo_t info{};
    // __WALL: Qt starts a child that ends without SIGCHLD.
    return ::waitid(P_PID, id_t(child.processId()), &info, WSTOPPED | WNOWAIT | __WALL) == 0;
}

void expectFailureLogged() {
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot write")));
}

} // namespace

class TestSafeFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void replacesWhole() {
        QTemporaryDir dir;
        const QString path = dir.filePath("llista.bak");
        QVERIFY(saveFileSafely(path, "primer, llarg"));
        QVERIFY(saveFileSafely(path, "curt"));
        QCOMPARE(readFileBytes(path), QByteArray("curt"));
        QVERIFY(saveFileSafely(path, QByteArray()));
        QCOMPARE(readFileBytes(path), QByteArray());
        QCOMPARE(entries(dir.path()), QStringList{"llista.bak"});
    }

    // The temporary's name stays a valid one however long the file's own name.
    void theLongestNames() {
        QTemporaryDir dir;
        const QString longest = QString(255, QLatin1Char('a'));
        const QString accented = QString(127, QChar(0xE0)); // 254 bytes in UTF-8
        QVERIFY(saveFileSafely(dir.filePath(longest), "x"));
        QVERIFY(saveFileSafely(dir.filePath(accented), "y"));
        QCOMPARE(readFileBytes(dir.filePath(accented)), QByteArray("y"));
        QCOMPARE(entries(dir.path()).size(), 2);
    }

    // A new file has the user's usual permissions; a replaced one keeps its own.
    void permissions() {
        QTemporaryDir dir;
        const mode_t mask = ::umask(022);
        const QString fresh = dir.filePath("nou");
        QVERIFY(saveFileSafely(fresh, "x"));
        const QString kept = dir.filePath("privat");
        QVERIFY(writeFileBytes(kept, "old"));
        QVERIFY(::chmod(QFile::encodeName(kept).constData(), 0640) == 0);
        QVERIFY(saveFileSafely(kept, "new"));
        ::umask(mask);
        QCOMPARE(modeOf(fresh), 0644u);
        QCOMPARE(modeOf(kept), 0640u);
    }

    // A link is written through: the link stays, the file it names changes.
    void writesThroughALink() {
        QTemporaryDir dir;
        const QString real = dir.filePath("real.txt");
        QVERIFY(writeFileBytes(real, "old"));
        QVERIFY(QFile::link(real, dir.filePath("link.txt")));
        QVERIFY(saveFileSafely(dir.filePath("link.txt"), "new"));
        QVERIFY(QFileInfo(dir.filePath("link.txt")).isSymLink());
        QCOMPARE(readFileBytes(real), QByteArray("new"));
    }

    void refusedNames_data() {
        QTest::addColumn<QString>("relative");
        QTest::newRow("a folder") << "carpeta";
        QTest::newRow("missing folder") << "no/such/file";
        QTest::newRow("below a file") << "fitxer/a";
        QTest::newRow("read-only") << "protegit";
    }
    void refusedNames() {
        QFETCH(QString, relative);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("carpeta"));
        QVERIFY(writeFileBytes(dir.filePath("fitxer"), "old"));
        // Kept read-only by its owner: refused even where the folder would allow the rename.
        QVERIFY(writeFileBytes(dir.filePath("protegit"), "old"));
        QVERIFY(::chmod(QFile::encodeName(dir.filePath("protegit")).constData(), 0444) == 0);
        const QStringList before = entries(dir.path());
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("cannot write|not a file|read-only")));
        QVERIFY(!saveFileSafely(dir.filePath(relative), "new"));
        QCOMPARE(entries(dir.path()), before);
        QCOMPARE(readFileBytes(dir.filePath("fitxer")), QByteArray("old"));
        QCOMPARE(readFileBytes(dir.filePath("protegit")), QByteArray("old"));
    }

    void failedWriteKeepsTheOldFile_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("size");
        QTest::newRow("write limit, one block") << int(RefusingPlace::WriteLimited) << 4096;
        QTest::newRow("write limit, a few blocks and a piece") << int(RefusingPlace::WriteLimited) << 12600;
        QTest::newRow("full tmpfs, small") << int(RefusingPlace::FullDisk) << 700;
        QTest::newRow("full tmpfs, larger") << int(RefusingPlace::FullDisk) << 12600;
    }
    void failedWriteKeepsTheOldFile() {
        QFETCH(int, kind);
        QFETCH(int, size);
        RefusingPlace place{RefusingPlace::Kind(kind)};
        if (!place.ready()) QSKIP(qPrintable(place.reason()));
        const QString path = place.file("arxi.txt");
        const QByteArray old = bytesOf(5000, 'o');
        QVERIFY(writeFileBytes(path, old));
        place.refuse();
        const QStringList before = entries(place.folder());
        expectFailureLogged();
        QVERIFY(!saveFileSafely(path, bytesOf(size, 'n')));
        expectFailureLogged();
        QVERIFY(!savePictureSafely(QImage(300, 200, QImage::Format_RGB32), path, "bmp"));
        place.allow();
        QCOMPARE(readFileBytes(path), old);
        QCOMPARE(entries(place.folder()), before);
    }

    // Of a set, a file that cannot be written keeps every other one old too.
    void aSetIsAllOrNothing_data() { addRefusingPlaceRows(); }
    void aSetIsAllOrNothing() {
        QFETCH(int, kind);
        RefusingPlace place{RefusingPlace::Kind(kind)};
        if (!place.ready()) QSKIP(qPrintable(place.reason()));
        const QStringList names{"DIBU1.jpg", "DIBU2.jpg", "arxi.txt"};
        QList<QByteArray> olds;
        for (const QString& name : names) {
            olds << bytesOf(3000, name[4].toLatin1());
            QVERIFY(writeFileBytes(place.file(name), olds.last()));
        }
        place.refuse();
        const QStringList before = entries(place.folder());
        // The first two are small enough to be written; the last is not.
        const QList<FileContents> set{{place.file(names[0]), "1"},
                                      {place.file(names[1]), "2"},
                                      {place.file(names[2]), bytesOf(12600, 'n')}};
        expectFailureLogged();
        QVERIFY(!saveFilesTogether(set));
        place.allow();
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(readFileBytes(place.file(names[i])), olds[i]);
        QCOMPARE(entries(place.folder()), before);
    }

    void aSetWithAFolderInItWritesNothing() {
        QTemporaryDir dir;
        QVERIFY(writeFileBytes(dir.filePath("a"), "old"));
        QVERIFY(QDir(dir.path()).mkdir("b"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not a file")));
        QVERIFY(!saveFilesTogether({{dir.filePath("a"), "new"}, {dir.filePath("b"), "new"}}));
        QCOMPARE(readFileBytes(dir.filePath("a")), QByteArray("old"));
        QCOMPARE(entries(dir.path()), (QStringList{"a", "b"}));

        QVERIFY(saveFilesTogether({{dir.filePath("a"), "new a"}, {dir.filePath("c"), "new c"}}));
        QCOMPARE(readFileBytes(dir.filePath("a")), QByteArray("new a"));
        QCOMPARE(readFileBytes(dir.filePath("c")), QByteArray("new c"));
        QCOMPARE(entries(dir.path()), (QStringList{"a", "b", "c"}));
    }

    // Two instances saving one set at the same moment: each save is whole, the last one wins;
    // also where a lock is refused on a file not open for writing, as a network folder (NFS)
    // refuses it: the lock is taken on the folder's lock file, opened for writing.
    void twoCopiesSavingOneSetNeverMix_data() {
        QTest::addColumn<QByteArray>("refusedLocks");
        QTest::newRow("locks granted") << QByteArray();
        QTest::newRow("no lock on a file open for reading") << QByteArray("read-only");
    }
    void twoCopiesSavingOneSetNeverMix() {
        QFETCH(QByteArray, refusedLocks);
        const EnvironmentSet refused("TAUDRIN_TEST_REFUSE_LOCKS", refusedLocks);
        QTemporaryDir dir;
        const QString folder = dir.filePath("auca");
        QVERIFY(QDir().mkpath(folder));
        int mixed = 0;
        for (int round = 0; round < 20; ++round) {
            QVERIFY(saveFilesTogether(letterSet(folder, 'o')));
            QVERIFY(runSavingTogether(folder, "A", "B"));
            const char letter = setLetter(folder);
            if (letter == '?')
                ++mixed;
            else
                QVERIFY(letter == 'A' || letter == 'B');
            QCOMPARE(entries(folder), SetNames);
        }
        QCOMPARE(mixed, 0);
    }

    // Two copies on a folder that has no lock file yet: while one is stopped in the middle of a
    // save or of the start's clean-up, holding the folder's lock, the other changes nothing there
    // (it waits briefly and gives up); once the first goes on, both end whole. Also where the
    // folder's own lock is refused, as a network folder (NFS) refuses it: the lock file holds.
    void aCopyHoldingTheLockKeepsTheOtherOut_data() {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<int>("step"); // where the holder stops, under its lock
        QTest::addColumn<QString>("comer");
        QTest::addColumn<QByteArray>("refusedLocks");
        for (const QByteArray& refused : {QByteArray(), QByteArray("read-only")}) {
            const char* how = refused.isEmpty() ? "" : ", folder lock refused";
            QTest::addRow("a file saved alone, then a set%s", how) << "alone" << 1 << "B" << refused;
            QTest::addRow("the start's clean-up, then a set%s", how) << "start" << 1 << "B" << refused;
            QTest::addRow("a set, then a file saved alone%s", how) << "A" << 1 << "alone" << refused;
            QTest::addRow("a set, then the start's clean-up%s", how)
                << "A" << RecordedStep << "start" << refused;
        }
    }
    void aCopyHoldingTheLockKeepsTheOtherOut() {
        QFETCH(QString, holder);
        QFETCH(int, step);
        QFETCH(QString, comer);
        QFETCH(QByteArray, refusedLocks);
        const EnvironmentSet refused("TAUDRIN_TEST_REFUSE_LOCKS", refusedLocks);
        QTemporaryDir dir;
        const QString folder = dir.filePath("auca");
        QVERIFY(QDir().mkpath(folder));
        const QString lockFile = QDir(folder).filePath(LockFileName);
        const auto records = [&] {
            return QDir(folder).entryList({".taudrin-set-*"}, QDir::Files | QDir::Hidden);
        };
        if (holder == "start") {
            // A set left by a save killed once its record was made, in a folder without its lock
            // file (copied back without it, or cleared of hidden files).
            QCOMPARE(runSaveChild(folder, RecordedStep, "K"), ChildEnd::Killed);
            QCOMPARE(records().size(), 1);
            QVERIFY(QFile::remove(lockFile));
        }
        QVERIFY(!QFileInfo::exists(lockFile));
        const auto first = [&] {
            const EnvironmentSet stop("TAUDRIN_TEST_STOP_SAVE_AT", QByteArray::number(step));
            return startSaveChild(folder, 0, holder);
        }();
        QVERIFY(waitUntilStopped(*first));
        if (step == RecordedStep) QCOMPARE(records().size(), 1);
        QMap<QString, QByteArray> held = folderContents(folder);
        held.remove(QLatin1String(LockFileName));
        {
            const EnvironmentSet briefWait("TAUDRIN_TEST_LOCK_WAIT_MS", "50");
            runSaveChild(folder, 0, comer);
        }
        QMap<QString, QByteArray> during = folderContents(folder);
        during.remove(QLatin1String(LockFileName));
        ::kill(pid_t(first->processId()), SIGCONT);
        QCOMPARE(waitForSaveChild(*first), ChildEnd::Saved);
        QVERIFY2(during == held,
                 qPrintable("changed meanwhile, now: " + QStringList(during.keys()).join(' ')));
        // Then the other copy's turn: each did its whole work, nothing is left of either.
        QCOMPARE(runSaveChild(folder, 0, comer), ChildEnd::Saved);
        QCOMPARE(setLetter(folder), comer == "B" ? 'B' : 'A');
        QStringList expected = SetNames;
        if (holder == "alone" || comer == "alone") expected << "nota.txt";
        expected.sort();
        QCOMPARE(entries(folder), expected);
        if (holder == "alone" || comer == "alone")
            QCOMPARE(readFileBytes(QDir(folder).filePath("nota.txt")), QByteArray("alone"));
    }

    // A set saved by a child killed at each moment, then its files written in place by another
    // copy of the program that takes no lock (an older one): the record left never lands over
    // them, at the next reading or start.
    void aRecordOverFilesWrittenSinceIsLetGo() {
        QTemporaryDir dir;
        const QString folder = dir.filePath("auca");
        QVERIFY(QDir().mkpath(folder));
        const auto prepare = [&] { QVERIFY(saveFilesTogether(letterSet(folder, 'o'))); };
        const auto check = [&](int step) {
            QThread::msleep(20); // a later moment
            for (const FileContents& file : letterSet(folder, 'C'))
                QVERIFY(writeFileBytes(file.path, file.bytes));
            clearSaveLeftovers(dir.path()); // the next start
            QVERIFY2(setLetter(folder) == 'C', qPrintable(QString("not the last save at step %1").arg(step)));
            QCOMPARE(entries(folder), SetNames);
        };
        QVERIFY(killAtEveryStep(folder, prepare, check) >= 20);
    }

    // A save waits a few seconds at most for another instance's save of the folder, then fails
    // with the old files untouched.
    void aFolderLockedByAnotherSaveIsWaitedForBriefly() {
        QTemporaryDir dir;
        QVERIFY(saveFilesTogether(letterSet(dir.path(), 'o')));
        const int held =
            ::open(QFile::encodeName(dir.filePath(LockFileName)).constData(), O_RDWR | O_CLOEXEC);
        QVERIFY(held >= 0 && ::flock(held, LOCK_EX) == 0);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("locked")));
        QElapsedTimer waited;
        waited.start();
        const bool saved = saveFilesTogether(letterSet(dir.path(), 'n'));
        const qint64 elapsed = waited.elapsed();
        ::close(held);
        QVERIFY(!saved);
        // It waited (how briefly is the save's own rule; a hang fails the run's time limit).
        QVERIFY2(elapsed >= 1000, qPrintable(QString::number(elapsed)));
        QCOMPARE(setLetter(dir.path()), 'o');
        QCOMPARE(entries(dir.path()), SetNames);
        QVERIFY(saveFilesTogether(letterSet(dir.path(), 'n')));
        QCOMPARE(setLetter(dir.path()), 'n');
    }

    // A record the start found, completed by its own save before the start's turn came: nothing
    // to complete, and no fault.
    void aRecordGoneMeanwhileIsNoFault() {
        QTemporaryDir dir;
        QStringList kept;
        QVERIFY(completeSavedSet(dir.filePath(".taudrin-set-abcdef"), &kept, FolderLock::usualWait()));
        QVERIFY(kept.isEmpty());
    }

    // A set's record names plain names of its own folder: files in two folders (one reached by
    // a link) are not saved as one set, and nothing changes.
    void aSetAcrossFoldersWritesNothing() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("altra"));
        QVERIFY(writeFileBytes(dir.filePath("a"), "old"));
        QVERIFY(writeFileBytes(dir.filePath("altra/b"), "old"));
        QVERIFY(QFile::link(dir.filePath("altra/b"), dir.filePath("b")));
        const QMap<QString, QByteArray> before = folderContents(dir.path());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("across folders")));
        QVERIFY(!saveFilesTogether({{dir.filePath("a"), "new"}, {dir.filePath("altra/b"), "new"}}));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("across folders")));
        QVERIFY(!saveFilesTogether({{dir.filePath("a"), "new"}, {dir.filePath("b"), "new"}}));
        QCOMPARE(folderContents(dir.path()), before);
    }

    // Old files dated ahead of the clock: a save killed at any moment is judged by what the files
    // hold, so the next start completes it (a record made) or leaves the old set, never a mix.
    void aKilledSaveOverFilesDatedAheadLandsWhole() {
        QTemporaryDir dir;
        const QString folder = dir.filePath("auca");
        QVERIFY(QDir().mkpath(folder));
        const auto prepare = [&] {
            QVERIFY(saveFilesTogether(letterSet(folder, 'o')));
            for (const QString& name : SetNames)
                QVERIFY(datedAhead(QDir(folder).filePath(name)));
        };
        const auto check = [&](int step) {
            const bool recorded =
                !QDir(folder).entryList({".taudrin-set-*"}, QDir::Files | QDir::Hidden).isEmpty();
            clearSaveLeftovers(dir.path()); // the next start
            const char letter = setLetter(folder);
            QVERIFY2(recorded ? letter == 'n' : letter == 'o' || letter == 'n',
                     qPrintable(QString("'%1' at step %2").arg(QChar(letter)).arg(step)));
            QCOMPARE(entries(folder), SetNames);
        };
        QVERIFY(killAtEveryStep(folder, prepare, check) >= 20);
    }

    // Another copy stopped in the middle of its save, holding the lock: a reading that cannot
    // wait for it reads the whole version the record allows (or says it is being saved), at
    // every moment of the save; never the files as they lie half placed.
    void aReadingBesideAStoppedSaveReadsOneWholeVersion() {
        QTemporaryDir dir;
        const QString folder = dir.filePath("auca");
        QVERIFY(QDir().mkpath(folder));
        const EnvironmentSet briefWait("TAUDRIN_TEST_LOCK_WAIT_MS", "50");
        int stops = 0;
        QSet<char> read;
        for (int step = 1; step < 200; ++step) {
            QVERIFY(saveFilesTogether(letterSet(folder, 'o')));
            const auto child = [&] {
                const EnvironmentSet stop("TAUDRIN_TEST_STOP_SAVE_AT", QByteArray::number(step));
                return startSaveChild(folder, 0);
            }();
            if (!waitUntilStopped(*child)) { // it saved without stopping: every step was tried
                QCOMPARE(child->exitStatus(), QProcess::NormalExit);
                QCOMPARE(child->exitCode(), 0);
                break;
            }
            ++stops;
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("locked; gave up waiting"));
            const auto [letter, outcome] = readLetterSet(folder);
            ::kill(pid_t(child->processId()), SIGCONT);
            QCOMPARE(waitForSaveChild(*child), ChildEnd::Saved);
            QVERIFY2(outcome == SetReading::Outcome::BeingSaved || letter == 'o' || letter == 'n',
                     qPrintable(QString("'%1' read at step %2").arg(QChar(letter)).arg(step)));
            if (outcome != SetReading::Outcome::BeingSaved) read.insert(letter);
            QCOMPARE(setLetter(folder), 'n');
        }
        QVERIFY2(stops >= 20, qPrintable(QString::number(stops)));
        QCOMPARE(read, (QSet<char>{'o', 'n'}));
    }

    // A record naming a temporary larger than any set of the program's holds (a 1 GB sparse
    // file of that very size, or a small size told) is refused before a byte of it is hashed: at
    // an opening, at the start and at a save of the folder. A small one of the size told is
    // hashed, and refused for what it holds; so is the set's own file when it has the size told
    // (the opening looks whether the new bytes were placed already).
    void aRecordNamingAHugeFileCostsNoHashing_data() {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QByteArray>("size");
        QTest::addColumn<qint64>("fileSize");
        QTest::addColumn<qint64>("hashedAtOpening");
        const qint64 huge = qint64(1) << 30;
        const QByteArray gigabyte = QByteArray::number(huge);
        QTest::newRow("its size, taudrin-set 3")
            << QByteArray("taudrin-set 3") << gigabyte << huge << qint64(0);
        QTest::newRow("its size, taudrin-set 2")
            << QByteArray("taudrin-set 2") << gigabyte << huge << qint64(0);
        QTest::newRow("a small size told")
            << QByteArray("taudrin-set 3") << QByteArray("3000") << huge << qint64(3000);
        QTest::newRow("a small file of its size")
            << QByteArray("taudrin-set 3") << QByteArray("5000") << qint64(5000) << qint64(5000);
    }
    void aRecordNamingAHugeFileCostsNoHashing() {
#ifndef TAUDRIN_TEST_SEAMS
        QSKIP("the work is counted in the test build");
#else
        QFETCH(QByteArray, header);
        QFETCH(QByteArray, size);
        QFETCH(qint64, fileSize);
        QFETCH(qint64, hashedAtOpening);
        QTemporaryDir dir;
        QVERIFY(saveFilesTogether(letterSet(dir.path(), 'o')));
        const QString huge = dir.filePath(".DIBU1.jpg.taudrin-save-abcdef");
        QFile file(huge);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(fileSize));
        file.close();
        QList<QByteArray> fields{".DIBU1.jpg.taudrin-save-abcdef", "DIBU1.jpg", size, QByteArray(64, 'a')};
        if (header.endsWith('3'))
            fields << "-"
                   << "-";
        const QString record = dir.filePath(".taudrin-set-abcdef");
        QVERIFY(writeFileBytes(record, plantedRecord(header, fields)));
        const qint64 before = workcount::value(workcount::Work::SetBytesHashed);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not a set record"));
        QCOMPARE(readLetterSet(dir.path()), std::make_pair('o', SetReading::Outcome::LastWhole));
        const qint64 atOpening = workcount::value(workcount::Work::SetBytesHashed) - before;
        QCOMPARE(atOpening, hashedAtOpening);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not a set record"));
        QStringList kept;
        QVERIFY(!completeSavedSet(record, &kept, FolderLock::usualWait()));
        QVERIFY(saveFilesTogether(letterSet(dir.path(), 'n')));
        const qint64 hashed = workcount::value(workcount::Work::SetBytesHashed) - before;
        QVERIFY2(hashed < 1024 * 1024, qPrintable(QString::number(hashed)));
        QCOMPARE(setLetter(dir.path()), 'n');
#endif
    }

    // A read-only folder, where no lock file can be made: the folder alone is locked, and still
    // keeps another taker out.
    void aReadOnlyFolderIsLockedAlone() {
        QTemporaryDir dir;
        const QString folder = dir.filePath("auca");
        QVERIFY(QDir().mkpath(folder));
        {
            const ReadOnlyFolder readOnly(folder);
            if (!readOnly.ready()) QSKIP(qPrintable(readOnly.reason()));
            const FolderLock first(folder);
            QCOMPARE(first.state(), FolderLock::Held);
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("locked; gave up waiting"));
            const FolderLock second(folder, QDeadlineTimer(0));
            QCOMPARE(second.state(), FolderLock::Busy);
        }
        QVERIFY(!QFileInfo::exists(QDir(folder).filePath(LockFileName)));
    }

    // Where no lock can be had at all, the save goes on, as one instance's would, and the log
    // says that two copies there may mix.
    void aFolderWithoutLocksIsTold() {
        QTemporaryDir dir;
        const EnvironmentSet refused("TAUDRIN_TEST_REFUSE_LOCKS", "all");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no lock can be had.*may mix"));
        QVERIFY(saveFilesTogether(letterSet(dir.path(), 'n')));
        QCOMPARE(setLetter(dir.path()), 'n');
    }

    void pictures() {
        QTemporaryDir dir;
        QImage picture(30, 20, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(savePictureSafely(picture, dir.filePath("dibuix.bmp"), "bmp"));
        QCOMPARE(QImage(dir.filePath("dibuix.bmp")).pixelColor(3, 3), QColor(Qt::red));
        QVERIFY(!savePictureSafely(QImage(), dir.filePath("buit.bmp"), "bmp"));
        QVERIFY(!QFileInfo::exists(dir.filePath("buit.bmp")));
    }
};

QTEST_MAIN_WRAPPER(TestSafeFile, QTEST_QAPP_SETUP(QCoreApplication) TAUDRIN_SAVE_CHILD(childWork))
#include "tst_safefile.moc"
