#include "app/displayend.h"

#include <QCoreApplication>
#include <QThread>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
DisplayEnd* armed = nullptr;
std::function<int()>* keeping = nullptr;
QtMessageHandler before = nullptr;
std::atomic<bool> running{false};

bool onGuiThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// Keeps the work once; -1 when it is not to be kept here (disarmed, another thread, under way).
int keepOnce() {
    if (!armed || !onGuiThread() || running.exchange(true)) return -1;
    armed = nullptr;
    return (*keeping)();
}

void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (before) before(type, context, text);
    if (type != QtWarningMsg || !DisplayEnd::saysConnectionLost(text.toUtf8().constData())) return;
    const int code = keepOnce();
    if (code < 0) return;
    // As Qt was about to, with the code that says whether the work was kept.
    std::fflush(nullptr);
    std::exit(code);
}

void atExit() {
    keepOnce();
}
} // namespace

DisplayEnd::DisplayEnd(std::function<int()> keep) {
    keeping = new std::function<int()>(std::move(keep));
    armed = this;
    before = qInstallMessageHandler(onMessage);
    static const bool registered = std::atexit(atExit) == 0;
    Q_UNUSED(registered);
}

void DisplayEnd::disarm() {
    if (armed == this) armed = nullptr;
}

DisplayEnd::~DisplayEnd() {
    disarm();
    qInstallMessageHandler(before);
    before = nullptr;
    delete keeping;
    keeping = nullptr;
}

bool DisplayEnd::saysConnectionLost(const char* message) {
    // X11: "The X11 connection broke (error 1). Did the X11 server die?", and through Xlib "The
    // X11 connection broke: I/O error (code 1)"; Wayland: "The Wayland connection broke. Did the
    // Wayland compositor die?" or "The Wayland connection experienced a fatal error: ...".
    for (const char* prefix : {"The X11 connection broke", "The Wayland connection"})
        if (std::strncmp(message, prefix, std::strlen(prefix)) == 0) return true;
    return false;
}
