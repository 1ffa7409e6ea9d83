/*
 * Paints the postcard's stamps and its tool panel into images with QPainter, using geometry
 * written in code. drawStamp sizes an image from the stamp's box in twips and cuts perforated
 * paper. It then looks up the index's design in a static table, runs that design's scene function
 * clipped to an inner rectangle, frames it and writes the value text over it. Every scene function
 * fills the rectangle it is given and scales most shapes by its height, with sky and starPath as
 * shared helpers. drawToolPanel paints the palette cells at fixed pixels first, then the
 * antialiased keys and icons; toolPanelPaletteCell and toolPanelPalette expose that same geometry
 * and those colours to other code.
 */
#include "workshop/postcardart.h"
#include "core/twips.h"
#include "picturekit/handofficons.h"
#include "workshop/postcardrules.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace {

// Shared text colour: the TT letters on every key and the values of the boat, tree, house, balloon
// and tower stamps.
const QColor Ink(30, 36, 70);

// Builds a closed star of 2 * points vertices that alternate between the outer and inner radius,
// stepping by pi / points from straight up (-90 degrees, since y grows downwards); the default 5
// points gives 10 vertices 36 degrees apart.
QPainterPath starPath(QPointF centre, double outer, double inner, int points = 5) {
    QPainterPath path;
    for (int i = 0; i < 2 * points; ++i) {
        const double r = i % 2 ? inner : outer;
        const double a = -M_PI / 2 + i * M_PI / points;
        const QPointF pt(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// Fills r with a vertical gradient, the top colour at r's top edge and the bottom colour at its
// bottom; several scenes pass only the strip above their horizon or ground.
void sky(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

// The scenes inside the stamps, each filling r.
void sunOverSea(QPainter& p, const QRectF& r) {
    // The horizon sits 62% of the way down; for a 60-pixel-high r starting at 0 it is at 37.2, and
    // the sky gradient covers only the part above it.
    const double horizon = r.top() + r.height() * 0.62;
    sky(p, QRectF(r.left(), r.top(), r.width(), horizon - r.top()), QColor(255, 170, 70),
        QColor(255, 225, 130));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 90, 30));
    const double sun = r.height() * 0.22;
    // The sun's centre is only 0.3 of its radius above the horizon, so the sea filled next paints
    // over its lower part.
    p.drawEllipse(QPointF(r.center().x(), horizon - sun * 0.3), sun, sun);
    p.fillRect(QRectF(r.left(), horizon, r.width(), r.bottom() - horizon), QColor(30, 90, 170));
    p.setPen(QPen(QColor(150, 200, 240), 1.2));
    // Three wave lines at a quarter, a half and three quarters of the sea's depth, each wider than
    // the one above: half-widths of 0.18, 0.24 and 0.30 of r's width.
    for (int i = 1; i <= 3; ++i) {
        const double y = horizon + i * (r.bottom() - horizon) / 4;
        const double half = r.width() * (0.12 + 0.06 * i);
        p.drawLine(QPointF(r.center().x() - half, y), QPointF(r.center().x() + half, y));
    }
}

void flower(QPainter& p, const QRectF& r) {
    p.fillRect(r, QColor(225, 245, 215));
    // The blossom centre sits 40% of the way down and the stem runs from it to r's bottom; s, 16%
    // of the height, scales the petals, the leaf and the heart.
    const QPointF c(r.center().x(), r.top() + r.height() * 0.4);
    const double s = r.height() * 0.16;
    p.setPen(QPen(QColor(40, 130, 50), 2));
    p.drawLine(c, QPointF(c.x(), r.bottom()));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 160, 60));
    p.drawEllipse(QPointF(c.x() + s, r.bottom() - s * 1.4), s * 1.1, s * 0.5);
    p.setBrush(QColor(235, 80, 150));
    // Six petals 60 degrees apart on a circle of radius 1.1 s; the yellow heart drawn after them
    // covers their inner ends.
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        p.drawEllipse(QPointF(c.x() + s * 1.1 * std::cos(a), c.y() + s * 1.1 * std::sin(a)), s * 0.8,
                      s * 0.8);
    }
    p.setBrush(QColor(255, 210, 40));
    p.drawEllipse(c, s * 0.75, s * 0.75);
}

