/*
 * Writes, reads and judges the record of a set of files saved together. setRecordBytes writes the
 * entries as NUL-separated fields between a header and an end marker. readSetRecord accepts three
 * widths of entry (names only; names with the new file's size and hash; names with both files')
 * and turns the plain names into paths in the record's own folder. holdOfFile, fileHolds and
 * hashOfOpen open files without following links and check their type and size before hashing,
 * counting the bytes hashed for the tests. judgeSet refuses a set when any temporary is foreign,
 * and only then asks overtaken whether another save has written its targets since.
 */
#include "platform/setrecord.h"
#include "platform/savesteps.h"
#include "platform/workcount.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Each header fixes how many fields an entry has (6, 4 or 2), as readSetRecord's width shows.
const QByteArray SetRecordHeader("taudrin-set 3");
const QByteArray SizesOnlyHeader("taudrin-set 2"); // the new files' sizes and hashes only
const QByteArray NamesOnlyHeader("taudrin-set 1"); // names only
const QByteArray SetRecordEnd("end");
const QByteArray AbsentField("-");
const QByteArray UnknownField("?");
// A record longer than this (1 MiB) is refused before its fields are read.
constexpr qint64 LongestSetRecord = 1 << 20;

// A name must be a single path component, so a record can name files in its own folder only.
bool isPlainName(const QByteArray& name) {
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/');
}

// Lowercase hex of exactly 64 digits, the form toHex gives a SHA-256.
bool isHexHash(const QByteArray& text) {
    return text.size() == 64 && std::all_of(text.cbegin(), text.cend(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// A size and hash as written; nothing when they are no hold a set may have.
std::optional<FileHold> holdOfFields(const QByteArray& size, const QByteArray& hash) {
    // Both fields must be the same marker: "-" beside a hash fails below, because "-" is no
    // number.
    if (size == AbsentField && hash == AbsentField) return FileHold{FileHold::Absent, -1, {}};
    if (size == UnknownField && hash == UnknownField) return FileHold{};
    bool number = false;
    const qint64 bytes = size.toLongLong(&number);
    // For example "12" with 64 lowercase hex digits gives Bytes of 12; a negative size or one past
    // LargestSetFile gives nothing.
    if (!number || bytes < 0 || bytes > LargestSetFile || !isHexHash(hash)) return std::nullopt;
    return FileHold{FileHold::Bytes, bytes, hash};
}

// The inverse of holdOfFields: the size and hash fields, joined by a NUL.
QByteArray fieldsOf(const FileHold& hold) {
    switch (hold.kind) {
    case FileHold::Absent:
        return AbsentField + '\0' + AbsentField;
    case FileHold::Unknown:
        return UnknownField + '\0' + UnknownField;
    case FileHold::Bytes:
        break;
    }
    return QByteArray::number(hold.size) + '\0' + hold.hash;
}

// The open file's hash, when it is a plain file of the size asked for (any size up to
// LargestSetFile when asked for -1): its size is looked at before a byte is hashed.
std::optional<QByteArray> hashOfOpen(int fd, qint64 size) {
    // fstat on the open descriptor, so the type and size judged are those of the very file hashed
    // next.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > LargestSetFile ||
        (size >= 0 && st.st_size != size))
        return std::nullopt;
    QFile file;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // DontCloseHandle leaves closing fd to the caller; after addData, pos() is the count of bytes
    // read.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle) || !hash.addData(&file))
        return std::nullopt;
    workcount::add(workcount::Work::SetBytesHashed, file.pos());
    return hash.result().toHex();
}

// With O_NOFOLLOW a symbolic link fails to open; with O_NONBLOCK opening a FIFO does not wait for
// a writer.
int openPlain(const QString& path) {
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
}
} // namespace

FileHold holdOfBytes(const QByteArray& bytes) {
    return {FileHold::Bytes, bytes.size(),
            QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()};
}

FileHold holdOfFile(const QString& path) {
    const int fd = openPlain(path);
    // Only a missing file is Absent; any other failure to open (a link, no permission) is Unknown.
    if (fd < 0) return errno == ENOENT ? FileHold{FileHold::Absent, -1, {}} : FileHold{};
    struct stat st {};
    const std::optional<QByteArray> hash = hashOfOpen(fd, -1);
    // The size is taken after hashing, from the same descriptor.
    const bool sized = ::fstat(fd, &st) == 0;
    ::close(fd);
    if (!hash || !sized) return {};
    return {FileHold::Bytes, qint64(st.st_size), *hash};
}

bool fileHolds(const QString& path, const FileHold& hold) {
    if (hold.kind == FileHold::Absent) {
        struct stat st {};
        // Absent holds only when nothing, not even a dangling link, is at the path, which lstat
        // sees.
        return ::lstat(QFile::encodeName(path).constData(), &st) != 0 && errno == ENOENT;
    }
    if (hold.kind != FileHold::Bytes) return false;
    const int fd = openPlain(path);
    if (fd < 0) return false;
    // A file of another size is refused by hashOfOpen before any byte is hashed.
    const std::optional<QByteArray> hash = hashOfOpen(fd, hold.size);
    ::close(fd);
    return hash && *hash == hold.hash;
}

QByteArray setRecordBytes(const QList<SetEntry>& entries) {
    // An entry reads temp, target, next size, next hash, old size, old hash, each ending in a NUL;
    // only file names are written.
    QByteArray bytes = SetRecordHeader + '\0';
    for (const SetEntry& entry : entries)
        bytes += QFile::encodeName(QFileInfo(entry.temp).fileName()) + '\0' +
                 QFile::encodeName(QFileInfo(entry.target).fileName()) + '\0' + fieldsOf(entry.next) + '\0' +
                 fieldsOf(entry.old) + '\0';
    return bytes + SetRecordEnd + '\0';
}

std::optional<SetRecord> readSetRecord(const QString& record, RecordOwner owner) {
    const int fd = openPlain(record);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    QByteArray bytes;
    // Another user's record is refused unless Anyone's are read.
    bool readable = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                    (owner == RecordOwner::Anyone || st.st_uid == ::geteuid()) &&
                    st.st_size <= LongestSetRecord;
    if (readable) {
        QFile file;
        readable = file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle);
        // One byte past the limit is asked for, so a file that grew after fstat is caught.
        bytes = file.read(LongestSetRecord + 1);
        readable = readable && bytes.size() <= LongestSetRecord;
    }
    ::close(fd);
    if (!readable) return std::nullopt;
    // The final NUL leaves an empty last part: one entry of width 6 gives 9 parts, header, 6
    // fields, "end" and "".
    const QList<QByteArray> parts = bytes.split('\0');
    if (parts.size() < 3 || !parts.last().isEmpty() || parts[parts.size() - 2] != SetRecordEnd)
        return std::nullopt;
    const QByteArray& header = parts.first();
    const qsizetype width = header == SetRecordHeader   ? 6
                            : header == SizesOnlyHeader ? 4
                            : header == NamesOnlyHeader ? 2
                                                        : 0;
    // The fields exclude the header, the end marker and the empty tail.
    const qsizetype fields = parts.size() - 3;
    if (width == 0 || fields == 0 || fields % width != 0) return std::nullopt;
    const QString folder = QFileInfo(record).absolutePath() + QLatin1Char('/');
    SetRecord set;
    QSet<QString> targets;
    for (qsizetype i = 1; i + 2 < parts.size(); i += width) {
        if (!isPlainName(parts[i]) || !isPlainName(parts[i + 1])) return std::nullopt;
        const QString temp = QFile::decodeName(parts[i]);
        const QString target = QFile::decodeName(parts[i + 1]);
        // A target named twice is refused, as is a temporary that isTemporaryOf does not match to
        // its target.
        if (!savesteps::isTemporaryOf(temp, target) || targets.contains(target)) return std::nullopt;
        targets.insert(target);
        SetEntry entry{folder + temp, folder + target, {}, {}};
        if (width >= 4) {
            const std::optional<FileHold> next = holdOfFields(parts[i + 2], parts[i + 3]);
            // The new file must have a size and hash: a temporary always brings a file.
            if (!next || next->kind != FileHold::Bytes) return std::nullopt;
            entry.next = *next;
        }
        // The old file may be Absent or Unknown; in records of width 2 or 4 it stays Unknown.
        if (width >= 6) {
            const std::optional<FileHold> old = holdOfFields(parts[i + 4], parts[i + 5]);
            if (!old) return std::nullopt;
            entry.old = *old;
        }
        set.entries << entry;
    }
    return set;
}

