// The program ended by SIGTERM, SIGHUP or SIGINT (a logout without a session manager, a closed
// terminal, Ctrl+C) ends cleanly and keeps the unsaved typing of its windows in a recovery folder,
// each in its window's own format; the next start tells where, once. Where the Taudrin folder
// cannot take it (read-only, full), the work goes to the next place that can, and where none can,
// the program says so by its exit code and at the next start. A signal ignored when the program
// started stays ignored.
//
// The child is this executable run with ChildArgument: the real program (its Application, real
// platform layers, its Taudrin folder under a temporary HOME) with the five windows opened through
// the registry and typed into, waiting for the signal.
#include "app/application.h"
#include "comicstrip/aucafolder.h"
#include "comicstrip/comicboard.h"
#include "core/recovery.h"
#include "documents/familyletter.h"
#include "documents/letterbox.h"
#include "documents/letterfile.h"
#include "richtext/richtext.h"
#include "testservices.h"
#include "textwork/exerciseeditor.h"
#include "textwork/gapexercise.h"
#include "textwork/richtextbox.h"
#include "textwork/wordprocessor.h"
#include "workshop/newsboxes.h"
#include "workshop/newspage.h"
#include "workshop/newspagelayout.h"
#include "workshop/newsstore.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QThread>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const char ChildArgument[] = "--child";
const QString Letter = QStringLiteral("Estimada àvia");
const QString Document = QStringLiteral("Hi havia una vegada");
const QString Caption = QStringLiteral("El gat salta");
const QString News = QStringLiteral("Festa major");
const QString Exercise = QStringLiteral("La mar és blava");
// The save step at which the child stops, inside the keeping of its windows' work.
constexpr int StopInsideKeeping = 6;

