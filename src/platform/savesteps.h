#pragma once
// The steps every save is made of, shared by the single-file writer and the set machinery: a
// temporary written whole and synced beside its target, renames and syncs, and the program's
// marks in the names of what a save leaves while it runs.
#include <QByteArray>
#include <QLatin1String>
#include <QList>
#include <QString>
#include <QStringList>
#include <sys/stat.h>

namespace savesteps {

// The fixed mark in the names of a save's temporaries: the start-up clean-up matches it exactly,
// so no file of the user's is taken for one.
inline const QLatin1String TemporaryMark(".taudrin-save-");
// The fixed start of a set record's name, followed by a tag.
inline const QLatin1String SetRecordPrefix(".taudrin-set-");
// Names are cut to this many characters (UTF-16 units, a character never halved) in a
// temporary's name, to stay valid names.
constexpr qsizetype KeptNameLength = 60;

QString errorText(int error);

// Where the bytes go: a symbolic link is written through, as an editor would.
QString targetOf(const QString& path);

// Six random hexadecimal digits, and whether text is such a tag (0-9 and a-f, no other digits).
QString randomTag();
bool isTag(QStringView text);

// What a save cut short may leave, told by a file's name: a temporary (".NAME.taudrin-save-"
// and a tag) or a set record (SetRecordPrefix and a tag). The one place that tells the program's
// leftovers from the user's files.
enum class SaveLeftover { None, Temporary, SetRecord };
SaveLeftover leftoverKind(const QString& fileName);

// The name of a temporary beside a file of that name, cut to stay a valid name.
QString temporaryName(const QString& fileName, const QString& tag);
// Whether name is one of the temporaries that a save of fileName writes.
bool isTemporaryOf(const QString& name, const QString& fileName);

// In the test build, tests make the program kill or stop itself at the nth rename or sync of a
// save, to show what each moment leaves. The shipped program has no such switch.
void step();
bool syncFd(int fd);
bool renamePath(const QString& from, const QString& to);
// So the renames themselves outlive a power cut.
void syncFolder(const QString& folder);
void syncFolders(const QStringList& paths);

// A new file beside the target, whole and synced, kept open and locked until the save ends, so
// that the clean-up of another instance starting meanwhile leaves it alone.
struct Temporary {
    QString path;
    int fd = -1;
};
// Its name, or nothing when it failed (and then nothing of it is left). It takes the old file's
// permissions when there is one.
Temporary writeBeside(const QString& target, const QByteArray& bytes, const struct stat* old);
void closeAll(const QList<Temporary>& temps);
void removeAll(const QList<Temporary>& temps);

} // namespace savesteps
