/*
 * Mixes a fill colour into the part of a picture that lies under a shape, bit by bit in each
 * colour channel. tintPixel does this for one pixel, and tintImage does it for a whole path
 * through the painter's raster operations. ColourTintOverlay shows the mix live over its
 * PictureBox parent. It rebuilds what the frame shows beneath it, tints that with tintImage and
 * paints the result clipped to its rectangle or oval. One static cache, shared by every overlay,
 * keeps the last tint and its key. The overlay starts hidden, so it appears only after showTint.
 */
#include "picturekit/tint.h"
#include "core/controls.h"
#include "core/palette.h"

#include <QPainter>

// The accepted numbers are exactly the TintMode values, so a caller can check an int before
// casting it; 7, for example, gives false.
bool isTintMode(int mode) {
    return mode == 5 || mode == 6 || mode == 8 || mode == 12 || mode == 14 || mode == 15;
}

// Both alphas are dropped before mixing. For example, MergePen with pen 0x00ff0000 and destination
// 0x000000ff gives 0xffff00ff.
QRgb tintPixel(TintMode mode, QRgb pen, QRgb destination) {
    const QRgb p = pen & RGB_MASK, d = destination & RGB_MASK;
    QRgb mixed = 0;
    switch (mode) {
    case TintMode::MaskPenNot:
        mixed = p & ~d;
        break;
    case TintMode::Not:
        mixed = ~d;
        break;
    case TintMode::NotMaskPen:
        mixed = ~(p & d);
        break;
    case TintMode::MergeNotPen:
        mixed = ~p | d;
        break;
    case TintMode::MergePenNot:
        mixed = p | ~d;
        break;
    case TintMode::MergePen:
        mixed = p | d;
        break;
    }
    // The mask is needed because ~ also sets the top byte; the alpha is then forced to opaque.
    return (mixed & RGB_MASK) | 0xff000000u;
}

namespace {

// Each mode maps to the raster operation with the same formula, with the fill as source and the
// picture as destination. A value outside the enum falls through to MergePenNot's operation.
QPainter::CompositionMode rasterOp(TintMode mode) {
    switch (mode) {
    case TintMode::MaskPenNot:
        return QPainter::RasterOp_SourceAndNotDestination;
    case TintMode::Not:
        return QPainter::RasterOp_NotDestination;
    case TintMode::NotMaskPen:
        return QPainter::RasterOp_NotSourceOrNotDestination;
    case TintMode::MergeNotPen:
        return QPainter::RasterOp_NotSourceOrDestination;
    case TintMode::MergePenNot:
        return QPainter::RasterOp_SourceOrNotDestination;
    case TintMode::MergePen:
        return QPainter::RasterOp_SourceOrDestination;
    }
    return QPainter::RasterOp_SourceOrNotDestination;
}

} // namespace

QImage tintImage(const QImage& picture, const QPainterPath& shape, TintMode mode, const QColor& fill) {
    QImage out = picture.convertToFormat(QImage::Format_RGB32);
    {
        // The painter lives in its own block so it has finished with out before the loop below
        // rewrites its pixels.
        QPainter p(&out);
        // With antialiasing off, each edge pixel of the shape is either fully mixed or left alone.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setCompositionMode(rasterOp(mode));
        // Rebuilding the colour from rgb() drops the fill's alpha, so the pen is opaque.
        p.fillPath(shape, QColor(fill.rgb()));
    }
    // Raster operations touch the unused alpha byte too; the picture stays opaque.
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            line[x] |= 0xff000000u;
    }
    return out;
}

// The overlay stays hidden until a colour button calls showTint.
ColourTintOverlay::ColourTintOverlay(QWidget* parent) : QWidget(parent) {
    // The frame underneath takes the clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void ColourTintOverlay::showTint(TintMode mode, int paletteIndex) {
    showTint(mode, paletteColour(paletteIndex));
}

// Only the RGB of fill is kept, so FillColor is always opaque.
void ColourTintOverlay::showTint(TintMode mode, const QColor& fill) {
    show();
    mode_ = mode;
    fill_ = QColor(fill.rgb());
    update();
}

void ColourTintOverlay::setDrawMode(TintMode mode) {
    mode_ = mode;
    update();
}

void ColourTintOverlay::setShape(Shape shape) {
    shape_ = shape;
    update();
}

QPainterPath ColourTintOverlay::shapePath() const {
    QPainterPath path;
    if (shape_ == Shape::Oval)
        path.addEllipse(QRectF(rect()));
    else
        path.addRect(QRectF(rect()));
    return path;
}

namespace {
// What a tint was made from. Overlays alike in all of it (the cards of a sheet, and the same
// sheet at its next opening) show the same tinted picture.
struct TintKey {
    // The key holds every input of the tint. pos is part of it because the picture under the
    // overlay depends on where it lies. The picture's cacheKey stands for the frame's contents.
    QSize size;
    QPoint pos;
    QRgb ground = 0;
    qint64 picture = 0;
    TintMode mode = TintMode::MergePen;
    QRgb fill = 0;
    ColourTintOverlay::Shape shape = ColourTintOverlay::Shape::Rectangle;
    bool operator==(const TintKey&) const = default;
};
} // namespace

void ColourTintOverlay::paintEvent(QPaintEvent*) {
    const auto* frame = qobject_cast<const PictureBox*>(parentWidget());
    // Without a PictureBox parent, the key uses a white ground and picture key 0, matching the
    // white image built below.
    const TintKey key{size(),
                      pos(),
                      frame ? frame->BackColor().rgba() : QColor(Qt::white).rgba(),
                      frame ? frame->Picture().cacheKey() : 0,
                      mode_,
                      fill_.rgba(),
                      shape_};
    // The last tint made, kept for the next overlay that asks for the same while it is small.
    static TintKey lastKey;
    static QImage lastTint;
    const QPainterPath path = shapePath();
    QImage tint = lastTint;
    // The tint is rebuilt whenever nothing is cached or any input differs from the last one.
    if (tint.isNull() || !(lastKey == key)) {
        // What the frame shows under the shape: its ground and its picture.
        QImage under(size(), QImage::Format_RGB32);
        under.fill(Qt::white);
        if (frame) {
            under.fill(frame->BackColor());
            QPainter u(&under);
            // Drawing at -pos() moves the frame's pixel under the overlay's corner to (0,0). For
            // an overlay at (30,20), frame pixel (30,20) lands at under's (0,0).
            u.drawImage(-pos(), frame->Picture());
        }
        tint = tintImage(under, path, mode_, fill_);
        constexpr qsizetype KeptBytes = 512 * 1024;
        // RGB32 takes 4 bytes a pixel, so only tints up to 131072 pixels (about 362×362) are
        // cached. Larger ones are rebuilt on every paint.
        lastTint = tint.sizeInBytes() <= KeptBytes ? tint : QImage();
        lastKey = key;
    }
    QPainter p(this);
    // For an oval, the corners outside the ellipse are left unpainted.
    p.setClipPath(path);
    p.drawImage(0, 0, tint);
}
