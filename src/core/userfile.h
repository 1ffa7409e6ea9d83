#pragma once
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

// Reading a file the user names or keeps in the Taudrin folder: the one way every window reads
// one. Only a plain file is read: a pipe would wait for a writer forever, a device never ends and
// a folder holds no bytes. The file is opened without waiting and looked at once open, so nothing
// put in its place between a look and the read gets through.
struct UserFileRead {
    enum class Status { Read, Missing, NotAFile, Unreadable, TooLarge };
    Status status = Status::Missing;
    QByteArray bytes; // what was read; empty unless Read
    bool ok() const { return status == Status::Read; }
};

// Larger than any file the program makes or reads whole.
constexpr qint64 LargestUserFile = qint64(512) * 1024 * 1024;

// Reads the file whole, or with a limit its first `limit` bytes (the rest is left unread).
// Read whole, a file larger than LargestUserFile is refused as TooLarge.
UserFileRead readUserFile(const QString& path, qint64 limit = -1);
// readUserFile as a reader of bytes (a set reading's): nothing unless the file was read.
std::function<std::optional<QByteArray>(const QString& path)> userFileReader(qint64 limit = -1);

// A picture file read through readUserFile and decoded by its content, whatever its extension,
// turned upright as its orientation tag says. `decodeSize`, when given, is told the upright
// picture's whole size and may return a smaller size to decode at (decoding a large photo small is
// much faster); an invalid size decodes it whole. A JPEG is decoded with at most
// MostPicturePixels whatever is asked. A picture that takes long to decode (a large photo, a
// large picture of another format) is decoded on a thread of its own, the window painting
// under a busy cursor meanwhile and taking the user's input once it is done.
// A null picture when the file can't be read, holds no picture (told from its first bytes, the
// rest never read), is larger than MostPictureBytes, or declares no size or one that costs too
// much to decode (pictureAffordable).
QImage readPictureFile(const QString& path, const std::function<QSize(QSize whole)>& decodeSize = {});

// readPictureFile in two steps, for files read together under a lock: the file's bytes, looked at
// first by their head as readPictureFile does (nothing when it holds no picture or one too costly),
// then the picture those bytes hold (path only names the file in the log).
std::optional<QByteArray> readPictureBytes(const QString& path);
QImage pictureFromBytes(const QByteArray& bytes, const QString& path,
                        const std::function<QSize(QSize whole)>& decodeSize = {});

// The most pixels a picture file may declare. Even to be shown small, a picture's every row is
// decoded, and a few megabytes of compressed rows can declare billions of pixels that take a
// minute to decode: such a file is refused from its header, as one that holds no picture is.
// 16384 x 16384 (268 million) is the largest read.
constexpr qint64 MostDeclaredPixels = qint64(256) * 1024 * 1024;

// Whether a picture file declaring that size is within MostDeclaredPixels. One whose header tells
// no size passes here; readPictureFile refuses it, as it can't be told what decoding it costs.
bool declaredSizeReadable(QSize declared);

// The largest picture file read: a 100-megapixel photo takes about 30 MB; more takes longer to
// read and decode than a window may wait.
constexpr qint64 MostPictureBytes = qint64(64) * 1024 * 1024;

// The most bytes a picture that is not a JPEG may take decoded as colour (pixels x four bytes, or
// eight for 16 bits a channel; grey counts as colour, as it takes as long to decode). Only a JPEG
// decodes small at once; every other format decodes all its pixels before it is shrunk. An 8000 x
// 5000 picture still reads (aside, the window painting meanwhile); an 11000 x 11000 one does not.
constexpr qint64 MostDecodedBytes = qint64(160) * 1024 * 1024;

// The most pixels a file may declare for each of its bytes, beyond a first million: compressed
// rows never hold more (deflate packs at most about 1032 bytes in one, 8 pixels a byte at one bit
// a pixel). A picture declaring more is mostly made of nothing, and would take its time to fill.
constexpr qint64 MostPixelsPerByte = 8400;

// Whether a picture of that format (as QImageReader names it), declaring that size in a file of
// that many bytes and decoding to `decoded` (Format_Invalid when not told), is decoded: a size
// told, within the limits above.
bool pictureAffordable(const QByteArray& format, QSize declared, qint64 fileBytes,
                       QImage::Format decoded = QImage::Format_Invalid);

// The most pixels a picture is kept with at its own size: a larger photo is taken with fewer,
// its shape kept (48 megapixels would hold 192 MB, and a canvas or a page shows far fewer).
constexpr qint64 MostPicturePixels = qint64(16) * 1024 * 1024;

// The size to decode a picture of size `whole` at so that it holds at most `most` pixels, its
// shape kept; `whole` itself when it already does.
QSize sizeWithinPixels(QSize whole, qint64 most = MostPicturePixels);
