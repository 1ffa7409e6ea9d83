#pragma once
// A photo of random pixels, which no encoder makes small: the costliest picture of its size to
// copy or save.
#include <QImage>
#include <QRandomGenerator>

inline QImage noisePhoto(int width = 4000, int height = 3000) {
    QImage photo(width, height, QImage::Format_RGB32);
    QRandomGenerator noise(7);
    for (int y = 0; y < photo.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x)
            line[x] = noise.generate();
    }
    return photo;
}
