#pragma once
#include <QByteArray>
#include <QImage>
#include <QUrl>
#include <functional>

namespace rtf {

// The kinds of picture data a rich-text file may carry; only the first three are shown.
enum class PictureKind { None, Png, Jpeg, Dib, Other };

// Largest picture kept, in pixels: a larger one is taken with fewer, its shape kept.
constexpr qint64 MaxPicturePixels = 16 * 1024 * 1024;
constexpr int MaxPictureSide = 16384;
// Largest picture read at all, as its file states it: a larger one is taken for a false header.
constexpr qint64 MaxSourcePixels = 256'000'000;
// Pixels of all the pictures of one document that a reader decodes.
constexpr qint64 PictureBudget = 64 * 1024 * 1024;

// What a picture is stored at so that a reader decodes it again: the share of its pixels that
// all the pictures of a document keep to stay within the budget (1 when they are within it), and
// the size of one picture with its share, within the pixels and sides of one picture too.
double pictureShare(qint64 documentPixels);
QSize storedPictureSize(QSize picture, double share);

// The size of the picture in data from its header alone; an invalid size when the data is not a
// picture of that kind, or its header promises more than the data can hold or than MaxSourcePixels.
QSize pictureSize(PictureKind kind, const QByteArray& data);
// Asked as a picture is decoded, from its own thread: false gives it up.
using GoOn = std::function<bool()>;

// The picture in data decoded at a size (its own, or a smaller one of the same shape), or a null
// image when it can't be decoded or goOn said no before it was whole.
QImage decodePicture(PictureKind kind, const QByteArray& data, QSize size, const GoOn& goOn = {});

// Where a document keeps the file bytes of its picture named `name` (a JPEG photo as it was read),
// with the cache key of the picture decoded from them: a list of the two.
QUrl originalPictureUrl(const QString& name);

// The picture as PNG bytes, the same bytes for the same pixels. (Not cut short by a cancel: Qt's
// PNG writer loses its table of rows when a write fails.)
QByteArray encodePng(const QImage& image);

} // namespace rtf
