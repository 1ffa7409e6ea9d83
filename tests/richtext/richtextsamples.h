#pragma once
// What the rich-text tests make their documents from: the editor's font and pictures as a file
// carries them.
#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QImage>

// The editor's own font.
inline QFont editorFont() {
    QFont f(QStringLiteral("Courier New"));
    f.setPointSizeF(20.25);
    return f;
}

// A picture in a file format, at its best quality.
inline QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 100);
    return bytes;
}

// A picture group of a rich-text file: its control words, then its data in hexadecimal.
inline QByteArray pict(const QByteArray& words, const QByteArray& data) {
    return "{\\pict" + words + ' ' + data.toHex() + '}';
}
