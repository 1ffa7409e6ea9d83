#include "platform/safefile.h"
#include "platform/log.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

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
const QByteArray SetRecordHeader("taudrin-set 2");
const QByteArray OldSetRecordHeader("taudrin-set 1"); // without the files' sizes and hashes
const QByteArray SetRecordEnd("end");
constexpr qint64 LongestSetRecord = 1 << 20;
constexpr qint64 LongestLockWait = 4000; // milliseconds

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

// The folder's save lock: a flock on the folder itself, so it leaves no file and works where the
// folder is read-only. The wait is bounded, so no window hangs on another instance.
struct FolderLock {
    enum State { Held, NoLocks, Busy, NoFolder };
    explicit FolderLock(const QString& folder) {
        fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            state = NoFolder;
            return;
        }
        QElapsedTimer waited;
        waited.start();
        while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EINTR) continue;
            if (errno != EWOULDBLOCK) {
                // A file system without locks: saves there go on unlocked, as one instance's would.
                const int error = errno;
                qCInfo(lcFiles) << "cannot lock" << folder << errorText(error);
                state = NoLocks;
                return;
            }
            if (waited.elapsed() >= LongestLockWait) {
                qCWarning(lcFiles) << "another save kept" << folder << "locked; gave up waiting";
                ::close(fd);
                fd = -1;
                state = Busy;
                return;
            }
            ::usleep(5000);
        }
    }
    ~FolderLock() {
        if (fd >= 0) ::close(fd);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    int release() { return std::exchange(fd, -1); }

    int fd = -1;
    State state = Held;
};

