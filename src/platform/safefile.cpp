/*
 * Saves a single file through the shared set-saving path, and turns a picture into encoded bytes
 * in memory first.
 */
#include "platform/safefile.h"
#include "platform/log.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

bool saveFileSafely(const QString& path, const QByteArray& bytes) {
    // A one-file list takes the single-rename route of saveFilesTogether.
    return saveFilesTogether({{path, bytes}});
}

QByteArray pictureBytes(const QImage& picture, const char* format, int quality) {
    // A null picture gives empty bytes, which savePictureSafely treats as a failure.
    if (picture.isNull()) return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(picture)) {
        qCWarning(lcFiles) << "cannot encode a picture as" << format << writer.errorString();
        return {};
    }
    return bytes;
}

bool savePictureSafely(const QImage& picture, const QString& path, const char* format, int quality) {
    const QByteArray bytes = pictureBytes(picture, format, quality);
    // Empty bytes are never written, so a failed encoding leaves the old file in place.
    return !bytes.isEmpty() && saveFileSafely(path, bytes);
}
