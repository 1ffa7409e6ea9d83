// The office suite over the scratch folder: a file of its own for each document, one launch
// each, nothing launched when the file cannot be written, earlier runs' files removed.
#include "files.h"
#include "fulldisk.h"
#include "odfxml.h"
#include "platform/launcher.h"
#include "platform/officedocument.h"
#include "platform/scratchofficesuite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Records every file handed to openInOfficeSuite and answers with answer. Every other open
// refuses, so opened counts the office launches exactly.
class RecordingLauncher : public Launcher {
public:
    bool openInPictureEditor(const QString&) override { return false; }
    bool openInOfficeSuite(const QString& file) override {
        opened << file;
        return answer;
    }
    bool openTextFile(const QString&) override { return false; }
    bool openUrl(const QUrl&) override { return false; }
    bool openFolder(const QString&) override { return false; }
    QStringList opened;
    bool answer = true;
};

// Writes three bytes so the file is not empty; the tests that use it check only that the file
// exists.
void touch(const QString& path) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("old");
}

// A one-paragraph document, so that odfParagraphText on the first text:p of the written file gives
// text back.
OfficeDocument saying(const QString& text) {
    OfficeDocument doc;
    doc.addParagraph().addText(text);
    return doc;
}
} // namespace

class TestOfficeSuite : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Two opens must give two files. Reading each back shows that the second open did not write
    // over the first one's file. lastFile is expected to name the most recent launch.
    void eachOpenLeavesItsOwnFile() {
        QTemporaryDir dir;
        RecordingLauncher launcher;
        ScratchOfficeSuite suite(launcher, dir.path());
        QVERIFY(suite.open(saying(QStringLiteral("primer"))));
        QVERIFY(suite.open(saying(QStringLiteral("segon"))));
        QCOMPARE(launcher.opened.size(), 2);
        QVERIFY(launcher.opened[0] != launcher.opened[1]);
        QCOMPARE(launcher.opened[1], suite.lastFile());
        const QStringList texts{QStringLiteral("primer"), QStringLiteral("segon")};
        for (int i = 0; i < 2; ++i) {
            // Both sides are made absolute so a relative folder path cannot make equal folders
            // compare unequal.
            QCOMPARE(QFileInfo(launcher.opened[i]).absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
            QVERIFY(launcher.opened[i].endsWith(QLatin1String(".fodt")));
            QFile f(launcher.opened[i]);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QString error;
            const XmlNode root = parseXml(f.readAll(), &error);
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QCOMPARE(odfParagraphText(*root.first(QStringLiteral("text:p"))), texts[i]);
        }
    }

    // The folder taken away while the program runs (a cache cleaner) is made again, private.
    void folderMadeAgain() {
        // The scratch folder does not exist when the suite is built; the first open is expected to
        // create it with no read bits for group or others.
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("scratch"));
        RecordingLauncher launcher;
        ScratchOfficeSuite suite(launcher, folder);
        QVERIFY(suite.open(saying(QStringLiteral("hola"))));
        QCOMPARE(launcher.opened.size(), 1);
        QVERIFY(QFileInfo(launcher.opened[0]).isFile());
        QCOMPARE(QFileInfo(folder).permissions() & (QFile::ReadGroup | QFile::ReadOther),
                 QFile::Permissions());
    }

    // A regular file stands where the folder should be, so nothing can be written inside it. The
    // open fails, nothing is launched, and lastFile stays empty.
    void unwritableFileLaunchesNothing() {
        QTemporaryDir dir;
        const QString notAFolder = dir.filePath(QStringLiteral("file"));
        touch(notAFolder);
        RecordingLauncher launcher;
        ScratchOfficeSuite suite(launcher, notAFolder);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not write")));
        QVERIFY(!suite.open(saying(QStringLiteral("hola"))));
        QVERIFY(launcher.opened.isEmpty());
        QVERIFY(suite.lastFile().isEmpty());
    }

    // A document the disk refuses launches nothing and leaves no file, not even a short one.
    void aFullDiskLaunchesNothing_data() { addRefusingPlaceRows(); }
    // The first open succeeds before refuse(), so the folder already holds one document. The
    // snapshot taken after refuse() must still match after allow(), so the failed write left no
    // new file and no partial one, and it did not change the first.
    void aFullDiskLaunchesNothing() {
        QFETCH(int, kind);
        RefusingPlace place{RefusingPlace::Kind(kind)};
        if (!place.ready()) QSKIP(qPrintable(place.reason()));
        RecordingLauncher launcher;
        ScratchOfficeSuite suite(launcher, place.folder());
        QVERIFY(suite.open(saying(QStringLiteral("primer"))));
        place.refuse();
        const QMap<QString, QByteArray> full = folderContents(place.folder());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not write")));
        QVERIFY(!suite.open(saying(QString(2000, QLatin1Char('x')))));
        place.allow();
        QCOMPARE(launcher.opened.size(), 1);
        QVERIFY(suite.lastFile().isEmpty());
        QCOMPARE(folderContents(place.folder()), full);
    }

    // A refused launch is reported as a failed open, though the file was still handed to the
    // launcher once.
    void launcherFailureIsReported() {
        QTemporaryDir dir;
        RecordingLauncher launcher;
        launcher.answer = false;
        ScratchOfficeSuite suite(launcher, dir.path());
        QVERIFY(!suite.open(saying(QStringLiteral("hola"))));
        QCOMPARE(launcher.opened.size(), 1);
    }

    // Removal is expected in the constructor, before any open. From the two lists: names of the
    // exact form document-<pid>-<n>.fodt go when the pid is this process's own or one that no
    // running process is expected to have. Pid 1, near-misses of the pattern and other files stay.
    void earlierRunsRemovedAtStart() {
        QTemporaryDir dir;
        const QString pid = QString::number(QCoreApplication::applicationPid());
        // 1 is init, always running: its file belongs to a program that is still there.
        const QStringList earlier{QStringLiteral("document-999999999-1.fodt"), "document-" + pid + "-7.fodt"};
        // Only names of exactly our own form go; anything like them stays.
        const QStringList kept{QStringLiteral("document-1-3.fodt"),
                               QStringLiteral("dibuix.bmp"),
                               QStringLiteral("notes.fodt"),
                               QStringLiteral("document-x-1.fodt"),
                               QStringLiteral("document-999999999.fodt"),
                               QStringLiteral("document-999999999-.fodt"),
                               QStringLiteral("document--1.fodt"),
                               QStringLiteral("document-999999999-1x.fodt"),
                               QStringLiteral("document-999999999-1.fodt.bak"),
                               QStringLiteral("Document-999999999-1.fodt"),
                               QStringLiteral("document-999999999-1-2.fodt")};
        for (const QString& name : earlier + kept)
            touch(dir.filePath(name));
        RecordingLauncher launcher;
        ScratchOfficeSuite suite(launcher, dir.path());
        for (const QString& name : earlier)
            QVERIFY2(!QFile::exists(dir.filePath(name)), qPrintable(name));
        for (const QString& name : kept)
            QVERIFY2(QFile::exists(dir.filePath(name)), qPrintable(name));
        // A name left by an earlier run is never written over.
        QVERIFY(suite.open(saying(QStringLiteral("hola"))));
        // The new document's name is none of the kept names, so a leftover file such as
        // document-1-3.fodt is not reused.
        QVERIFY(!kept.contains(QFileInfo(suite.lastFile()).fileName()));
    }
};

QTEST_GUILESS_MAIN(TestOfficeSuite)
#include "tst_officesuite.moc"
