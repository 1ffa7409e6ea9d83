/*
 * Turns SIGTERM, SIGHUP and SIGINT into a Qt signal. The constructor opens a non-blocking,
 * close-on-exec pipe, stores its write end where the handler finds it, and watches its read end
 * with a socket notifier. Only then does it install the handler, so the handler never writes
 * before the pipe exists. readPipe empties the pipe and emits received once. The destructor puts
 * back the saved actions before it closes the pipe.
 */
#include "app/endsignals.h"
#include "core/log.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <iterator>
#include <unistd.h>

namespace {
constexpr int Handled[] = {SIGTERM, SIGHUP, SIGINT};
static_assert(std::size(Handled) == 3, "EndSignals keeps an action for each");
// Written by the handler: a plain int, set before the handlers are installed.
volatile sig_atomic_t writeEnd = -1;

extern "C" void onEndSignal(int signalNumber) {
    // Only async-signal-safe calls here; a full pipe drops the byte, and one is enough.
    const int saved = errno;
    // The signal numbers handled all fit in one byte, and none is 0, so a 0 can mark that nothing
    // was read.
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &byte, 1);
    errno = saved;
}
} // namespace

EndSignals::EndSignals(QObject* parent) : QObject(parent) {
    int ends[2];
    // On failure readEnd_ stays -1, no handler is installed, and the destructor returns at once.
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        qCWarning(lcCore) << "no pipe for the ending signals:" << qt_error_string(errno);
        return;
    }
    readEnd_ = ends[0];
    writeEnd = ends[1];
    notifier_ = new QSocketNotifier(readEnd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &EndSignals::readPipe);
    struct sigaction action = {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(Handled); ++i) {
        struct sigaction& before = before_[i];
        if (::sigaction(Handled[i], nullptr, &before) != 0) continue;
        // Ignored by whoever started the program (nohup ignores SIGHUP): it stays ignored.
        if (!(before.sa_flags & SA_SIGINFO) && before.sa_handler == SIG_IGN) continue;
        installed_[i] = ::sigaction(Handled[i], &action, nullptr) == 0;
        if (!installed_[i])
            qCWarning(lcCore) << "signal" << Handled[i] << "not handled:" << qt_error_string(errno);
    }
}

EndSignals::~EndSignals() {
    if (readEnd_ < 0) return;
    // The old actions go back before the pipe closes, so no new signal writes to a closed
    // descriptor.
    for (size_t i = 0; i < std::size(Handled); ++i)
        if (installed_[i]) ::sigaction(Handled[i], &before_[i], nullptr);
    delete notifier_;
    ::close(writeEnd);
    writeEnd = -1;
    ::close(readEnd_);
}

void EndSignals::readPipe() {
    unsigned char bytes[16];
    int first = 0;
    ssize_t got = 0;
    // Reading goes on until read fails (EAGAIN on the non-blocking pipe), so the pipe is emptied
    // each time. Only the first number is kept: SIGINT then SIGTERM in one batch gives a single
    // received(SIGINT).
    while ((got = ::read(readEnd_, bytes, sizeof bytes)) > 0)
        if (first == 0) first = bytes[0];
    if (first != 0) Q_EMIT received(first);
}
