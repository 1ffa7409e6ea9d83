// Every window that reads a file the user names, or keeps in the Taudrin folder, reads it through
// the one guarded read: a named pipe, a folder, a device, an unreadable or an empty file given in
// its place never blocks the program nor crashes it. Each case runs under a watchdog, so a read
// that waits fails the run at once instead of blocking the suite. A pipe, a folder or a device
// chosen in a window's file dialog is told with "Error", in every window.
#include "comicstrip/aucafolder.h"
#include "comicstrip/comicboard.h"
#include "documents/businesscards.h"
#include "documents/familyletter.h"
#include "files.h"
#include "picturekit/picturefilelist.h"
#include "pictures/cutout.h"
#include "pictures/montage.h"
#include "pictures/pictureeffects.h"
#include "testservices.h"
#include "textwork/copytyping.h"
#include "textwork/exerciseeditor.h"
#include "textwork/letterordering.h"
#include "textwork/player.h"
#include "textwork/spelling.h"
#include "textwork/wordprocessor.h"
#include "watchdog.h"
#include "wordgames/alphabeticalorder.h"
#include "wordgames/dictation.h"
#include "wordgames/findtheword.h"
#include "wordgames/hiddenword.h"
#include "wordgames/trenta.h"
#include "wordgames/typewriter.h"
#include "wordgames/writeaword.h"
#include "workshop/calendar.h"
#include "workshop/newspage.h"
#include "workshop/newsstore.h"
#include "workshop/papercube.h"
#include "workshop/picturewordsearch.h"
#include "workshop/postcard.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Makes what the user's name names, at `path` when it is made here; gives the path to read. A
// system file is named as it is, or with `linked` by a link at `path` (a file found in a folder).
QString makeKind(const QString& kind, const QString& path, bool linked) {
    QFile::remove(path);
    if (linked && kind.startsWith('/')) {
        const QString target = makeKind(kind, path, false);
        return QFile::link(target, path) ? path : QString();
    }
    if (kind == "pipe") return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
    if (kind == "folder") return QDir().mkpath(path) ? path : QString();
    if (kind == "/dev/zero" || kind == "/dev/null") return kind;
    if (kind == "/proc/self/mem") return kind; // a plain file whose every read fails
    if (kind == "empty") return writeFileBytes(path, {}) ? path : QString();
    if (kind == "unreadable")
        return writeFileBytes(path, QByteArray(40, 'a')) &&
                       QFile::setPermissions(path, QFileDevice::WriteOwner)
                   ? path
                   : QString();
    return {};
}

// Puts the file into a window's picture list as if listed, and selects it.
void pick(PictureFileList* list, const QString& path) {
    list->setPath(QFileInfo(path).absolutePath());
    list->addItem(QFileInfo(path).fileName());
    list->setCurrentRow(list->count() - 1);
}

// A window's read of the user's file at a path: how the user gets it to read that file.
using Reader = std::function<void(TestServices& t, const QString& path)>;
// Where the file lies when the case makes it (its name inside the program folder).
struct WindowRead {
    const char* name; // the window's name, then what it reads
    const char* place;
    Reader read;
};

