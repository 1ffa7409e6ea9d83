#pragma once
// Saving several files as one set, and reading a folder's files as one set.
#include <QByteArray>
#include <QDeadlineTimer>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class FolderLock;

// One file of a set written together.
struct FileContents {
    QString path;
    QByteArray bytes;
};

// Several files saved as one: every new file is written whole and synced beside its old one
// under a hidden temporary name; then a hidden set record naming them all (with the size and hash
// of each new file and of the old one it replaces) is made current in one rename, and only then
// do they take their places. A failure before the record leaves all the old files as they were;
// a kill after it leaves a set that the next reader (SetReading) or start completes. So the set
// is all old or all new. A name that is taken by something other than a file (a folder), or by a
// file without any write permission (kept read-only on purpose), fails the whole set; so do files
// in different folders (a link to another folder among them) and a file larger than any set of
// the program's holds (LargestSetFile): a record names plain names of its own folder only.
// Every save holds its folder's save lock (FolderLock) from its first temporary to the end (two
// instances never mix their sets), waiting a few seconds at most for another; first it completes,
// or lets go where a newer save overtook it, any earlier record of the same files, and once the
// new set is in place a record that could not be read there is set aside (renamed with
// DamagedRecordMark), as the folder holds a whole set again.
// unlocked, when given, tells whether the save went on without any lock (FolderLock::NoLocks).
bool saveFilesTogether(const QList<FileContents>& files, bool* unlocked = nullptr);

// What a damaged set record is renamed to end with once a later save left a whole set beside it.
inline constexpr char DamagedRecordMark[] = ".apartat";

// Reading a folder's files as one set: while it lives it holds the folder's save lock (waiting a
// few seconds at most), so no save runs meanwhile, and sets whose save was cut short there are
// completed first (a record that a newer save overtook is let go). Every file of the set is read
// through it, then the reading ends and the lock is let go. When another instance holds the lock
// past the wait (a save stopped or slow), nothing is changed: each file is read as the set record
// there allows, checked by its size and hash, and only a set read whole counts. So is a file that
// a record this user may not complete names (another user's, in a folder both may write): it is
// read as the record brings it, or as it was before, never some of each.
class SetReading {
public:
    explicit SetReading(const QString& folder);
    ~SetReading();
    SetReading(const SetReading&) = delete;
    SetReading& operator=(const SetReading&) = delete;

    // How the files read stand, once all are read.
    enum class Outcome {
        Whole,     // one whole version, the last saved
        LastWhole, // a save cut short could not be completed: the last version that is whole
        BeingSaved // another instance is saving the set: no whole version could be read now
    };
    Outcome outcome() const;

    // Reads a file's bytes, as the caller reads a file of its kind; nothing when it cannot.
    using Reader = std::function<std::optional<QByteArray>(const QString& path)>;
    // The bytes the set holds for the file at path (in the reading's folder), read through read.
    std::optional<QByteArray> read(const QString& path, const Reader& read);
    // The name, as a set record of the folder names it, of a file of that name in any case; empty
    // when no record names one: that file is read by that name, whatever other file of the name
    // another system made beside it.
    QString recordedName(const QString& fileName) const;

private:
    struct Checked;
    void check(const QString& record);
    std::optional<QByteArray> readChecked(const QString& path, const Reader& read);

    QString folder_;
    std::unique_ptr<FolderLock> lock_;
    bool locked_ = true;
    bool completed_ = true;
    QHash<QString, QString> sources_;  // file name -> temporary holding its new bytes
    std::unique_ptr<Checked> checked_; // the records read by what their files hold
};

// Completes the recorded set under its folder's lock (or lets it go where a newer save overtook
// it), waiting for the lock until deadline (FolderLock::usualWait()); when it cannot, kept receives the
// temporaries it still needs (or its folder, ending in "/", when the record cannot be read: then the
// temporaries in that folder itself), which must then stay. A record is refused, and nothing touched, unless
// it is whole and names only plain names of its own folder and temporaries that are plain files of the user's
// that the program wrote.
bool completeSavedSet(const QString& record, QStringList* kept, QDeadlineTimer deadline);
// Removes, beside the file, the temporaries of its name that saves cut short left there (the
// word processor saves anywhere, out of the reach of the start-up clean-up): plain files with the
// program's mark, held by no running save and named by no set record of the folder; none at all
// while a record there cannot be read. A name cut to its first 60 characters is shared by longer
// names that begin alike: their stale temporaries go too. Returns the number removed.
int removeStaleTemporariesOf(const QString& target);
// Removes the files beside these (all in one folder), once they are saved, whose names differ from
// one of theirs only in case: twins an earlier save or another system left. A set placed, by its
// save or by whoever completes it, leaves none beside its files.
void removeCaseTwins(const QStringList& paths);
// Removes a temporary of a save, unless a save still running (in another instance) holds it or
// it is no plain file. False when it stays.
bool removeSaveTemporary(const QString& path);
