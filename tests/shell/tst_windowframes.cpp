// Windows on a real X display with a window manager: the main window and the activity windows
// open with their whole frame, title bar included, on the screen, so that they can be moved and
// closed, also on a small screen or a scaled desktop; a window larger than the screen keeps every
// control within reach. The test starts a private Xvfb display with openbox, runs this same
// program on it to show the windows, and reads their frames with the X tools, as the window
// manager placed them; then the program tells which shown controls lie beyond its windows.
#include "testservices.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

namespace {
// How long a wait on the display, the window manager or the windows may last before the test
// calls it hung: minutes, which the slowest start under the sanitizers never comes near.
constexpr int HangLimitMs = 2 * 60 * 1000;
// Shown controls of the window that lie, wholly or in part, beyond its inside: those the user
// cannot reach. What a scroll area holds is reached by scrolling, and what a control's own parent
// cuts off is its design, not the screen's doing.
QStringList unreachable(QWidget* window) {
    QStringList out;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control->isWindow() || !control->isVisibleTo(window)) continue;
        // The part of the control its parents show, in the window's coordinates.
        QRect shown(control->mapTo(window, QPoint(0, 0)), control->size());
        bool scrolled = false;
        for (QWidget* p = control->parentWidget(); p && p != window && !scrolled; p = p->parentWidget()) {
            scrolled = qobject_cast<QAbstractScrollArea*>(p) != nullptr;
            shown &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
        }
        if (scrolled || shown.isEmpty()) continue;
        // Some designs let a control overhang its window's edge by a pixel.
        if (!window->rect().adjusted(-2, -2, 2, 2).contains(shown))
            out << (control->objectName().isEmpty() ? QLatin1String(control->metaObject()->className())
                                                    : control->objectName());
    }
    return out;
}

// The child: shows the windows named after --show on the display it was given and writes each
// one's name and X window id; asked on its input, it writes each window's unreachable controls.
// It stops when its input closes (or by itself after a while).
int showWindows(int argc, char** argv) {
    QApplication app(argc, argv);
    TestServices t;
    for (int i = 2; i < argc; ++i) {
        QWidget* w = t.forms().show(QString::fromLatin1(argv[i]));
        if (!w) return 2;
        std::printf("%s %llu\n", argv[i], static_cast<unsigned long long>(w->winId()));
    }
    std::fflush(stdout);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char c = 0;
        if (::read(STDIN_FILENO, &c, 1) <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        if (c != '\n') return;
        for (int i = 2; i < argc; ++i) {
            QWidget* w = t.forms().loaded(QString::fromLatin1(argv[i]));
            const QStringList lost = w ? unreachable(w) : QStringList{QStringLiteral("(closed)")};
            std::printf("reach %s %s\n", argv[i], qPrintable(lost.join(QLatin1Char(','))));
        }
        std::printf("reached\n");
        std::fflush(stdout);
    });
    QTimer::singleShot(120000, &app, &QCoreApplication::quit);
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
        process.waitForFinished(HangLimitMs);
    }
};

// A window's frame as the window manager made it: where the window is, widened by the frame
// extents the window manager announced; nullopt until the window is mapped and framed.
std::optional<QRect> frameOf(const QProcessEnvironment& env, const QString& id) {
    const auto run = [&](const QString& tool, const QStringList& arguments) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(tool, arguments);
        if (!p.waitForFinished(HangLimitMs)) return QString();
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

} // namespace

