/*
 * Holds one picture and repaints whenever it is set. Each paint stretches the picture into the
 * widget and draws a one-pixel black border around it.
 */
#include "comicstrip/practicesheetframe.h"

#include <QPainter>

void SheetFrame::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void SheetFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Inset by one pixel on each side so the picture never covers the border line.
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    if (!picture_.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(inside, picture_);
    }
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
