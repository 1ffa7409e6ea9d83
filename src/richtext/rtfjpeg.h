#pragma once
#include "richtext/rtfpictures.h"

namespace rtf {

// A JPEG photo decoded at a size (its own, or a smaller one of the same shape) with the same pixels
// as Qt's reader gives, a band of rows at a time with goOn asked between bands; a null image when
// it can't be decoded, its header states more than MaxSourcePixels, or goOn said no.
QImage decodeJpeg(const QByteArray& data, QSize size, const GoOn& goOn);

} // namespace rtf
