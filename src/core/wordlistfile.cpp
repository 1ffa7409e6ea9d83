/*
 * Converts words to and from fixed 20-byte records, and reads and writes whole list files of them.
 * Writing encodes each word in code page 1252 into a zero-padded record and saves every record in
 * one call. Reading takes at most WordListLimit records through readUserFile and decodes each one
 * from byte 4 to its first zero byte.
 */
#include "core/wordlistfile.h"
#include "core/cp1252.h"
#include "core/recordfile.h"
#include "core/userfile.h"

#include <QtEndian>

bool fitsWordRecord(const QString& word) {
    return toCp1252(word).size() <= WordMaxLength;
}

QByteArray wordRecord(const QString& word) {
    const QByteArray text = toCp1252(word).left(WordMaxLength);
    QByteArray rec(WordRecordLength, '\0');
    qToLittleEndian<quint16>(8, rec.data());
    qToLittleEndian<quint16>(static_cast<quint16>(text.size()), rec.data() + 2);
    // Replacing exactly text.size() bytes keeps the record 20 bytes long: a 3-byte word fills
    // bytes 4 to 6 and leaves 7 to 19 zero.
    rec.replace(4, text.size(), text);
    return rec;
}

QString recordWord(const QByteArray& record) {
    QByteArray text = record.mid(4);
    const qsizetype zero = text.indexOf('\0');
    if (zero >= 0) text.truncate(zero);
    return fromCp1252(text);
}

bool WriteWordList(const QString& path, const QStringList& words) {
    for (const QString& w : words)
        if (!fitsWordRecord(w)) return false;
    QByteArray all;
    all.reserve(qsizetype(words.size()) * WordRecordLength);
    for (const QString& w : words)
        all += wordRecord(w);
    return saveFileSafely(path, all);
}

std::optional<QList<QByteArray>> ReadWordRecords(const QString& path) {
    const UserFileRead file = readUserFile(path, qint64(WordListLimit) * WordRecordLength);
    // A file not yet saved reads as an empty list rather than as a failure.
    if (file.status == UserFileRead::Status::Missing) return QList<QByteArray>{};
    if (!file.ok()) return std::nullopt;
    QList<QByteArray> records;
    // Integer division drops a trailing partial record: 45 bytes give 2 records.
    const qsizetype count = file.bytes.size() / WordRecordLength;
    records.reserve(count);
    for (qsizetype r = 0; r < count; ++r)
        records << file.bytes.mid(r * WordRecordLength, WordRecordLength);
    return records;
}

QStringList recordWords(const QList<QByteArray>& records, int kept) {
    QStringList words;
    words.reserve(records.size());
    for (const QByteArray& record : records)
        words << recordWord(record).left(qMax(0, kept));
    return words;
}

QStringList ReadWordList(const QString& path, int kept) {
    const std::optional<QList<QByteArray>> records = ReadWordRecords(path);
    return records ? recordWords(*records, kept) : QStringList();
}
