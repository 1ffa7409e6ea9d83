// The start-up clean-up of saves cut short: in a Taudrin folder holding leftovers of both kinds
// beside user's files that look like them, exactly the leftovers go. A save's temporaries left
// anywhere else go when that file is next saved.
#include "core/leftovers.h"
#include "files.h"
#include "fulldisk.h"
#include "killedsave.h"
#include "platform/safefile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
// Larger than any record the program writes.
constexpr qsizetype LongestRecord = 1 << 20;

// A child's save, run by runSaveChild.
bool saveDocument(const QString& folder) {
    const QString name = saveChildVariant().isEmpty() ? QStringLiteral("doc.rtf") : saveChildVariant();
    return saveFileSafely(QDir(folder).filePath(name), "killed");
}

// The save temporaries of the file in the folder, by path.
QStringList temporariesOf(const QDir& folder, const QString& name) {
    QStringList found;
    for (const QString& entry : folder.entryList(QDir::Files | QDir::Hidden))
        if (entry.startsWith("." + name + ".taudrin-save-")) found << folder.filePath(entry);
    return found;
}
} // namespace

class TestLeftovers : public QObject {
    Q_OBJECT
    QTemporaryDir base_;
    QString outsideFolder() const { return QDir(base_.path()).filePath("fora"); }

private Q_SLOTS:
    void cleanup() {
        QDir(base_.path()).removeRecursively();
        QDir().mkpath(base_.path());
    }

    void removesExactlyTheLeftovers() {
        QTemporaryDir dir;
        const QDir program(dir.filePath("Taudrin"));
        const QString longName = QString(70, QLatin1Char('n')) + ".txt";
        const QStringList gone{
            "auca/gats/.DIBU1.jpg.taudrin-save-1a2b3c",
            "auca/gats/.arxi.txt.taudrin-save-00ff00",            // its file was never made
            "auca/gats/..taudrin-set-abcdef.taudrin-save-123456", // a set's record half written
            "dibuixos/meus/vells/.gos.bmp.taudrin-save-0a0b0c",
        };
        const QStringList kept{
            "auca/gats/DIBU1.jpg",
            "llistes/.animals.bak.946dd6", // no mark of the program's, though beside its file
            "llistes/." + longName.left(60) + ".c0ffee",
            ".prova.txt.0a1b2c",
            "llistes/animals.bak",
            "llistes/" + longName,
            "prova.txt",
            "llistes/.fruites.bak.946dd6", // no file of its name beside it
            "llistes/.animals.bak.946DD6",
            "llistes/.animals.bak.946dd",
            "llistes/.animals.bak.946dd6~",
            "llistes/animals.bak.946dd6",
            "llistes/..animals.bak.946dd6",
            "llistes/.taudrin-save-123456",
            "llistes/.x.taudrin-save-12345g",
            "llistes/.x.taudrin-save-1234567",
            ".config.abcdef",
            ".y.taudrin-save-aaaaaa/z",                 // a folder of that name
            "a/b/c/d/e/f/g/.x.taudrin-save-123456",     // below the walk's depth
            "auca/gos/.taudrin-set-abcdef",             // not a set record of the program's: it and
            "auca/gos/.DIBU1.jpg.taudrin-save-121212",  // the temporaries beside it stay
            "auca/gats/.DIBU2.jpg.taudrin-save-777777", // held by a save still running
        };
        for (const QString& path : gone + kept) {
            QVERIFY(program.mkpath(QFileInfo(path).path()));
            QVERIFY(writeFileBytes(program.filePath(path), "x"));
        }
        // Reached only through links: one out of the folder, one named as a temporary.
        const QDir outside(dir.filePath("fora"));
        const QStringList outsideFiles{"a.bak", ".a.bak.123456", ".a.bak.taudrin-save-123456"};
        QVERIFY(outside.mkpath("."));
        for (const QString& name : outsideFiles)
            QVERIFY(writeFileBytes(outside.filePath(name), "x"));
        QVERIFY(QFile::link(outside.path(), program.filePath("fora")));
        QVERIFY(QFile::link(program.filePath("llistes/animals.bak"),
                            program.filePath("llistes/.w.taudrin-save-bbbbbb")));

        const int held =
            ::open(QFile::encodeName(program.filePath(kept.last())).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(held >= 0 && ::flock(held, LOCK_EX) == 0);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not a set record"));
        QCOMPARE(clearSaveLeftovers(program.path()), int(gone.size()));
        ::close(held);

        for (const QString& path : gone)
            QVERIFY2(!QFileInfo::exists(program.filePath(path)), qPrintable(path));
        for (const QString& path : kept)
            QVERIFY2(QFileInfo::exists(program.filePath(path)), qPrintable(path));
        for (const QString& name : outsideFiles)
            QVERIFY2(QFileInfo::exists(outside.filePath(name)), qPrintable(name));
        QVERIFY(QFileInfo(program.filePath("llistes/.w.taudrin-save-bbbbbb")).isSymLink());
    }

    // Hidden files of the user's (or of other tools) beside a file of theirs, of any shape the
    // program's own never takes: nothing without the program's mark is removed.
    void lookAlikesOfTheUsersStay_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("lookAlike");
        const QString longName = QString(70, QLatin1Char('n')) + ".txt";
        QTest::newRow("a date") << "diari"
                                << ".diari.202401";
        QTest::newRow("a hex word") << "notes"
                                    << ".notes.cafe00";
        QTest::newRow("another tool's backup") << "informe.odt"
                                               << ".informe.odt.a1b2c3";
        QTest::newRow("in a strip's folder") << "auca/gats/arxi.txt"
                                             << "auca/gats/.arxi.txt.0a0b0c";
        QTest::newRow("a long name, cut")
            << "llistes/" + longName << "llistes/." + longName.left(60) + ".c0ffee";
        // The program's mark, but digits of other scripts where its six hexadecimal digits stand.
        QTest::newRow("Arabic-Indic digits") << "diari" << QString::fromUtf8(".diari.taudrin-save-١٢٣٤٥٦");
        QTest::newRow("Devanagari digits") << "diari" << QString::fromUtf8(".diari.taudrin-save-१२३४५६");
        QTest::newRow("full-width digits")
            << "diari" << QString::fromUtf8(".diari.taudrin-save-１２３４５６");
    }
    void lookAlikesOfTheUsersStay() {
        QFETCH(QString, file);
        QFETCH(QString, lookAlike);
        QTemporaryDir dir;
        const QDir program(dir.filePath("Taudrin"));
        QVERIFY(program.mkpath(QFileInfo(file).path()));
        QVERIFY(writeFileBytes(program.filePath(file), "del diari"));
        QVERIFY(writeFileBytes(program.filePath(lookAlike), "còpia"));
        QCOMPARE(clearSaveLeftovers(program.path()), 0);
        QCOMPARE(readFileBytes(program.filePath(file)), QByteArray("del diari"));
        QCOMPARE(readFileBytes(program.filePath(lookAlike)), QByteArray("còpia"));
    }

