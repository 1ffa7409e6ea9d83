#include "core/userfile.h"
#include "core/busycursor.h"
#include "core/log.h"
#include "platform/workcount.h"

#include <QBuffer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
// Compiled-in resources are never pipes or devices.
bool isResource(const QString& path) {
    return path.startsWith(QLatin1Char(':')) || path.startsWith(QLatin1String("qrc:"));
}

UserFileRead readResource(const QString& path, qint64 limit) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {UserFileRead::Status::Missing, {}};
    if (limit < 0 && f.size() > LargestUserFile) return {UserFileRead::Status::TooLarge, {}};
    return {UserFileRead::Status::Read, limit < 0 ? f.readAll() : f.read(limit)};
}
} // namespace

UserFileRead readUserFile(const QString& path, qint64 limit) {
    using Status = UserFileRead::Status;
    if (path.isEmpty()) return {Status::Missing, {}};
    if (isResource(path)) return readResource(path, limit);

    // O_NONBLOCK: opening a pipe no one writes to returns at once instead of waiting.
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) return {Status::Missing, {}};
        qCWarning(lcCore) << "cannot read" << path << qt_error_string(error);
        return {Status::Unreadable, {}};
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {Status::Unreadable, {}};
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        qCWarning(lcCore) << "not a file" << path;
        return {Status::NotAFile, {}};
    }
    if (limit < 0 && info.st_size > LargestUserFile) {
        qCWarning(lcCore) << "too large to read" << path << info.st_size;
        return {Status::TooLarge, {}};
    }
    // A plain file is read as usual from here on.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags != -1) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);

    QByteArray bytes = limit < 0 ? file.readAll() : file.read(qMin<qint64>(limit, info.st_size));
    workcount::add(workcount::Work::UserFileBytesRead, bytes.size());
    if (file.error() != QFileDevice::NoError) {
        qCWarning(lcCore) << "cannot read" << path << file.errorString();
        return {Status::Unreadable, {}};
    }
    if (limit < 0 && bytes.size() > LargestUserFile) return {Status::TooLarge, {}}; // it grew
    return {Status::Read, bytes};
}

std::function<std::optional<QByteArray>(const QString& path)> userFileReader(qint64 limit) {
    return [limit](const QString& path) -> std::optional<QByteArray> {
        UserFileRead file = readUserFile(path, limit);
        return file.ok() ? std::optional(std::move(file.bytes)) : std::nullopt;
    };
}

QSize sizeWithinPixels(QSize whole, qint64 most) {
    if (!whole.isValid() || whole.isEmpty() || most <= 0) return whole;
    const double pixels = double(whole.width()) * double(whole.height());
    if (pixels <= double(most)) return whole;
    const double k = std::sqrt(double(most) / pixels);
    int width = int(whole.width() * k);
    int height = int(whole.height() * k);
    // A thread of a picture keeps its one pixel across and gives up length instead.
    if (height < 1) height = 1, width = int(qMin<qint64>(whole.width(), most));
    if (width < 1) width = 1, height = int(qMin<qint64>(whole.height(), most));
    return QSize(width, height);
}

bool declaredSizeReadable(QSize declared) {
    return !declared.isValid() || qint64(declared.width()) * declared.height() <= MostDeclaredPixels;
}

bool pictureAffordable(const QByteArray& format, QSize declared, qint64 fileBytes, QImage::Format decoded) {
    if (!declared.isValid() || declared.isEmpty() || !declaredSizeReadable(declared)) return false;
    if (fileBytes > MostPictureBytes) return false;
    const qint64 pixels = qint64(declared.width()) * declared.height();
    if (pixels > 1024 * 1024 + fileBytes * MostPixelsPerByte) return false;
    if (format == "jpeg") return true;
    // Grey decodes as slowly as colour: every pixel counts four bytes at the least.
    const int bytes =
        decoded == QImage::Format_Invalid ? 4 : qMax(4, QImage::toPixelFormat(decoded).bitsPerPixel() / 8);
    return pixels * bytes <= MostDecodedBytes;
}

