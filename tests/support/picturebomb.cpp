#include "picturebomb.h"

#include <QFile>
#include <QtEndian>
#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

namespace {
QByteArray bigEndian32(quint32 value) {
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray chunk(const char* type, const QByteArray& data) {
    const QByteArray typed = QByteArray(type, 4) + data;
    const auto crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size())));
    return bigEndian32(quint32(data.size())) + typed + bigEndian32(crc);
}

// `count` zero bytes as raw deflate blocks. Flushed to a byte's edge and without the last-block
// mark unless `last`, so that copies of it can follow one another in one stream.
QByteArray deflatedZeros(qint64 count, bool last) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    const QByteArray zeros(qsizetype(count), '\0');
    QByteArray out(qsizetype(deflateBound(&stream, uLong(count))) + 64, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.constData()));
    stream.avail_in = uInt(count);
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, last ? Z_FINISH : Z_FULL_FLUSH);
    out.truncate(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}
} // namespace

QByteArray pictureBombPng(QSize size, int channels) {
    // Each row: its filter byte (0, none) and `channels` zero bytes a pixel.
    const qint64 total = qint64(size.height()) * (1 + channels * qint64(size.width()));
    constexpr qint64 Piece = 8 * 1024 * 1024;
    const QByteArray piece = deflatedZeros(Piece, false);
    QByteArray rows("\x78\xda", 2); // a zlib stream, best compression
    rows.reserve(piece.size() * (total / Piece + 1) + 64);
    for (qint64 i = 0; i < total / Piece; ++i)
        rows += piece;
    rows += deflatedZeros(total % Piece, true);
    // Adler-32 of zeros: its first sum stays 1, its second counts the bytes.
    rows += bigEndian32(quint32(total % 65521) << 16 | 1u);

    QByteArray header = bigEndian32(quint32(size.width())) + bigEndian32(quint32(size.height()));
    const char colourType = channels == 1 ? 0 : channels == 4 ? 6 : 2; // grey, RGBA or RGB
    header += QByteArray("\x08", 1) + colourType;                      // 8 bits a channel
    header += QByteArray("\x00\x00\x00", 3); // deflate, no filter choice, no interlace
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", rows) +
           chunk("IEND", {});
}

namespace {
QByteArray littleEndian16(int value) {
    return QByteArray(1, char(value & 0xff)) + char(value >> 8 & 0xff);
}
} // namespace

QByteArray pictureBombGif(QSize size, bool screenTold) {
    const QSize screen = screenTold ? size : QSize(0, 0);
    QByteArray gif("GIF89a", 6);
    gif += littleEndian16(screen.width()) + littleEndian16(screen.height());
    if (screenTold) {
        gif += QByteArray("\x80\x00\x00", 3);                     // a colour table of two colours
        gif += QByteArray("\x00\x00\x00\xff\xff\xff", 6);         // black, white
        gif += QByteArray("\x21\xf9\x04\x00\x00\x00\x00\x00", 8); // frame control: no delay
    } else {
        gif += QByteArray("\x00\x00\x00", 3); // no colour table
    }
    gif += QByteArray(",\x00\x00\x00\x00", 5) + littleEndian16(size.width()) + littleEndian16(size.height());
    gif += QByteArray("\x00\x02", 2); // no local colour table; 2-bit codes
    // One data block: a clear code, then the end code (3 bits each), padded; then the blocks' end.
    gif += screenTold ? QByteArray("\x03\x2c\x00\x00\x00", 5) : QByteArray("\x02\x2c\x00\x00", 4);
    gif += ';';
    return gif;
}

bool makeHollowFile(const QString& path, qint64 bytes) {
    const int fd = ::open(path.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool sized = ::ftruncate(fd, off_t(bytes)) == 0;
    return ::close(fd) == 0 && sized;
}

QStringList costlyPictureFiles() {
    return {QStringLiteral("grey PNG 11000 x 11000"), QStringLiteral("RGBA PNG 12000 x 12000"),
            QStringLiteral("RGB PNG 16384 x 16384"),  QStringLiteral("GIF of 44 bytes"),
            QStringLiteral("GIF of 29 bytes"),        QStringLiteral("500 MB of no picture")};
}

bool makeCostlyPictureFile(const QString& name, const QString& path) {
    QByteArray bytes;
    if (name == QLatin1String("grey PNG 11000 x 11000"))
        bytes = pictureBombPng(QSize(11000, 11000), 1);
    else if (name == QLatin1String("RGBA PNG 12000 x 12000"))
        bytes = pictureBombPng(QSize(12000, 12000), 4);
    else if (name == QLatin1String("RGB PNG 16384 x 16384"))
        bytes = pictureBombPng(QSize(16384, 16384), 3);
    else if (name == QLatin1String("GIF of 44 bytes"))
        bytes = pictureBombGif(QSize(11500, 11500), true);
    else if (name == QLatin1String("GIF of 29 bytes"))
        bytes = pictureBombGif(QSize(10800, 10000), false);
    else if (name == QLatin1String("500 MB of no picture"))
        return makeHollowFile(path, qint64(500) * 1024 * 1024);
    else
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
