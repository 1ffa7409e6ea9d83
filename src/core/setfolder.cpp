#include "core/setfolder.h"
#include "core/folders.h"
#include "core/log.h"
#include "platform/setlock.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {
// The bytes of the file of that name in the folder a reading holds: the file a set record names
// by that name in any case, else the file of that name in any case (nothing when there is none).
std::optional<QByteArray> readFileOfSet(SetReading& reading, const QString& folder, const QString& name,
                                        const SetReading::Reader& read) {
    if (const QString recorded = reading.recordedName(name); !recorded.isEmpty())
        return reading.read(QDir(folder).filePath(recorded), read);
    const QString found = findFileIgnoringCase(folder, name);
    if (found.isEmpty()) return std::nullopt;
    return reading.read(found, read);
}
} // namespace

bool writeSetFolder(const QString& folder, const QList<NamedFile>& files, bool* unlocked) {
    const bool isNew = !QFileInfo::exists(folder);
    if (!QDir().mkpath(folder)) return false;
    // Each file over the one of its name in whatever case it has: a save keeps the case the
    // folder's files have, and a reader takes each file of the set where its save put it.
    QList<FileContents> contents;
    for (const NamedFile& file : files)
        contents.append({savePathIgnoringCase(QDir(folder).filePath(file.name)), file.bytes});
    const bool encoded = std::none_of(contents.cbegin(), contents.cend(),
                                      [](const FileContents& file) { return file.bytes.isEmpty(); });
    if (encoded && saveFilesTogether(contents, unlocked)) {
        // A set of one file is placed alone, without its record.
        if (contents.size() == 1) removeCaseTwins({contents.first().path});
        return true;
    }
    qCWarning(lcCore) << "the work could not be saved in" << folder;
    if (isNew) removeFolderMadeForSave(folder);
    return false;
}

SetFolderRead readSetFolder(const QString& mainFile, const QString& mainName,
                            const SetReading::Reader& mainReader, const QStringList& others,
                            const SetReading::Reader& othersReader) {
    // All the files are read before any is used: a save cut short is completed first, and none
    // runs meanwhile, so what is read is all old or all new.
    const QString folder = QFileInfo(mainFile).absolutePath();
    SetFolderRead read;
    {
        SetReading reading(folder);
        // The piece's own main file is read where its save put it, with the others of that save,
        // whichever twin in another case an earlier save left was chosen.
        const bool own = QFileInfo(mainFile).fileName().compare(mainName, Qt::CaseInsensitive) == 0;
        read.main =
            own ? readFileOfSet(reading, folder, mainName, mainReader) : reading.read(mainFile, mainReader);
        for (const QString& name : others)
            read.others << readFileOfSet(reading, folder, name, othersReader);
        read.outcome = reading.outcome();
    }
    if (read.outcome == SetReading::Outcome::BeingSaved)
        qCWarning(lcCore) << "another copy is saving the work in" << mainFile;
    if (read.outcome == SetReading::Outcome::LastWhole)
        qCWarning(lcCore) << "a save cut short could not be completed in" << mainFile;
    return read;
}
