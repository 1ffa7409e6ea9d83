#pragma once
// A save made by the test executable itself, run again as a child process that kills itself
// (SIGKILL) at the nth rename or sync of the save, for every n until a save completes: shows
// what a program killed at each moment of a save leaves on the disk.
#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <QTest>
#include <functional>

inline constexpr char SaveChildVariable[] = "TAUDRIN_TEST_SAVE_CHILD";

// In the test's main (QTEST_MAIN_WRAPPER), before the tests: a child run makes its one save into
// the folder it is given, save(folder), and ends.
#define TAUDRIN_SAVE_CHILD(save)                                                                             \
    if (const QString into = qEnvironmentVariable(SaveChildVariable); !into.isEmpty())                       \
        return save(into) ? 0 : 1;

enum class ChildEnd { Killed, Saved, Failed };

// One child saving into folder, killed at its step (0: never).
inline ChildEnd runSaveChild(const QString& folder, int step) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(SaveChildVariable), folder);
    env.insert(QStringLiteral("TAUDRIN_TEST_KILL_SAVE_AT"), QString::number(step));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {});
    if (!child.waitForFinished(120000)) {
        child.kill();
        child.waitForFinished();
        return ChildEnd::Failed;
    }
    if (child.exitStatus() == QProcess::CrashExit) return ChildEnd::Killed;
    return child.exitCode() == 0 ? ChildEnd::Saved : ChildEnd::Failed;
}

// Before each child, prepare() sets the old state; after each killed child, check(step) reads
// back what it left (and fails the test where it is wrong). Returns the number of kill points,
// or -1 when a child failed otherwise.
inline int killAtEveryStep(const QString& folder, const std::function<void()>& prepare,
                           const std::function<void(int)>& check) {
    for (int step = 1; step < 1000; ++step) {
        prepare();
        if (QTest::currentTestFailed()) return -1;
        switch (runSaveChild(folder, step)) {
        case ChildEnd::Killed:
            check(step);
            break;
        case ChildEnd::Saved:
            return step - 1;
        case ChildEnd::Failed:
            return -1;
        }
        if (QTest::currentTestFailed()) return -1;
    }
    return -1;
}