namespace {
// Enough for a picture's header in every format but a JPEG with long camera notes, whose size is
// then looked at once it is read whole.
constexpr qint64 PictureHeadBytes = 64 * 1024;

struct Declared {
    QByteArray format; // empty: no picture
    QSize size;        // as stored, before any turn; invalid when not told
    QImage::Format decoded = QImage::Format_Invalid;
};

Declared declaredBy(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    if (format.isEmpty()) return {};
    // A damaged JPEG's header can leave the reader's answer unset: only a real format counts.
    const int decoded = static_cast<int>(reader.imageFormat());
    return {format, reader.size(),
            decoded > QImage::Format_Invalid && decoded < QImage::NImageFormats ? QImage::Format(decoded)
                                                                                : QImage::Format_Invalid};
}

// A grey picture made `k` times smaller each way, each pixel the mean of the k x k it stands for:
// Qt's smooth scaling of grey pictures takes many times longer than this one pass.
QImage greyShrunk(const QImage& grey, int k) {
    QImage out(grey.width() / k, grey.height() / k, QImage::Format_Grayscale8);
    if (out.isNull()) return {};
    std::vector<quint64> sums(size_t(out.width()));
    for (int y = 0; y < out.height(); ++y) {
        std::fill(sums.begin(), sums.end(), 0);
        for (int r = 0; r < k; ++r) {
            const uchar* row = grey.constScanLine(y * k + r);
            for (int x = 0; x < out.width(); ++x)
                for (int c = 0; c < k; ++c)
                    sums[size_t(x)] += row[x * k + c];
        }
        uchar* line = out.scanLine(y);
        const quint64 n = quint64(k) * quint64(k);
        for (int x = 0; x < out.width(); ++x)
            line[x] = uchar((sums[size_t(x)] + n / 2) / n);
    }
    return out;
}

// A picture decoded whole, made `size`: first shrunk in whole steps where it is grey, then
// smoothly, in a format Qt scales quickly.
QImage scaledDecoded(QImage image, QSize size) {
    if (image.isNull() || !size.isValid() || size.isEmpty() || image.size() == size) return image;
    if (image.format() == QImage::Format_Grayscale16) image.convertTo(QImage::Format_Grayscale8);
    const int k = qMin(image.width() / size.width(), image.height() / size.height());
    if (image.format() == QImage::Format_Grayscale8 && k >= 2) image = greyShrunk(image, k);
    if (image.isNull()) return {};
    const QImage::Format fast =
        image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32 &&
        image.format() != QImage::Format_ARGB32_Premultiplied)
        image.convertTo(fast);
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// What is decoded at once, on the window's own thread, in a few hundredths of a second: a JPEG
// decoded with few pixels (however many it has, a JPEG decodes small quickly), a picture of
// another format with few pixels. A larger one is decoded aside, the window painting meanwhile.
constexpr qint64 QuickJpegPixels = qint64(4) * 1024 * 1024;
constexpr qint64 QuickJpegSourcePixels = qint64(64) * 1024 * 1024;
constexpr qint64 QuickWholePixels = qint64(8) * 1024 * 1024;

// `decode` run, when `slow`, on a thread of its own while the window's events but the user's go on
// (it waits under a busy cursor), so the window never stops painting while it waits; else at once.
QImage decodedAside(bool slow, const std::function<QImage()>& decode) {
    workcount::add(workcount::Work::PicturesDecoded);
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!slow || !app || QThread::currentThread() != app->thread()) return decode();
    QImage result;
    QEventLoop waiting;
    std::unique_ptr<QThread> worker(QThread::create([&result, &decode] { result = decode(); }));
    QObject::connect(worker.get(), &QThread::finished, &waiting, &QEventLoop::quit, Qt::QueuedConnection);
    const BusyCursor busy;
    worker->start();
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
    return result;
}
} // namespace

std::optional<QByteArray> readPictureBytes(const QString& path) {
    // Its first bytes tell whether it is a picture at all, and mostly what it costs.
    const UserFileRead head = readUserFile(path, PictureHeadBytes);
    if (!head.ok() || head.bytes.isEmpty()) return std::nullopt;
    const Declared told = declaredBy(head.bytes);
    if (told.format.isEmpty()) {
        qCDebug(lcCore) << "not a picture" << path;
        return std::nullopt;
    }
    // Until it is read whole, its bytes are counted at the most it may have.
    const bool headIsWhole = head.bytes.size() < PictureHeadBytes;
    const qint64 atMost = headIsWhole ? head.bytes.size() : MostPictureBytes;
    if ((told.size.isValid() && !pictureAffordable(told.format, told.size, atMost, told.decoded)) ||
        QFileInfo(path).size() > MostPictureBytes) {
        qCWarning(lcCore) << "picture too costly to read" << path << told.format << told.size;
        return std::nullopt;
    }
    const UserFileRead file = headIsWhole ? head : readUserFile(path, MostPictureBytes + 1);
    if (!file.ok() || file.bytes.isEmpty()) return std::nullopt;
    return file.bytes;
}

QImage readPictureFile(const QString& path, const std::function<QSize(QSize whole)>& decodeSize) {
    const std::optional<QByteArray> bytes = readPictureBytes(path);
    return bytes ? pictureFromBytes(*bytes, path, decodeSize) : QImage();
}

QImage pictureFromBytes(const QByteArray& bytes, const QString& path,
                        const std::function<QSize(QSize whole)>& decodeSize) {
    // A large photo's whole, and a large picture of another format before it is shrunk, need more
    // than Qt's default limit of 128 MB.
    static const bool roomForLargePhotos = [] {
        QImageReader::setAllocationLimit(qMax(QImageReader::allocationLimit(), 512));
        return true;
    }();
    Q_UNUSED(roomForLargePhotos);
    if (bytes.isEmpty()) return {};
    // Looked at again whole: the JPEG's size may lie past its head, and the file may have changed.
    const Declared stored = declaredBy(bytes);
    if (!pictureAffordable(stored.format, stored.size, bytes.size(), stored.decoded)) {
        qCWarning(lcCore) << "picture too costly to read" << path << stored.format << stored.size
                          << bytes.size();
        return {};
    }
    const QByteArray format = stored.format;
    const auto reader = std::make_shared<QImageReader>(); // on the thread that decodes, after
    const auto buffer = std::make_shared<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    reader->setDevice(buffer.get());
    reader->setFormat(format);
    // A photo a camera stored on its side with an orientation tag is taken upright, as it shows
    // everywhere else. The size the reader reports and the size it decodes at are the stored
    // ones; the turn comes after the decoding.
    reader->setAutoTransform(true);
    const bool turned = reader->transformation().testFlag(QImageIOHandler::TransformationRotate90);
    const QSize whole = turned ? stored.size.transposed() : stored.size;
    QSize size = decodeSize ? decodeSize(whole) : QSize();
    if (!size.isValid() || size.isEmpty()) size = whole;
    const qint64 pixels = qint64(stored.size.width()) * stored.size.height();
    if (format == "jpeg") {
        size = sizeWithinPixels(size);
        if (size != whole) reader->setScaledSize(turned ? size.transposed() : size);
        const bool slow =
            qint64(size.width()) * size.height() > QuickJpegPixels || pixels > QuickJpegSourcePixels;
        return decodedAside(slow, [reader, buffer] { return reader->read(); });
    }
    return decodedAside(pixels > QuickWholePixels,
                        [reader, buffer, size] { return scaledDecoded(reader->read(), size); });
}
