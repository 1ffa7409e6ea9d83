// The program ended by SIGTERM, SIGHUP or SIGINT (a logout without a session manager, a closed
// terminal, Ctrl+C) ends cleanly and keeps the unsaved typing of its windows in a recovery folder,
// each in its window's own format; the next start tells where, once.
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
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace {
const char ChildArgument[] = "--child";
const QString Letter = QStringLiteral("Estimada àvia");
const QString Document = QStringLiteral("Hi havia una vegada");
const QString Caption = QStringLiteral("El gat salta");
const QString News = QStringLiteral("Festa major");
const QString Exercise = QStringLiteral("La mar és blava");

void type(QWidget* box, const QString& text) {
    box->setFocus();
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The child: types into each window when asked to, says its Taudrin folder, waits.
int runChild(int argc, char** argv, bool typing) {
    QApplication qapp(argc, argv);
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
    std::printf("llest %s\n", qPrintable(app.services().programFolder));
    std::fflush(stdout);
    return qapp.exec();
}

struct Child {
    QTemporaryDir home;
    QProcess process;
    QString programFolder;

    // Starts the child and waits until it is ready for the signal.
    bool start(bool typing) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("XDG_DATA_HOME", home.filePath("data"));
        env.insert("XDG_CACHE_HOME", home.filePath("cache"));
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList arguments{QString::fromLatin1(ChildArgument)};
        if (typing) arguments << QStringLiteral("type");
        process.start(QCoreApplication::applicationFilePath(), arguments);
        QByteArray out;
        while (!out.contains('\n') && process.waitForReadyRead(120000))
            out += process.readAllStandardOutput();
        if (!out.startsWith("llest ")) return false;
        programFolder = QString::fromLocal8Bit(out.mid(6).trimmed());
        return !programFolder.isEmpty();
    }

    // Sends the signal; true when the child then ended by itself with exit code 0.
    bool endWith(int signalNumber) {
        ::kill(pid_t(process.processId()), signalNumber);
        return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    }
};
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
        // The user's own folders took nothing.
        for (const char* own : {"CARTES", "auca", "noticies"})
            QVERIFY(QDir(QDir(child.programFolder).filePath(own)).isEmpty());

        // The next start tells it, naming each piece, and only once.
        TestServices next;
        next.services().programFolder = child.programFolder;
        tellKeptWork(next.services(), nullptr);
        QCOMPARE(next.dialogs.messages.size(), 1);
        const QString text = next.dialogs.messages.first();
        for (const QString& part : {QDir::toNativeSeparators(folder.path()), QStringLiteral("carta.txt"),
                                    QStringLiteral("document.rtf"), QStringLiteral("auca"),
                                    QStringLiteral("noticia1"), QStringLiteral("exercici.dat")})
            QVERIFY2(text.contains(part), qPrintable(text));
        tellKeptWork(next.services(), nullptr);
        QCOMPARE(next.dialogs.messages.size(), 1);
    }

    // Nothing typed: the program still ends cleanly, and leaves no recovery folder.
    void nothingUnsavedNothingKept() {
        Child child;
        QVERIFY(child.start(false));
        QVERIFY(child.endWith(SIGTERM));
        QVERIFY(recovery::untold(recovery::root(child.programFolder)).isEmpty());
        QVERIFY(QDir(recovery::root(child.programFolder)).isEmpty());
    }
};

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], ChildArgument) == 0)
        return runChild(argc, argv, argc > 2 && std::strcmp(argv[2], "type") == 0);
    QApplication app(argc, argv);
    TestEndSignals test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_endsignals.moc"
