/*
 * Builds each save step from plain POSIX calls. A temporary is opened exclusively beside its
 * target under a name with the program's mark and a random tag, then locked, given the old file's
 * permissions, written, synced and handed back still open, so its lock lasts until closeAll or
 * removeAll. Renames and syncs pass through step, where a test build can kill or stop the process
 * at a counted moment. leftoverKind and isTemporaryOf read back the names that temporaryName and
 * the record prefix make.
 */
#include "platform/savesteps.h"
#include "platform/log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace savesteps {

QString errorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString targetOf(const QString& path) {
    const QFileInfo info(path);
    // A link is followed to where it ends, so the bytes land in the real file and the link stays a
    // link.
    if (!info.isSymLink()) return info.absoluteFilePath();
    const QString canonical = info.canonicalFilePath(); // empty for a link to nothing yet
    // A dangling link gives its raw target, so the save creates the file it points to.
    return canonical.isEmpty() ? info.symLinkTarget() : canonical;
}

namespace {
// Plain write(2) until every byte is down: a short write is followed by the call that gives the
// reason (ENOSPC, EFBIG), so nothing is taken as written that was not.
bool writeAll(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        // A signal before any byte was written just retries; any other failure leaves errno for
        // the caller's message.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A zero return sets no errno, so EIO is set and the caller never reports a stale
            // error.
            if (n == 0) errno = EIO;
            return false;
        }
        data += n;
        left -= n;
    }
    return true;
}
} // namespace

QString randomTag() {
    // The modulus keeps six hex digits, and zero padding turns 0xa3f into "000a3f", so every tag
    // has the exactly six characters isTag demands.
    return QStringLiteral("%1").arg(QRandomGenerator::global()->generate() % 0x1000000, 6, 16,
                                    QLatin1Char('0'));
}

bool isTag(QStringView text) {
    // Lowercase only, as randomTag writes: "00A3F0" is no tag.
    if (text.size() != 6) return false;
    for (QChar c : text)
        if ((c < QLatin1Char('0') || c > QLatin1Char('9')) && (c < QLatin1Char('a') || c > QLatin1Char('f')))
            return false;
    return true;
}

QString temporaryName(const QString& fileName, const QString& tag) {
    // Never half a character: a lone surrogate would be written as another one, and no later
    // save of the file would know its temporary.
    qsizetype kept = qMin(fileName.size(), KeptNameLength);
    // Example: a 70-unit name whose 60th unit is a high surrogate keeps 59, so the pair stays
    // whole.
    if (kept > 0 && kept < fileName.size() && fileName.at(kept - 1).isHighSurrogate()) --kept;
    return QLatin1Char('.') + fileName.left(kept) + TemporaryMark + tag;
}

bool isTemporaryOf(const QString& name, const QString& fileName) {
    const QString prefix = temporaryName(fileName, QString());
    // The length check rejects a name that has extra text between the prefix and a six-character
    // tail.
    return name.size() == prefix.size() + 6 && name.startsWith(prefix) && isTag(QStringView(name).right(6));
}

SaveLeftover leftoverKind(const QString& fileName) {
    // Records are tried first; their names also start with a dot.
    if (fileName.startsWith(SetRecordPrefix) && isTag(QStringView(fileName).mid(SetRecordPrefix.size())))
        return SaveLeftover::SetRecord;
    // mark is where TemporaryMark must start; above 1 leaves at least one name character after the
    // leading dot.
    const qsizetype mark = fileName.size() - 6 - TemporaryMark.size();
    if (mark > 1 && fileName.startsWith(QLatin1Char('.')) &&
        QStringView(fileName).mid(mark).startsWith(TemporaryMark) && isTag(QStringView(fileName).right(6)))
        return SaveLeftover::Temporary;
    return SaveLeftover::None;
}

void step() {
#ifdef TAUDRIN_TEST_SEAMS
    static const int killAt = qEnvironmentVariableIntValue("TAUDRIN_TEST_KILL_SAVE_AT");
    // Stopped instead, holding what it holds, once it has said so on its output.
    static const int stopAt = qEnvironmentVariableIntValue("TAUDRIN_TEST_STOP_SAVE_AT");
    static int steps = 0;
    ++steps;
    if (killAt > 0 && steps == killAt) ::raise(SIGKILL);
    // Stops only once "stopped" is fully written, so a test reading the output knows the moment
    // was reached.
    if (stopAt > 0 && steps == stopAt && ::write(STDOUT_FILENO, "stopped\n", 8) == 8) ::raise(SIGSTOP);
#endif
}

bool syncFd(int fd) {
    step();
    return ::fsync(fd) == 0;
}

bool renamePath(const QString& from, const QString& to) {
    step();
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

void syncFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || !syncFd(fd)) {
        // errno is kept before logging can change it; a failed folder sync is only logged.
        const int error = errno;
        qCInfo(lcFiles) << "cannot sync" << folder << errorText(error);
    }
    if (fd >= 0) ::close(fd);
}

void syncFolders(const QStringList& paths) {
    QSet<QString> folders;
    for (const QString& path : paths)
        folders.insert(QFileInfo(path).absolutePath());
    for (const QString& folder : std::as_const(folders))
        syncFolder(folder);
}

Temporary writeBeside(const QString& target, const QByteArray& bytes, const struct stat* old) {
    const QFileInfo info(target);
    QString temp;
    int fd = -1;
    // O_EXCL never reuses a name; only a clash (EEXIST) retries with a new tag, up to 100 times.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = info.dir().filePath(temporaryName(info.fileName(), randomTag()));
        // 0666 less the umask, as any new file of the user's.
        fd = ::open(QFile::encodeName(temp).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        const int error = errno;
        qCWarning(lcFiles) << "cannot write beside" << target << errorText(error);
        return {};
    }
    ::flock(fd, LOCK_EX | LOCK_NB);
    int error = 0;
    // The new file keeps the old one's permissions.
    if (old && ::fchmod(fd, old->st_mode & 07777) != 0) error = errno;
    if (!error && !writeAll(fd, bytes)) error = errno;
    if (!error && !syncFd(fd)) error = errno;
    // Any failure unlinks the temporary before closing, so nothing half written stays.
    if (error) {
        qCWarning(lcFiles) << "cannot write" << target << errorText(error);
        ::unlink(QFile::encodeName(temp).constData());
        ::close(fd);
        return {};
    }
    // The descriptor stays open, and the caller must end it through closeAll or removeAll.
    return {temp, fd};
}

void closeAll(const QList<Temporary>& temps) {
    for (const Temporary& temp : temps)
        ::close(temp.fd);
}

void removeAll(const QList<Temporary>& temps) {
    for (const Temporary& temp : temps)
        ::unlink(QFile::encodeName(temp.path).constData());
    // Unlinking before closing keeps each lock held until its name is gone.
    closeAll(temps);
}

} // namespace savesteps