void sailingBoat(QPainter& p, const QRectF& r) {
    const double sea = r.top() + r.height() * 0.7;
    sky(p, QRectF(r.left(), r.top(), r.width(), sea - r.top()), QColor(120, 190, 245), QColor(210, 235, 255));
    p.fillRect(QRectF(r.left(), sea, r.width(), r.bottom() - sea), QColor(20, 80, 160));
    const double x = r.center().x(), h = r.height();
    p.setPen(Qt::NoPen);
    QPainterPath hull;
    // The hull is a trapezium 1.1 h wide at the deck and 0.76 h at the keel, straddling the sea
    // line; its size follows the height, not the width, and drawStamp's clip cuts whatever passes
    // r.
    hull.moveTo(x - h * 0.55, sea - h * 0.1);
    hull.lineTo(x + h * 0.55, sea - h * 0.1);
    hull.lineTo(x + h * 0.38, sea + h * 0.08);
    hull.lineTo(x - h * 0.38, sea + h * 0.08);
    hull.closeSubpath();
    p.setBrush(QColor(150, 70, 30));
    p.drawPath(hull);
    p.setBrush(Qt::white);
    QPainterPath sail;
    // The mainsail is a right triangle hanging from near the top down the mast line x and reaching
    // 0.45 h to the right; the jib mirrors it left of the mast.
    sail.moveTo(x, r.top() + h * 0.1);
    sail.lineTo(x, sea - h * 0.15);
    sail.lineTo(x + h * 0.45, sea - h * 0.15);
    sail.closeSubpath();
    p.drawPath(sail);
    QPainterPath jib;
    jib.moveTo(x - h * 0.04, r.top() + h * 0.2);
    jib.lineTo(x - h * 0.04, sea - h * 0.15);
    jib.lineTo(x - h * 0.35, sea - h * 0.15);
    jib.closeSubpath();
    p.setBrush(QColor(240, 200, 60));
    p.drawPath(jib);
}

void fruitTree(QPainter& p, const QRectF& r) {
    const double ground = r.top() + r.height() * 0.82;
    sky(p, QRectF(r.left(), r.top(), r.width(), ground - r.top()), QColor(200, 235, 255),
        QColor(240, 250, 230));
    p.fillRect(QRectF(r.left(), ground, r.width(), r.bottom() - ground), QColor(110, 170, 60));
    const double x = r.center().x(), h = r.height();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 75, 40));
    // The trunk reaches 0.02 h below the ground line (0.35 h above it, 0.37 h tall), so its foot
    // sits in the grass.
    p.drawRect(QRectF(x - h * 0.06, ground - h * 0.35, h * 0.12, h * 0.37));
    p.setBrush(QColor(40, 140, 50));
    p.drawEllipse(QPointF(x, r.top() + h * 0.38), h * 0.38, h * 0.3);
    p.setBrush(QColor(220, 30, 40));
    // Fruit offsets are in units of h, x measured from the centre and y from r's top; {-0.18, 0.3}
    // with h = 50 puts a fruit 9 pixels left of centre and 15 below the top, inside the crown
    // ellipse.
    const QPointF fruits[] = {{-0.18, 0.3}, {0.12, 0.25}, {0.2, 0.45}, {-0.05, 0.5}, {-0.22, 0.52}};
    for (const QPointF& f : fruits)
        p.drawEllipse(QPointF(x + f.x() * h, r.top() + f.y() * h), h * 0.045, h * 0.045);
}

void house(QPainter& p, const QRectF& r) {
    sky(p, r, QColor(150, 210, 250), QColor(230, 245, 255));
    const double h = r.height(), x = r.center().x(), ground = r.top() + h * 0.88;
    p.fillRect(QRectF(r.left(), ground, r.width(), r.bottom() - ground), QColor(90, 160, 70));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 235, 200));
    const QRectF walls(x - h * 0.38, ground - h * 0.42, h * 0.76, h * 0.42);
    p.drawRect(walls);
    QPainterPath roof;
    roof.moveTo(walls.left() - h * 0.08, walls.top());
    roof.lineTo(x, walls.top() - h * 0.32);
    roof.lineTo(walls.right() + h * 0.08, walls.top());
    roof.closeSubpath();
    p.setBrush(QColor(200, 50, 40));
    p.drawPath(roof);
    p.setBrush(QColor(120, 70, 40));
    p.drawRect(QRectF(x - h * 0.07, ground - h * 0.24, h * 0.14, h * 0.24));
    p.setBrush(QColor(90, 160, 230));
    // Each window is 0.07 h in from its wall's side: the right one starts 0.2 h from the right
    // edge because 0.2 = 0.07 + its 0.13 width.
    p.drawRect(QRectF(walls.left() + h * 0.07, walls.top() + h * 0.08, h * 0.13, h * 0.12));
    p.drawRect(QRectF(walls.right() - h * 0.2, walls.top() + h * 0.08, h * 0.13, h * 0.12));
}

