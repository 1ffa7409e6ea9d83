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

// The lock file, a plain file opened for writing where it can be (made where it is not there),
// else for reading; -1 when there is none to be had.
int openLockFile(const QString& folder) {
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(QLatin1String(LockFileName)));
    const int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(path.constData(), O_RDWR | O_CREAT | flags, 0666);
    if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(path.constData(), O_RDONLY | flags);
    struct stat st {};
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

enum class Taken { Held, Refused, Busy };

// An exclusive lock on fd, waited for until deadline; errno tells why it was refused.
Taken lockUntil(int fd, const QDeadlineTimer& deadline) {
    while (tryLock(fd) != 0) {
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return Taken::Refused;
        if (deadline.hasExpired()) return Taken::Busy;
        ::usleep(5000);
    }
    return Taken::Held;
}

void letGo(int& fd) {
    if (fd < 0) return;
    ::flock(fd, LOCK_UN);
    ::close(fd);
    fd = -1;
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

FolderLock::FolderLock(const QString& folder) : FolderLock(folder, usualWait()) {}

FolderLock::FolderLock(const QString& folder, QDeadlineTimer deadline) {
    folderFd_ = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd_ < 0) {
        state_ = NoFolder;
        return;
    }
    // The lock file first, then the folder: every taker in this order, so none waits in a circle.
    fileFd_ = openLockFile(folder);
    Taken file = Taken::Refused;
    if (fileFd_ >= 0) file = lockUntil(fileFd_, deadline);
    if (file == Taken::Refused) letGo(fileFd_);
    const Taken own = file == Taken::Busy ? Taken::Busy : lockUntil(folderFd_, deadline);
    if (own == Taken::Busy) {
        qCWarning(lcFiles) << "another save kept" << folder << "locked; gave up waiting";
        letGo(folderFd_);
        letGo(fileFd_);
        state_ = Busy;
        return;
    }
    if (own == Taken::Refused) {
        const int error = errno;
        letGo(folderFd_);
        // NFS refuses a lock on the folder, open for reading only: the lock file's is enough.
        if (file == Taken::Held) return;
        qCWarning(lcFiles) << "no lock can be had on" << folder << savesteps::errorText(error)
                           << "- two copies saving there at once may mix";
        state_ = NoLocks;
    }
}

FolderLock::~FolderLock() {
    letGo(folderFd_);
    letGo(fileFd_);
}

bool removeFolderMadeForSave(const QString& folder) {
    const QDir dir(folder);
    if (dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot) ==
        QStringList{QLatin1String(LockFileName)})
        ::unlink(QFile::encodeName(dir.filePath(QLatin1String(LockFileName))).constData());
    return QDir().rmdir(folder);
}