QByteArray hashOf(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// A set record: which temporary takes which file's place, and the size and hash of the file it
// brings, by plain names of the record's own folder.
QByteArray setRecordBytes(const QList<Temporary>& temps, const QStringList& targets,
                          const QList<FileContents>& files) {
    QByteArray bytes = SetRecordHeader + '\0';
    for (qsizetype i = 0; i < temps.size(); ++i)
        bytes += QFile::encodeName(QFileInfo(temps[i].path).fileName()) + '\0' +
                 QFile::encodeName(QFileInfo(targets[i]).fileName()) + '\0' +
                 QByteArray::number(files[i].bytes.size()) + '\0' + hashOf(files[i].bytes) + '\0';
    return bytes + SetRecordEnd + '\0';
}

// One file of a recorded set.
struct SetEntry {
    QString temp;
    QString target;
    qint64 size = -1; // -1: an old record, with nothing to check the file by
    QByteArray hash;
};

struct SetRecord {
    QList<SetEntry> entries;
    timespec made{};
};

bool isPlainName(const QByteArray& name) {
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/');
}

bool isHexHash(const QByteArray& text) {
    return text.size() == 64 && std::all_of(text.cbegin(), text.cend(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// The record's files, each a temporary of the program's beside its own target, all plain names in
// the record's own folder; nothing when the record is not one of the program's, whole and the
// user's own.
std::optional<SetRecord> readSetRecord(const QString& record) {
    const int fd =
        ::open(QFile::encodeName(record).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    QByteArray bytes;
    bool readable = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
                    st.st_size <= LongestSetRecord;
    if (readable) {
        QFile file;
        readable = file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle);
        bytes = file.readAll();
    }
    ::close(fd);
    if (!readable) return std::nullopt;
    const QList<QByteArray> parts = bytes.split('\0');
    if (parts.size() < 3 || !parts.last().isEmpty() || parts[parts.size() - 2] != SetRecordEnd)
        return std::nullopt;
    const bool old = parts.first() == OldSetRecordHeader;
    if (!old && parts.first() != SetRecordHeader) return std::nullopt;
    const qsizetype width = old ? 2 : 4;
    const qsizetype fields = parts.size() - 3;
    if (fields == 0 || fields % width != 0) return std::nullopt;
    const QString folder = QFileInfo(record).absolutePath() + QLatin1Char('/');
    SetRecord set;
    set.made = st.st_mtim;
    QSet<QString> targets;
    for (qsizetype i = 1; i + 2 < parts.size(); i += width) {
        if (!isPlainName(parts[i]) || !isPlainName(parts[i + 1])) return std::nullopt;
        const QString temp = QFile::decodeName(parts[i]);
        const QString target = QFile::decodeName(parts[i + 1]);
        const QString prefix = temporaryName(target, QString());
        if (!temp.startsWith(prefix) || !isTag(QStringView(temp).mid(prefix.size())) ||
            targets.contains(target))
            return std::nullopt;
        targets.insert(target);
        SetEntry entry{folder + temp, folder + target, -1, {}};
        if (!old) {
            bool number = false;
            entry.size = parts[i + 2].toLongLong(&number);
            entry.hash = parts[i + 3];
            if (!number || entry.size < 0 || !isHexHash(entry.hash)) return std::nullopt;
        }
        set.entries << entry;
    }
    return set;
}

// Whether the file, a plain file not reached through a link, holds what the record says.
bool holds(const QString& path, const SetEntry& entry) {
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool same = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size == entry.size;
    if (same) {
        QFile file;
        QCryptographicHash hash(QCryptographicHash::Sha256);
        same = file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle) && hash.addData(&file) &&
               hash.result().toHex() == entry.hash;
    }
    ::close(fd);
    return same;
}

// A file written after the record was made belongs to a newer save.
bool changedSince(const QString& path, const timespec& made) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return false;
    return st.st_mtim.tv_sec > made.tv_sec ||
           (st.st_mtim.tv_sec == made.tv_sec && st.st_mtim.tv_nsec > made.tv_nsec);
}

// A recorded temporary: gone (put in place before), one the program wrote (a plain file of the
// user's, one link to it, and the bytes the record says), or something else.
enum class TemporaryState { Gone, Written, Foreign };
TemporaryState temporaryState(const SetEntry& entry) {
    struct stat st {};
    if (::lstat(QFile::encodeName(entry.temp).constData(), &st) != 0)
        return errno == ENOENT ? TemporaryState::Gone : TemporaryState::Foreign;
    if (!S_ISREG(st.st_mode) || st.st_nlink != 1 || st.st_uid != ::geteuid()) return TemporaryState::Foreign;
    if (entry.size >= 0 && !holds(entry.temp, entry)) return TemporaryState::Foreign;
    return TemporaryState::Written;
}

// Refused: not to be touched. Overtaken: a newer save wrote its files since, so it must not land.
// Pending: to be completed.
enum class SetState { Refused, Overtaken, Pending };
SetState judgeSet(const SetRecord& set) {
    bool overtaken = false;
    for (const SetEntry& entry : set.entries) {
        switch (temporaryState(entry)) {
        case TemporaryState::Foreign:
            return SetState::Refused;
        case TemporaryState::Gone:
            // Put in place only when its file holds what the record says (an old record cannot tell).
            if (entry.size >= 0 && !holds(entry.target, entry)) overtaken = true;
            break;
        case TemporaryState::Written:
            break;
        }
        if (changedSince(entry.target, set.made)) overtaken = true;
    }
    return overtaken ? SetState::Overtaken : SetState::Pending;
}

// Puts every temporary of a recorded set still there in place, then lets the record go. A
// temporary already gone was put in place before.
bool placeSet(const QString& record, const QList<SetEntry>& entries, QStringList* kept) {
    QStringList targets;
    for (const SetEntry& entry : entries) {
        if (!renamePath(entry.temp, entry.target) && errno != ENOENT) {
            const int error = errno;
            qCWarning(lcFiles) << "cannot put" << entry.target << "in place" << errorText(error);
            if (kept)
                for (const SetEntry& e : entries)
                    *kept << e.temp;
            return false;
        }
        targets << entry.target;
    }
    syncFolders(targets);
    step();
    ::unlink(QFile::encodeName(record).constData());
    return true;
}

enum class Settled { Completed, Refused, Failed };

// Completes a recorded set, or lets it go where a newer save overtook it; under its folder's
// lock. Where its files cannot be put in place, sources receives the temporaries that hold them.
Settled settleSet(const QString& record, QStringList* kept, QHash<QString, QString>* sources) {
    // Completed meanwhile by the save that made it, or by another instance.
    struct stat st {};
    if (::lstat(QFile::encodeName(record).constData(), &st) != 0 && errno == ENOENT)
        return Settled::Completed;
    const std::optional<SetRecord> set = readSetRecord(record);
    const SetState state = set ? judgeSet(*set) : SetState::Refused;
    if (state == SetState::Refused) {
        qCWarning(lcFiles) << "not a set record of this program, left as it is:" << record;
        // Whatever it names, the temporaries beside it stay.
        if (kept) *kept << QFileInfo(record).absolutePath() + QLatin1Char('/');
        return Settled::Refused;
    }
    if (state == SetState::Overtaken) {
        qCInfo(lcFiles) << "a newer save overtook the set, let go:" << record;
        for (const SetEntry& entry : set->entries)
            ::unlink(QFile::encodeName(entry.temp).constData());
        ::unlink(QFile::encodeName(record).constData());
        return Settled::Completed;
    }
    if (placeSet(record, set->entries, kept)) return Settled::Completed;
    if (sources)
        for (const SetEntry& entry : set->entries)
            if (temporaryState(entry) == TemporaryState::Written)
                sources->insert(QFileInfo(entry.target).fileName(), entry.temp);
    return Settled::Failed;
}

QStringList setRecordsIn(const QString& folder) {
    const QDir dir(folder);
    QStringList records;
    const QStringList names = dir.entryList({SetRecordPrefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden);
    for (const QString& name : names)
        if (saveLeftoverKind(name) == SaveLeftover::SetRecord) records << dir.filePath(name);
    return records;
}

// Before files are saved, under the lock: an earlier record naming any of them is completed, or
// let go where a newer save overtook it, so it never lands over this save later.
bool settleEarlierSets(const QString& folder, const QSet<QString>& names) {
    for (const QString& record : setRecordsIn(folder)) {
        const std::optional<SetRecord> set = readSetRecord(record);
        if (!set || std::none_of(set->entries.cbegin(), set->entries.cend(), [&names](const SetEntry& entry) {
                return names.contains(QFileInfo(entry.target).fileName());
            }))
            continue;
        if (settleSet(record, nullptr, nullptr) == Settled::Failed) return false;
    }
    return true;
}

bool sameFolder(const QString& a, const QString& b) {
    if (a == b) return true;
    struct stat sa {
    }, sb{};
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

// Writes the record of the set in its folder and makes it current in one rename: from then on the
// set is saved, even if the program is killed before the files take their places.
QString recordSet(const QString& folder, const QList<Temporary>& temps, const QStringList& targets,
                  const QList<FileContents>& files) {
    QString record;
    for (int attempt = 0; attempt < 100; ++attempt) {
        record = QDir(folder).filePath(SetRecordPrefix + randomTag());
        struct stat st {};
        if (::lstat(QFile::encodeName(record).constData(), &st) != 0 && errno == ENOENT) break;
        record.clear();
    }
    if (record.isEmpty()) return {};
    const Temporary temp = writeBeside(record, setRecordBytes(temps, targets, files), nullptr);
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

    // One folder holds the set, its temporaries and its record, which names plain names only.
    const QString folder = QFileInfo(targets[0]).absolutePath();
    QSet<QString> names;
    for (const QString& target : std::as_const(targets)) {
        const QFileInfo info(target);
        if (!sameFolder(info.absolutePath(), folder)) {
            qCWarning(lcFiles) << "cannot write a set across folders:" << target << "is not in" << folder;
            return false;
        }
        if (names.contains(info.fileName())) {
            qCWarning(lcFiles) << "cannot write" << target << "twice in one set";
            return false;
        }
        names.insert(info.fileName());
    }

    // From the first temporary to the record's removal no other save, completion or reading of
    // the folder runs.
    const FolderLock lock(folder);
    if (lock.state == FolderLock::Busy) return false;
    if (!settleEarlierSets(folder, names)) {
        qCWarning(lcFiles) << "cannot write" << folder << "while an earlier save there cannot be completed";
        return false;
    }
    // What killed saves left beside these files goes, now that no save can be running on them.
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
    const QString record = recordSet(folder, temps, targets, files);
    if (record.isEmpty()) {
        removeAll(temps);
        return false;
    }
    // A rename within a folder needs no room of its own, so this fails only when someone else
    // changes the folder meanwhile; the record then stays for the next reader to complete.
    QList<SetEntry> entries;
    for (qsizetype i = 0; i < temps.size(); ++i)
        entries.append({temps[i].path, targets[i], -1, {}});
    const bool completed = placeSet(record, entries, nullptr);
    closeAll(temps);
    return completed;
}

bool completeSavedSet(const QString& record, QStringList* kept) {
    const QString folder = QFileInfo(record).absolutePath();
    const FolderLock lock(folder);
    if (lock.state == FolderLock::Busy) {
        if (kept) *kept << folder + QLatin1Char('/');
        return false;
    }
    return settleSet(record, kept, nullptr) == Settled::Completed;
}

SetReading::SetReading(const QString& folder) {
    FolderLock lock(folder);
    if (lock.state == FolderLock::Busy) {
        completed_ = false;
        return;
    }
    for (const QString& record : setRecordsIn(folder))
        if (settleSet(record, nullptr, &sources_) != Settled::Completed) completed_ = false;
    lock_ = lock.release();
}

SetReading::~SetReading() {
    if (lock_ >= 0) ::close(lock_);
}

QString SetReading::source(const QString& path) const {
    return sources_.value(QFileInfo(path).fileName(), path);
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
