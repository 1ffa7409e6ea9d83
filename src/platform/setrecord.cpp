#include "platform/setrecord.h"
#include "platform/savesteps.h"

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
const QByteArray SetRecordHeader("taudrin-set 2");
const QByteArray OldSetRecordHeader("taudrin-set 1"); // without the files' sizes and hashes
const QByteArray SetRecordEnd("end");
constexpr qint64 LongestSetRecord = 1 << 20;

bool isPlainName(const QByteArray& name) {
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/');
}

bool isHexHash(const QByteArray& text) {
    return text.size() == 64 && std::all_of(text.cbegin(), text.cend(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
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
} // namespace

QByteArray setHash(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QByteArray setRecordBytes(const QList<SetEntry>& entries) {
    QByteArray bytes = SetRecordHeader + '\0';
    for (const SetEntry& entry : entries)
        bytes += QFile::encodeName(QFileInfo(entry.temp).fileName()) + '\0' +
                 QFile::encodeName(QFileInfo(entry.target).fileName()) + '\0' +
                 QByteArray::number(entry.size) + '\0' + entry.hash + '\0';
    return bytes + SetRecordEnd + '\0';
}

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
        bytes = file.read(LongestSetRecord + 1);
        readable = readable && bytes.size() <= LongestSetRecord;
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
        if (!savesteps::isTemporaryOf(temp, target) || targets.contains(target)) return std::nullopt;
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

QStringList setRecordsIn(const QString& folder) {
    const QDir dir(folder);
    QStringList records;
    const QStringList names = dir.entryList({SetRecordPrefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden);
    for (const QString& name : names)
        if (name.startsWith(SetRecordPrefix) &&
            savesteps::isTag(QStringView(name).mid(SetRecordPrefix.size())))
            records << dir.filePath(name);
    return records;
}

TemporaryState temporaryState(const SetEntry& entry) {
    struct stat st {};
    if (::lstat(QFile::encodeName(entry.temp).constData(), &st) != 0)
        return errno == ENOENT ? TemporaryState::Gone : TemporaryState::Foreign;
    if (!S_ISREG(st.st_mode) || st.st_nlink != 1 || st.st_uid != ::geteuid()) return TemporaryState::Foreign;
    if (entry.size >= 0 && !holds(entry.temp, entry)) return TemporaryState::Foreign;
    return TemporaryState::Written;
}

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
