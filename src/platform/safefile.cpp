#include "platform/safefile.h"
#include "platform/log.h"
#include "platform/savesteps.h"
#include "platform/setrecord.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

bool saveFileSafely(const QString& path, const QByteArray& bytes) {
    return saveFilesTogether({{path, bytes}});
}

QByteArray pictureBytes(const QImage& picture, const char* format, int quality) {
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
    return !bytes.isEmpty() && saveFileSafely(path, bytes);
}

SaveLeftover saveLeftoverKind(const QString& fileName) {
    using namespace savesteps;
    if (fileName.startsWith(SetRecordPrefix) && isTag(QStringView(fileName).mid(SetRecordPrefix.size())))
        return SaveLeftover::SetRecord;
    const qsizetype mark = fileName.size() - 6 - TemporaryMark.size();
    if (mark > 1 && fileName.startsWith(QLatin1Char('.')) &&
        QStringView(fileName).mid(mark).startsWith(TemporaryMark) && isTag(QStringView(fileName).right(6)))
        return SaveLeftover::Temporary;
    return SaveLeftover::None;
}

bool removeSaveTemporary(const QString& path) {
    const QByteArray encoded = QFile::encodeName(path);
    const int fd = ::open(encoded.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    // A save still running holds its temporaries locked.
    const bool removable = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                           ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(encoded.constData()) == 0;
    ::close(fd);
    return removable;
}
