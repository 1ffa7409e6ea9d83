#pragma once
// The record of a set saved together: which temporary takes which file's place, with the size
// and hash of the file it brings and of the file it replaces, by plain names of the record's own
// folder. The one reader of the format, and the judging of a record by what the files it names
// hold (never by their dates).
#include <QByteArray>
#include <QLatin1String>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The largest file a set of the program's holds: its pictures are grabbed at a window's size, and
// a window on an 8K screen (33 million pixels) of noise takes 2.0 bytes a pixel as a JPEG of
// quality 100 (measured): 66 MB; twice that. A set is never written with a larger file, and a
// record naming one is refused before anything is hashed.
constexpr qint64 LargestSetFile = qint64(128) * 1024 * 1024;

// What a file of a set holds, as the record says it: its size and SHA-256, no file at all, or
// not told (an older record, or an old file too large to be hashed).
struct FileHold {
    enum Kind { Unknown, Absent, Bytes };
    Kind kind = Unknown;
    qint64 size = -1;
    QByteArray hash;
};
FileHold holdOfBytes(const QByteArray& bytes);
// What the file at path holds now (Absent when there is none; Unknown when it is no plain file or
// larger than LargestSetFile, whose bytes are never hashed).
FileHold holdOfFile(const QString& path);

// One file of a recorded set.
struct SetEntry {
    QString temp;
    QString target;
    FileHold next; // the file the temporary brings
    FileHold old;  // the file it replaces
};

struct SetRecord {
    QList<SetEntry> entries;
};

// The record's bytes for these entries (paths; only their names are written).
QByteArray setRecordBytes(const QList<SetEntry>& entries);

// Whose records are read: the user's own, which a save or start may complete, or anyone's (a
// folder two users share), which are only read by: what they say is checked by the files' sizes
// and hashes.
enum class RecordOwner { Me, Anyone };
// The record's files, each a temporary of the program's beside its own target, all plain names in
// the record's own folder, no file larger than LargestSetFile; nothing when the record is not one
// of the program's, whole and (unless anyone's are read) the user's own.
std::optional<SetRecord> readSetRecord(const QString& record, RecordOwner owner = RecordOwner::Me);

// The set records in a folder, by path.
QStringList setRecordsIn(const QString& folder);

// A recorded temporary: gone (put in place before), one the program wrote (a plain file of the
// user's, one link to it, and the bytes the record says), or something else.
enum class TemporaryState { Gone, Written, Foreign };
TemporaryState temporaryState(const SetEntry& entry);

// Whether the file at path holds exactly what hold says (Unknown: never).
bool fileHolds(const QString& path, const FileHold& hold);

// Refused: not to be touched. Overtaken: a newer save wrote its files since, so it must not land.
// Pending: to be completed.
enum class SetState { Refused, Overtaken, Pending };
SetState judgeSet(const SetRecord& set);
// Whether a newer save wrote the record's files since, by what they hold alone (whoever wrote it):
// a file that holds neither what the record brings nor what it replaces.
bool overtaken(const SetRecord& set);