class TestWindowFrames : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void framesOnTheScreen_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("scale");
        QTest::addColumn<QStringList>("windows");
        // The main window first; then windows that centre themselves (two of them too tall to
        // be centred whole), the tallest that the window manager places, and the picture windows
        // as wide as the screen itself.
        QTest::newRow("1024 x 768") << QSize(1024, 768) << QStringLiteral("1")
                                    << QStringList{"form1",  "form50",    "Form14", "Form26", "amaga",
                                                   "trenta", "COMPRAWWW", "Form3",  "Form4"};
        // A laptop at 150 %: most windows are larger than the screen.
        TestServices t;
        QStringList all = t.forms().names();
        all.removeAll(QStringLiteral("form1"));
        all.prepend(QStringLiteral("form1"));
        QTest::newRow("1280 x 1024 at 150 %") << QSize(1280, 1024) << QStringLiteral("1.5") << all;
    }
    void framesOnTheScreen() {
        QFETCH(QSize, screen);
        QFETCH(QString, scale);
        QFETCH(QStringList, windows);
        if (const QString missing = missingTool(); !missing.isEmpty()) QSKIP(qPrintable(missing));

        Running display;
        display.process.start(QStringLiteral("Xvfb"),
                              {"-displayfd", "1", "-screen", "0",
                               QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()),
                               "-nolisten", "tcp"});
        QVERIFY(display.process.waitForStarted(HangLimitMs));
        // Xvfb picks a free display and writes its number once it is ready.
        QString number;
        QElapsedTimer clock;
        clock.start();
        while (!number.contains(QLatin1Char('\n')) && clock.elapsed() < HangLimitMs) {
            display.process.waitForReadyRead(200);
            number += QString::fromLatin1(display.process.readAllStandardOutput());
        }
        QVERIFY2(number.contains(QLatin1Char('\n')), "Xvfb gave no display");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", QLatin1Char(':') + number.trimmed());
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("QT_SCALE_FACTOR", scale);
        env.remove("QT_AUTO_SCREEN_SCALE_FACTOR");
        env.remove("QT_SCREEN_SCALE_FACTORS");

        Running manager;
        manager.process.setProcessEnvironment(env);
        manager.process.start(QStringLiteral("openbox"), {"--sm-disable"});
        QVERIFY(manager.process.waitForStarted(HangLimitMs));
        // The window manager is there once it has announced itself on the root window.
        const auto managed = [&] {
            QProcess p;
            p.setProcessEnvironment(env);
            p.start(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"});
            return p.waitForFinished(HangLimitMs) && p.readAllStandardOutput().contains("window id");
        };
        QTRY_VERIFY_WITH_TIMEOUT(managed(), HangLimitMs);

        Running child;
        child.process.setProcessEnvironment(env);
        child.process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.process.start(QCoreApplication::applicationFilePath(), QStringList{"--show"} + windows);
        QVERIFY(child.process.waitForStarted(HangLimitMs));
        QMap<QString, QString> ids;
        QString out;
        clock.restart();
        while (ids.size() < windows.size() && clock.elapsed() < HangLimitMs &&
               child.process.state() == QProcess::Running) {
            child.process.waitForReadyRead(200);
            out += QString::fromLatin1(child.process.readAllStandardOutput());
            for (const QString& line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                if (const QStringList parts = line.split(QLatin1Char(' ')); parts.size() == 2)
                    ids.insert(parts[0], parts[1]);
        }
        QCOMPARE(ids.size(), windows.size());

        // Each window is mapped, framed and then placed: its frame comes onto the screen within
        // a bounded time, or the window can't be moved and closed.
        const QRect whole(QPoint(0, 0), screen);
        for (const QString& name : windows) {
            std::optional<QRect> frame;
            clock.restart();
            do {
                frame = frameOf(env, ids[name]);
                if (frame && whole.contains(*frame)) break;
                QTest::qWait(50);
            } while (clock.elapsed() < HangLimitMs);
            QVERIFY2(frame, qPrintable(name + " was never mapped and framed"));
            QVERIFY2(whole.contains(*frame), qPrintable(QStringLiteral("%1: frame at (%2, %3), %4 x %5")
                                                            .arg(name)
                                                            .arg(frame->x())
                                                            .arg(frame->y())
                                                            .arg(frame->width())
                                                            .arg(frame->height())));
            // The main window at the screen's corner; at a fractional scale a window's place is
            // rounded to whole scaled pixels, which may leave a pixel free.
            if (name == QLatin1String("form1"))
                QVERIFY2(frame->topLeft().manhattanLength() <= (scale == QLatin1String("1") ? 0 : 2),
                         qPrintable(QStringLiteral("form1 at (%1, %2)").arg(frame->x()).arg(frame->y())));
        }

        // Every shown control lies within its window, or in a scroll area that brings it in.
        child.process.write("\n");
        out.clear();
        clock.restart();
        while (!out.contains(QLatin1String("reached\n")) && clock.elapsed() < HangLimitMs &&
               child.process.state() == QProcess::Running) {
            child.process.waitForReadyRead(200);
            out += QString::fromLatin1(child.process.readAllStandardOutput());
        }
        QVERIFY2(out.contains(QLatin1String("reached\n")), "the windows did not answer");
        for (const QString& line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList parts = line.split(QLatin1Char(' '));
            if (parts.size() == 3 && parts[0] == QLatin1String("reach"))
                QVERIFY2(parts[2].isEmpty(), qPrintable(parts[1] + " cannot reach " + parts[2]));
        }
        child.process.closeWriteChannel();
    }
};

int main(int argc, char** argv) {
    if (argc > 1 && qstrcmp(argv[1], "--show") == 0) return showWindows(argc, argv);
    QApplication app(argc, argv);
    TestWindowFrames test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowframes.moc"
