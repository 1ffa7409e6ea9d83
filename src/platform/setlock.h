#pragma once
#include <QString>

// A folder's save lock: held by every save, completion and reading of a set there, so two
// instances never mix their sets. The wait is bounded, so no window hangs on another instance.
class FolderLock {
public:
    enum State { Held, NoLocks, Busy, NoFolder };
    explicit FolderLock(const QString& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State state() const { return state_; }

private:
    int fd_ = -1;
    State state_ = Held;
};