QStringList setRecordsIn(const QString& folder) {
    const QDir dir(folder);
    QStringList records;
    const QStringList names =
        dir.entryList({savesteps::SetRecordPrefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden);
    for (const QString& name : names)
        if (savesteps::leftoverKind(name) == savesteps::SaveLeftover::SetRecord)
            records << dir.filePath(name);
    return records;
}

TemporaryState temporaryState(const SetEntry& entry) {
    struct stat st {};
    if (::lstat(QFile::encodeName(entry.temp).constData(), &st) != 0)
        return errno == ENOENT ? TemporaryState::Gone : TemporaryState::Foreign;
    // More than one link, another user's file or anything but a plain file is not one this program
    // left.
    if (!S_ISREG(st.st_mode) || st.st_nlink != 1 || st.st_uid != ::geteuid()) return TemporaryState::Foreign;
    // With no size or hash recorded (names only), the bytes are not checked.
    if (entry.next.kind == FileHold::Bytes && !fileHolds(entry.temp, entry.next))
        return TemporaryState::Foreign;
    return TemporaryState::Written;
}

// By what the files hold: a target that holds neither the file the record brings nor the one it
// replaces was written by another save since. Where the record does not tell (an older record),
// a save recorded whole is completed: it was made to land.
bool overtaken(const SetRecord& set) {
    for (const SetEntry& entry : set.entries) {
        // An entry whose target already holds the new file, or whose record does not tell it,
        // never makes the set overtaken.
        if (entry.next.kind != FileHold::Bytes || fileHolds(entry.target, entry.next)) continue;
        struct stat st {};
        // A gone temporary was put in place, so a target holding anything else was written over
        // since; where the old file is Unknown this is the only test.
        const bool tempGone = ::lstat(QFile::encodeName(entry.temp).constData(), &st) != 0 && errno == ENOENT;
        if (tempGone || (entry.old.kind != FileHold::Unknown && !fileHolds(entry.target, entry.old)))
            return true;
    }
    return false;
}

SetState judgeSet(const SetRecord& set) {
    for (const SetEntry& entry : set.entries)
        if (temporaryState(entry) == TemporaryState::Foreign) return SetState::Refused;
    return overtaken(set) ? SetState::Overtaken : SetState::Pending;
}
