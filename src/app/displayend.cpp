#include "app/displayend.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdio>
#include <cstdlib>

namespace {
DisplayEnd* armed = nullptr;
std::function<int()> keeping;
QtMessageHandler before = nullptr;

// X11: "The X11 connection broke (error 1). Did the X11 server die?", or through Xlib "The X11
// connection broke: I/O error (code 1)"; Wayland: "The Wayland connection broke. Did the Wayland
// compositor die?", or "The Wayland connection experienced a fatal error: ...".
bool saysConnectionLost(const QString& message) {
    return message.startsWith(QLatin1String("The X11 connection broke")) ||
           message.startsWith(QLatin1String("The Wayland connection"));
}

void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (before) before(type, context, text);
    if (type != QtWarningMsg || !armed || !saysConnectionLost(text)) return;
    // The windows are the GUI thread's to touch.
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) return;
    armed = nullptr; // once, whatever the keeping says
    const int code = keeping();
    // As Qt was about to, with the code that says whether the work was kept.
    std::fflush(nullptr);
    std::exit(code);
}
} // namespace

DisplayEnd::DisplayEnd(std::function<int()> keep) {
    keeping = std::move(keep);
    armed = this;
    before = qInstallMessageHandler(onMessage);
}

void DisplayEnd::disarm() {
    if (armed == this) armed = nullptr;
}

DisplayEnd::~DisplayEnd() {
    disarm();
    qInstallMessageHandler(before);
    before = nullptr;
    keeping = nullptr;
}