void mountains(QPainter& p, const QRectF& r) {
    sky(p, r, QColor(70, 140, 220), QColor(200, 230, 250));
    const double h = r.height();
    p.setPen(Qt::NoPen);
    // Draws one peak as a triangle from r's bottom up to its apex, then a white cap over the top
    // 28% of the slope; the cap's lower middle point sits at only 0.8 of that depth, which notches
    // the snow line.
    const auto peak = [&](double cx, double top, double half, const QColor& colour) {
        QPainterPath m;
        m.moveTo(cx - half, r.bottom());
        m.lineTo(cx, top);
        m.lineTo(cx + half, r.bottom());
        m.closeSubpath();
        p.setBrush(colour);
        p.drawPath(m);
        QPainterPath snow;
        const double k = 0.28;
        snow.moveTo(cx, top);
        snow.lineTo(cx + half * k, top + (r.bottom() - top) * k);
        snow.lineTo(cx, top + (r.bottom() - top) * k * 0.8);
        snow.lineTo(cx - half * k, top + (r.bottom() - top) * k);
        snow.closeSubpath();
        p.setBrush(Qt::white);
        p.drawPath(snow);
    };
    // The higher right peak is drawn second, so it overlaps the left one.
    peak(r.left() + r.width() * 0.3, r.top() + h * 0.25, r.width() * 0.4, QColor(110, 100, 120));
    peak(r.left() + r.width() * 0.72, r.top() + h * 0.12, r.width() * 0.42, QColor(90, 80, 100));
}

void bird(QPainter& p, const QRectF& r) {
    sky(p, r, QColor(255, 240, 200), QColor(255, 220, 170));
    const double h = r.height(), x = r.center().x(), y = r.center().y();
    p.setPen(QPen(QColor(110, 70, 40), 2.5));
    // A slightly sloping branch crosses r below the centre, under the bird drawn next.
    p.drawLine(QPointF(r.left(), y + h * 0.28), QPointF(r.right(), y + h * 0.2));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 110, 200));
    p.drawEllipse(QPointF(x, y), h * 0.26, h * 0.18);
    p.drawEllipse(QPointF(x + h * 0.22, y - h * 0.14), h * 0.12, h * 0.12);
    QPainterPath tail;
    tail.moveTo(x - h * 0.2, y);
    tail.lineTo(x - h * 0.45, y - h * 0.12);
    tail.lineTo(x - h * 0.42, y + h * 0.08);
    tail.closeSubpath();
    p.drawPath(tail);
    p.setBrush(QColor(250, 150, 30));
    QPainterPath beak;
    beak.moveTo(x + h * 0.32, y - h * 0.17);
    beak.lineTo(x + h * 0.44, y - h * 0.12);
    beak.lineTo(x + h * 0.32, y - h * 0.08);
    beak.closeSubpath();
    p.drawPath(beak);
    p.setBrush(QColor(250, 120, 60));
    p.drawEllipse(QPointF(x + h * 0.05, y + h * 0.04), h * 0.12, h * 0.08);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(x + h * 0.25, y - h * 0.16), h * 0.025, h * 0.025);
}

