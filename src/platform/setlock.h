#pragma once
#include <QDeadlineTimer>
#include <QString>

// A folder's save lock: held by every save, completion and reading of a set there and by every
// save of a file alone, so two instances never mix their saves. Every taker takes the same two
// locks in the same order, so any two exclude each other: first a lock on a hidden file of the
// program's in the folder, LockFileName, opened for writing (made where it is not there yet), the
// only lock a network home folder (NFS) grants; then a lock on the folder itself, which NFS
// refuses, and which is not needed where the file's lock is held. The file is never removed, as
// another instance may hold it. Where it cannot be made (a read-only folder) the folder alone is
// locked; where no lock is granted at all, the save or reading goes on unlocked, as one
// instance's would, and the log says so. The wait for both together is bounded, so no window
// hangs on another instance.
class FolderLock {
public:
    enum State { Held, NoLocks, Busy, NoFolder };
    // The usual wait for another instance's save: 4 s (in the test build, tests may set another).
    static QDeadlineTimer usualWait();
    explicit FolderLock(const QString& folder);
    FolderLock(const QString& folder, QDeadlineTimer deadline);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State state() const { return state_; }

private:
    // Each -1 unless held; let go in the reverse order.
    int fileFd_ = -1;
    int folderFd_ = -1;
    State state_ = Held;
};

inline constexpr char LockFileName[] = ".taudrin-lock";

// Removes a folder made for a save that failed, with the lock file the save made there, when
// nothing else is in it. True when the folder went.
bool removeFolderMadeForSave(const QString& folder);
