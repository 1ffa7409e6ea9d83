// Windows on a real X display with a window manager: the main window and the activity windows
// open with their whole frame, title bar included, on the screen, so that they can be moved and
// closed. The test starts a private Xvfb display with openbox, runs this same program on it to
// show the windows, and reads their frames with the X tools, as the window manager placed them.
#include "testservices.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {
constexpr QSize Screen(1024, 768);
// The main window first; then windows that centre themselves (two of them too tall to be centred
// whole) and the tallest that the window manager places.
const QStringList Windows{"form1", "form50", "Form14", "Form26", "amaga", "trenta", "COMPRAWWW"};

// The child: shows the windows named after --show on the display it was given and writes each
// one's name and X window id, then waits to be stopped (or stops by itself after a while).
int showWindows(int argc, char** argv) {
    QApplication app(argc, argv);
    TestServices t;
    for (int i = 2; i < argc; ++i) {
        QWidget* w = t.forms().show(QString::fromLatin1(argv[i]));
        if (!w) return 2;
        std::printf("%s %llu\n", argv[i], static_cast<unsigned long long>(w->winId()));
    }
    std::fflush(stdout);
    QTimer::singleShot(60000, &app, &QCoreApplication::quit);
    return app.exec();
}

QString missingTool() {
    for (const char* tool : {"Xvfb", "openbox", "xprop", "xwininfo"})
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            return QStringLiteral("%1 is not installed (xvfb, openbox and x11-utils in "
                                  "tools/debian-packages.txt)")
                .arg(QLatin1String(tool));
    return {};
}

// A process stopped however the test ends.
struct Running {
    QProcess process;
    ~Running() {
        if (process.state() == QProcess::NotRunning) return;
        process.kill();
        process.waitForFinished(5000);
    }
};

// A window's frame as the window manager made it: where the window is, widened by the frame
// extents the window manager announced; nullopt until the window is mapped and framed.
std::optional<QRect> frameOf(const QProcessEnvironment& env, const QString& id) {
    const auto run = [&](const QString& tool, const QStringList& arguments) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(tool, arguments);
        if (!p.waitForFinished(5000)) return QString();
        return QString::fromLocal8Bit(p.readAllStandardOutput());
    };
    static const QRegularExpression extentsLine(
        QStringLiteral(R"(_NET_FRAME_EXTENTS\(CARDINAL\) = (\d+), (\d+), (\d+), (\d+))"));
    const QRegularExpressionMatch extents =
        extentsLine.match(run(QStringLiteral("xprop"), {"-id", id, "_NET_FRAME_EXTENTS"}));
    if (!extents.hasMatch()) return std::nullopt;
    const QString info = run(QStringLiteral("xwininfo"), {"-id", id});
    if (!info.contains(QLatin1String("IsViewable"))) return std::nullopt;
    const auto number = [&](const char* label) {
        const QRegularExpression line(QLatin1String(label) + QStringLiteral(R"(:\s+(-?\d+))"));
        return line.match(info).captured(1).toInt();
    };
    const int left = extents.captured(1).toInt(), right = extents.captured(2).toInt();
    const int top = extents.captured(3).toInt(), bottom = extents.captured(4).toInt();
    return QRect(number("Absolute upper-left X") - left, number("Absolute upper-left Y") - top,
                 number("Width") + left + right, number("Height") + top + bottom);
}

// Whether the frame lies within the screen, or, when larger, starts at its corner.
bool onScreen(const QRect& frame) {
    const QRect screen(QPoint(0, 0), Screen);
    if (frame.width() <= Screen.width() && frame.height() <= Screen.height()) return screen.contains(frame);
    return screen.contains(frame.topLeft());
}
} // namespace

class TestWindowFrames : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void framesOnTheScreen() {
        if (const QString missing = missingTool(); !missing.isEmpty()) QSKIP(qPrintable(missing));

        Running display;
        display.process.start(QStringLiteral("Xvfb"),
                              {"-displayfd", "1", "-screen", "0",
                               QStringLiteral("%1x%2x24").arg(Screen.width()).arg(Screen.height()),
                               "-nolisten", "tcp"});
        QVERIFY(display.process.waitForStarted(5000));
        // Xvfb picks a free display and writes its number once it is ready.
        QString number;
        QElapsedTimer clock;
        clock.start();
        while (!number.contains(QLatin1Char('\n')) && clock.elapsed() < 10000) {
            display.process.waitForReadyRead(200);
            number += QString::fromLatin1(display.process.readAllStandardOutput());
        }
        QVERIFY2(number.contains(QLatin1Char('\n')), "Xvfb gave no display");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", QLatin1Char(':') + number.trimmed());
        env.insert("QT_QPA_PLATFORM", "xcb");

        Running manager;
        manager.process.setProcessEnvironment(env);
        manager.process.start(QStringLiteral("openbox"), {"--sm-disable"});
        QVERIFY(manager.process.waitForStarted(5000));
        // The window manager is there once it has announced itself on the root window.
        const auto managed = [&] {
            QProcess p;
            p.setProcessEnvironment(env);
            p.start(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"});
            return p.waitForFinished(5000) && p.readAllStandardOutput().contains("window id");
        };
        QTRY_VERIFY_WITH_TIMEOUT(managed(), 10000);

        Running windows;
        windows.process.setProcessEnvironment(env);
        windows.process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        windows.process.start(QCoreApplication::applicationFilePath(), QStringList{"--show"} + Windows);
        QVERIFY(windows.process.waitForStarted(5000));
        QMap<QString, QString> ids;
        QString out;
        clock.restart();
        while (ids.size() < Windows.size() && clock.elapsed() < 60000 &&
               windows.process.state() == QProcess::Running) {
            windows.process.waitForReadyRead(200);
            out += QString::fromLatin1(windows.process.readAllStandardOutput());
            for (const QString& line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                if (const QStringList parts = line.split(QLatin1Char(' ')); parts.size() == 2)
                    ids.insert(parts[0], parts[1]);
        }
        QCOMPARE(ids.size(), Windows.size());

        // Each window is mapped, framed and then placed: its frame comes onto the screen within
        // a bounded time, or the window can't be moved and closed.
        for (const QString& name : Windows) {
            std::optional<QRect> frame;
            clock.restart();
            do {
                frame = frameOf(env, ids[name]);
                if (frame && onScreen(*frame)) break;
                QTest::qWait(50);
            } while (clock.elapsed() < 10000);
            QVERIFY2(frame, qPrintable(name + " was never mapped and framed"));
            QVERIFY2(onScreen(*frame), qPrintable(QStringLiteral("%1: frame at (%2, %3), %4 x %5")
                                                      .arg(name)
                                                      .arg(frame->x())
                                                      .arg(frame->y())
                                                      .arg(frame->width())
                                                      .arg(frame->height())));
            if (name == QLatin1String("form1")) QCOMPARE(frame->topLeft(), QPoint(0, 0));
        }
    }
};

int main(int argc, char** argv) {
    if (argc > 1 && qstrcmp(argv[1], "--show") == 0) return showWindows(argc, argv);
    QApplication app(argc, argv);
    TestWindowFrames test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowframes.moc"