void fish(QPainter& p, const QRectF& r) {
    sky(p, r, QColor(80, 180, 230), QColor(20, 80, 160));
    const double h = r.height(), x = r.center().x(), y = r.center().y();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 140, 20));
    QPainterPath tail;
    tail.moveTo(x - h * 0.2, y);
    tail.lineTo(x - h * 0.5, y - h * 0.2);
    tail.lineTo(x - h * 0.5, y + h * 0.2);
    tail.closeSubpath();
    p.drawPath(tail);
    p.drawEllipse(QPointF(x, y), h * 0.32, h * 0.2);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(x + h * 0.18, y - h * 0.05), h * 0.06, h * 0.06);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(x + h * 0.19, y - h * 0.05), h * 0.03, h * 0.03);
    // The bubbles are outlines only: the brush is cleared and a thin pen is used, and they sit to
    // the right of and above the fish, where the clip may cut them.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(220, 240, 255), 1));
    p.drawEllipse(QPointF(x + h * 0.45, y - h * 0.25), h * 0.05, h * 0.05);
    p.drawEllipse(QPointF(x + h * 0.55, y - h * 0.38), h * 0.07, h * 0.07);
}

void heart(QPainter& p, const QRectF& r) {
    p.fillRect(r, QColor(255, 215, 225));
    // s is 34% of the height; y is lifted by a quarter of s because the bottom point at y + 1.1 s
    // lies further from y than the lobes' tops do.
    const double s = r.height() * 0.34, x = r.center().x(), y = r.center().y() - s * 0.25;
    QPainterPath path;
    path.moveTo(x, y + s * 1.1);
    // Two mirrored cubic curves: one from the bottom point out to the left and up to the dip at y
    // - 0.35 s, then one from the dip out to the right and back down to the bottom point.
    path.cubicTo(x - s * 1.6, y, x - s * 0.9, y - s * 1.1, x, y - s * 0.35);
    path.cubicTo(x + s * 0.9, y - s * 1.1, x + s * 1.6, y, x, y + s * 1.1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 20, 60));
    p.drawPath(path);
}

void star(QPainter& p, const QRectF& r) {
    sky(p, r, QColor(10, 20, 70), QColor(40, 60, 130));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 215, 40));
    p.drawPath(starPath(r.center(), r.height() * 0.36, r.height() * 0.15));
    p.setBrush(Qt::white);
    // Background dots placed at fractions of r's width and height, each with a fixed 1-pixel
    // radius whatever the size.
    const QPointF dots[] = {{0.15, 0.2}, {0.85, 0.25}, {0.2, 0.8}, {0.8, 0.78}, {0.5, 0.1}};
    for (const QPointF& d : dots)
        p.drawEllipse(QPointF(r.left() + d.x() * r.width(), r.top() + d.y() * r.height()), 1, 1);
}

void balloon(QPainter& p, const QRectF& r) {
    sky(p, r, QColor(100, 180, 250), QColor(210, 240, 255));
    const double h = r.height(), x = r.center().x(), y = r.top() + h * 0.38;
    const QRectF ball(x - h * 0.28, y - h * 0.3, h * 0.56, h * 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 40, 40));
    p.drawEllipse(ball);
    p.setBrush(QColor(255, 210, 40));
    // Stripes come from nesting: a yellow ellipse narrowed by 0.12 h on each side, then red again
    // narrowed by 0.22 h; for h = 50 the widths are 28, 16 and 6 pixels.
    p.drawEllipse(ball.adjusted(h * 0.12, 0, -h * 0.12, 0));
    p.setBrush(QColor(230, 40, 40));
    p.drawEllipse(ball.adjusted(h * 0.22, 0, -h * 0.22, 0));
    p.setPen(QPen(QColor(90, 60, 30), 1));
    p.drawLine(QPointF(x - h * 0.12, ball.bottom() - h * 0.05), QPointF(x - h * 0.07, r.top() + h * 0.82));
    p.drawLine(QPointF(x + h * 0.12, ball.bottom() - h * 0.05), QPointF(x + h * 0.07, r.top() + h * 0.82));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 90, 40));
    p.drawRect(QRectF(x - h * 0.08, r.top() + h * 0.82, h * 0.16, h * 0.1));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(r.left() + r.width() * 0.18, r.top() + h * 0.75), h * 0.12, h * 0.06);
}

