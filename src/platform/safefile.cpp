#include "platform/safefile.h"
#include "platform/log.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QSet>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString errorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Where the bytes go: a symbolic link is written through, as an editor would.
QString targetOf(const QString& path) {
    const QFileInfo info(path);
    if (!info.isSymLink()) return info.absoluteFilePath();
    const QString canonical = info.canonicalFilePath(); // empty for a link to nothing yet
    return canonical.isEmpty() ? info.symLinkTarget() : canonical;
}

// Plain write(2) until every byte is down: a short write is followed by the call that gives the
// reason (ENOSPC, EFBIG), so nothing is taken as written that was not.
bool writeAll(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        data += n;
        left -= n;
    }
    return true;
}

// The fixed mark in the names of a save's temporaries and of its set records: the start-up
// clean-up matches it exactly, so no file of the user's is taken for one.
const QLatin1String TemporaryMark(".taudrin-save-");
const QLatin1String SetRecordPrefix(".taudrin-set-");
const QByteArray SetRecordHeader("taudrin-set 1");
const QByteArray SetRecordEnd("end");
constexpr qint64 LongestSetRecord = 1 << 20;

QString randomTag() {
    return QStringLiteral("%1").arg(QRandomGenerator::global()->generate() % 0x1000000, 6, 16,
                                    QLatin1Char('0'));
}

bool isTag(QStringView text) {
    if (text.size() != 6) return false;
    for (QChar c : text)
        if (!c.isDigit() && (c < QLatin1Char('a') || c > QLatin1Char('f'))) return false;
    return true;
}

// The name of a temporary beside a file of that name, cut to stay a valid name.
QString temporaryName(const QString& fileName, const QString& tag) {
    return QLatin1Char('.') + fileName.left(60) + TemporaryMark + tag;
}

