#include "platform/saveset.h"
#include "platform/log.h"
#include "platform/savesteps.h"
#include "platform/setlock.h"
#include "platform/setrecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The files of a save, checked: where each goes, and the old file it replaces.
struct Targets {
    QString folder;
    QStringList paths;
    QList<std::optional<struct stat>> olds;
};

bool sameFolder(const QString& a, const QString& b) {
    if (a == b) return true;
    struct stat sa {
    }, sb{};
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

// Each target must be a file or nothing yet, all in one folder, each once, before anything is
// written: the set, its temporaries and its record, which names plain names only, share a folder.
std::optional<Targets> checkTargets(const QList<FileContents>& files) {
    Targets checked;
    QSet<QString> names;
    for (const FileContents& file : files) {
        if (file.path.isEmpty()) return std::nullopt;
        if (files.size() > 1 && file.bytes.size() > LargestSetFile) {
            qCWarning(lcFiles) << "cannot write" << file.path << "in a set: larger than any set holds";
            return std::nullopt;
        }
        const QString target = savesteps::targetOf(file.path);
        struct stat st {};
        if (::stat(QFile::encodeName(target).constData(), &st) == 0) {
            if (!S_ISREG(st.st_mode)) {
                qCWarning(lcFiles) << "not a file" << target;
                return std::nullopt;
            }
            // Made read-only by its owner to keep it as it is: the folder would let the rename
            // replace it all the same.
            if ((st.st_mode & 0222) == 0) {
                qCWarning(lcFiles) << "read-only" << target;
                return std::nullopt;
            }
            checked.olds.append(st);
        } else if (errno == ENOENT) {
            checked.olds.append(std::nullopt);
        } else {
            const int error = errno;
            qCWarning(lcFiles) << "cannot write" << target << savesteps::errorText(error);
            return std::nullopt;
        }
        const QFileInfo info(target);
        if (checked.folder.isEmpty()) checked.folder = info.absolutePath();
        if (!sameFolder(info.absolutePath(), checked.folder)) {
            qCWarning(lcFiles) << "cannot write a set across folders:" << target << "is not in"
                               << checked.folder;
            return std::nullopt;
        }
        if (names.contains(info.fileName())) {
            qCWarning(lcFiles) << "cannot write" << target << "twice in one set";
            return std::nullopt;
        }
        names.insert(info.fileName());
        checked.paths << target;
    }
    return checked;
}

// Puts every temporary of a recorded set still there in place, then lets the record go. A
// temporary already gone was put in place before.
bool placeSet(const QString& record, const QList<SetEntry>& entries, QStringList* kept) {
    QStringList targets;
    for (const SetEntry& entry : entries) {
        if (!savesteps::renamePath(entry.temp, entry.target) && errno != ENOENT) {
            const int error = errno;
            qCWarning(lcFiles) << "cannot put" << entry.target << "in place" << savesteps::errorText(error);
            if (kept)
                for (const SetEntry& e : entries)
                    *kept << e.temp;
            return false;
        }
        targets << entry.target;
    }
    // As the save itself ends: a file another system made meanwhile under one of these names in
    // another case never stands beside the set, to be read with it.
    removeCaseTwins(targets);
    savesteps::syncFolders(targets);
    savesteps::step();
    ::unlink(QFile::encodeName(record).constData());
    return true;
}

enum class Settled { Completed, Refused, Failed };

// Completes a recorded set, or lets it go where a newer save overtook it; under its folder's
// lock. Where its files cannot be put in place, sources receives the temporaries that hold them.
// A record refused keeps the temporaries it names, or those of its own folder when it cannot be
// read at all.
Settled settleSet(const QString& record, QStringList* kept, QHash<QString, QString>* sources) {
    // Completed meanwhile by the save that made it, or by another instance.
    struct stat st {};
    if (::lstat(QFile::encodeName(record).constData(), &st) != 0 && errno == ENOENT)
        return Settled::Completed;
    const std::optional<SetRecord> set = readSetRecord(record);
    const SetState state = set ? judgeSet(*set) : SetState::Refused;
    if (state == SetState::Refused) {
        qCWarning(lcFiles) << "not a set record of this program, left as it is:" << record;
        if (kept && !set) *kept << QFileInfo(record).absolutePath() + QLatin1Char('/');
        if (kept && set)
            for (const SetEntry& entry : set->entries)
                *kept << entry.temp;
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

// Before files are saved, under the lock: an earlier record naming any of them is completed, or
// let go where a newer save overtook it, so it never lands over this save later. Returns the
// records that stay, refused: those that cannot be read, and those naming these files; once the
// new set is in place they are set aside. Nothing when one cannot be completed.
std::optional<QStringList> settleEarlierSets(const Targets& targets) {
    QSet<QString> names;
    for (const QString& target : targets.paths)
        names.insert(QFileInfo(target).fileName());
    QStringList refused;
    for (const QString& record : setRecordsIn(targets.folder)) {
        const std::optional<SetRecord> set = readSetRecord(record);
        if (!set) {
            if (QFileInfo::exists(record)) refused << record;
            continue;
        }
        if (std::none_of(set->entries.cbegin(), set->entries.cend(), [&names](const SetEntry& entry) {
                return names.contains(QFileInfo(entry.target).fileName());
            }))
            continue;
        switch (settleSet(record, nullptr, nullptr)) {
        case Settled::Completed:
            break;
        case Settled::Refused:
            refused << record;
            break;
        case Settled::Failed:
            qCWarning(lcFiles) << "cannot write" << targets.folder
                               << "while an earlier save there cannot be completed";
            return std::nullopt;
        }
    }
    return refused;
}

// A damaged record, once a whole set stands beside it again, is kept under a name no reader or
// clean-up takes, so it is told no more.
void setAside(const QStringList& records) {
    for (const QString& record : records) {
        const QByteArray from = QFile::encodeName(record);
        if (::rename(from.constData(), QByteArray(from + DamagedRecordMark).constData()) != 0) continue;
        qCInfo(lcFiles) << "a damaged set record was set aside once a whole set was saved beside it:"
                        << record;
    }
}

// Every new file beside its old one, whole and synced; none left when one fails.
std::optional<QList<savesteps::Temporary>> writeTemporaries(const Targets& targets,
                                                            const QList<FileContents>& files) {
    QList<savesteps::Temporary> temps;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const std::optional<struct stat>& old = targets.olds[i];
        const savesteps::Temporary temp =
            savesteps::writeBeside(targets.paths[i], files[i].bytes, old ? &*old : nullptr);
        if (temp.path.isEmpty()) {
            savesteps::removeAll(temps);
            return std::nullopt;
        }
        temps << temp;
    }
    return temps;
}

// One file takes its place in one rename.
bool placeOne(const savesteps::Temporary& temp, const QString& target) {
    if (!savesteps::renamePath(temp.path, target)) {
        const int error = errno;
        qCWarning(lcFiles) << "cannot put" << target << "in place" << savesteps::errorText(error);
        return false;
    }
    savesteps::syncFolders({target});
    return true;
}

// Writes the record of the set in its folder and makes it current in one rename: from then on the
// set is saved, even if the program is killed before the files take their places.
QString recordSet(const QString& folder, const QList<savesteps::Temporary>& temps,
                  const QList<SetEntry>& entries) {
    QString record;
    for (int attempt = 0; attempt < 100; ++attempt) {
        record = QDir(folder).filePath(savesteps::SetRecordPrefix + savesteps::randomTag());
        struct stat st {};
        if (::lstat(QFile::encodeName(record).constData(), &st) != 0 && errno == ENOENT) break;
        record.clear();
    }
    if (record.isEmpty()) return {};
    const savesteps::Temporary temp = savesteps::writeBeside(record, setRecordBytes(entries), nullptr);
    if (temp.path.isEmpty()) return {};
    // The temporaries' names must be on the disk before the record that names them.
    QStringList written{temp.path};
    for (const savesteps::Temporary& t : temps)
        written << t.path;
    savesteps::syncFolders(written);
    const bool placed = savesteps::renamePath(temp.path, record);
    const int error = errno;
    if (!placed) ::unlink(QFile::encodeName(temp.path).constData());
    ::close(temp.fd);
    if (!placed) {
        qCWarning(lcFiles) << "cannot write" << record << savesteps::errorText(error);
        return {};
    }
    savesteps::syncFolder(folder);
    return record;
}

// The record's entries: each new file's size and hash, and the old one's it replaces.
QList<SetEntry> entriesOf(const QList<savesteps::Temporary>& temps, const Targets& targets,
                          const QList<FileContents>& files) {
    QList<SetEntry> entries;
    for (qsizetype i = 0; i < temps.size(); ++i) {
        const FileHold old =
            targets.olds[i] ? holdOfFile(targets.paths[i]) : FileHold{FileHold::Absent, -1, {}};
        entries.append({temps[i].path, targets.paths[i], holdOfBytes(files[i].bytes), old});
    }
    return entries;
}
} // namespace

bool saveFilesTogether(const QList<FileContents>& files, bool* unlocked) {
    const std::optional<Targets> targets = checkTargets(files);
    if (!targets) return false;
    // From the first temporary to the record's removal no other save, completion or reading of
    // the folder runs.
    const FolderLock lock(targets->folder);
    if (lock.state() == FolderLock::Busy) return false;
    if (unlocked) *unlocked = lock.state() == FolderLock::NoLocks;
    const std::optional<QStringList> refused = settleEarlierSets(*targets);
    if (!refused) return false;
    // What killed saves left beside these files goes, now that no save can be running on them.
    for (const QString& target : targets->paths)
        removeStaleTemporariesOf(target);
    const std::optional<QList<savesteps::Temporary>> temps = writeTemporaries(*targets, files);
    if (!temps) return false;
    if (temps->size() == 1) {
        const bool placed = placeOne(temps->first(), targets->paths.first());
        placed ? savesteps::closeAll(*temps) : savesteps::removeAll(*temps);
        return placed;
    }
    // A set is recorded first, and from then on is saved: what a kill leaves undone is completed
    // by the next reader or start.
    const QList<SetEntry> entries = entriesOf(*temps, *targets, files);
    const QString record = recordSet(targets->folder, *temps, entries);
    if (record.isEmpty()) {
        savesteps::removeAll(*temps);
        return false;
    }
    // A rename within a folder needs no room of its own, so this fails only when someone else
    // changes the folder meanwhile; the record then stays for the next reader to complete.
    const bool completed = placeSet(record, entries, nullptr);
    savesteps::closeAll(*temps);
    if (completed) setAside(*refused);
    return completed;
}

bool completeSavedSet(const QString& record, QStringList* kept, QDeadlineTimer deadline) {
    const QString folder = QFileInfo(record).absolutePath();
    const FolderLock lock(folder, deadline);
    if (lock.state() == FolderLock::Busy) {
        if (kept) *kept << folder + QLatin1Char('/');
        return false;
    }
    return settleSet(record, kept, nullptr) == Settled::Completed;
}

void removeCaseTwins(const QStringList& paths) {
    if (paths.isEmpty()) return;
    QDir folder = QFileInfo(paths.first()).absoluteDir();
    QStringList names;
    for (const QString& path : paths)
        names << QFileInfo(path).fileName();
    const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden);
    for (const QString& entry : entries)
        if (!names.contains(entry) && names.contains(entry, Qt::CaseInsensitive) && !folder.remove(entry))
            qCWarning(lcFiles) << "cannot remove" << folder.filePath(entry);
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

// The records read by what their files hold (where the lock could not be had, or where this user
// may not complete them): those seen at the start, their files by name, what was read of them,
// and what each other file read was.
struct SetReading::Checked {
    QStringList records;
    QHash<QString, SetEntry> entries;
    bool unreadable = false; // a record that cannot be read
    bool newRead = false;    // a file read as a record brings it
    bool oldRead = false;    // a file read as it was before a record
    bool unsure = false;     // a file read that no record allows
    QHash<QString, QPair<dev_t, ino_t>> identities;
};

namespace {
std::optional<QPair<dev_t, ino_t>> identityOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return std::nullopt;
    return qMakePair(st.st_dev, st.st_ino);
}

bool same(const FileHold& a, const FileHold& b) {
    return a.kind == FileHold::Bytes && b.kind == FileHold::Bytes && a.size == b.size && a.hash == b.hash;
}
} // namespace

