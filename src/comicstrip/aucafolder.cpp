#include "comicstrip/aucafolder.h"
#include "comicstrip/log.h"
#include "core/cp1252.h"
#include "core/folders.h"
#include "core/jpegsave.h"
#include "core/recordfile.h"
#include "core/userfile.h"
#include "platform/safefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace comicstrip {

namespace {
QString toRecordText(const QString& caption) {
    QString text = caption;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

QString fromRecordText(const QByteArray& record) {
    // Only the fill is dropped: spaces and the zero bytes of a record that was never written.
    qsizetype end = record.size();
    while (end > 0 && (record[end - 1] == ' ' || record[end - 1] == '\0'))
        --end;
    QString text = fromCp1252(record.left(end));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}
} // namespace

QString AucaFolder::root(const QString& programFolder) {
    return QDir(programFolder).filePath(QStringLiteral("auca"));
}

QString AucaFolder::pictureName(int panel) {
    return QStringLiteral("DIBU%1.jpg").arg(panel + 1);
}

int AucaFolder::recordBytes(const QString& caption) {
    return int(toCp1252(toRecordText(caption)).size());
}

QString AucaFolder::fitToRecord(const QString& caption, int limit) {
    return recordBytes(caption) <= limit ? caption : fitCp1252(caption, limit);
}

QByteArray AucaFolder::captionBytes(const AucaStrip& strip) {
    QByteArray bytes;
    bytes.reserve(Records * RecordLength);
    for (int r = 0; r < Records; ++r) {
        const QString& caption = r < Panels ? strip.first[r] : strip.second[r - Panels];
        QByteArray record = toCp1252(toRecordText(caption)).left(RecordLength);
        record.append(QByteArray(RecordLength - record.size(), ' '));
        bytes += record;
    }
    return bytes;
}

void AucaFolder::readCaptions(const QByteArray& bytes, AucaStrip& strip) {
    for (int r = 0; r < Records; ++r) {
        const QByteArray record = bytes.mid(qsizetype(r) * RecordLength, RecordLength);
        QString& caption = r < Panels ? strip.first[r] : strip.second[r - Panels];
        caption = fromRecordText(record);
    }
}

bool AucaFolder::write(const QString& folder, const AucaStrip& strip) {
    const bool isNew = !QFileInfo::exists(folder);
    if (!QDir().mkpath(folder)) return false;
    // The ten files are written together, so a strip saved again is either all new or all old;
    // each over the file of its name in whatever case it has ("ARXI.TXT"), so no second file of
    // that name, which a reader might take with the others, ever stands beside it.
    QList<FileContents> files;
    for (int i = 0; i < Panels; ++i)
        files.append({setFilePath(folder, pictureName(i)), jpegBytes(strip.pictures[i], Quality)});
    files.append({setFilePath(folder, captionFileName()), captionBytes(strip)});
    const bool encoded = std::none_of(files.cbegin(), files.cend() - 1,
                                      [](const FileContents& file) { return file.bytes.isEmpty(); });
    if (!encoded || !saveFilesTogether(files)) {
        qCWarning(lcComicStrip) << "the strip could not be saved in" << folder;
        if (isNew) removeFolderMadeForSave(folder);
        return false;
    }
    for (const FileContents& file : std::as_const(files))
        removeCaseTwins(file.path);
    return true;
}

std::optional<AucaStrip> AucaFolder::read(const QString& captionFile, SetReading::Outcome* outcome) {
    // The caption file and the pictures are read as one set, all of them before any is used: a
    // save cut short is completed first, and none runs meanwhile, so the strip read is all old or
    // all new.
    const QDir dir = QFileInfo(captionFile).absoluteDir();
    std::optional<QByteArray> captions;
    std::array<std::optional<QByteArray>, Panels> pictures;
    SetReading::Outcome read = SetReading::Outcome::Whole;
    {
        SetReading reading(dir.path());
        // The strip's own caption file is read where its save put it, with the pictures of that
        // save, whichever twin in another case an earlier save left was chosen.
        const auto captionReader = userFileReader(qint64(Records) * RecordLength);
        const bool own = QFileInfo(captionFile).fileName().compare(captionFileName(), Qt::CaseInsensitive) == 0;
        captions = own ? readFileOfSet(reading, dir.path(), captionFileName(), captionReader)
                       : reading.read(captionFile, captionReader);
        for (int i = 0; i < Panels; ++i)
            pictures[size_t(i)] = readFileOfSet(reading, dir.path(), pictureName(i), readPictureBytes);
        read = reading.outcome();
    }
    if (outcome) *outcome = read;
    if (read == SetReading::Outcome::BeingSaved) {
        qCWarning(lcComicStrip) << "another copy is saving the strip in" << captionFile;
        return std::nullopt;
    }
    if (read == SetReading::Outcome::LastWhole)
        qCWarning(lcComicStrip) << "a strip saved halfway could not be completed in" << captionFile;
    if (!captions) return std::nullopt;
    AucaStrip strip;
    readCaptions(*captions, strip);
    for (int i = 0; i < Panels; ++i)
        if (pictures[size_t(i)])
            strip.pictures[size_t(i)] = pictureFromBytes(*pictures[size_t(i)], dir.filePath(pictureName(i)));
    return strip;
}

} // namespace comicstrip
