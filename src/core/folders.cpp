#include "core/folders.h"
#include "core/log.h"
#include "platform/safefile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

QString defaultProgramFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString defaultScratchFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
        .filePath(QStringLiteral("scratch"));
}

QString diskErrorText(int error) {
    switch (error) {
    case ENOSPC:
        return QStringLiteral("No queda espai al disc");
    case EDQUOT:
        return QStringLiteral("S'ha exhaurit l'espai de disc de l'usuari");
    case EFBIG:
        return QStringLiteral("El fitxer és més gran del que el disc admet");
    case EROFS:
        return QStringLiteral("El disc només es pot llegir");
    case EACCES:
    case EPERM:
        return QStringLiteral("No hi ha permís per escriure-hi");
    case ENOTDIR:
    case EEXIST:
        return QStringLiteral("Hi ha un fitxer on hi hauria d'haver una carpeta");
    case EIO:
        return QStringLiteral("El disc no respon bé");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

namespace {
// Every byte down, or the error: a short write is followed by the call that gives its reason.
int writeWhole(int fd, const QByteArray& bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 ? errno : ENOSPC;
        done += n;
    }
    return 0;
}
} // namespace

bool prepareWorkFolder(const QString& path, QString* cause) {
    errno = 0;
    if (!QDir().mkpath(path) || !QFileInfo(path).isDir()) {
        qCWarning(lcCore) << "cannot create the folder" << path;
        if (cause) *cause = diskErrorText(errno ? errno : ENOTDIR);
        return false;
    }
    // Mode bits say little (root ignores them, a read-only disk keeps them): a real file tells,
    // and one with bytes in it, as a full disk still makes an empty file.
    QByteArray probe = QFile::encodeName(QDir(path).filePath(QStringLiteral(".taudrin-XXXXXX")));
    const int fd = ::mkostemp(probe.data(), O_CLOEXEC);
    int error = fd < 0 ? errno : 0;
    if (fd >= 0) {
        error = writeWhole(fd, QByteArray(4096, 'x'));
        if (::close(fd) != 0 && error == 0) error = errno;
        ::unlink(probe.constData());
    }
    if (error != 0) {
        qCWarning(lcCore) << "cannot write in" << path << qt_error_string(error);
        if (cause) *cause = diskErrorText(error);
        return false;
    }
    return true;
}

QString unusableFolderText(const QString& path, const QString& cause) {
    QString text = QStringLiteral("No es pot desar la feina a la carpeta de Taudrin:\n%1\n"
                                  "La carpeta no es pot crear o no s'hi pot escriure.")
                       .arg(QDir::toNativeSeparators(path));
    if (!cause.isEmpty()) text += QLatin1Char('\n') + cause + QLatin1Char('.');
    return text;
}

bool ensurePrivateFolder(const QString& path) {
    if (!QDir().mkpath(path)) {
        qCWarning(lcCore) << "cannot create" << path;
        return false;
    }
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

namespace {
// Where a shipped file waits, hidden beside its place, until the whole seed is on the disk.
const QLatin1String SeedingPrefix(".taudrin-seeding-");

struct Seeding {
    QString from;
    QByteArray temporary; // encoded paths, for the system calls
    QByteArray target;
};

// Writes the bytes whole into a new file; 0, or the error (and no file) when any step fails.
int writeNewFile(const QByteArray& path, const QByteArray& bytes) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return errno;
    // Resources come read-only; the user's copy is the user's to change.
    int error = ::fchmod(fd, S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH) == 0 ? 0 : errno;
    if (error == 0) error = writeWhole(fd, bytes);
    // Its pages start on their way to the disk now, while the next files are written.
    if (error == 0) ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) ::unlink(path.constData());
    return error;
}

// Waits until the file's own pages are on the disk; other programs' unwritten data is left alone.
void writeBack(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    ::sync_file_range(fd, 0, 0,
                      SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER);
    ::close(fd);
}

// Commits the folder's entries, and with them the new files' sizes and places on the disk.
void syncFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Moves the file to a name where nothing stands; whatever stands there (the user's own file) wins.
bool renameWithoutReplacing(const QByteArray& from, const QByteArray& to) {
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) return true;
    if (errno == EINVAL || errno == ENOSYS) { // a file system without it: a link refuses alike
        if (::link(from.constData(), to.constData()) == 0) {
            ::unlink(from.constData());
            return true;
        }
    }
    return false;
}
} // namespace