SetReading::SetReading(const QString& folder)
    : folder_(folder), lock_(std::make_unique<FolderLock>(folder)), checked_(std::make_unique<Checked>()) {
    if (lock_->state() == FolderLock::Busy) {
        // Nothing is changed: the records only say which bytes each file may be read with.
        locked_ = false;
        checked_->records = setRecordsIn(folder);
        for (const QString& record : std::as_const(checked_->records))
            check(record);
        return;
    }
    for (const QString& record : setRecordsIn(folder)) {
        switch (settleSet(record, nullptr, &sources_)) {
        case Settled::Completed:
            break;
        case Settled::Refused: {
            // Another user's, or naming what this program did not write: read by, never acted on.
            // One of the user's own is a save cut short that cannot be completed; another user's
            // is theirs to complete, and is no fault here.
            check(record);
            struct stat st {};
            if (::lstat(QFile::encodeName(record).constData(), &st) != 0 || st.st_uid == ::geteuid())
                completed_ = false;
            break;
        }
        case Settled::Failed:
            completed_ = false;
            break;
        }
    }
}

SetReading::~SetReading() = default;

void SetReading::check(const QString& record) {
    const std::optional<SetRecord> set = readSetRecord(record, RecordOwner::Anyone);
    if (!set) {
        if (QFileInfo::exists(record)) checked_->unreadable = true;
        return;
    }
    // A newer save wrote its files since: they are read as they are.
    if (overtaken(*set)) return;
    for (const SetEntry& entry : set->entries)
        checked_->entries.insert(QFileInfo(entry.target).fileName(), entry);
}

