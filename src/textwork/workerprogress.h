#pragma once
#include <QMutex>
#include <atomic>
#include <functional>

// How far a worker thread has come, and whether it is told to stop: shared by the window that
// started it and the thread, which may outlive the window.
struct WorkerProgress {
    std::atomic<bool> cancelled = false;
    std::atomic<int> permille = 0;
};

// The test build's hook into a worker, called at each report before the worker asks whether to
// go on, so that a test can see where it runs and hold it there. Nothing in the shipped program.
class WorkerSeam {
public:
#ifdef TAUDRIN_TEST_SEAMS
    void set(std::function<void(int permille)> seam) {
        const QMutexLocker lock(&lock_);
        seam_ = std::move(seam);
    }
    void operator()(int permille) const {
        std::function<void(int)> seam;
        {
            const QMutexLocker lock(&lock_);
            seam = seam_;
        }
        if (seam) seam(permille);
    }

private:
    mutable QMutex lock_;
    std::function<void(int)> seam_;
#else
    void operator()(int) const {}
#endif
};

// Tells how far the worker has come; whether it goes on.
inline bool reportProgress(WorkerProgress& progress, const WorkerSeam& seam, int permille) {
    progress.permille.store(permille, std::memory_order_relaxed);
    seam(permille);
    return !progress.cancelled.load(std::memory_order_relaxed);
}
