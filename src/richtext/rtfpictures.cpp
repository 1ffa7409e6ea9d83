#include "richtext/rtfpictures.h"
#include "platform/workcount.h"
#include "richtext/log.h"
#include "richtext/rtfjpeg.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace rtf {
namespace {

quint32 le32(const QByteArray& d, qsizetype at) {
    const auto* p = reinterpret_cast<const uchar*>(d.constData() + at);
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

quint16 le16(const QByteArray& d, qsizetype at) {
    const auto* p = reinterpret_cast<const uchar*>(d.constData() + at);
    return quint16(p[0] | p[1] << 8);
}

// A device-independent bitmap as stored in \dibitmap: a BITMAPINFOHEADER, its palette, then the
// rows bottom-up (top-down when the height is negative), each padded to four bytes. Uncompressed
// 1, 4, 8, 24 and 32 bits per pixel.
struct Dib {
    qint64 width = 0, height = 0;
    int bits = 0;
    bool topDown = false;
    qint64 paletteAt = 0, paletteSize = 0, pixelsAt = 0, stride = 0;
};

// The bitmap's layout, when its header is sound and the data holds every row.
std::optional<Dib> dibLayout(const QByteArray& data) {
    if (data.size() < 40) return {};
    const quint32 headerSize = le32(data, 0);
    if (headerSize < 40 || headerSize > quint32(data.size())) return {};
    Dib d;
    d.width = qint32(le32(data, 4));
    const qint64 rawHeight = qint32(le32(data, 8));
    d.bits = le16(data, 14);
    const quint32 compression = le32(data, 16);
    const quint32 coloursUsed = le32(data, 32);
    d.topDown = rawHeight < 0;
    d.height = d.topDown ? -rawHeight : rawHeight;
    if (compression != 0 || d.width <= 0 || d.height <= 0 || d.width * d.height > MaxSourcePixels) return {};
    if (d.bits != 1 && d.bits != 4 && d.bits != 8 && d.bits != 24 && d.bits != 32) return {};
    if (d.bits <= 8) {
        d.paletteSize = coloursUsed == 0 ? (1 << d.bits) : qint64(coloursUsed);
        if (d.paletteSize > (1 << d.bits)) return {};
    }
    d.paletteAt = headerSize;
    d.pixelsAt = d.paletteAt + d.paletteSize * 4;
    d.stride = ((d.width * d.bits + 31) / 32) * 4;
    if (d.pixelsAt > data.size() || d.stride * d.height > data.size() - d.pixelsAt) return {};
    return d;
}

// The bitmap at a size, each pixel taken from the nearest one of the bitmap: a larger bitmap is
// never held whole.
QImage decodeDib(const QByteArray& data, QSize size, const GoOn& goOn) {
    const std::optional<Dib> d = dibLayout(data);
    if (!d || size.isEmpty()) return {};
    QList<QRgb> palette;
    for (qint64 i = 0; i < d->paletteSize; ++i) {
        const auto* e = reinterpret_cast<const uchar*>(data.constData() + d->paletteAt + i * 4);
        palette.append(qRgb(e[2], e[1], e[0]));
    }
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull()) return {};
    constexpr int RowsAsked = 256;
    for (int y = 0; y < size.height(); ++y) {
        if (y % RowsAsked == 0) {
            if (goOn && !goOn()) return {};
            workcount::add(workcount::Work::PictureRowsDecoded, std::min(RowsAsked, size.height() - y));
        }
        const qint64 sy = y * d->height / size.height();
        const auto* row = reinterpret_cast<const uchar*>(data.constData() + d->pixelsAt +
                                                         d->stride * (d->topDown ? sy : d->height - 1 - sy));
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const qint64 sx = x * d->width / size.width();
            if (d->bits == 24 || d->bits == 32) {
                const uchar* px = row + sx * (d->bits / 8);
                out[x] = qRgb(px[2], px[1], px[0]);
            } else {
                const qint64 bit = sx * d->bits;
                const int shift = 8 - d->bits - int(bit % 8);
                const int index = (row[bit / 8] >> shift) & ((1 << d->bits) - 1);
                out[x] = index < palette.size() ? palette[index] : qRgb(0, 0, 0);
            }
        }
    }
    return image;
}

