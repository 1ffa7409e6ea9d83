#include "platform/setlock.h"
#include "platform/log.h"
#include "platform/savesteps.h"

#include <QElapsedTimer>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
constexpr qint64 LongestLockWait = 4000; // milliseconds
}

// A flock on the folder itself, so it leaves no file and works where the folder is read-only.
FolderLock::FolderLock(const QString& folder) {
    fd_ = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        state_ = NoFolder;
        return;
    }
    QElapsedTimer waited;
    waited.start();
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) {
            // A file system without locks: saves there go on unlocked, as one instance's would.
            const int error = errno;
            qCInfo(lcFiles) << "cannot lock" << folder << savesteps::errorText(error);
            state_ = NoLocks;
            return;
        }
        if (waited.elapsed() >= LongestLockWait) {
            qCWarning(lcFiles) << "another save kept" << folder << "locked; gave up waiting";
            ::close(fd_);
            fd_ = -1;
            state_ = Busy;
            return;
        }
        ::usleep(5000);
    }
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}
