#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

class QImage;

// Writing the user's files so that a failed save never costs the old file. Each new file is
// written beside the old one under a temporary name, every write checked and the data synced to
// disk, and only then renamed into place: a full disk, a write limit or a vanished folder leaves
// the old file as it was, and the temporary goes. Folders are never created. Failures are logged.

// Writes bytes to the file whole. False when it could not, or when the old file is read-only;
// the old file is then untouched.
bool saveFileSafely(const QString& path, const QByteArray& bytes);

// The picture in the format ("jpeg", "bmp") at the quality (-1 the format's default), encoded in
// memory and written as saveFileSafely writes. False for a null picture or a failed encoding.
bool savePictureSafely(const QImage& picture, const QString& path, const char* format, int quality = -1);
// The picture's bytes in the format; empty when it cannot be encoded.
QByteArray pictureBytes(const QImage& picture, const char* format, int quality = -1);

// One file of a set written together.
struct FileContents {
    QString path;
    QByteArray bytes;
};

// Several files saved as one: every new file is written whole and synced beside its old one
// under a hidden temporary name; then a hidden set record naming them all is made current in one
// rename, and only then do they take their places. A failure before the record leaves all the old
// files as they were; a kill after it leaves a set that the next reader (finishInterruptedSaves)
// or start completes. So the set is all old or all new. A name that is taken by something other
// than a file (a folder), or by a file without any write permission (kept read-only on purpose),
// fails the whole set. The set's record lies in the folder of its first file.
bool saveFilesTogether(const QList<FileContents>& files);

// Completes the sets whose save was cut short in the folder, before the set is read there. False
// when one could not be completed (and then what the folder holds may be part old).
bool finishInterruptedSaves(const QString& folder);

// What a save cut short may leave, told by a file's name: a temporary (".NAME.taudrin-save-"
// and six hex digits) or a set record (".taudrin-set-" and six hex digits).
enum class SaveLeftover { None, Temporary, SetRecord };
SaveLeftover saveLeftoverKind(const QString& fileName);
// Completes the recorded set; when it cannot, kept receives the temporaries it still needs (or
// its folder, ending in "/", when the record cannot be read), which must then stay.
bool completeSavedSet(const QString& record, QStringList* kept);
// Removes a temporary of a save, unless a save still running (in another instance) holds it or
// it is no plain file. False when it stays.
bool removeSaveTemporary(const QString& path);
// Removes, beside the file, the temporaries of its name that saves cut short left there (the
// word processor saves anywhere, out of the reach of the start-up clean-up): plain files with the
// program's mark, held by no running save and named by no set record of the folder; none at all
// while a record there cannot be read. A name cut to its first 60 characters is shared by longer
// names that begin alike: their stale temporaries go too. Returns the number removed.
int removeStaleTemporariesOf(const QString& target);
