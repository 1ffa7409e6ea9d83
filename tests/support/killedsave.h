#pragma once
// A save made by the test executable itself, run again as a child process that kills itself
// (SIGKILL) at the nth rename or sync of the save, for every n until a save completes: shows
// what a program killed at each moment of a save leaves on the disk. Two children saving at the
// same moment stand for two instances of the program. Every wait here waits on an event (a
// child's output, its end), so a busy machine makes these slower, never wrong.
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTest>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <grp.h>
#include <memory>
#include <unistd.h>

inline constexpr char SaveChildVariable[] = "TAUDRIN_TEST_SAVE_CHILD";
// Which of its saves a child makes, for tests with more than one ("B", "C"): read by the save.
inline constexpr char SaveVariantVariable[] = "TAUDRIN_TEST_SAVE_VARIANT";
// Set for a child that saves at the same moment as another: it says "ready" on its output, then
// waits for a word on its input before it saves.
inline constexpr char SaveGoVariable[] = "TAUDRIN_TEST_SAVE_GO";

inline QString saveChildVariant() {
    return qEnvironmentVariable(SaveVariantVariable);
}

// Blocks, taking no processor time, until the parent says go (or goes away): both children wake
// within moments of each other, however busy the machine.
inline void waitToGo() {
    if (qEnvironmentVariableIsEmpty(SaveGoVariable)) return;
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    char word = 0;
    while (::read(STDIN_FILENO, &word, 1) < 0 && errno == EINTR) {
    }
}

// Set (by a test run as root) for a child that saves as the user of that number, as another user
// of a shared folder would.
inline constexpr char SaveAsUserVariable[] = "TAUDRIN_TEST_SAVE_AS_USER";

// Becomes the user the variable names, when it names one; false when that fails.
inline bool becomeSaveUser() {
    bool named = false;
    const int user = qEnvironmentVariableIntValue(SaveAsUserVariable, &named);
    if (!named) return true;
    return ::setgroups(0, nullptr) == 0 && ::setgid(gid_t(user)) == 0 && ::setuid(uid_t(user)) == 0 &&
           ::geteuid() == uid_t(user);
}

// In the test's main (QTEST_MAIN_WRAPPER), before the tests: a child run makes its one save into
// the folder it is given, save(folder), and ends.
#define TAUDRIN_SAVE_CHILD(save)                                                                             \
    if (const QString into = qEnvironmentVariable(SaveChildVariable); !into.isEmpty()) {                     \
        if (!becomeSaveUser()) return 2;                                                                     \
        waitToGo();                                                                                          \
        return save(into) ? 0 : 1;                                                                           \
    }

enum class ChildEnd { Killed, Saved, Failed };

// A child saving into folder, killed at its step (0: never), making the save of its variant;
// started, not waited for. With `go`, it waits for the word before it saves.
inline std::unique_ptr<QProcess> startSaveChild(const QString& folder, int step, const QString& variant = {},
                                                bool go = false) {
    auto child = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(SaveChildVariable), folder);
    env.insert(QStringLiteral("TAUDRIN_TEST_KILL_SAVE_AT"), QString::number(step));
    env.insert(QString::fromLatin1(SaveVariantVariable), variant);
    if (go) env.insert(QString::fromLatin1(SaveGoVariable), QStringLiteral("1"));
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

// Whether the child said it is ready to save; false when it ended or said nothing for minutes.
inline bool waitForReady(QProcess& child) {
    while (!child.canReadLine())
        if (!child.waitForReadyRead(120000)) return false;
    return child.readLine() == "ready\n";
}

// Two children, one of each variant, that start their saves at the same moment; whether both saved.
inline bool runSavingTogether(const QString& folder, const QString& first, const QString& second) {
    const auto a = startSaveChild(folder, 0, first, true);
    const auto b = startSaveChild(folder, 0, second, true);
    const bool ready = waitForReady(*a) && waitForReady(*b);
    // The word goes to both at once: each write reaches its child when it is made.
    a->write("g");
    b->write("g");
    a->waitForBytesWritten(120000);
    b->waitForBytesWritten(120000);
    const bool savedA = waitForSaveChild(*a) == ChildEnd::Saved;
    const bool savedB = waitForSaveChild(*b) == ChildEnd::Saved;
    return ready && savedA && savedB;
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