int seedFolder(const QString& sourceRoot, const QString& target, QString* failure) {
    int firstError = 0;
    const auto failed = [&firstError](int error) {
        if (firstError == 0) firstError = error ? error : EIO;
    };
    const QDir source(sourceRoot);
    const QDir targetDir(target);
    std::vector<Seeding> missing;
    QSet<QString> folders{QString()};
    QDirIterator it(sourceRoot, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString rel = source.relativeFilePath(from);
        const QString to = targetDir.filePath(rel);
        const QFileInfo toInfo(to);
        folders.insert(QFileInfo(rel).path() == QLatin1String(".") ? QString() : QFileInfo(rel).path());
        if (toInfo.exists() || toInfo.isSymLink()) continue;
        const QString temporary = QDir(toInfo.path()).filePath(SeedingPrefix + toInfo.fileName());
        missing.push_back({from, QFile::encodeName(temporary), QFile::encodeName(to)});
    }

    // What a seed cut short left behind is never the user's: it goes before a new seed.
    for (const QString& folder : std::as_const(folders)) {
        QDir dir(targetDir.filePath(folder));
        // Matched by hand: a name filter compiles a regular expression on every start.
        for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
            if (name.startsWith(SeedingPrefix)) dir.remove(name);
    }
    if (missing.empty()) return 0;

    // Every file is written under its hidden name and its pages are on the disk before it takes
    // its name: a crash leaves whole files or hidden leftovers, never a half-written file. Only
    // these files and their folders are synced (a sync of the whole disk would wait for every
    // other program's unwritten data), and their data is sent while the next ones are written.
    std::vector<const Seeding*> written;
    for (const Seeding& s : missing) {
        const QString folder = QFileInfo(QFile::decodeName(s.target)).path();
        errno = 0;
        if (!QDir().mkpath(folder)) {
            failed(errno);
            qCWarning(lcCore) << "cannot create" << folder;
            continue;
        }
        QFile in(s.from);
        const int error = in.open(QIODevice::ReadOnly) ? writeNewFile(s.temporary, in.readAll()) : EIO;
        if (error != 0) {
            failed(error);
            qCWarning(lcCore) << "cannot copy" << s.from << "to" << QFile::decodeName(s.target)
                              << qt_error_string(error);
            continue;
        }
        written.push_back(&s);
    }
    if (failure && firstError != 0) *failure = diskErrorText(firstError);
    if (written.empty()) return 0;
    for (const Seeding* s : written)
        writeBack(s->temporary);
    int copied = 0;
    QSet<QString> placedIn;
    for (const Seeding* s : written) {
        if (renameWithoutReplacing(s->temporary, s->target)) {
            ++copied;
            // Its folder, and each folder made on the way to it, holds a new entry.
            for (QString folder = QFileInfo(QFile::decodeName(s->target)).path();
                 folder.size() > target.size() && !placedIn.contains(folder);
                 folder = QFileInfo(folder).path())
                placedIn.insert(folder);
        } else {
            const int error = errno;
            ::unlink(s->temporary.constData());
            if (error != EEXIST) { // else the user's own file stands there, and stays
                failed(error);
                qCWarning(lcCore) << "cannot place" << QFile::decodeName(s->target);
            }
        }
    }
    if (failure && firstError != 0) *failure = diskErrorText(firstError);
    // The new names themselves reach the disk, and the folders made for them in theirs.
    for (const QString& folder : std::as_const(placedIn))
        syncFolder(folder);
    if (copied > 0) syncFolder(target);
    return copied;
}

QString folderPath(const QString& folder, const QString& part1, const QString& part2) {
    QString path = QDir(folder).filePath(part1);
    if (!part2.isEmpty()) path = QDir(path).filePath(part2);
    return path;
}

bool isSafeFileName(const QString& name) {
    // A name starting with a dot would be hidden: the work saved under it would look lost.
    if (name.isEmpty() || name.startsWith(QLatin1Char('.'))) return false;
    for (QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20) return false;
    return !name.trimmed().isEmpty();
}

QString savePathIgnoringCase(const QString& path) {
    const QFileInfo wanted(path);
    if (wanted.exists() || wanted.isSymLink()) return path;
    const QString same = findFileIgnoringCase(wanted.absolutePath(), wanted.fileName());
    return same.isEmpty() ? path : same;
}

QString findFileIgnoringCase(const QString& folder, const QString& name) {
    const QDir dir(folder);
    if (QFileInfo(dir.filePath(name)).isFile()) return dir.filePath(name);
    const QStringList files = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& file : files)
        if (file.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(file);
    return {};
}
