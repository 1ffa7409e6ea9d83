#include "platform/setlock.h"
#include "platform/log.h"
#include "platform/savesteps.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// In the test build, tests refuse locks as a file system would: "read-only" as NFS refuses an
// exclusive lock on a file not open for writing, "all" as one without locks.
int tryLock(int fd) {
#ifdef TAUDRIN_TEST_SEAMS
    const QByteArray refused = qgetenv("TAUDRIN_TEST_REFUSE_LOCKS");
    if (refused == "all" || (refused == "read-only" && (::fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDONLY)) {
        errno = ENOLCK;
        return -1;
    }
#endif
    return ::flock(fd, LOCK_EX | LOCK_NB);
}

// The lock file, a plain file opened for writing where it can be (made when asked for), else
// for reading; -1 when there is none to be had.
int openLockFile(const QString& folder, FolderLock::LockFile file) {
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(QLatin1String(LockFileName)));
    const int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd =
        ::open(path.constData(), O_RDWR | flags | (file == FolderLock::LockFile::Make ? O_CREAT : 0), 0666);
    if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(path.constData(), O_RDONLY | flags);
    struct stat st {};
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd);
        return -1;
    }
    return fd;
}
} // namespace

QDeadlineTimer FolderLock::usualWait() {
#ifdef TAUDRIN_TEST_SEAMS
    bool set = false;
    const int wait = qEnvironmentVariableIntValue("TAUDRIN_TEST_LOCK_WAIT_MS", &set);
    if (set) return QDeadlineTimer(wait);
#endif
    return QDeadlineTimer(4000);
}

FolderLock::FolderLock(const QString& folder, LockFile file) : FolderLock(folder, file, usualWait()) {}

FolderLock::FolderLock(const QString& folder, LockFile file, QDeadlineTimer deadline) {
    const int dirFd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) {
        state_ = NoFolder;
        return;
    }
    fd_ = openLockFile(folder, file);
    if (fd_ < 0)
        fd_ = dirFd;
    else
        ::close(dirFd);
    while (tryLock(fd_) != 0) {
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) {
            const int error = errno;
            qCWarning(lcFiles) << "no lock can be had on" << folder << savesteps::errorText(error)
                               << "- two copies saving there at once may mix";
            state_ = NoLocks;
            return;
        }
        if (deadline.hasExpired()) {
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