const std::vector<WindowRead>& windowReads() {
    static const std::vector<WindowRead> all = {
        {"trenta EDITAR", "llistes/x.bak",
         [](TestServices& t, const QString& path) {
             t.dialogs.answerOpen(path);
             t.forms().show<trenta>().OBRESS_Click();
         }},
        {"formk list", "llistes/x.bak",
         [](TestServices& t, const QString& path) {
             t.dialogs.answerOpen(path);
             t.forms().show<formk>().Command4_Click();
         }},
        {"amaga LLISTES", "llistes/x.bak",
         [](TestServices& t, const QString& path) {
             t.dialogs.answerOpen(path);
             t.forms().show<amaga>().SASASA_Click();
         }},
        {"escritors list", "llistes/x.bak",
         [](TestServices& t, const QString& path) {
             t.dialogs.answerOpen(path);
             t.forms().show<escritors>().DRR_Click();
         }},
        {"palabrejas LLISTES", "llistes/x.bak",
         [](TestServices& t, const QString& path) {
             t.dialogs.answerOpen(path);
             t.forms().show<palabrejas>().idiomas_Click();
         }},
        {"trobass list", "llistes/x.bak",
         [](TestServices& t, const QString& path) {
             t.dialogs.answerOpen(path);
             t.forms().show<trobass>().AAAA_Click();
         }},
        {"Form15 list", "llistes/x.bak",
         [](TestServices& t, const QString& path) {
             t.dialogs.answerOpen(path);
             t.forms().show<Form15>().Command2_Click();
         }},
        {"Form61 page file", "noticies/x/index",
         [](TestServices& t, const QString& path) {
             t.dialogs.answerOpen(path);
             t.forms().show<Form61>().POLO_Click();
         }},
        {"Form61 page picture", "noticies/x/DIBU1.jpg",
         [](TestServices& t, const QString& path) {
             const QString index = QFileInfo(path).absoluteDir().filePath("index");
             QVERIFY(writeFileBytes(index, writeNewsIndex({1, "titol", {"a", "b", "c"}})));
             t.dialogs.answerOpen(index);
             t.forms().show<Form61>().POLO_Click();
         }},
        {"Form6 strip file", "auca/x/arxi.txt",
         [](TestServices& t, const QString& path) {
             t.dialogs.answerOpen(path);
             t.forms().show<Form6>().aaa_Click();
         }},
        {"Form6 strip picture", "auca/x/DIBU1.jpg",
         [](TestServices& t, const QString& path) {
             const QString captions = QFileInfo(path).absoluteDir().filePath("arxi.txt");
             QVERIFY(writeFileBytes(captions, comicstrip::AucaFolder::captionBytes({})));
             t.dialogs.answerOpen(captions);
             t.forms().show<Form6>().aaa_Click();
         }},
        {"Form6 picture list", "dibuixos/x.jpg",
         [](TestServices& t, const QString& path) {
             Form6& f = t.forms().show<Form6>();
             pick(f.File1, path);
             f.File1_Click();
             f.ESCRIU_MouseUp(0, Qt::LeftButton, {}, {});
             f.Label12_Click();
         }},
        {"Form7 picture list", "dibuixos/x.jpg",
         [](TestServices& t, const QString& path) {
             Form7& f = t.forms().show<Form7>();
             pick(f.File1, path);
             f.File1_Click();
         }},
        {"Form5 picture list", "dibuixos/x.jpg",
         [](TestServices& t, const QString& path) {
             Form5& f = t.forms().show<Form5>();
             pick(f.File1, path);
             f.File1_MouseUp();
             f.Label1333_Click(0);
             f.Picture40_MouseUp(1, Qt::LeftButton);
         }},
        {"Form61 picture list", "dibuixos/x.jpg",
         [](TestServices& t, const QString& path) {
             Form61& f = t.forms().show<Form61>();
             pick(f.File1, path);
             f.File1_Click();
         }},
        {"Form19 picture list", "dibuixos/x.jpg",
         [](TestServices& t, const QString& path) {
             Form19& f = t.forms().show<Form19>();
             pick(f.File1, path);
             f.File1_Click();
         }},
        {"Form2 picture list", "dibuixos/x.jpg",
         [](TestServices& t, const QString& path) {
             Form2& f = t.forms().show<Form2>();
             pick(f.File1, path);
             f.File1_Click();
         }},
    };
    return all;
}

// A window's file dialog, answered with the path: each menu or button that asks for a file.
struct WindowChoice {
    const char* name; // the window's name, then what it asks for
    std::function<void(TestServices& t)> choose;
};

template <class T> WindowChoice choice(const char* name, void (T::*handler)()) {
    return {name, [handler](TestServices& t) { (t.forms().show<T>().*handler)(); }};
}