// In the test build, tests make the program kill itself at the nth rename or sync of a save, to
// show what each moment leaves. The shipped program has no such switch.
void step() {
#ifdef TAUDRIN_TEST_SEAMS
    static const int killAt = qEnvironmentVariableIntValue("TAUDRIN_TEST_KILL_SAVE_AT");
    static int steps = 0;
    if (killAt > 0 && ++steps == killAt) ::raise(SIGKILL);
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

// A new file beside the target, whole and synced, kept open and locked until the save ends, so
// that the clean-up of another instance starting meanwhile leaves it alone.
struct Temporary {
    QString path;
    int fd = -1;
};

// Its name, or nothing when it failed (and then nothing of it is left).
Temporary writeBeside(const QString& target, const QByteArray& bytes, const struct stat* old) {
    const QFileInfo info(target);
    QString temp;
    int fd = -1;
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
    if (error) {
        qCWarning(lcFiles) << "cannot write" << target << errorText(error);
        ::unlink(QFile::encodeName(temp).constData());
        ::close(fd);
        return {};
    }
    return {temp, fd};
}

// So the renames themselves outlive a power cut.
void syncFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || !syncFd(fd)) {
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

void closeAll(const QList<Temporary>& temps) {
    for (const Temporary& temp : temps)
        ::close(temp.fd);
}

void removeAll(const QList<Temporary>& temps) {
    for (const Temporary& temp : temps)
        ::unlink(QFile::encodeName(temp.path).constData());
    closeAll(temps);
}

// A set record: which temporary takes which file's place. Names alone for files in the record's
// own folder (the usual case, so a folder moved whole still completes), full paths otherwise.
QByteArray setRecordBytes(const QString& folder, const QList<Temporary>& temps, const QStringList& targets) {
    const auto entry = [&folder](const QString& path) {
        const QFileInfo info(path);
        return QFile::encodeName(info.absolutePath() == folder ? info.fileName() : info.absoluteFilePath());
    };
    QByteArray bytes = SetRecordHeader + '\0';
    for (qsizetype i = 0; i < temps.size(); ++i)
        bytes += entry(temps[i].path) + '\0' + entry(targets[i]) + '\0';
    return bytes + SetRecordEnd + '\0';
}

// The record's pairs of temporary and target, each a temporary of the program's beside its own
// target; nothing when the record is not one of the program's whole.
std::optional<QList<std::pair<QString, QString>>> readSetRecord(const QString& record) {
    QFile file(record);
    if (!file.open(QIODevice::ReadOnly) || file.size() > LongestSetRecord) return std::nullopt;
    QList<QByteArray> parts = file.readAll().split('\0');
    if (parts.size() < 3 || parts.first() != SetRecordHeader || !parts.last().isEmpty() ||
        parts[parts.size() - 2] != SetRecordEnd || parts.size() % 2 != 1)
        return std::nullopt;
    const QDir folder = QFileInfo(record).absoluteDir();
    QList<std::pair<QString, QString>> pairs;
    for (qsizetype i = 1; i + 2 < parts.size(); i += 2) {
        const QFileInfo temp(folder.filePath(QFile::decodeName(parts[i])));
        const QFileInfo target(folder.filePath(QFile::decodeName(parts[i + 1])));
        const QString prefix = temporaryName(target.fileName(), QString());
        if (parts[i].isEmpty() || parts[i + 1].isEmpty() || temp.absolutePath() != target.absolutePath() ||
            !temp.fileName().startsWith(prefix) || !isTag(QStringView(temp.fileName()).mid(prefix.size())))
            return std::nullopt;
        pairs.append({temp.absoluteFilePath(), target.absoluteFilePath()});
    }
    return pairs;
}

// Puts every temporary of a recorded set in place, then lets the record go. A temporary already
// gone was put in place before.
bool completeSet(const QString& record, QStringList* kept = nullptr) {
    const std::optional<QList<std::pair<QString, QString>>> pairs = readSetRecord(record);
    if (!pairs) {
        qCWarning(lcFiles) << "not a set record of this program, left as it is:" << record;
        // Whatever it names, the temporaries beside it stay.
        if (kept) *kept << QFileInfo(record).absolutePath() + QLatin1Char('/');
        return false;
    }
    QStringList targets;
    for (const auto& [temp, target] : *pairs) {
        if (!renamePath(temp, target) && errno != ENOENT) {
            const int error = errno;
            qCWarning(lcFiles) << "cannot put" << target << "in place" << errorText(error);
            if (kept)
                for (const auto& pair : *pairs)
                    *kept << pair.first;
            return false;
        }
        targets << target;
    }
    syncFolders(targets);
    step();
    ::unlink(QFile::encodeName(record).constData());
    return true;
}

// Writes the record of the set beside its first file and makes it current in one rename: from
// then on the set is saved, even if the program is killed before the files take their places.
QString recordSet(const QString& firstPath, const QList<Temporary>& temps, const QStringList& targets) {
    const QString folder = QFileInfo(firstPath).absolutePath();
    QString record;
    for (int attempt = 0; attempt < 100; ++attempt) {
        record = QDir(folder).filePath(SetRecordPrefix + randomTag());
        struct stat st {};
        if (::lstat(QFile::encodeName(record).constData(), &st) != 0 && errno == ENOENT) break;
        record.clear();
    }
    if (record.isEmpty()) return {};
    const Temporary temp = writeBeside(record, setRecordBytes(folder, temps, targets), nullptr);
    if (temp.path.isEmpty()) return {};
    // The temporaries' names must be on the disk before the record that names them.
    QStringList written{temp.path};
    for (const Temporary& t : temps)
        written << t.path;
    syncFolders(written);
    const bool placed = renamePath(temp.path, record);
    const int error = errno;
    if (!placed) ::unlink(QFile::encodeName(temp.path).constData());
    ::close(temp.fd);
    if (!placed) {
        qCWarning(lcFiles) << "cannot write" << record << errorText(error);
        return {};
    }
    syncFolder(folder);
    return record;
}
} // namespace

bool saveFileSafely(const QString& path, const QByteArray& bytes) {
    return saveFilesTogether({{path, bytes}});
}

QByteArray pictureBytes(const QImage& picture, const char* format, int quality) {
    if (picture.isNull()) return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(picture)) {
        qCWarning(lcFiles) << "cannot encode a picture as" << format << writer.errorString();
        return {};
    }
    return bytes;
}

bool savePictureSafely(const QImage& picture, const QString& path, const char* format, int quality) {
    const QByteArray bytes = pictureBytes(picture, format, quality);
    return !bytes.isEmpty() && saveFileSafely(path, bytes);
}