void type(QWidget* box, const QString& text) {
    box->setFocus();
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The child: types into each window when asked to, says its Taudrin folder and its scratch
// folder, waits; says "missatge" once a message box is up. Under a write limit of nothing, no file
// it writes can take a byte.
int runChild(int argc, char** argv, bool typing, bool writeLimit, const char* session) {
    QApplication qapp(argc, argv);
    QTimer boxUp;
    QObject::connect(&boxUp, &QTimer::timeout, &qapp, [&boxUp] {
        if (!QApplication::activeModalWidget()) return;
        boxUp.stop();
        std::printf("missatge\n");
        std::fflush(stdout);
    });
    boxUp.start(10);
    setUpApplication();
    Application app;
    app.start();
    Forms& forms = app.services().forms;
    Form12& letter = forms.show<Form12>();
    Form18& document = forms.show<Form18>();
    Form6& strip = forms.show<Form6>();
    Form61& news = forms.show<Form61>();
    grabaci& editor = forms.show<grabaci>();
    if (typing) {
        type(letter.Text1[0], Letter);
        type(document.RichTextBox1, Document);
        type(strip.Text3[0], Caption);
        NewsTextBox* body = news.TEXT1[size_t(newsLayout(0).bodies.first())];
        body->selectAll();
        type(body, News);
        editor.Text1->selectAll();
        type(editor.Text1, Exercise);
    }
    if (writeLimit) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The session manager's end without questions, then its quit (or, "signal", a signal later).
    if (std::strcmp(session, "-") != 0) app.keepAtSessionEnd();
    // Sent, as the session manager's last word reaches Qt.
    if (std::strcmp(session, "quit") == 0)
        QTimer::singleShot(0, &qapp, [&qapp] {
            QEvent quit(QEvent::Quit);
            QCoreApplication::sendEvent(&qapp, &quit);
        });
    std::printf("llest %s\n%s\n", qPrintable(app.services().programFolder),
                qPrintable(app.services().scratchFolder));
    std::fflush(stdout);
    return qapp.exec();
}

struct Child {
    QTemporaryDir home;
    // Private to the user, as the login makes it; the last place for the mark of lost work.
    QTemporaryDir runtime;
    QString runtimeFolder = runtime.path();
    QProcess process;
    QString programFolder;
    QString scratchFolder;
    QByteArray output; // what the child said after it was ready, not read yet
    // "quit" or "signal": the session ended without questions, then so.
    const char* session = "-";
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();

    // The child's Taudrin folder, before it starts.
    QString programFolderToBe() const { return QDir(home.filePath("data")).filePath("Taudrin"); }

    // Starts the child and waits until it is ready for the signal.
    bool start(bool typing, bool writeLimit = false) {
        env.insert("HOME", home.path());
        env.insert("XDG_DATA_HOME", home.filePath("data"));
        env.insert("XDG_CACHE_HOME", home.filePath("cache"));
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        QDir(home.path()).mkdir("tmp");
        env.insert("TMPDIR", home.filePath("tmp"));
        env.insert("XDG_RUNTIME_DIR", runtimeFolder);
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList arguments{QString::fromLatin1(ChildArgument)};
        arguments << QString::fromLatin1(typing ? "type" : "-")
                  << QString::fromLatin1(writeLimit ? "limit" : "-") << QString::fromLatin1(session);
        process.start(QCoreApplication::applicationFilePath(), arguments);
        QByteArray out;
        while (out.count('\n') < 2 && process.waitForReadyRead(120000))
            out += process.readAllStandardOutput();
        const QList<QByteArray> lines = out.split('\n');
        if (lines.size() < 3 || !lines[0].startsWith("llest ")) return false;
        programFolder = QString::fromLocal8Bit(lines[0].mid(6));
        scratchFolder = QString::fromLocal8Bit(lines[1]);
        output = out.mid(lines[0].size() + lines[1].size() + 2);
        return !programFolder.isEmpty() && !scratchFolder.isEmpty();
    }

    // Waits until the child says the line.
    bool says(const QByteArray& line) {
        while (!output.split('\n').contains(line)) {
            if (!process.waitForReadyRead(120000)) return false;
            output += process.readAllStandardOutput();
        }
        return true;
    }

    // True when the child ended by itself with the exit code.
    bool endedWith(int exitCode) {
        return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == exitCode;
    }
    QString howItEnded() const {
        return QStringLiteral("status %1, code %2").arg(int(process.exitStatus())).arg(process.exitCode());
    }

    // Sends the signal; true when the child then ended by itself with the exit code.
    bool endWith(int signalNumber, int exitCode = 0) {
        ::kill(pid_t(process.processId()), signalNumber);
        return endedWith(exitCode);
    }

    // The next start over the child's folders: what it tells.
    QStringList toldAtNextStart() const {
        TestServices next;
        next.services().programFolder = programFolder;
        next.services().scratchFolder = scratchFolder;
        const QByteArray tmp = qgetenv("TMPDIR");
        const QByteArray run = qgetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", QFile::encodeName(home.filePath("tmp")));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder));
        tellKeptWork(next.services(), nullptr);
        qputenv("TMPDIR", tmp);
        qputenv("XDG_RUNTIME_DIR", run);
        return next.dialogs.messages;
    }

    // The places for work: none holds a kept folder.
    bool nothingKept() const {
        const QStringList roots{
            recovery::root(programFolder), QFileInfo(scratchFolder).dir().filePath("recuperat"),
            QDir(home.filePath("tmp")).filePath(QStringLiteral("taudrin-recuperat-%1").arg(::geteuid()))};
        for (const QString& root : roots)
            if (!recovery::untold(root).isEmpty()) return false;
        return true;
    }
};

// A tmpfs of a few megabytes mounted over a folder (root only), to be filled or made read-only
// under a running program; unmounted at the end.
class DiskUnder {
public:
    explicit DiskUnder(const QString& folder) : path_(QFile::encodeName(folder)) {
        if (!QDir().mkpath(folder))
            reason_ = QStringLiteral("cannot make ") + folder;
        else if (::mount("tmpfs", path_.constData(), "tmpfs", 0, "size=16m,mode=0755") != 0)
            reason_ =
                QStringLiteral("cannot mount a tmpfs here: ") + QString::fromLocal8Bit(std::strerror(errno));
    }
    ~DiskUnder() {
        if (reason_.isEmpty()) ::umount2(path_.constData(), MNT_DETACH);
    }
    DiskUnder(const DiskUnder&) = delete;
    DiskUnder& operator=(const DiskUnder&) = delete;
    QString reason() const { return reason_; }

    bool makeReadOnly() {
        return ::mount(nullptr, path_.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    // Takes its last free byte.
    bool fill() {
        QFile filler(QDir(QFile::decodeName(path_)).filePath(QStringLiteral(".filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
        const QByteArray block(65536, 'f');
        while (filler.write(block) > 0) {
        }
        while (filler.write("f", 1) > 0) {
        }
        return true;
    }

private:
    QByteArray path_;
    QString reason_;
};

// A private X server, numbered by itself, to be ended under the program.
class PrivateDisplay {
public:
    ~PrivateDisplay() { end(SIGKILL); }
    // Its name (":12"), once it takes connections; empty when there is no Xvfb.
    QString start() {
        server_.start(QStringLiteral("Xvfb"),
                      {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1024x768x24"});
        QByteArray number;
        while (!number.endsWith('\n') && server_.waitForReadyRead(30000))
            number += server_.readAllStandardOutput();
        return number.trimmed().isEmpty() ? QString()
                                          : QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    }
    // As a display manager ends it at a logout (SIGTERM), or as a crash does (SIGKILL).
    void end(int signalNumber) {
        if (server_.state() == QProcess::NotRunning) return;
        ::kill(pid_t(server_.processId()), signalNumber);
        server_.waitForFinished(30000);
    }

private:
    QProcess server_;
};

// Each window's piece of work in the folder, read back as its window opens it.
void verifyEveryPieceIn(const QDir& folder) {
    const auto letter = letterfile::load(folder.filePath("carta.txt"));
    QVERIFY(letter);
    QCOMPARE((*letter)[0], Letter);
    QTextDocument document;
    QVERIFY(rtf::load(folder.filePath("document.rtf"), document));
    QCOMPARE(document.toPlainText(), Document);
    const auto strip = comicstrip::AucaFolder::read(folder.filePath("auca/arxi.txt"));
    QVERIFY(strip);
    QCOMPARE(strip->first[0], Caption);
    QVERIFY(!strip->pictures[0].isNull());
    const auto newsBytes = loadNewsIndexBytes(folder.filePath("noticia1/index"));
    QVERIFY(newsBytes);
    const auto news = readNewsIndex(*newsBytes);
    QVERIFY(news);
    QCOMPARE(news->layout, 0);
    QCOMPARE(news->bodies.value(0), News);
    const auto exercise = readGapExercise(folder.filePath("exercici.dat"), gapexercise::RecordLength);
    QVERIFY(exercise);
    QCOMPARE(exercise->text.trimmed(), Exercise);
}

// After the child's end: its work whole in one folder in the Taudrin folder, the next start telling
// where; or, not kept, nothing there and the next start telling the loss. Told once.
void verifyKeptAndToldOnce(const Child& child, bool keptWhole) {
    const QStringList kept = recovery::untold(recovery::root(child.programFolder));
    QCOMPARE(kept.size(), keptWhole ? 1 : 0);
    if (keptWhole) verifyEveryPieceIn(QDir(kept.first()));
    if (QTest::currentTestFailed()) return;
    const QStringList said = child.toldAtNextStart();
    QCOMPARE(said.size(), 1);
    QVERIFY2(said.first().startsWith(keptWhole ? "En tancar-se el programa es va desar"
                                               : "En tancar-se el programa no s'ha pogut desar"),
             qPrintable(said.first()));
    if (keptWhole)
        QVERIFY2(said.first().contains(QDir::toNativeSeparators(kept.first())), qPrintable(said.first()));
    QVERIFY(child.toldAtNextStart().isEmpty());
}

extern "C" void ownHandler(int) {}
} // namespace

class TestEndSignals : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void typingKeptAndTold_data() {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
        QTest::newRow("SIGINT") << SIGINT;
    }

    void typingKeptAndTold() {
        QFETCH(int, signalNumber);
        Child child;
        QVERIFY(child.start(true));
        QVERIFY2(child.endWith(signalNumber), qPrintable(QStringLiteral("status %1, code %2")
                                                             .arg(int(child.process.exitStatus()))
                                                             .arg(child.process.exitCode())));
        const QString root = recovery::root(child.programFolder);
        const QStringList kept = recovery::untold(root);
        QCOMPARE(kept.size(), 1);
        const QDir folder(kept.first());

        // Each window's work in its own format, as its window opens it.
        verifyEveryPieceIn(folder);
        if (QTest::currentTestFailed()) return;
        // The user's own folders took nothing.
        for (const char* own : {"CARTES", "auca", "noticies"})
            QVERIFY(QDir(QDir(child.programFolder).filePath(own)).isEmpty());

        // The next start tells it, naming each piece, and only once.
        const QStringList told = child.toldAtNextStart();
        QCOMPARE(told.size(), 1);
        const QString text = told.first();
        for (const QString& part : {QDir::toNativeSeparators(folder.path()), QStringLiteral("carta.txt"),
                                    QStringLiteral("document.rtf"), QStringLiteral("auca"),
                                    QStringLiteral("noticia1"), QStringLiteral("exercici.dat")})
            QVERIFY2(text.contains(part), qPrintable(text));
        QVERIFY(child.toldAtNextStart().isEmpty());
    }

    // Nothing typed: the program still ends cleanly, and leaves no recovery folder, not even
    // an empty "recuperat".
    void nothingUnsavedNothingKept() {
        Child child;
        QVERIFY(child.start(false));
        QVERIFY(child.endWith(SIGTERM));
        QVERIFY(recovery::untold(recovery::root(child.programFolder)).isEmpty());
        QVERIFY(!QFileInfo::exists(recovery::root(child.programFolder)));
    }

    // The Taudrin folder turned read-only or full under the running program: the work goes to
    // the private folder in the cache, and the next start says where.
    void workKeptWhereItCanBeWritten_data() {
        QTest::addColumn<bool>("full");
        QTest::newRow("read-only Taudrin folder") << false;
        QTest::newRow("full Taudrin folder") << true;
    }
    void workKeptWhereItCanBeWritten() {
        QFETCH(bool, full);
        Child child;
        DiskUnder disk(child.programFolderToBe());
        if (!disk.reason().isEmpty()) QSKIP(qPrintable(disk.reason()));
        QVERIFY(child.start(true));
        QCOMPARE(child.programFolder, child.programFolderToBe());
        QVERIFY(full ? disk.fill() : disk.makeReadOnly());
        QVERIFY2(child.endWith(SIGTERM), qPrintable(QStringLiteral("status %1, code %2")
                                                        .arg(int(child.process.exitStatus()))
                                                        .arg(child.process.exitCode())));
        // Nothing, not even a folder begun, in the Taudrin folder.
        QVERIFY(
            QDir(recovery::root(child.programFolder)).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
        const QString cacheRoot = QFileInfo(child.scratchFolder).dir().filePath("recuperat");
        const QStringList kept = recovery::untold(cacheRoot);
        QCOMPARE(kept.size(), 1);
        verifyEveryPieceIn(QDir(kept.first()));
        if (QTest::currentTestFailed()) return;
        struct stat st {};
        QVERIFY(::stat(QFile::encodeName(cacheRoot).constData(), &st) == 0);
        QCOMPARE(st.st_mode & 0777, 0700u);
        const QStringList told = child.toldAtNextStart();
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().contains(QDir::toNativeSeparators(kept.first())), qPrintable(told.first()));
    }

    // No file can take a byte anywhere: the program ends with an exit code that says so, and the
    // next start tells that the work could not be kept.
    void workThatCouldNotBeKeptIsTold() {
        Child child;
        QVERIFY(child.start(true, true));
        QVERIFY2(child.endWith(SIGTERM, 1), qPrintable(QStringLiteral("status %1, code %2")
                                                           .arg(int(child.process.exitStatus()))
                                                           .arg(child.process.exitCode())));
        const QStringList told = child.toldAtNextStart();
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().contains(QStringLiteral("no s'ha pogut desar")), qPrintable(told.first()));
        // No folder begun is taken for work kept.
        QVERIFY2(!told.first().contains(QStringLiteral("es va desar")), qPrintable(told.first()));
        QVERIFY(child.toldAtNextStart().isEmpty());
    }

    // Which places can be written and whether anything was typed: what is kept, the exit code and
    // what the next start says. The Taudrin folder, the cache and the temporary folder lie on one
    // disk, made read-only under the running program; the runtime folder beside it, or on it.
    void whatIsKeptAndTold_data() {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("runtimeWritable");
        QTest::addColumn<bool>("typing");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("told"); // how the next start's message begins; empty: none
        const QString kept = QStringLiteral("En tancar-se el programa es va desar");
        const QString lost = QStringLiteral("En tancar-se el programa no s'ha pogut desar");
        QTest::newRow("all writable, typed") << false << true << true << 0 << kept;
        QTest::newRow("all writable, nothing typed") << false << true << false << 0 << QString();
        QTest::newRow("only the runtime folder writable, typed") << true << true << true << 1 << lost;
        QTest::newRow("only the runtime folder writable, nothing typed")
            << true << true << false << 0 << QString();
        // Nowhere to say it: the exit code alone tells (as the README says).
        QTest::newRow("nothing writable, typed") << true << false << true << 1 << QString();
        QTest::newRow("nothing writable, nothing typed") << true << false << false << 0 << QString();
    }
    void whatIsKeptAndTold() {
        QFETCH(bool, readOnly);
        QFETCH(bool, runtimeWritable);
        QFETCH(bool, typing);
        QFETCH(int, exitCode);
        QFETCH(QString, told);
        Child child;
        DiskUnder disk(child.home.path());
        if (!disk.reason().isEmpty()) QSKIP(qPrintable(disk.reason()));
        if (!runtimeWritable) {
            child.runtimeFolder = child.home.filePath("run");
            QCOMPARE(::mkdir(QFile::encodeName(child.runtimeFolder).constData(), 0700), 0);
        }
        QVERIFY(child.start(typing));
        if (readOnly) QVERIFY(disk.makeReadOnly());
        QVERIFY2(child.endWith(SIGTERM, exitCode), qPrintable(QStringLiteral("status %1, code %2")
                                                                  .arg(int(child.process.exitStatus()))
                                                                  .arg(child.process.exitCode())));
        if (readOnly || !typing) {
            QVERIFY(child.nothingKept());
        } else {
            const QStringList kept = recovery::untold(recovery::root(child.programFolder));
            QCOMPARE(kept.size(), 1);
            verifyEveryPieceIn(QDir(kept.first()));
            if (QTest::currentTestFailed()) return;
        }
        const QStringList said = child.toldAtNextStart();
        if (told.isEmpty()) {
            QVERIFY2(said.isEmpty(), qPrintable(said.join('\n')));
        } else {
            QCOMPARE(said.size(), 1);
            QVERIFY2(said.first().startsWith(told), qPrintable(said.first()));
        }
        // Told once, and the mark gone from the runtime folder.
        QVERIFY(child.toldAtNextStart().isEmpty());
        QVERIFY(recovery::lost(QDir(child.runtimeFolder).filePath("taudrin-recuperat")).isEmpty());
    }

    // The display ends first (the X server ended or killed at a logout, no signal), or a signal
    // follows it: the work is kept as at a signal, with the same exit code and the same message
    // at the next start.
    void displayEndedFirst_data() {
        QTest::addColumn<int>("serverSignal");
        QTest::addColumn<bool>("signalAfter"); // SIGTERM to the program a tenth of a second later
        QTest::addColumn<bool>("writeLimit");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("X server ended") << SIGTERM << false << false << 0;
        QTest::newRow("X server killed") << SIGKILL << false << false << 0;
        QTest::newRow("signal after the display") << SIGTERM << true << false << 0;
        QTest::newRow("X server ended, nowhere to write") << SIGTERM << false << true << 1;
    }
    void displayEndedFirst() {
        QFETCH(int, serverSignal);
        QFETCH(bool, signalAfter);
        QFETCH(bool, writeLimit);
        QFETCH(int, exitCode);
        PrivateDisplay display;
        const QString name = display.start();
        if (name.isEmpty()) QSKIP("no Xvfb");
        Child child;
        child.env.insert("QT_QPA_PLATFORM", "xcb");
        child.env.insert("DISPLAY", name);
        QVERIFY(child.start(true, writeLimit));
        display.end(serverSignal);
        if (signalAfter) {
            QThread::msleep(100);
            ::kill(pid_t(child.process.processId()), SIGTERM);
        }
        QVERIFY2(child.endedWith(exitCode), qPrintable(child.howItEnded()));
        verifyKeptAndToldOnce(child, !writeLimit);
    }

    // The session manager ends the session allowing no question, then quits the program (or a
    // signal comes): the work is kept as at a signal, once, with the same exit code and message.
    void sessionEndWithoutQuestions_data() {
        QTest::addColumn<QByteArray>("then");
        QTest::addColumn<bool>("writeLimit");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("quit") << QByteArray("quit") << false << 0;
        QTest::newRow("a signal") << QByteArray("signal") << false << 0;
        QTest::newRow("quit, nowhere to write") << QByteArray("quit") << true << 1;
    }
    void sessionEndWithoutQuestions() {
        QFETCH(QByteArray, then);
        QFETCH(bool, writeLimit);
        QFETCH(int, exitCode);
        Child child;
        child.session = then.constData();
        QVERIFY(child.start(true, writeLimit));
        if (then == "signal") ::kill(pid_t(child.process.processId()), SIGTERM);
        QVERIFY2(child.endedWith(exitCode), qPrintable(child.howItEnded()));
        verifyKeptAndToldOnce(child, !writeLimit);
    }

    // The start's message about work kept before, ended by a signal before anyone closed it:
    // nothing counts as told; the next start tells it all again.
    void startMessageEndedUnreadToldAgain() {
        Child child;
        const QString earlier =
            QDir(recovery::root(child.programFolderToBe())).filePath("2024-05-01_13-45-07");
        QVERIFY(QDir().mkpath(earlier));
        QFile letter(QDir(earlier).filePath("carta.txt"));
        QVERIFY(letter.open(QIODevice::WriteOnly) && letter.write("x") == 1);
        letter.close();
        QVERIFY(child.start(false));
        QVERIFY(child.says("missatge"));
        QVERIFY2(child.endWith(SIGTERM), qPrintable(child.howItEnded()));
        const QStringList said = child.toldAtNextStart();
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.first().contains(QDir::toNativeSeparators(earlier)), qPrintable(said.first()));
        QVERIFY(child.toldAtNextStart().isEmpty());
    }

    // Another copy starting while the first is still writing its work (stopped inside a save):
    // it tells nothing and marks nothing; once the first has ended, a start tells all of it.
    void startDuringKeepingSeesNothing() {
        Child child;
        child.env.insert("TAUDRIN_TEST_STOP_SAVE_AT", QByteArray::number(StopInsideKeeping));
        QVERIFY(child.start(true));
        ::kill(pid_t(child.process.processId()), SIGTERM);
        QVERIFY(child.says("stopped"));
        const QStringList meanwhile = child.toldAtNextStart();
        ::kill(pid_t(child.process.processId()), SIGCONT);
        QVERIFY2(meanwhile.isEmpty(), qPrintable(meanwhile.join('\n')));
        QVERIFY2(child.endedWith(0), qPrintable(child.howItEnded()));
        const QStringList kept = recovery::untold(recovery::root(child.programFolder));
        QCOMPARE(kept.size(), 1);
        verifyEveryPieceIn(QDir(kept.first()));
        if (QTest::currentTestFailed()) return;
        const QStringList said = child.toldAtNextStart();
        QCOMPARE(said.size(), 1);
        for (const char* piece : {"carta.txt", "document.rtf", "auca", "noticia1", "exercici.dat"})
            QVERIFY2(said.first().contains(piece), qPrintable(said.first()));
    }

    // Started with SIGHUP ignored (nohup): a hang-up leaves it running, SIGTERM still keeps the
    // work.
    void hangUpIgnoredAtStartStaysIgnored() {
        Child child;
        child.process.setChildProcessModifier([] { ::signal(SIGHUP, SIG_IGN); });
        QVERIFY(child.start(true));
        ::kill(pid_t(child.process.processId()), SIGHUP);
        QVERIFY(!child.process.waitForFinished(2000));
        QVERIFY(child.endWith(SIGTERM));
        const QStringList kept = recovery::untold(recovery::root(child.programFolder));
        QCOMPARE(kept.size(), 1);
        verifyEveryPieceIn(QDir(kept.first()));
    }

    // While the program runs, each ending signal not ignored before is its own; afterwards every
    // one has the action it had before, whatever that was.
    void actionsBeforeAreKept_data() {
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<int>("before"); // 0 the default, 1 ignored, 2 a handler of its own
        for (int signalNumber : {SIGTERM, SIGHUP, SIGINT})
            for (int before : {0, 1, 2})
                QTest::addRow("%s, %s",
                              signalNumber == SIGTERM  ? "SIGTERM"
                              : signalNumber == SIGHUP ? "SIGHUP"
                                                       : "SIGINT",
                              before == 0   ? "default"
                              : before == 1 ? "ignored"
                                            : "own handler")
                    << signalNumber << before;
    }
    void actionsBeforeAreKept() {
        QFETCH(int, signalNumber);
        QFETCH(int, before);
        struct sigaction prior {
        }, previous{}, during{}, after{};
        prior.sa_handler = before == 0 ? SIG_DFL : before == 1 ? SIG_IGN : ownHandler;
        sigemptyset(&prior.sa_mask);
        QCOMPARE(::sigaction(signalNumber, &prior, &previous), 0);
        {
            EndSignals ending;
            ::sigaction(signalNumber, nullptr, &during);
        }
        ::sigaction(signalNumber, nullptr, &after);
        ::sigaction(signalNumber, &previous, nullptr);
        if (before == 1)
            QVERIFY(during.sa_handler == SIG_IGN);
        else
            QVERIFY(during.sa_handler != prior.sa_handler && during.sa_handler != SIG_IGN);
        QVERIFY(after.sa_handler == prior.sa_handler);
    }
};

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], ChildArgument) == 0)
        return runChild(argc, argv, argc > 2 && std::strcmp(argv[2], "type") == 0,
                        argc > 3 && std::strcmp(argv[3], "limit") == 0, argc > 4 ? argv[4] : "-");
    // Work kept under the system's temporary folder is looked for there at every start: this
    // run's own, so nothing of another's is read.
    QTemporaryDir tmp;
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    QApplication app(argc, argv);
    TestEndSignals test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_endsignals.moc"