// A picture's bytes as Qt's readers take them, refused once goOn says no: a PNG reader fails at
// its next read.
class PictureBytes final : public QIODevice {
public:
    PictureBytes(const QByteArray& bytes, GoOn goOn) : bytes_(bytes), goOn_(std::move(goOn)) {
        open(ReadOnly | Unbuffered);
    }
    bool isSequential() const override { return false; }
    qint64 size() const override { return bytes_.size(); }
    // Whether goOn said no: what was read is not the picture.
    bool stopped() const { return stopped_; }

protected:
    qint64 readData(char* to, qint64 most) override {
        if (!stopped_ && goOn_ && !goOn_()) stopped_ = true;
        if (stopped_) return -1;
        const qint64 at = pos();
        const qint64 n = std::clamp<qint64>(bytes_.size() - at, 0, most);
        std::memcpy(to, bytes_.constData() + at, size_t(n));
        workcount::add(workcount::Work::PictureBytesDecoded, n);
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const QByteArray bytes_;
    const GoOn goOn_;
    bool stopped_ = false;
};

QSize sizeWithQt(const QByteArray& data, const char* format) {
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoTransform(false);
    // The header alone: a few bytes may promise an enormous picture.
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) return {};
    const qint64 pixels = qint64(size.width()) * size.height();
    // Compressed data never holds more than about a thousand pixels per byte.
    if (pixels > MaxSourcePixels || pixels > qint64(data.size()) * 8400) return {};
    return size;
}

QImage decodeWithQt(const QByteArray& data, const char* format, QSize size, const GoOn& goOn) {
    // A PNG decodes whole before it is made smaller, and a large one needs more than Qt's
    // default limit, as the picture files do.
    static const bool roomForLargePictures = [] {
        QImageReader::setAllocationLimit(qMax(QImageReader::allocationLimit(), 512));
        return true;
    }();
    Q_UNUSED(roomForLargePictures);
    // Read as the decoder asks for the bytes, so that a cancel stops it within the picture.
    PictureBytes bytes(data, goOn);
    QImageReader reader(&bytes, format);
    reader.setAutoTransform(false);
    // Made smaller once decoded.
    if (reader.size() != size) reader.setScaledSize(size);
    QImage image = reader.read();
    workcount::add(workcount::Work::PictureRowsDecoded, image.height());
    if (bytes.stopped()) return {};
    if (image.isNull()) qCDebug(lcRichText) << "picture not decoded:" << reader.errorString();
    return image;
}

} // namespace

double pictureShare(qint64 documentPixels) {
    // Below the budget by one pixel at least: a reader takes a picture while it is below it.
    return documentPixels < PictureBudget ? 1 : double(PictureBudget - 1) / double(documentPixels);
}

QSize storedPictureSize(QSize picture, double share) {
    if (picture.isEmpty()) return picture;
    const double pixels = double(picture.width()) * picture.height();
    const double scale =
        std::min({std::sqrt(share), std::sqrt(double(MaxPicturePixels) / pixels),
                  double(MaxPictureSide) / picture.width(), double(MaxPictureSide) / picture.height()});
    if (scale >= 1) return picture;
    // Rounded down, so the pixels stay within the share.
    return {std::max(1, int(picture.width() * scale)), std::max(1, int(picture.height() * scale))};
}

QSize pictureSize(PictureKind kind, const QByteArray& data) {
    switch (kind) {
    case PictureKind::Png:
        return sizeWithQt(data, "png");
    case PictureKind::Jpeg:
        return sizeWithQt(data, "jpeg");
    case PictureKind::Dib:
        if (const std::optional<Dib> d = dibLayout(data)) return QSize(int(d->width), int(d->height));
        break;
    case PictureKind::None:
    case PictureKind::Other:
        break;
    }
    return {};
}

QImage decodePicture(PictureKind kind, const QByteArray& data, QSize size, const GoOn& goOn) {
    if (size.isEmpty()) return {};
    workcount::add(workcount::Work::PicturesDecoded);
    switch (kind) {
    case PictureKind::Png:
        return decodeWithQt(data, "png", size, goOn);
    case PictureKind::Jpeg:
        // Our own decoder: Qt's ends a photo cut short by a cancel grey, still decoding every row.
        return decodeJpeg(data, size, goOn);
    case PictureKind::Dib:
        return decodeDib(data, size, goOn);
    case PictureKind::None:
    case PictureKind::Other:
        break;
    }
    return {};
}

QUrl originalPictureUrl(const QString& name) {
    // A scheme of its own: a relative name would be looked for as a file.
    return QUrl(QStringLiteral("taudrin-original:") + name);
}

QByteArray encodePng(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image)) qCWarning(lcRichText) << "picture not encoded:" << writer.errorString();
    return bytes;
}

} // namespace rtf