QString SetReading::recordedName(const QString& fileName) const {
    for (const QStringList& names : {sources_.keys(), checked_->entries.keys()})
        for (const QString& name : names)
            if (name.compare(fileName, Qt::CaseInsensitive) == 0) return name;
    return {};
}

std::optional<QByteArray> SetReading::read(const QString& path, const Reader& read) {
    const QString name = QFileInfo(path).fileName();
    if (checked_->entries.contains(name) || !locked_) return readChecked(path, read);
    return read(sources_.value(name, path));
}

std::optional<QByteArray> SetReading::readChecked(const QString& path, const Reader& read) {
    Checked& c = *checked_;
    const auto entry = c.entries.constFind(QFileInfo(path).fileName());
    if (entry == c.entries.cend()) {
        const std::optional<QPair<dev_t, ino_t>> identity = identityOf(path);
        c.identities.insert(path, identity.value_or(qMakePair(dev_t(0), ino_t(0))));
        return read(path);
    }
    // The new file, in its temporary or already in place, else the old one: checked by what
    // they hold, as the other instance may move them meanwhile.
    for (const QString& candidate : {entry->temp, entry->target}) {
        const std::optional<QByteArray> bytes = read(candidate);
        if (bytes && same(holdOfBytes(*bytes), entry->next)) {
            c.newRead = true;
            return bytes;
        }
    }
    if (entry->old.kind == FileHold::Bytes) {
        const std::optional<QByteArray> bytes = read(entry->target);
        if (bytes && same(holdOfBytes(*bytes), entry->old)) {
            c.oldRead = true;
            return bytes;
        }
    }
    if (entry->old.kind == FileHold::Absent && !identityOf(entry->target)) {
        c.oldRead = true;
        return std::nullopt;
    }
    c.unsure = true;
    return std::nullopt;
}

