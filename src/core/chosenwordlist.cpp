/*
 * Reads the word list the user chose. A file that fails to read is logged and reported with the
 * Error box, then returned as nothing, so a caller can keep its current list.
 */
#include "core/chosenwordlist.h"
#include "core/errorbox.h"
#include "core/log.h"

std::optional<QList<QByteArray>> readChosenWordRecords(Services& services, QWidget* parent,
                                                       const QString& path) {
    std::optional<QList<QByteArray>> records = ReadWordRecords(path);
    if (!records) {
        qCInfo(lcCore) << "word list not read" << path;
        showError(services, parent);
    }
    return records;
}

std::optional<QStringList> readChosenWordList(Services& services, QWidget* parent, const QString& path,
                                              int kept) {
    const std::optional<QList<QByteArray>> records = readChosenWordRecords(services, parent, path);
    if (!records) return std::nullopt;
    // Only reached once the records have been read, so a read failure is reported once, in
    // readChosenWordRecords.
    return recordWords(*records, kept);
}