void moon(QPainter& p, const QRectF& r) {
    sky(p, r, QColor(50, 20, 90), QColor(110, 60, 150));
    const double s = r.height() * 0.3;
    const QPointF c(r.center().x() - s * 0.3, r.center().y());
    QPainterPath disc, bite;
    disc.addEllipse(c, s, s);
    // The crescent is the disc minus a second disc of 0.85 s shifted right and up by (0.45 s, -0.2
    // s); the centre was moved left by 0.3 s so that the remaining sliver sits near the middle.
    bite.addEllipse(c + QPointF(s * 0.45, -s * 0.2), s * 0.85, s * 0.85);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 150));
    p.drawPath(disc.subtracted(bite));
    // Two small stars with fixed pixel radii that do not scale with r.
    p.drawPath(starPath(QPointF(r.left() + r.width() * 0.75, r.top() + r.height() * 0.3), 5, 2));
    p.drawPath(starPath(QPointF(r.left() + r.width() * 0.82, r.top() + r.height() * 0.7), 3.5, 1.5));
}

void apple(QPainter& p, const QRectF& r) {
    p.fillRect(r, QColor(255, 245, 200));
    const double h = r.height(), x = r.center().x(), y = r.center().y() + h * 0.05;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 30, 30));
    // Two overlapping ellipses whose centres are 0.26 h apart make the body, with a dip at the top
    // and bottom where they meet.
    p.drawEllipse(QPointF(x - h * 0.13, y), h * 0.24, h * 0.27);
    p.drawEllipse(QPointF(x + h * 0.13, y), h * 0.24, h * 0.27);
    // A highlight in white with an alpha of 110 out of 255, so the red shows through it.
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawEllipse(QPointF(x - h * 0.2, y - h * 0.1), h * 0.05, h * 0.08);
    p.setPen(QPen(QColor(100, 60, 20), 2));
    p.drawLine(QPointF(x, y - h * 0.22), QPointF(x + h * 0.04, y - h * 0.38));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 160, 50));
    p.drawEllipse(QPointF(x + h * 0.14, y - h * 0.33), h * 0.1, h * 0.05);
}

void tower(QPainter& p, const QRectF& r) {
    sky(p, r, QColor(130, 200, 250), QColor(240, 250, 255));
    const double h = r.height(), x = r.center().x();
    p.fillRect(QRectF(r.left(), r.bottom() - h * 0.12, r.width(), h * 0.12), QColor(100, 160, 70));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 160, 150));
    const QRectF body(x - h * 0.2, r.top() + h * 0.3, h * 0.4, h * 0.6);
    p.drawRect(body);
    // Three battlements 0.1 h wide, stepping 0.15 h from the body's left: they start at 0, 0.15 h
    // and 0.3 h, so the last ends at 0.4 h, the body's right edge.
    for (int i = 0; i < 3; ++i)
        p.drawRect(QRectF(body.left() + i * h * 0.15, body.top() - h * 0.08, h * 0.1, h * 0.09));
    p.setBrush(QColor(70, 50, 40));
    p.drawRoundedRect(QRectF(x - h * 0.07, body.bottom() - h * 0.22, h * 0.14, h * 0.22), 3, 3);
    p.drawRect(QRectF(x - h * 0.03, body.top() + h * 0.1, h * 0.06, h * 0.1));
    p.setPen(QPen(QColor(70, 50, 40), 1));
    // A flagpole from the battlement tops up to 0.04 h below r's top, where the two-band flag is
    // hung to its right.
    p.drawLine(QPointF(x, body.top() - h * 0.08), QPointF(x, r.top() + h * 0.04));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 200, 0));
    p.drawRect(QRectF(x, r.top() + h * 0.04, h * 0.18, h * 0.06));
    p.setBrush(QColor(220, 30, 30));
    p.drawRect(QRectF(x, r.top() + h * 0.1, h * 0.18, h * 0.06));
}

using Scene = void (*)(QPainter&, const QRectF&);

// One row of the stamp table: the function that paints the scene, the value text as UTF-8 and the
// colour it is written in.
struct StampDesign {
    Scene scene;
    const char* value;
    QColor valueColour;
};

