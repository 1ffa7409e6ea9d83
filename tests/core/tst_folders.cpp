// The user's Taudrin folder at start: made when missing, and an unusable one (a file in its
// place, a read-only disk) found out and named to the user.
#include "core/errorbox.h"
#include "core/folders.h"
#include "files.h"
#include "fulldisk.h"
#include "testservices.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

// Each private slot is run as a test; each _data slot feeds rows to the slot of the same name.
class TestFolders : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aMissingFolderIsMade() {
        QTemporaryDir dir;
        // Only the temporary folder exists, so ".local" and "share" must be made on the way to
        // "Taudrin".
        const QString folder = dir.filePath(".local/share/Taudrin");
        QVERIFY(prepareWorkFolder(folder));
        QVERIFY(QFileInfo(folder).isDir());
        QVERIFY(prepareWorkFolder(folder)); // and an existing one is fine
        // The try leaves nothing behind.
        QVERIFY(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    }

    void unusableFolders_data() {
        QTest::addColumn<QString>("kind");
        // Each kind sets up a different way for the Taudrin folder to be unusable. The later steps
        // are shared by every row.
        QTest::newRow("a file in its place") << "file";
        QTest::newRow("below a file") << "below a file";
        QTest::newRow("read-only disk") << "read-only disk";
        QTest::newRow("read-only folder") << "read-only folder";
        QTest::newRow("full disk") << "full disk"; // an empty file still fits
    }
    void unusableFolders() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QString folder = dir.filePath("Taudrin");
        // The disk is held until the test ends, so the mount stays in place while the folder is
        // tried.
        std::unique_ptr<SmallDisk> disk;
        if (kind == "file") {
            QVERIFY(writeFileBytes(folder, "not a folder"));
        } else if (kind == "below a file") {
            // "share" is a plain file, so nothing can be created below it.
            QVERIFY(writeFileBytes(dir.filePath("share"), "not a folder"));
            folder = dir.filePath("share/Taudrin");
        } else if (kind == "read-only disk") {
            disk = std::make_unique<SmallDisk>(64, true);
            // Where a small disk cannot be mounted, the row is skipped with the reason the disk
            // reports.
            if (!disk->mounted()) QSKIP(qPrintable(disk->reason()));
            folder = disk->path();
        } else if (kind == "full disk") {
            disk = std::make_unique<SmallDisk>(64);
            if (!disk->mounted()) QSKIP(qPrintable(disk->reason()));
            folder = disk->path();
            // The disk is filled before the folder is tried, leaving it no free space.
            disk->fill();
        } else {
            if (::geteuid() == 0) QSKIP("root writes in a folder whatever its mode bits say");
            QVERIFY(QDir().mkpath(folder));
            // Read and search rights only: the owner can list the folder but not create anything
            // in it.
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        }
        // A snapshot of the whole temporary folder is compared after the failed try, so a failed
        // try must leave no folder, file or probe behind.
        const QMap<QString, QByteArray> before = folderContents(dir.path());
        // The test fails unless a warning matching this pattern is logged, so every kind must
        // report that it cannot create or cannot write.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot (create|write)"));
        QString cause;
        QVERIFY(!prepareWorkFolder(folder, &cause));
        QCOMPARE(folderContents(dir.path()), before);
        // Only the full disk has a fixed cause text; for the other kinds the cause is only
        // required to be non-empty.
        if (kind == "full disk") QCOMPARE(cause, QString("No queda espai al disc"));
        if (kind == "read-only folder")
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        // Said to the user in Catalan, naming the folder; nothing else is asked.
        TestServices t;
        // The message has to name this folder, written with the platform's separators.
        t.services().programFolder = folder;
        showUnusableFolder(t.services(), nullptr, cause);
        QCOMPARE(t.dialogs.messages.size(), 1);
        QCOMPARE(t.dialogs.messageTitles, QStringList{"Taudrin"});
        QVERIFY(t.dialogs.messages[0].contains(QDir::toNativeSeparators(folder)));
        QVERIFY(t.dialogs.messages[0].startsWith("No es pot desar la feina"));
        QVERIFY(!cause.isEmpty());
        // The cause follows a line break and ends the message with a full stop.
        QVERIFY(t.dialogs.messages[0].endsWith("\n" + cause + "."));
    }

    // The disk fills during the first start: the files that fit take their names whole, the rest
    // none, nothing hidden stays, the cause is told, and a start with room copies the rest.
    void seedingOnAFullDisk_data() { addRefusingPlaceRows(); }
    void seedingOnAFullDisk() {
        QFETCH(int, kind);
        // Each row names a way of refusing writes. The second argument is passed as given.
        RefusingPlace place(RefusingPlace::Kind(kind), 256);
        if (!place.ready()) QSKIP(qPrintable(place.reason()));
        QTemporaryDir src;
        QVERIFY(QDir().mkpath(src.filePath("llistes")));
        QVERIFY(QDir().mkpath(src.filePath("dibuixos")));
        // In the map, a folder is written as "/" and a file by its bytes; folderContents is
        // compared against it in the same form.
        QMap<QString, QByteArray> shipped{
            {"llistes", "/"}, {"dibuixos", "/"}, {"llistes/animals.bak", "gat"}};
        // The four photos are 40 KiB each, and each is filled with its own byte, from 'a' to 'd'.
        for (int i = 0; i < 4; ++i)
            shipped.insert(QString("dibuixos/foto%1.jpg").arg(i), QByteArray(40 * 1024, char('a' + i)));
        for (auto s = shipped.begin(); s != shipped.end(); ++s)
            if (s.value() != "/") QVERIFY(writeFileBytes(src.filePath(s.key()), s.value()));
        // Two of the seven entries are folders, so there are five files: one list and four photos.
        const qsizetype files = shipped.size() - 2;
        const QString target = place.file("Taudrin");
        QVERIFY(QDir().mkpath(target));
        const QString room = place.file("room");
        if (kind == RefusingPlace::FullDisk)
            QVERIFY(writeFileBytes(room, QByteArray(180 * 1024, 'r'))); // room for one photo
        else
            place.refuse(); // the small list fits, no photo

        QString failure;
        // seedFolder returns how many files it copied and puts the cause of a stop in failure.
        const int copied = seedFolder(src.path(), target, &failure);
        QVERIFY(copied > 0);
        QVERIFY(copied < files);
        // The cause text depends on how the place refuses.
        QCOMPARE(failure, kind == RefusingPlace::FullDisk
                              ? QString("No queda espai al disc")
                              : QString("El fitxer és més gran del que el disc admet"));
        const QMap<QString, QByteArray> first = folderContents(target);
        // Subtracting the two folders leaves the files that took a name, and every one of them
        // must hold the whole shipped content.
        QCOMPARE(first.size() - 2, copied);
        for (auto f = first.begin(); f != first.end(); ++f)
            QCOMPARE(f.value(), shipped.value(f.key()));
        TestServices t;
        t.services().programFolder = target;
        showUnusableFolder(t.services(), nullptr, failure);
        QCOMPARE(t.dialogs.messages.size(), 1);
        QVERIFY(t.dialogs.messages[0].startsWith("No es pot desar la feina"));
        QVERIFY(t.dialogs.messages[0].contains(failure));

        // Once room is freed or writes are allowed, the second seed must copy exactly the files
        // that are still missing, with no cause.
        if (kind == RefusingPlace::FullDisk)
            QVERIFY(QFile::remove(room));
        else
            place.allow();
        failure.clear();
        QCOMPARE(seedFolder(src.path(), target, &failure), files - copied);
        QCOMPARE(failure, QString());
        QCOMPARE(folderContents(target), shipped);
    }

    // What ships is copied into the user's folder whole, the user's to change, with nothing
    // of the copy left beside it; whatever stands at a name (a file, a link, a folder) stays.
    void seedingCopiesWholeFiles_data() {
        QTest::addColumn<QString>("standing"); // what the user has at "llistes/animals.bak"
        QTest::newRow("nothing") << "";
        QTest::newRow("a file") << "file";
        QTest::newRow("a link to nowhere") << "link";
        QTest::newRow("a folder") << "folder";
    }
    void seedingCopiesWholeFiles() {
        QFETCH(QString, standing);
        QTemporaryDir src, dst;
        QVERIFY(QDir().mkpath(src.filePath("llistes")));
        QVERIFY(QDir().mkpath(src.filePath("dibuixos/fotos")));
        // The 300 KiB file follows a pattern of i*7 % 251; for example, byte 40 holds 280 % 251 =
        // 29. A misplaced or repeated block would therefore change the content.
        QByteArray big(300 * 1024, '\0');
        for (int i = 0; i < big.size(); ++i)
            big[i] = char(i * 7 % 251);
        const QMap<QString, QByteArray> shipped{{"llistes/animals.bak", "shipped"},
                                                {"top.txt", "shipped top"},
                                                {"empty.txt", ""},
                                                {"dibuixos/fotos/gran.jpg", big}};
        for (auto s = shipped.begin(); s != shipped.end(); ++s)
            QVERIFY(writeFileBytes(src.filePath(s.key()), s.value()));
        QVERIFY(QDir().mkpath(dst.filePath("llistes")));
        const QString mine = dst.filePath("llistes/animals.bak");
        if (standing == "file") QVERIFY(writeFileBytes(mine, "mine"));
        if (standing == "link") QVERIFY(QFile::link(dst.filePath("nowhere"), mine));
        if (standing == "folder") QVERIFY(QDir().mkpath(mine));

        // When anything stands at "llistes/animals.bak", that file is skipped, so 3 of the 4 files
        // are copied.
        QCOMPARE(seedFolder(src.path(), dst.path()), standing.isEmpty() ? 4 : 3);
        for (auto s = shipped.begin(); s != shipped.end(); ++s) {
            const QString to = dst.filePath(s.key());
            if (to == mine && !standing.isEmpty()) continue;
            QCOMPARE(readFileBytes(to), s.value());
            // The 0x7777 mask keeps all of Qt's permission bits. The copy must be readable and
            // writable by its owner, readable by everyone, and executable by no one.
            QCOMPARE(QFileInfo(to).permissions() & 0x7777, QFile::ReadOwner | QFile::WriteOwner |
                                                               QFile::ReadUser | QFile::WriteUser |
                                                               QFile::ReadGroup | QFile::ReadOther);
        }
        if (standing == "file") QCOMPARE(readFileBytes(mine), QByteArray("mine"));
        // The dangling link stays a link and is not replaced by a copy.
        if (standing == "link") QVERIFY(QFileInfo(mine).isSymLink() && !QFileInfo::exists(mine));
        if (standing == "folder") QVERIFY(QFileInfo(mine).isDir());
        for (const QString& folder : {"", "llistes", "dibuixos", "dibuixos/fotos"})
            QCOMPARE(
                QDir(dst.filePath(folder))
                    .entryList({".*"}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                QStringList());
        // A second seed copies nothing, because every shipped name is already taken.
        QCOMPARE(seedFolder(src.path(), dst.path()), 0);
    }

    // A seed cut short (the program killed, the disk full) leaves hidden copies; the next seed
    // clears them and places the files, and a copy that cannot be written whole takes no name.
    void seedingAfterAnInterruptedSeed() {
        QTemporaryDir src, dst;
        QVERIFY(QDir().mkpath(src.filePath("llistes")));
        QVERIFY(writeFileBytes(src.filePath("llistes/animals.bak"), QByteArray(4096, 'a')));
        QVERIFY(writeFileBytes(src.filePath("top.txt"), "top"));
        QVERIFY(QDir().mkpath(dst.filePath("llistes")));
        // A leftover hidden copy for a shipped file, and another for a file no longer shipped. The
        // user's own hidden ".mine" does not carry the seeding prefix and must survive.
        QVERIFY(writeFileBytes(dst.filePath("llistes/.taudrin-seeding-animals.bak"), "half"));
        QVERIFY(writeFileBytes(dst.filePath(".taudrin-seeding-gone.txt"), "no longer shipped"));
        QVERIFY(writeFileBytes(dst.filePath(".mine"), "the user's"));
        {
            // The write limit applies only inside this block. Going by the counts expected here,
            // the 4096-byte list cannot be written but the three-byte "top.txt" can.
            WriteLimit full(16);
            // The refused copy must be logged as a warning that names animals.bak.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot copy .*animals.bak"));
            QCOMPARE(seedFolder(src.path(), dst.path()), 1);
        }
        // The list that could not be written whole has no file under its name.
        QVERIFY(!QFileInfo::exists(dst.filePath("llistes/animals.bak")));
        QCOMPARE(readFileBytes(dst.filePath("top.txt")), QByteArray("top"));
        // Of the hidden files in the top folder, only the user's remains: both leftover copies
        // were cleared.
        QCOMPARE(QDir(dst.path()).entryList({".*"}, QDir::Files | QDir::Hidden), QStringList{".mine"});
        QCOMPARE(QDir(dst.filePath("llistes")).entryList(QDir::Files | QDir::Hidden), QStringList());

        // With the limit gone, the second seed places the list.
        QCOMPARE(seedFolder(src.path(), dst.path()), 1);
        QCOMPARE(readFileBytes(dst.filePath("llistes/animals.bak")), QByteArray(4096, 'a'));
        QCOMPARE(readFileBytes(dst.filePath(".mine")), QByteArray("the user's"));
    }

    // Names are told apart without case; an exact match wins over a twin in another case, and a
    // folder is not a file.
    void findFileIgnoringCase_data() {
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<QString>("found"); // empty: none
        QTest::newRow("exact") << "dibu1.jpg"
                               << "dibu1.jpg";
        QTest::newRow("other case") << "DIBU2.JPG"
                                    << "Dibu2.jpg";
        // Both "dibu1.jpg" and "Dibu1.jpg" exist. Each exact name finds itself, not its twin.
        QTest::newRow("exact before its twin") << "Dibu1.jpg"
                                               << "Dibu1.jpg";
        // "carpeta" matches the folder "Carpeta" apart from case, but folders are never found.
        QTest::newRow("a folder") << "carpeta"
                                  << "";
        QTest::newRow("missing") << "dibu3.jpg"
                                 << "";
    }
    void findFileIgnoringCase() {
        QFETCH(QString, wanted);
        QFETCH(QString, found);
        QTemporaryDir dir;
        for (const char* name : {"dibu1.jpg", "Dibu1.jpg", "Dibu2.jpg"})
            QVERIFY(writeFileBytes(dir.filePath(QString::fromLatin1(name)), "x"));
        QVERIFY(QDir(dir.path()).mkdir("Carpeta"));
        // The :: prefix calls the free function, not the test slot that has the same name.
        QCOMPARE(::findFileIgnoringCase(dir.path(), wanted),
                 found.isEmpty() ? QString() : dir.filePath(found));
        // A save goes to what was found, else to the name as given.
        QCOMPARE(savePathIgnoringCase(dir.filePath(wanted)), dir.filePath(found.isEmpty() ? wanted : found));
    }
};

QTEST_MAIN(TestFolders)
#include "tst_folders.moc"
