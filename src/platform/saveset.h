#pragma once
// Saving several files as one set, and reading a folder's files as one set.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class FolderLock;

// One file of a set written together.
struct FileContents {
    QString path;
    QByteArray bytes;
};

// Several files saved as one: every new file is written whole and synced beside its old one
// under a hidden temporary name; then a hidden set record naming them all (with each new file's
// size and hash) is made current in one rename, and only then do they take their places. A
// failure before the record leaves all the old files as they were; a kill after it leaves a set
// that the next reader (SetReading) or start completes. So the set is all old or all new. A name
// that is taken by something other than a file (a folder), or by a file without any write
// permission (kept read-only on purpose), fails the whole set; so do files in different folders
// (a link to another folder among them): a record names plain names of its own folder only.
// Every save holds its folder's save lock from its first temporary to the end (two instances
// never mix their sets), waiting a few seconds at most for another; first it completes, or lets
// go where a newer save overtook it, any earlier record of the same files.
bool saveFilesTogether(const QList<FileContents>& files);

// Reading a folder's files as one set. While it lives it holds the folder's save lock (waiting a
// few seconds at most), so no save runs meanwhile, and sets whose save was cut short there are
// completed first; a record that a newer save overtook is let go.
class SetReading {
public:
    explicit SetReading(const QString& folder);
    ~SetReading();
    SetReading(const SetReading&) = delete;
    SetReading& operator=(const SetReading&) = delete;

    // False when a save cut short could not be completed (a record not whole or not the
    // program's, a folder that refuses the renames, another instance's save that did not end):
    // the files read are then the last set that is whole, the new one where its record allows.
    bool completed() const { return completed_; }
    // The file to read for path: path itself, or the temporary that holds its new bytes when a
    // recorded set could not take its place.
    QString source(const QString& path) const;

private:
    std::unique_ptr<FolderLock> lock_;
    bool completed_ = true;
    QHash<QString, QString> sources_; // file name -> temporary
};

// Completes the recorded set under its folder's lock (or lets it go where a newer save overtook
// it); when it cannot, kept receives the temporaries it still needs (or its folder, ending in
// "/", when the record is refused), which must then stay. A record is refused, and nothing
// touched, unless it is whole and names only plain names of its own folder and temporaries that
// are plain files of the user's that the program wrote.
bool completeSavedSet(const QString& record, QStringList* kept);
// Removes, beside the file, the temporaries of its name that saves cut short left there (the
// word processor saves anywhere, out of the reach of the start-up clean-up): plain files with the
// program's mark, held by no running save and named by no set record of the folder; none at all
// while a record there cannot be read. A name cut to its first 60 characters is shared by longer
// names that begin alike: their stale temporaries go too. Returns the number removed.
int removeStaleTemporariesOf(const QString& target);