// Rows are indexed by stamp number in stamp order and built once, on the first call; the row at
// PlainStamp has no scene, and drawStamp returns before looking up that index.
const StampDesign& design(int index) {
    static const StampDesign designs[StampCount] = {
        {sunOverSea, "0,60 €", Qt::white},
        {flower, "0,45 €", QColor(40, 110, 40)},
        {sailingBoat, "1 €", Ink},
        {nullptr, "", Qt::white},
        {fruitTree, "0,50 €", Ink},
        {house, "0,60 €", Ink},
        {mountains, "1,20 €", Qt::white},
        {bird, "0,75 €", QColor(140, 60, 20)},
        {fish, "0,45 €", Qt::white},
        {heart, "1 €", QColor(150, 0, 40)},
        {star, "2 €", QColor(255, 230, 120)},
        {balloon, "0,80 €", Ink},
        {moon, "1,50 €", Qt::white},
        {apple, "0,30 €", QColor(150, 20, 20)},
        {tower, "0,90 €", Ink},
    };
    return designs[index];
}

// The paper of a stamp: its edge bitten by perforation holes.
QPainterPath perforatedPaper(QSizeF size) {
    // The paper is inset 1 pixel from the image, so the 1-pixel outline drawStamp gives it is not
    // cut off at the image edge.
    const QRectF paper(1, 1, size.width() - 2, size.height() - 2);
    QPainterPath edge;
    edge.addRect(paper);
    QPainterPath holes;
    // Holes of radius 1.8 about every 6 pixels, centred on the paper's edge, so each one bites a
    // half disc out of it.
    constexpr double pitch = 6, radius = 1.8;
    const auto along = [&](QPointF from, QPointF to) {
        const double length = QLineF(from, to).length();
        // Each side gets n gaps, at least 1; a 58-pixel side gives n = int(58 / 6) = 9, which is
        // 10 holes about 6.44 apart, the first and last on the corners.
        const int n = qMax(1, int(length / pitch));
        for (int i = 0; i <= n; ++i) {
            const QPointF c = from + (to - from) * (double(i) / n);
            holes.addEllipse(c, radius, radius);
        }
    };
    // Holes go along all four sides, so each corner gets one from each of the two sides that meet
    // there.
    along(paper.topLeft(), paper.topRight());
    along(paper.bottomLeft(), paper.bottomRight());
    along(paper.topLeft(), paper.bottomLeft());
    along(paper.topRight(), paper.bottomRight());
    return edge.subtracted(holes);
}

// The background of a tool key: a rounded light box whose outline is moved in half a pixel so the
// 1-pixel pen falls on whole pixels.
void drawTextKey(QPainter& p, const QRectF& r) {
    p.setPen(QPen(QColor(120, 130, 160), 1));
    p.setBrush(QColor(238, 240, 250));
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
}

// Letters TT: a large T with a smaller one beside it, in a family.
void drawTT(QPainter& p, const QRectF& r, const QString& family, double big) {
    // The family is only requested; if it is not installed, Qt's font matching substitutes
    // another.
    QFont f(family);
    f.setPixelSize(int(big));
    f.setBold(family != QString::fromUtf8("Zahareña")); // the handwriting stays light
    p.setFont(f);
    p.setPen(Ink);
    p.drawText(QRectF(r.left() + 1, r.top(), r.width() * 0.62, r.height()), Qt::AlignCenter,
               QStringLiteral("T"));
    // The second T is 65% as large, starts halfway across and is lowered by 0.15 of the big size;
    // for big = 22 that is a 14-pixel T moved down 3.3 pixels.
    f.setPixelSize(int(big * 0.65));
    p.setFont(f);
    p.drawText(QRectF(r.left() + r.width() * 0.5, r.top() + big * 0.15, r.width() * 0.5, r.height()),
               Qt::AlignCenter, QStringLiteral("T"));
}

// The shared page shape behind the office and document icons.
void drawPage(QPainter& p, const QRectF& r) {
    drawFoldedPage(p, r, 0.28, QColor(110, 115, 130), Qt::white, QColor(215, 220, 230));
}

} // namespace