    // The word processor saves anywhere: the temporary a killed save left beside a document
    // outside the Taudrin folder goes at the document's next save, and nothing else does.
    void staleTemporaryGoesAtTheNextSave() {
        QTemporaryDir dir;
        const QDir folder(dir.filePath("documents"));
        QVERIFY(folder.mkpath("."));
        const QString document = folder.filePath("doc.rtf");
        QVERIFY(writeFileBytes(document, "old"));
        // Killed at its first step, once its temporary is written.
        QCOMPARE(runSaveChild(folder.path(), 1), ChildEnd::Killed);
        const QStringList left = temporariesOf(folder, "doc.rtf");
        QCOMPARE(left.size(), 1);
        QCOMPARE(readFileBytes(document), QByteArray("old"));
        const QStringList others{".doc.rtf.202401", ".doc.rtf.taudrin-save-12345",
                                 "doc.rtf.taudrin-save-abcdef", ".altre.rtf.taudrin-save-abcdef"};
        for (const QString& name : others)
            QVERIFY(writeFileBytes(folder.filePath(name), "x"));
        // One held by a save still running.
        const QString held = folder.filePath(".doc.rtf.taudrin-save-aaaaaa");
        QVERIFY(writeFileBytes(held, "x"));
        const int fd = ::open(QFile::encodeName(held).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(fd >= 0 && ::flock(fd, LOCK_EX) == 0);

        QVERIFY(saveFileSafely(document, "new"));
        ::close(fd);
        QCOMPARE(readFileBytes(document), QByteArray("new"));
        QVERIFY2(!QFileInfo::exists(left.first()), qPrintable(left.first()));
        QVERIFY(QFileInfo::exists(held));
        for (const QString& name : others)
            QVERIFY2(QFileInfo::exists(folder.filePath(name)), qPrintable(name));
    }

    // A name cut for its temporary's name, wherever the cut falls (in the middle of a character
    // of two UTF-16 units among them): the temporary a killed save left goes at the next save.
    void aCutNameStillKnowsItsTemporary_data() {
        QTest::addColumn<QString>("name");
        const QString emoji = QString::fromUtf8("😀");
        QTest::newRow("59 letters and an emoji") << QString(59, QLatin1Char('a')) + emoji + ".rtf";
        QTest::newRow("60 letters and an emoji") << QString(60, QLatin1Char('a')) + emoji + ".rtf";
        QTest::newRow("emojis only") << QString(40, QLatin1Char(' ')).replace(" ", emoji);
        QTest::newRow("accented, 70 letters") << QString(70, QChar(0xE0));
    }
    void aCutNameStillKnowsItsTemporary() {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString document = QDir(dir.path()).filePath(name);
        QVERIFY(writeFileBytes(document, "old"));
        QCOMPARE(runSaveChild(dir.path(), 1, name), ChildEnd::Killed);
        QCOMPARE(contentsButLockFiles(dir.path()).size(), 2);
        QVERIFY(saveFileSafely(document, "new"));
        QCOMPARE(contentsButLockFiles(dir.path()).keys(), QStringList{name});
        QCOMPARE(readFileBytes(document), QByteArray("new"));
    }

    // A record that cannot be read keeps the temporaries beside it, which it may name, and only
    // those: the rest of the folder's tree is cleared all the same.
    void aDamagedRecordKeepsOnlyTheTemporariesBesideIt() {
        QTemporaryDir dir;
        const QDir program(dir.filePath("Taudrin"));
        QVERIFY(program.mkpath("auca/gats"));
        QVERIFY(writeFileBytes(program.filePath(".taudrin-set-abcdef"), "x"));
        const QString beside = program.filePath(".notes.txt.taudrin-save-123456");
        const QString below = program.filePath("auca/gats/.DIBU1.jpg.taudrin-save-1a2b3c");
        QVERIFY(writeFileBytes(beside, "x"));
        QVERIFY(writeFileBytes(below, "x"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not a set record"));
        QCOMPARE(clearSaveLeftovers(program.path()), 1);
        QVERIFY(QFileInfo::exists(beside));
        QVERIFY(!QFileInfo::exists(below));
    }

    // What a set record names, and what is no plain file, stays; so does everything while a
    // record beside it cannot be read, as it may name any of them.
    void staleTemporariesKeptWhereInDoubt() {
        QTemporaryDir dir;
        const QDir folder(dir.path());
        const QString target = folder.filePath("DIBU1.jpg");
        QVERIFY(writeFileBytes(target, "old"));
        const QString stale = folder.filePath(".DIBU1.jpg.taudrin-save-111111");
        const QString recorded = folder.filePath(".DIBU1.jpg.taudrin-save-222222");
        for (const QString& path : {stale, recorded})
            QVERIFY(writeFileBytes(path, "x"));
        QVERIFY(folder.mkdir(".DIBU1.jpg.taudrin-save-333333"));
        QVERIFY(QFile::link(target, folder.filePath(".DIBU1.jpg.taudrin-save-444444")));
        const QString record = folder.filePath(".taudrin-set-abcdef");
        QByteArray recordBytes;
        for (const char* part : {"taudrin-set 1", ".DIBU1.jpg.taudrin-save-222222", "DIBU1.jpg", "end"})
            recordBytes += QByteArray(part) + '\0';
        QVERIFY(writeFileBytes(record, recordBytes));
        const QString unreadable = folder.filePath(".taudrin-set-012345");
        QVERIFY(writeFileBytes(unreadable, QByteArray(LongestRecord + 1, 'x')));

        QCOMPARE(removeStaleTemporariesOf(target), 0);
        QVERIFY(QFileInfo::exists(stale));
        QVERIFY(QFile::remove(unreadable));
        QCOMPARE(removeStaleTemporariesOf(target), 1);
        QVERIFY(!QFileInfo::exists(stale));
        QVERIFY(QFileInfo::exists(recorded));
        QVERIFY(QFileInfo(folder.filePath(".DIBU1.jpg.taudrin-save-333333")).isDir());
        QVERIFY(QFileInfo(folder.filePath(".DIBU1.jpg.taudrin-save-444444")).isSymLink());
        QCOMPARE(readFileBytes(target), QByteArray("old"));
        QCOMPARE(readFileBytes(record), recordBytes);
    }

    // Records planted in the Taudrin folder: a record names plain names of its own folder, and
    // temporaries that are plain files of the user's own, the program's; any other is refused
    // and nothing changes, in the folder or out of it.
    void plantedRecordsTouchNothing_data() {
        QTest::addColumn<QByteArray>("temporary");
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QString>(
            "planted"); // how the temporary is made: "outside", "link", "hard", "other's"
        const QByteArray outside = QFile::encodeName(outsideFolder());
        QTest::newRow("absolute paths") << outside + "/.f.taudrin-save-aaaaaa" << outside + "/f"
                                        << "outside";
        QTest::newRow("up and out") << QByteArray("../../../fora/.f.taudrin-save-aaaaaa")
                                    << QByteArray("../../../fora/f") << "outside";
        QTest::newRow("through a linked folder")
            << QByteArray("lnk/.f.taudrin-save-aaaaaa") << QByteArray("lnk/f") << "outside";
        QTest::newRow("a temporary that is a link")
            << QByteArray(".f.taudrin-save-aaaaaa") << QByteArray("f") << "link";
        QTest::newRow("a temporary with a second name")
            << QByteArray(".f.taudrin-save-aaaaaa") << QByteArray("f") << "hard";
        QTest::newRow("another user's temporary")
            << QByteArray(".f.taudrin-save-aaaaaa") << QByteArray("f") << "other's";
    }
    void plantedRecordsTouchNothing() {
        QFETCH(QByteArray, temporary);
        QFETCH(QByteArray, target);
        QFETCH(QString, planted);
        if (planted == "other's" && ::geteuid() != 0) QSKIP("only root can give a file to another user");
        QVERIFY(QDir().mkpath(outsideFolder()));
        const QString program = QDir(base_.path()).filePath("Taudrin");
        const QDir strip(QDir(program).filePath("auca/gats"));
        QVERIFY(strip.mkpath("."));
        QVERIFY(writeFileBytes(strip.filePath("f"), "the user's own"));
        QVERIFY(writeFileBytes(QDir(outsideFolder()).filePath("f"), "outside, the user's too"));
        QVERIFY(writeFileBytes(QDir(outsideFolder()).filePath("secret"), "secret"));
        QVERIFY(QFile::link(outsideFolder(), strip.filePath("lnk")));
        const QString temp = strip.filePath(".f.taudrin-save-aaaaaa");
        if (planted == "outside")
            QVERIFY(writeFileBytes(QDir(outsideFolder()).filePath(".f.taudrin-save-aaaaaa"), "planted"));
        else if (planted == "link")
            QVERIFY(QFile::link(QDir(outsideFolder()).filePath("secret"), temp));
        else if (planted == "hard")
            QVERIFY(::link(QFile::encodeName(QDir(outsideFolder()).filePath("secret")).constData(),
                           QFile::encodeName(temp).constData()) == 0);
        else {
            QVERIFY(writeFileBytes(temp, "planted"));
            QVERIFY(::chown(QFile::encodeName(temp).constData(), 65534, 65534) == 0);
        }
        QVERIFY(writeFileBytes(strip.filePath(".taudrin-set-abcdef"), QByteArray("taudrin-set 1") + '\0' +
                                                                          temporary + '\0' + target + '\0' +
                                                                          "end" + '\0'));
        const QMap<QString, QByteArray> before = contentsButLockFiles(base_.path());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not a set record"));
        clearSaveLeftovers(program);
        QCOMPARE(contentsButLockFiles(base_.path()), before);
        QVERIFY(!QFileInfo(strip.filePath("f")).isSymLink());
    }

    // A folder that is not there, or a file in its place, is no fault.
    void nothingToClear() {
        QTemporaryDir dir;
        QCOMPARE(clearSaveLeftovers(dir.filePath("cap")), 0);
        QVERIFY(writeFileBytes(dir.filePath("fitxer"), "x"));
        QCOMPARE(clearSaveLeftovers(dir.filePath("fitxer")), 0);
    }
};

QTEST_MAIN_WRAPPER(TestLeftovers, QTEST_QAPP_SETUP(QCoreApplication) TAUDRIN_SAVE_CHILD(saveDocument))
#include "tst_leftovers.moc"
