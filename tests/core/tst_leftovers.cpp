// The start-up clean-up of saves cut short: in a Taudrin folder holding leftovers of both kinds
// beside user's files that look like them, exactly the leftovers go.
#include "core/leftovers.h"
#include "files.h"
#include "fulldisk.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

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
            "llistes/.animals.bak.946dd6", // an earlier version's, beside its file
            "llistes/." + longName.left(60) + ".c0ffee",
            ".prova.txt.0a1b2c",
        };
        const QStringList kept{
            "auca/gats/DIBU1.jpg",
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
        const QMap<QString, QByteArray> before = folderContents(base_.path());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not a set record"));
        clearSaveLeftovers(program);
        QCOMPARE(folderContents(base_.path()), before);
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

QTEST_GUILESS_MAIN(TestLeftovers)
#include "tst_leftovers.moc"
