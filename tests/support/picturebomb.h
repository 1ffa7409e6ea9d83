#pragma once
#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>

// A PNG that declares `size` pixels of `channels` bytes each (1 grey, 3 RGB, 4 RGBA) and holds
// every one of its rows, all black, in about a thousandth of their bytes: what a reader decodes
// row by row, taking its time, even to show the picture small. Made in a moment without the rows
// ever being held whole.
QByteArray pictureBombPng(QSize size, int channels = 3);

// A GIF of a few dozen bytes whose one frame declares `size` pixels and holds almost none of
// them. With `screenTold` its screen declares that size too (44 bytes); without, its screen is
// 0 x 0, a file that tells no size of its own (29 bytes).
QByteArray pictureBombGif(QSize size, bool screenTold);

// A file of `bytes` zero bytes that takes no room on the disk (a hole): no picture, however large.
bool makeHollowFile(const QString& path, qint64 bytes);

// The picture files that cost most to read, one of each kind a window may be given: a grey PNG
// of 11000 x 11000, an RGBA one of 12000 x 12000, an RGB one of 16384 x 16384, a 44-byte GIF
// declaring 132 million pixels, a 29-byte one that declares no size of its own (its frame 108
// million), and 500 MB of no picture.
QStringList costlyPictureFiles();

// Makes the costly picture file of that name at `path`; false when it can't be written.
bool makeCostlyPictureFile(const QString& name, const QString& path);