SetReading::Outcome SetReading::outcome() const {
    const Checked& c = *checked_;
    if (c.unsure || (c.newRead && c.oldRead)) return Outcome::BeingSaved;
    if (!locked_) {
        // Nothing else moved while the files were read: no new record, the other files the same.
        for (const QString& record : setRecordsIn(folder_))
            if (!c.records.contains(record)) return Outcome::BeingSaved;
        for (auto it = c.identities.cbegin(); it != c.identities.cend(); ++it)
            if (identityOf(it.key()).value_or(qMakePair(dev_t(0), ino_t(0))) != it.value())
                return Outcome::BeingSaved;
        return c.unreadable ? Outcome::LastWhole : Outcome::Whole;
    }
    // Under the lock a record left that this user may not complete, read as it was before, is a
    // save cut short too.
    return completed_ && !c.unreadable && !c.oldRead ? Outcome::Whole : Outcome::LastWhole;
}

int removeStaleTemporariesOf(const QString& target) {
    const QFileInfo info(target);
    const QDir folder = info.absoluteDir();
    QStringList candidates;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted))
        if (savesteps::isTemporaryOf(name, info.fileName())) candidates << name;
    if (candidates.isEmpty()) return 0;
    // Those a record names, which a running copy or the next reader will still put in place, stay.
    QSet<QString> recorded;
    for (const QString& record : setRecordsIn(folder.path())) {
        const std::optional<SetRecord> set = readSetRecord(record);
        if (!set) {
            if (!QFileInfo::exists(record)) continue; // completed meanwhile
            qCInfo(lcFiles) << "a set record that cannot be read keeps the temporaries beside" << target;
            return 0;
        }
        for (const SetEntry& entry : set->entries)
            recorded.insert(QFileInfo(entry.temp).fileName());
    }
    int removed = 0;
    for (const QString& name : std::as_const(candidates))
        if (!recorded.contains(name) && removeSaveTemporary(folder.filePath(name))) ++removed;
    if (removed > 0)
        qCInfo(lcFiles) << "removed" << removed << "temporaries of saves cut short beside" << target;
    return removed;
}
