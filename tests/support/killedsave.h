#pragma once
// A save made by the test executable itself, run again as a child process that kills itself
// (SIGKILL) at the nth rename or sync of the save, for every n until a save completes: shows
// what a program killed at each moment of a save leaves on the disk. Two children saving at the
// same moment stand for two instances of the program.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QTest>
#include <QThread>
#include <cstdio>
#include <functional>
#include <memory>
#include <unistd.h>

inline constexpr char SaveChildVariable[] = "TAUDRIN_TEST_SAVE_CHILD";
// Which of its saves a child makes, for tests with more than one ("B", "C"): read by the save.
inline constexpr char SaveVariantVariable[] = "TAUDRIN_TEST_SAVE_VARIANT";
// A file whose coming starts the child's save, so that two children save at the same moment; the
// child says it is ready by making a file of that name ending in ".ready-" and its variant.
inline constexpr char SaveGoVariable[] = "TAUDRIN_TEST_SAVE_GO";

inline QString saveChildVariant() {
    return qEnvironmentVariable(SaveVariantVariable);
}

// Waits, spinning so that both children wake within microseconds, until the go file is there
// (ten seconds at most).
inline void waitToGo() {
    const QByteArray go = qgetenv(SaveGoVariable);
    if (go.isEmpty()) return;
    const QByteArray ready = go + ".ready-" + qgetenv(SaveVariantVariable);
    if (FILE* f = std::fopen(ready.constData(), "w")) std::fclose(f);
    QElapsedTimer waited;
    waited.start();
    while (::access(go.constData(), F_OK) != 0 && waited.elapsed() < 10000) {
    }
}

// In the test's main (QTEST_MAIN_WRAPPER), before the tests: a child run makes its one save into
// the folder it is given, save(folder), and ends.
#define TAUDRIN_SAVE_CHILD(save)                                                                             \
    if (const QString into = qEnvironmentVariable(SaveChildVariable); !into.isEmpty()) {                     \
        waitToGo();                                                                                          \
        return save(into) ? 0 : 1;                                                                           \
    }

enum class ChildEnd { Killed, Saved, Failed };

// A child saving into folder, killed at its step (0: never), making the save of its variant;
// started, not waited for.
inline std::unique_ptr<QProcess> startSaveChild(const QString& folder, int step, const QString& variant = {},
                                                const QString& go = {}) {
    auto child = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(SaveChildVariable), folder);
    env.insert(QStringLiteral("TAUDRIN_TEST_KILL_SAVE_AT"), QString::number(step));
    env.insert(QString::fromLatin1(SaveVariantVariable), variant);
    env.insert(QString::fromLatin1(SaveGoVariable), go);
    // A child's end is not worth a leak check: it only makes each child slower.
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    child->setProcessEnvironment(env);
    child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child->start(QCoreApplication::applicationFilePath(), {});
    return child;
}

inline ChildEnd waitForSaveChild(QProcess& child) {
    if (!child.waitForFinished(120000)) {
        child.kill();
        child.waitForFinished();
        return ChildEnd::Failed;
    }
    if (child.exitStatus() == QProcess::CrashExit) return ChildEnd::Killed;
    return child.exitCode() == 0 ? ChildEnd::Saved : ChildEnd::Failed;
}

// One child saving into folder, killed at its step (0: never).
inline ChildEnd runSaveChild(const QString& folder, int step, const QString& variant = {}) {
    return waitForSaveChild(*startSaveChild(folder, step, variant));
}

// Two children, one of each variant, that start their saves at the same moment; whether both saved.
inline bool runSavingTogether(const QString& folder, const QString& go, const QString& first,
                              const QString& second) {
    QFile::remove(go);
    QFile::remove(go + ".ready-" + first);
    QFile::remove(go + ".ready-" + second);
    const auto a = startSaveChild(folder, 0, first, go);
    const auto b = startSaveChild(folder, 0, second, go);
    QElapsedTimer waited;
    waited.start();
    while ((!QFileInfo::exists(go + ".ready-" + first) || !QFileInfo::exists(go + ".ready-" + second)) &&
           waited.elapsed() < 60000)
        QThread::msleep(1);
    QFile gofile(go);
    gofile.open(QIODevice::WriteOnly);
    gofile.close();
    const bool savedA = waitForSaveChild(*a) == ChildEnd::Saved;
    const bool savedB = waitForSaveChild(*b) == ChildEnd::Saved;
    return savedA && savedB;
}

// Before each child, prepare() sets the old state; after each killed child, check(step) reads
// back what it left (and fails the test where it is wrong). Every stride-th step is tried.
// Returns the number of kill points, or -1 when a child failed otherwise.
inline int killAtEveryStep(const QString& folder, const std::function<void()>& prepare,
                           const std::function<void(int)>& check, int stride = 1) {
    for (int step = 1; step < 1000; step += stride) {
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