const std::vector<WindowChoice>& windowChoices() {
    static const std::vector<WindowChoice> all = {
        choice("trenta EDITAR", &trenta::OBRESS_Click),
        choice("formk list", &formk::Command4_Click),
        choice("amaga LLISTES", &amaga::SASASA_Click),
        choice("escritors list", &escritors::DRR_Click),
        choice("palabrejas LLISTES", &palabrejas::idiomas_Click),
        choice("trobass list", &trobass::AAAA_Click),
        choice("Form15 list", &Form15::Command2_Click),
        choice("Form61 page", &Form61::POLO_Click),
        choice("Form61 pictures", &Form61::AAAA_Click),
        choice("Form6 strip", &Form6::aaa_Click),
        choice("Form6 pictures", &Form6::AAAA_Click),
        choice("cancions Obrir", &cancions::obroirirr_Click),
        choice("form50 text", &form50::aey_Click),
        choice("Form14 ARXIUS", &Form14::AAAER_Click),
        choice("grabaci ARXIUS", &grabaci::SSS_Click),
        choice("grabaci LLISTES", &grabaci::SSSDDD_Click),
        choice("Form26 list", &Form26::SSSSS_Click),
        // The document is read aside: its outcome is told once the reading ends.
        {"Form18 document",
         [](TestServices& t) {
             Form18& f = t.forms().show<Form18>();
             f.Label22_Click();
             if (f.openingDocument())
                 QVERIFY(QSignalSpy(&f, &Form18::documentOpeningEnded).wait(5 * 60 * 1000));
         }},
        choice("Form18 file", &Form18::OBRE_Click),
        choice("Form18 pictures", &Form18::IMATGESS_Click),
        choice("Form12 letter", &Form12::hhhh_Click),
        choice("Form7 pictures", &Form7::aaa_Click),
        choice("Form5 pictures", &Form5::sasa_Click),
        choice("Form19 pictures", &Form19::SSS_Click),
        choice("Form2 pictures", &Form2::saasasa_Click),
        choice("Form17 pictures", &Form17::ssss3_Click),
        choice("Form9 pictures", &Form9::SASASA_Click),
        choice("Form10 pictures", &Form10::SSSS_Click),
        choice("Form3 pictures", &Form3::tapetas_Click),
    };
    return all;
}
} // namespace

class TestUserFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void noReadWaitsOrCrashes_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("kind");
        const QStringList kinds = {"pipe",       "folder",         "/dev/zero", "/dev/null",
                                   "unreadable", "/proc/self/mem", "empty"};
        for (int w = 0; w < int(windowReads().size()); ++w)
            for (const QString& kind : kinds)
                QTest::addRow("%s, %s", windowReads()[w].name, qPrintable(kind)) << w << kind;
    }
    void noReadWaitsOrCrashes() {
        QFETCH(int, window);
        QFETCH(QString, kind);
        if (kind == "unreadable" && ::geteuid() == 0) QSKIP("root reads every file");
        const WindowRead& read = windowReads()[size_t(window)];
        TestServices t;
        const QString place = QDir(t.programFolder()).filePath(read.place);
        QVERIFY(QDir().mkpath(QFileInfo(place).absolutePath()));
        const bool inFolder = QString::fromUtf8(read.name).endsWith(" picture");
        const QString path = makeKind(kind, place, inFolder);
        QVERIFY(!path.isEmpty());
        {
            Watchdog watch(QString("%1 reading a %2").arg(read.name, kind));
            read.read(t, path);
        }
        // The window is still there and said no more than "Error".
        for (const QString& message : t.dialogs.messages)
            QCOMPARE(message, QString("Error"));
        const QString form = QString::fromUtf8(read.name).section(' ', 0, 0);
        QVERIFY(t.forms().isLoaded(form));
    }

    void aChosenFileThatIsNoFileShowsError_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("kind");
        for (int w = 0; w < int(windowChoices().size()); ++w)
            for (const QString kind : {"pipe", "folder", "/dev/null", "/dev/zero"})
                QTest::addRow("%s, %s", windowChoices()[w].name, qPrintable(kind)) << w << kind;
    }
    void aChosenFileThatIsNoFileShowsError() {
        QFETCH(int, window);
        QFETCH(QString, kind);
        const WindowChoice& choice = windowChoices()[size_t(window)];
        TestServices t;
        const QString place = QDir(t.programFolder()).filePath("triat/x.txt");
        QVERIFY(QDir().mkpath(QFileInfo(place).absolutePath()));
        const QString path = makeKind(kind, place, false);
        QVERIFY(!path.isEmpty());
        t.dialogs.answerOpen(path);
        {
            Watchdog watch(QString("%1 given a %2").arg(choice.name, kind));
            choice.choose(t);
        }
        QCOMPARE(t.dialogs.messages, QStringList{"Error"});
        QVERIFY(t.dialogs.opens.empty()); // the dialog was shown
        const QString form = QString::fromUtf8(choice.name).section(' ', 0, 0);
        QVERIFY(t.forms().isLoaded(form));
    }
};

QTEST_MAIN(TestUserFiles)
#include "tst_userfiles.moc"
