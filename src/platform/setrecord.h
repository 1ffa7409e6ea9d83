#pragma once
// The record of a set saved together: which temporary takes which file's place, with the size
// and hash of the file it brings, by plain names of the record's own folder. The one reader of
// the format, and the judging of a record by what the files it names hold.
#include <QByteArray>
#include <QLatin1String>
#include <QList>
#include <QString>
#include <QStringList>
#include <ctime>
#include <optional>

inline const QLatin1String SetRecordPrefix(".taudrin-set-");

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

// The record's bytes for these entries (paths; only their names are written).
QByteArray setRecordBytes(const QList<SetEntry>& entries);
QByteArray setHash(const QByteArray& bytes);

// The record's files, each a temporary of the program's beside its own target, all plain names in
// the record's own folder; nothing when the record is not one of the program's, whole and the
// user's own.
std::optional<SetRecord> readSetRecord(const QString& record);

// The set records in a folder, by path.
QStringList setRecordsIn(const QString& folder);

// A recorded temporary: gone (put in place before), one the program wrote (a plain file of the
// user's, one link to it, and the bytes the record says), or something else.
enum class TemporaryState { Gone, Written, Foreign };
TemporaryState temporaryState(const SetEntry& entry);

// Refused: not to be touched. Overtaken: a newer save wrote its files since, so it must not land.
// Pending: to be completed.
enum class SetState { Refused, Overtaken, Pending };
SetState judgeSet(const SetRecord& set);
