#include "platform/saveset.h"
#include "platform/log.h"
#include "platform/safefile.h"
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
    savesteps::syncFolders(targets);
    savesteps::step();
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

// Before files are saved, under the lock: an earlier record naming any of them is completed, or
// let go where a newer save overtook it, so it never lands over this save later.
bool settleEarlierSets(const Targets& targets) {
    QSet<QString> names;
    for (const QString& target : targets.paths)
        names.insert(QFileInfo(target).fileName());
    for (const QString& record : setRecordsIn(targets.folder)) {
        const std::optional<SetRecord> set = readSetRecord(record);
        if (!set || std::none_of(set->entries.cbegin(), set->entries.cend(), [&names](const SetEntry& entry) {
                return names.contains(QFileInfo(entry.target).fileName());
            }))
            continue;
        if (settleSet(record, nullptr, nullptr) == Settled::Failed) {
            qCWarning(lcFiles) << "cannot write" << targets.folder
                               << "while an earlier save there cannot be completed";
            return false;
        }
    }
    return true;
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
        record = QDir(folder).filePath(SetRecordPrefix + savesteps::randomTag());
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

QList<SetEntry> entriesOf(const QList<savesteps::Temporary>& temps, const Targets& targets,
                          const QList<FileContents>& files) {
    QList<SetEntry> entries;
    for (qsizetype i = 0; i < temps.size(); ++i)
        entries.append({temps[i].path, targets.paths[i], files[i].bytes.size(), setHash(files[i].bytes)});
    return entries;
}
} // namespace

bool saveFilesTogether(const QList<FileContents>& files) {
    const std::optional<Targets> targets = checkTargets(files);
    if (!targets) return false;
    // From the first temporary to the record's removal no other save, completion or reading of
    // the folder runs.
    const FolderLock lock(targets->folder);
    if (lock.state() == FolderLock::Busy) return false;
    if (!settleEarlierSets(*targets)) return false;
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
    return completed;
}

bool completeSavedSet(const QString& record, QStringList* kept) {
    const QString folder = QFileInfo(record).absolutePath();
    const FolderLock lock(folder);
    if (lock.state() == FolderLock::Busy) {
        if (kept) *kept << folder + QLatin1Char('/');
        return false;
    }
    return settleSet(record, kept, nullptr) == Settled::Completed;
}

SetReading::SetReading(const QString& folder) : lock_(std::make_unique<FolderLock>(folder)) {
    if (lock_->state() == FolderLock::Busy) {
        completed_ = false;
        return;
    }
    for (const QString& record : setRecordsIn(folder))
        if (settleSet(record, nullptr, &sources_) != Settled::Completed) completed_ = false;
}

SetReading::~SetReading() = default;

QString SetReading::source(const QString& path) const {
    return sources_.value(QFileInfo(path).fileName(), path);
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
