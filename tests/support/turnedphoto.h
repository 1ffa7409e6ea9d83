#pragma once
#include <QBuffer>
#include <QByteArray>
#include <QImage>

// A JPEG photo as a camera held on its side writes it: the pixels as stored, and an Exif
// orientation tag telling viewers how to turn them (6: a quarter turn to the right; 8: to the
// left; 3: half a turn).
inline QByteArray jpegWithOrientation(const QImage& stored, int orientation) {
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        stored.save(&buffer, "JPG", 100);
    }
    // A big-endian TIFF header and one directory with the single entry 0x0112, a short.
    const char tiff[] = {'M',  'M',  0, 42, 0, 0, 0, 8, 0, 1,
                         0x01, 0x12, 0, 3,  0, 0, 0, 1, 0, char(orientation),
                         0,    0,    0, 0,  0, 0};
    const QByteArray exif = QByteArray("Exif\0\0", 6) + QByteArray(tiff, sizeof tiff);
    const int length = int(exif.size()) + 2;
    const QByteArray segment = QByteArray("\xff\xe1", 2) + char(length >> 8) + char(length & 0xff) + exif;
    return jpeg.left(2) + segment + jpeg.mid(2); // right after the start-of-image marker
}
