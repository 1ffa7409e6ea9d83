/*
 * Paints a strip of at least 4 by 4 pixels with a left-to-right beige gradient and a darker
 * two-pixel line down its right edge.
 */
#include "picturekit/beigestrip.h"

#include <QLinearGradient>
#include <QPainter>

QImage drawBeigeStrip(QSize size) {
    QImage strip(size.expandedTo(QSize(4, 4)), QImage::Format_RGB32);
    QPainter p(&strip);
    QLinearGradient ground(0, 0, strip.width(), 0);
    ground.setColorAt(0, QColor(244, 234, 208));
    ground.setColorAt(1, QColor(234, 220, 188));
    p.fillRect(strip.rect(), ground);
    p.setPen(QPen(QColor(196, 178, 140), 2));
    p.drawLine(strip.width() - 1, 0, strip.width() - 1, strip.height());
    return strip;
}
