#pragma once
// A worker of the word processor (the reader of an opening, the writer of a save) held by a test
// at its first report of progress, and a closed window seen gone.
#include "textwork/wordprocessor.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QSemaphore>
#include <QThread>
#include <atomic>
#include <functional>
#include <utility>

#ifdef TAUDRIN_TEST_SEAMS
namespace wordprocessortest {
// Holds a worker of the window (the reader of an opening, the writer of a save) at the first
// report of its progress, through its test seam, until released. It lets go by itself after a
// long while, so that a window that waits for it shows as a failure rather than a hang. Made
// before the window, and the worker seen gone before it goes.
class WorkerHold {
public:
    using SetSeam = void (*)(std::function<void(int)>);
    explicit WorkerHold(SetSeam setSeam) : setSeam_(setSeam) {
        setSeam_([this](int) {
            if (++reports_ != 1) return;
            offWindowThread_ = QThread::currentThread() != qApp->thread();
            reached_.release();
            if (!go_.tryAcquire(1, 60 * 1000)) lapsed_ = true;
        });
    }
    ~WorkerHold() {
        release();
        setSeam_({});
    }
    // Waits until the worker is held, the window's events going on meanwhile (a save copies the
    // document in steps on the window's thread before its writer starts).
    bool reached() {
        QElapsedTimer waited;
        waited.start();
        while (!reached_.tryAcquire(1, 10))
            if (QCoreApplication::processEvents(); waited.elapsed() > 5 * 60 * 1000) return false;
        return true;
    }
    void release() {
        if (!std::exchange(released_, true)) go_.release();
    }
    bool offWindowThread() const { return offWindowThread_; }
    // Whether it let go by itself: something waited for the worker it held.
    bool lapsed() const { return lapsed_; }

private:
    SetSeam setSeam_;
    QSemaphore reached_, go_;
    std::atomic<int> reports_ = 0;
    std::atomic<bool> offWindowThread_ = false, lapsed_ = false;
    bool released_ = false;
};

// The window deleted as the program deletes a closed one: whether it is gone.
inline bool closedWindowGone(QPointer<Form18> form) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return form.isNull();
}
} // namespace wordprocessortest
#endif
