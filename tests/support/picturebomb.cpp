#include "picturebomb.h"

#include <QtEndian>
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

QByteArray pictureBombPng(QSize size) {
    // Each row: its filter byte (0, none) and three zero bytes a pixel.
    const qint64 total = qint64(size.height()) * (1 + 3 * qint64(size.width()));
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
    header += QByteArray("\x08\x02\x00\x00\x00", 5); // 8 bits, RGB, deflate, no filter choice, no interlace
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", rows) +
           chunk("IEND", {});
}
