/*
 * Moves a comic strip between memory and its folder. Each caption becomes a fixed record of 700
 * bytes in code page 1252, with CR LF line breaks, and each panel picture becomes a JPEG file. All
 * ten files go through the set-folder writer and reader, so they are replaced, or read, as one
 * set.
 */
#include "comicstrip/aucafolder.h"
#include "comicstrip/log.h"
#include "core/cp1252.h"
#include "core/folders.h"
#include "core/jpegsave.h"
#include "core/recordfile.h"
#include "core/setfolder.h"
#include "core/userfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace comicstrip {

namespace {
QString toRecordText(const QString& caption) {
    QString text = caption;
    // CR LF is first made LF so it is not doubled: "a\r\nb" stays "a\r\nb" and does not become
    // "a\r\r\nb".
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

QString fromRecordText(const QByteArray& record) {
    // Only the fill is dropped: spaces and the zero bytes of a record that was never written.
    qsizetype end = record.size();
    // Spaces at the caption's own end are dropped too, since they cannot be told apart from the
    // fill.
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
    // Counted after the conversion, so "a\nb" takes 4 bytes.
    return int(toCp1252(toRecordText(caption)).size());
}

QString AucaFolder::fitToRecord(const QString& caption, int limit) {
    return recordBytes(caption) <= limit ? caption : fitCp1252(caption, limit);
}

QByteArray AucaFolder::captionBytes(const AucaStrip& strip) {
    QByteArray bytes;
    bytes.reserve(Records * RecordLength);
    for (int r = 0; r < Records; ++r) {
        // Records 0 to 8 hold the first captions, and records 9 to 17 the second captions.
        const QString& caption = r < Panels ? strip.first[r] : strip.second[r - Panels];
        QByteArray record = toCp1252(toRecordText(caption)).left(RecordLength);
        // Each record is cut, then padded to exactly 700 bytes, so record r starts at r × 700 and
        // the file is 18 × 700 = 12600 bytes long.
        record.append(QByteArray(RecordLength - record.size(), ' '));
        bytes += record;
    }
    return bytes;
}

void AucaFolder::readCaptions(const QByteArray& bytes, AucaStrip& strip) {
    for (int r = 0; r < Records; ++r) {
        // mid past the end of a short file gives an empty record, and so an empty caption.
        const QByteArray record = bytes.mid(qsizetype(r) * RecordLength, RecordLength);
        QString& caption = r < Panels ? strip.first[r] : strip.second[r - Panels];
        caption = fromRecordText(record);
    }
}

bool AucaFolder::write(const QString& folder, const AucaStrip& strip, bool* unlocked) {
    // The ten files are written together, so a strip saved again is either all new or all old.
    QList<NamedFile> files;
    for (int i = 0; i < Panels; ++i)
        files.append({pictureName(i), jpegBytes(strip.pictures[i], Quality)});
    files.append({captionFileName(), captionBytes(strip)});
    return writeSetFolder(folder, files, unlocked);
}

std::optional<AucaStrip> AucaFolder::read(const QString& captionFile, SetReading::Outcome* outcome) {
    QStringList pictureNames;
    for (int i = 0; i < Panels; ++i)
        pictureNames << pictureName(i);
    const SetFolderRead read =
        readSetFolder(captionFile, captionFileName(), userFileReader(qint64(Records) * RecordLength),
                      pictureNames, readPictureBytes);
    if (outcome) *outcome = read.outcome;
    // BeingSaved gives nothing even when a caption file was read.
    if (read.outcome == SetReading::Outcome::BeingSaved || !read.main) return std::nullopt;
    AucaStrip strip;
    readCaptions(*read.main, strip);
    const QDir dir = QFileInfo(captionFile).absoluteDir();
    for (int i = 0; i < Panels; ++i)
        if (read.others[i])
            strip.pictures[size_t(i)] = pictureFromBytes(*read.others[i], dir.filePath(pictureName(i)));
    return strip;
}

} // namespace comicstrip