// Each call paints and returns a new image; nothing is cached.
QImage drawStamp(int index) {
    // The image takes the pixel size that twSize gives for the stamp's box in twips, so the
    // picture matches the box it is placed in.
    const QSize size = twSize(stampPlaceTwips(index).width(), stampPlaceTwips(index).height());
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    // The plain stamp is an opaque white cover with no perforation, returned before any painter is
    // made.
    if (index == PlainStamp) {
        img.fill(Qt::white);
        return img;
    }
    // Other stamps start transparent, so the holes cut in the paper let the card show through.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QPen(QColor(175, 175, 180), 1));
    p.setBrush(Qt::white);
    // The paper keeps the grey 1-pixel pen and the white brush set just above.
    p.drawPath(perforatedPaper(size));

    // The scene starts 6 pixels in from the image edge, clear of the holes, which reach at most
    // 2.8 pixels in (the 1-pixel inset plus the 1.8 radius).
    const QRectF scene = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(6, 6, -6, -6);
    const StampDesign& d = design(index);
    // Scenes draw shapes that can cross r, so they are clipped; restore drops the clip and the
    // pens and brushes the scene set before the frame and value are drawn.
    p.save();
    p.setClipRect(scene);
    d.scene(p, scene);
    p.restore();
    p.setPen(QPen(QColor(60, 60, 70, 160), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(scene.adjusted(0.5, 0.5, -0.5, -0.5));

    QFont f(QStringLiteral("Arial"));
    // The value text is a sixth of the scene's height and at least 8 pixels: a 60-pixel scene
    // gives 10.
    f.setPixelSize(qMax(8, int(scene.height() / 6)));
    f.setBold(true);
    p.setFont(f);
    p.setPen(d.valueColour);
    // The value sits in the top-left corner over the scene, 3 pixels in from the sides and 1 from
    // the top.
    p.drawText(scene.adjusted(3, 1, -3, -1), Qt::AlignTop | Qt::AlignLeft, QString::fromUtf8(d.value));
    return img;
}

// Palette colours in row-major order: the cell at row r and column c is entry r *
// ToolPaletteColumns + c, the same order drawToolPanel paints them in.
const std::array<QColor, ToolPaletteRows * ToolPaletteColumns>& toolPanelPalette() {
    static const std::array<QColor, ToolPaletteRows * ToolPaletteColumns> cells{
        QColor(QRgb(0xFF0000)), QColor(QRgb(0xFFFF00)), QColor(QRgb(0x80FFFF)), QColor(QRgb(0x0080FF)), //
        QColor(QRgb(0xFF8040)), QColor(QRgb(0x804000)), QColor(QRgb(0x000000)), QColor(QRgb(0x808080)), //
        QColor(QRgb(0x800000)), QColor(QRgb(0x008000)), QColor(QRgb(0x00FF00)), QColor(QRgb(0x00FFFF)), //
        QColor(QRgb(0xFF00FF)), QColor(QRgb(0x800080)), QColor(QRgb(0xFFFF80)), QColor(QRgb(0x808040)), //
        QColor(QRgb(0xFF0080)), QColor(QRgb(0x004080)), QColor(QRgb(0x004040)), QColor(QRgb(0x008080)),
    };
    return cells;
}

// Cells are 12 pixels square on a 13-pixel pitch, so neighbours are parted by one white pixel; row
// 0, column 0 starts at (77, 56) and row 4, column 3 ends at pixel (127, 119).
QRect toolPanelPaletteCell(int row, int column) {
    return QRect(77 + 13 * column, 56 + 13 * row, 12, 12);
}

QImage drawToolPanel() {
    // An opaque RGB image filled with white, so the panel has no transparent pixels.
    QImage img(ToolPanelWidth, ToolPanelHeight, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    // The palette, at exact pixels: a release on a cell gives its colour to the text.
    for (int row = 0; row < ToolPaletteRows; ++row)
        for (int column = 0; column < ToolPaletteColumns; ++column)
            p.fillRect(toolPanelPaletteCell(row, column),
                       toolPanelPalette()[size_t(row * ToolPaletteColumns + column)]);
    // Antialiasing is switched on only after the palette, so the cells keep hard whole-pixel edges
    // that match toolPanelPaletteCell.
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The four font icons, each in the font it gives.
    const char* const families[] = {"Arial", "Zahareña", "Comic Sans MS", "Courier New"};
    // Key left edges in pixels; each key is 24 wide and 32 tall from y = 17, and its letters are
    // drawn 1 pixel in from the sides and 2 from the top and bottom.
    const int keyLeft[] = {10, 43, 76, 108};
    for (int i = 0; i < 4; ++i) {
        const QRectF key(keyLeft[i], 17, 24, 32);
        drawTextKey(p, key);
        drawTT(p, key.adjusted(1, 2, -1, -2), QString::fromUtf8(families[i]), 22);
    }

    // Size up and size down.
    const QRectF up(13, 62, 27, 30), down(46, 62, 26, 30);
    // Both size keys get the same smaller TT, kept out of their bottom-right 6 pixels, where the
    // sign is drawn.
    for (const QRectF& key : {up, down}) {
        drawTextKey(p, key);
        drawTT(p, key.adjusted(0, 0, -6, -6), QStringLiteral("Arial"), 17);
    }
    // The plus sign for size up: a horizontal and a vertical stroke that cross 5 pixels in from
    // the key's right and 7 up from its bottom.
    p.setPen(QPen(QColor(20, 140, 40), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(up.right() - 8, up.bottom() - 7), QPointF(up.right() - 2, up.bottom() - 7));
    p.drawLine(QPointF(up.right() - 5, up.bottom() - 10), QPointF(up.right() - 5, up.bottom() - 4));
    p.setPen(QPen(QColor(200, 30, 30), 2.5, Qt::SolidLine, Qt::RoundCap));
    // The minus sign for size down: the horizontal stroke alone, in the same place on its key.
    p.drawLine(QPointF(down.right() - 8, down.bottom() - 7), QPointF(down.right() - 2, down.bottom() - 7));

    // The office suite: a page with a mark of coloured tiles.
    const QRectF office(15, 127, 30, 40);
    drawPage(p, office);
    p.setPen(QPen(QColor(170, 175, 190), 1));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(office.left() + 4, office.top() + 12 + 4 * i),
                   QPointF(office.right() - 4, office.top() + 12 + 4 * i));
    p.setPen(Qt::NoPen);
    const QColor tiles[] = {QColor(20, 150, 70), QColor(30, 120, 200), QColor(240, 160, 20),
                            QColor(200, 40, 60)};
    for (int i = 0; i < 4; ++i) {
        p.setBrush(tiles[i]);
        // The tiles form a 2-by-2 grid: i % 2 picks the column (9 pixels apart) and i / 2 the row
        // (6 apart), so i = 3 lands at (15, 31) from the page's corner.
        p.drawRect(QRectF(office.left() + 6 + (i % 2) * 9, office.top() + 25 + (i / 2) * 6, 8, 5));
    }

    // A document: a page with a large W.
    const QRectF document(58, 130, 30, 38);
    drawPage(p, document);
    QFont w(QStringLiteral("Arial"));
    w.setPixelSize(22);
    w.setBold(true);
    p.setFont(w);
    p.setPen(QColor(30, 80, 190));
    p.drawText(document.adjusted(0, 6, 0, 0), Qt::AlignCenter, QStringLiteral("W"));

    // Paint: a tipped pot spilling paint, and a brush.
    p.save();
    // The pot is drawn around the origin, then moved to (113, 150) and tipped 25 degrees
    // anticlockwise on screen; restore returns to panel coordinates before the spill is drawn.
    p.translate(113, 150);
    p.rotate(-25);
    QPainterPath pot;
    pot.moveTo(-11, -10);
    pot.lineTo(11, -10);
    pot.lineTo(8, 12);
    pot.lineTo(-8, 12);
    pot.closeSubpath();
    p.setPen(QPen(QColor(70, 70, 90), 1));
    p.setBrush(QColor(180, 190, 205));
    p.drawPath(pot);
    p.setBrush(QColor(30, 100, 210));
    p.drawEllipse(QRectF(-11, -13, 22, 6));
    p.setBrush(Qt::NoBrush);
    // The handle is an arc of 140 degrees starting at 20 degrees, given in QPainter's sixteenths
    // of a degree.
    p.drawArc(QRectF(-13, -22, 26, 24), 20 * 16, 140 * 16);
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 100, 210));
    QPainterPath spill;
    // The spill is a closed shape of two curves running down from near the pot's rim, ending in a
    // flat puddle ellipse at (101, 167).
    spill.moveTo(100, 141);
    spill.cubicTo(94, 148, 96, 160, 100, 166);
    spill.cubicTo(104, 168, 107, 166, 106, 160);
    spill.closeSubpath();
    p.drawPath(spill);
    p.drawEllipse(QPointF(101, 167), 6, 2.5);
    p.setBrush(QColor(220, 40, 40));
    p.drawEllipse(QPointF(125, 166), 3, 1.5);
    return img;
}
