/*
 * Two PictureBox helpers. BorderedBox paints its back colour, then its picture inset by the border
 * width and clipped inside it, then no border, a single line or a sunken panel. InvertFrame is a
 * mouse-transparent child that rebuilds what its parent box shows beneath it. It then passes that
 * copy through tintImage in Not mode, only on a one-pixel ring. It reads BorderedBox's border
 * width so its copy lines up with what the box painted.
 */
#include "documents/cardwidgets.h"
#include "core/twips.h"
#include "picturekit/tint.h"

#include <QPainter>
#include <QPainterPath>
#include <qdrawutil.h>

BorderedBox::BorderedBox(QWidget* parent) : PictureBox(parent) {}

void BorderedBox::setBorderStyle(Border border) {
    border_ = border;
    update();
}

// Widths are 0, 1 or 2 px to match the painted border. The return after the switch covers values
// outside the enum.
int BorderedBox::borderWidth() const {
    switch (border_) {
    case Border::None:
        return 0;
    case Border::Single:
        return 1;
    case Border::Sunken:
        return 2;
    }
    return 0;
}

// A twRect shifted past the border and cut to the inside of it, so it can come out empty.
QRect BorderedBox::innerRect(int left, int top, int width, int height) const {
    const int b = borderWidth();
    return twRect(left, top, width, height).translated(b, b).intersected(rect().adjusted(b, b, -b, -b));
}

void BorderedBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), BackColor());
    const int b = borderWidth();
    if (!Picture().isNull()) {
        p.save();
        p.setClipRect(rect().adjusted(b, b, -b, -b));
        // The picture's origin sits just inside the border, which is the same offset InvertFrame
        // adds.
        p.drawImage(b, b, Picture());
        p.restore();
    }
    const QRect r = rect();
    switch (border_) {
    case Border::None:
        break;
    case Border::Single:
        p.setPen(Qt::black);
        // Shrinking by one keeps the 1 px line's right and bottom edges inside the widget.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        break;
    case Border::Sunken:
        qDrawWinPanel(&p, r, palette(), true);
        break;
    }
}

InvertFrame::InvertFrame(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void InvertFrame::paintEvent(QPaintEvent*) {
    // What the box shows under the frame: its ground and its picture.
    QImage under(size(), QImage::Format_RGB32);
    under.fill(Qt::white);
    if (const auto* box = qobject_cast<const PictureBox*>(parentWidget())) {
        under.fill(box->BackColor());
        // Maps the parent's picture into the frame's own coordinates. A frame at (30,20) in a
        // single-border box draws the picture from (-29,-19).
        QPoint origin = -pos();
        if (const auto* bordered = qobject_cast<const BorderedBox*>(box))
            origin += QPoint(bordered->borderWidth(), bordered->borderWidth());
        QPainter(&under).drawImage(origin, box->Picture());
    }
    QPainterPath outline;
    outline.addRect(QRectF(rect()));
    // Under the odd-even rule, two nested rectangles leave a 1 px ring. The clip keeps only the
    // ring changed.
    outline.addRect(QRectF(rect().adjusted(1, 1, -1, -1)));
    outline.setFillRule(Qt::OddEvenFill);
    QPainter p(this);
    p.setClipPath(outline);
    p.drawImage(0, 0, tintImage(under, outline, TintMode::Not, Qt::black));
}
