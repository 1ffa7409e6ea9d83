#pragma once
#include <QDeadlineTimer>
#include <QString>

// A folder's save lock: held by every save, completion and reading of a set there, so two
// instances never mix their sets. It is a lock on a hidden file of the program's in the folder,
// LockFileName, opened for writing: the only lock a network home folder (NFS) grants. The file
// is made by set saves and readings, and never removed, as another instance may hold it. Where it
// cannot be made (a read-only folder) the folder itself is locked; where no lock is granted at
// all, the save or reading goes on unlocked, as one instance's would, and the log says so. The
// wait is bounded, so no window hangs on another instance.
class FolderLock {
public:
    enum State { Held, NoLocks, Busy, NoFolder };
    // A save of one file uses the lock file only where a set's save or reading made it.
    enum class LockFile { Make, UseIfThere };
    // The usual wait for another instance's save: 4 s (in the test build, tests may set another).
    static QDeadlineTimer usualWait();
    explicit FolderLock(const QString& folder, LockFile file = LockFile::Make);
    FolderLock(const QString& folder, LockFile file, QDeadlineTimer deadline);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State state() const { return state_; }

private:
    int fd_ = -1;
    State state_ = Held;
};

inline constexpr char LockFileName[] = ".taudrin-lock";