bool saveFilesTogether(const QList<FileContents>& files) {
    // Each target must be a file or nothing yet, before anything is written.
    QStringList targets;
    QList<std::optional<struct stat>> olds;
    for (const FileContents& file : files) {
        if (file.path.isEmpty()) return false;
        const QString target = targetOf(file.path);
        struct stat st {};
        if (::stat(QFile::encodeName(target).constData(), &st) == 0) {
            if (!S_ISREG(st.st_mode)) {
                qCWarning(lcFiles) << "not a file" << target;
                return false;
            }
            // Made read-only by its owner to keep it as it is: the folder would let the rename
            // replace it all the same.
            if ((st.st_mode & 0222) == 0) {
                qCWarning(lcFiles) << "read-only" << target;
                return false;
            }
            olds.append(st);
        } else if (errno == ENOENT) {
            olds.append(std::nullopt);
        } else {
            const int error = errno;
            qCWarning(lcFiles) << "cannot write" << target << errorText(error);
            return false;
        }
        targets << target;
    }
    for (const QString& target : std::as_const(targets))
        removeStaleTemporariesOf(target);

    QList<Temporary> temps;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const Temporary temp = writeBeside(targets[i], files[i].bytes, olds[i] ? &*olds[i] : nullptr);
        if (temp.path.isEmpty()) {
            removeAll(temps);
            return false;
        }
        temps << temp;
    }

    // One file takes its place in one rename. A set is recorded first, and from then on is saved:
    // what a kill leaves undone is completed by the next reader or start.
    if (temps.size() == 1) {
        if (!renamePath(temps[0].path, targets[0])) {
            const int error = errno;
            qCWarning(lcFiles) << "cannot put" << targets[0] << "in place" << errorText(error);
            removeAll(temps);
            return false;
        }
        closeAll(temps);
        syncFolders(targets);
        return true;
    }
    const QString record = recordSet(files[0].path, temps, targets);
    if (record.isEmpty()) {
        removeAll(temps);
        return false;
    }
    // A rename within a folder needs no room of its own, so this fails only when someone else
    // changes the folder meanwhile; the record then stays for the next reader to complete.
    const bool completed = completeSet(record);
    closeAll(temps);
    return completed;
}

bool completeSavedSet(const QString& record, QStringList* kept) {
    return completeSet(record, kept);
}

bool finishInterruptedSaves(const QString& folder) {
    const QDir dir(folder);
    bool whole = true;
    const QStringList records =
        dir.entryList({SetRecordPrefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden);
    for (const QString& name : records)
        if (saveLeftoverKind(name) == SaveLeftover::SetRecord)
            whole = completeSet(dir.filePath(name)) && whole;
    return whole;
}

SaveLeftover saveLeftoverKind(const QString& fileName) {
    if (fileName.startsWith(SetRecordPrefix) && isTag(QStringView(fileName).mid(SetRecordPrefix.size())))
        return SaveLeftover::SetRecord;
    const qsizetype mark = fileName.size() - 6 - TemporaryMark.size();
    if (mark > 1 && fileName.startsWith(QLatin1Char('.')) &&
        QStringView(fileName).mid(mark).startsWith(TemporaryMark) && isTag(QStringView(fileName).right(6)))
        return SaveLeftover::Temporary;
    return SaveLeftover::None;
}

bool removeSaveTemporary(const QString& path) {
    const QByteArray encoded = QFile::encodeName(path);
    const int fd = ::open(encoded.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    // A save still running holds its temporaries locked.
    const bool removable = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                           ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(encoded.constData()) == 0;
    ::close(fd);
    return removable;
}

int removeStaleTemporariesOf(const QString& target) {
    const QFileInfo info(target);
    const QDir folder = info.absoluteDir();
    const QString prefix = temporaryName(info.fileName(), QString());
    QStringList candidates;
    QStringList records;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted)) {
        if (name.size() == prefix.size() + 6 && name.startsWith(prefix) && isTag(QStringView(name).right(6)))
            candidates << name;
        else if (saveLeftoverKind(name) == SaveLeftover::SetRecord)
            records << name;
    }
    if (candidates.isEmpty()) return 0;
    // A record names its temporaries by name (or by a path ending in it): those a running copy or
    // the next reader will still put in place stay. What is no plain file the program never wrote.
    QSet<QString> recorded;
    for (const QString& name : std::as_const(records)) {
        const QFileInfo recordInfo(folder.filePath(name));
        if (recordInfo.isSymLink() || !recordInfo.isFile()) continue;
        QFile record(recordInfo.filePath());
        const QByteArray bytes =
            record.open(QIODevice::ReadOnly) ? record.read(LongestSetRecord + 1) : QByteArray();
        if (record.error() != QFileDevice::NoError || bytes.size() > LongestSetRecord) {
            if (!record.exists()) continue; // completed meanwhile
            qCInfo(lcFiles) << "a set record that cannot be read keeps the temporaries beside" << target;
            return 0;
        }
        for (const QByteArray& part : bytes.split('\0'))
            recorded.insert(QFileInfo(QFile::decodeName(part)).fileName());
    }
    int removed = 0;
    for (const QString& name : std::as_const(candidates))
        if (!recorded.contains(name) && removeSaveTemporary(folder.filePath(name))) ++removed;
    if (removed > 0)
        qCInfo(lcFiles) << "removed" << removed << "temporaries of saves cut short beside" << target;
    return removed;
}
