/*
 * Writes the spelling text as a file's first record of RecordLength bytes, in space-padded
 * Windows-1252, and keeps the old file's bytes past that record. Opening reads the record back,
 * padded and lowercased.
 */
#include "textwork/spellingtexts.h"
#include "core/cp1252.h"
#include "textwork/linebreaks.h"

#include <algorithm>

namespace spellingtexts {
QString withTxtExtension(const QString& chosen) {
    // Any case of ".txt" counts, so a name never gets the extension twice.
    if (chosen.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)) return chosen;
    return chosen + QLatin1String(".txt");
}

QString fitted(const QString& text, int length) {
    return text.left(length).leftJustified(length, QLatin1Char(' '));
}

QByteArray savedFile(const QByteArray& oldFile, const QString& text) {
    // Cut on a whole character: never half a line break or half of an "l·".
    QByteArray record = toCp1252(fitCp1252(toCrLf(text), RecordLength));
    // Padding keeps the old tail at offset RecordLength.
    record.append(QByteArray(RecordLength - record.size(), ' '));
    return record + oldFile.mid(RecordLength);
}

QString openedText(const QByteArray& file) {
    return fitted(fromCp1252(file.left(RecordLength)), RecordLength).toLower();
}

QByteArray handOffBytes(const QString& text) {
    return linebreaks::handOffBytes(text, HandOffLength);
}
} // namespace spellingtexts
