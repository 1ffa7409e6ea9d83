/*
 * Paints the montage window's two fixed images with QPainter: the toolbar strip, with an icon in
 * each hot-spot cell, and the colour palette grid. Toolbar places are given in twips and turned
 * into pixels by cell at 15 twips a pixel. Each icon helper draws only inside the rectangle it is
 * handed, and the page-shaped ones first take a centred page from pageIn. The palette is 9 columns
 * by 10 rows of 12-pixel cells, each coloured by paletteCell.
 */
#include "pictures/montageart.h"
#include "picturekit/handofficons.h"

#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int ToolbarWidth = MontageToolbarSize.width();
constexpr int ToolbarHeight = MontageToolbarSize.height();
constexpr int PaletteColumns = 9;
constexpr int PaletteRows = 10;
constexpr int CellPixels = 12;

// An icon's cell: the hot-spot's place on the toolbar (twips within the toolbar).
QRectF cell(int leftTwips, int widthTwips) {
    // Leaves one pixel free above and below the cell. For example, cell(5625, 555) starts at x 375
    // and is 37 pixels wide.
    return QRectF(leftTwips / 15.0, 1, widthTwips / 15.0, ToolbarHeight - 2);
}

// A portrait page of the given width-to-height ratio, centred in the cell.
QRectF pageIn(const QRectF& c, double ratio) {
    // The page is 82% of the cell's height, and its width follows the ratio, so 0.45 gives a
    // slimmer page than 0.75.
    const double h = c.height() * 0.82, w = h * ratio;
    return QRectF(c.center().x() - w / 2, c.center().y() - h / 2, w, h);
}

void drawFramedPage(QPainter& p, const QRectF& c, double ratio) {
    const QRectF page = pageIn(c, ratio);
    drawIconPage(p, page, Qt::white);
    p.setPen(QPen(QColor(40, 90, 170), 1.5));
    p.setBrush(Qt::NoBrush);
    // The blue frame and the ruled lines are inset from the page edge, and the lines are spaced 4
    // pixels apart until the inner bottom.
    p.drawRect(page.adjusted(3, 5, -3, -3));
    p.setPen(QPen(QColor(30, 30, 30), 1.2));
    const QRectF inner = page.adjusted(5, 8, -5, -6);
    for (double y = inner.top() + 2; y < inner.bottom(); y += 4)
        p.drawLine(QPointF(inner.left(), y), QPointF(inner.right(), y));
}

void drawLinedPage(QPainter& p, const QRectF& c) {
    const QRectF page = pageIn(c, 0.75);
    drawIconPage(p, page, QColor(255, 252, 225));
    p.setPen(QPen(QColor(90, 140, 210), 1));
    // Blue rules start 7 pixels below the top and are 3.5 pixels apart; a red margin line follows,
    // 6 pixels from the left.
    for (double y = page.top() + 7; y < page.bottom() - 2; y += 3.5)
        p.drawLine(QPointF(page.left() + 2, y), QPointF(page.right() - 2, y));
    p.setPen(QPen(QColor(200, 60, 60), 1));
    p.drawLine(QPointF(page.left() + 6, page.top() + 2), QPointF(page.left() + 6, page.bottom() - 1));
}

void drawLetterA(QPainter& p, const QRectF& c) {
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(int(c.height() * 0.95));
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(20, 20, 120));
    p.drawText(c, Qt::AlignCenter, QStringLiteral("A"));
}

// An eraser: a slanted block, pink with a blue band.
void drawEraser(QPainter& p, QPointF centre, double size) {
    // Saving and restoring keeps the translation and the 30-degree turn from carrying over to the
    // icons drawn after this one.
    p.save();
    p.translate(centre);
    p.rotate(-30);
    const QRectF body(-size * 0.55, -size * 0.22, size * 1.1, size * 0.44);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(240, 150, 170));
    p.drawRoundedRect(body, 2, 2);
    p.setBrush(QColor(60, 110, 200));
    // The blue band starts 55% of the way along the body and is 18% of its width.
    p.drawRect(QRectF(body.left() + body.width() * 0.55, body.top(), body.width() * 0.18, body.height()));
    p.restore();
}

void drawRedPage(QPainter& p, const QRectF& c) {
    drawIconPage(p, pageIn(c, 0.75), QColor(220, 40, 40));
}

void drawPictureOnPage(QPainter& p, const QRectF& c) {
    const QRectF page = pageIn(c, 0.75);
    drawIconPage(p, page, Qt::white);
    const QRectF sky = page.adjusted(3, 8, -3, -4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 200, 245));
    p.drawRect(sky);
    p.setBrush(QColor(250, 200, 40));
    p.drawEllipse(QPointF(sky.right() - 4, sky.top() + 4), 2.5, 2.5);
    QPainterPath hill;
    // The hill's outline runs along the sky's bottom edge and is closed there, so it fills up from
    // the bottom.
    hill.moveTo(sky.bottomLeft());
    hill.lineTo(sky.left() + sky.width() * 0.4, sky.top() + sky.height() * 0.4);
    hill.lineTo(sky.left() + sky.width() * 0.7, sky.top() + sky.height() * 0.7);
    hill.lineTo(sky.right(), sky.top() + sky.height() * 0.5);
    hill.lineTo(sky.bottomRight());
    hill.closeSubpath();
    p.setBrush(QColor(70, 150, 70));
    p.drawPath(hill);
}

// A round button with a plus or a minus.
void drawSign(QPainter& p, const QRectF& c, bool plus) {
    const double r = c.height() * 0.42;
    const QPointF o = c.center();
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(plus ? QColor(90, 180, 90) : QColor(220, 120, 50));
    p.drawEllipse(o, r, r);
    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(o.x() - r * 0.55, o.y()), QPointF(o.x() + r * 0.55, o.y()));
    // A minus is only the horizontal stroke; a plus adds the vertical one.
    if (plus) p.drawLine(QPointF(o.x(), o.y() - r * 0.55), QPointF(o.x(), o.y() + r * 0.55));
}

QColor paletteCell(int column, int row) {
    // The last column is a grey ramp from white at row 0 to black at row 9. For example, row 3
    // gives 255 - 765/9 = 170.
    if (column == PaletteColumns - 1) {
        const int grey = 255 - row * 255 / (PaletteRows - 1);
        return QColor(grey, grey, grey);
    }
    constexpr int hues[] = {0, 30, 60, 120, 180, 240, 270, 300};
    const int hue = hues[column];
    // Rows 0 to 3 have saturation 51, 102, 153 and 204 at full brightness. Rows 4 to 9 are fully
    // saturated, with brightness falling by 38 a row, so row 9 is 65.
    if (row < 4) return QColor::fromHsv(hue, 51 * (row + 1), 255); // pale to full
    return QColor::fromHsv(hue, 255, 255 - (row - 4) * 38);        // full to dark
}
} // namespace

QImage drawMontageToolbar() {
    QImage bar(ToolbarWidth, ToolbarHeight, QImage::Format_RGB32);
    bar.fill(QColor(212, 208, 200));
    QPainter p(&bar);
    p.setRenderHint(QPainter::Antialiasing);
    // A raised bar with a darker blank band where the text field lies.
    p.setPen(QColor(255, 255, 255));
    p.drawLine(0, 0, ToolbarWidth - 1, 0);
    p.setPen(QColor(128, 128, 128));
    p.drawLine(0, ToolbarHeight - 1, ToolbarWidth - 1, ToolbarHeight - 1);
    // This darker band lies behind the text field, from x 171 and 192 pixels wide.
    p.fillRect(QRectF(171, 3, 192, ToolbarHeight - 6), QColor(190, 186, 178));

    drawHandOffIcon(p, HandOffIcon::OfficeSuite, cell(180, 645));
    drawHandOffIcon(p, HandOffIcon::Document, cell(1035, 570));
    drawHandOffIcon(p, HandOffIcon::PictureEditor, cell(1845, 555));
    drawFramedPage(p, cell(5625, 555), 0.75);
    drawFramedPage(p, cell(6210, 600), 0.45);
    drawLinedPage(p, cell(6975, 585));
    drawLetterA(p, cell(7965, 915));
    const QRectF one = cell(9045, 585);
    drawEraser(p, one.center(), one.height() * 0.75);
    const QRectF stack = cell(9855, 630);
    // The three erasers step 5 pixels right and 7 pixels up each, so they form a rising stack.
    for (int i = 0; i < 3; ++i)
        drawEraser(p, stack.center() + QPointF(-5 + 5 * i, 7 - 7 * i), stack.height() * 0.6);
    drawRedPage(p, cell(10890, 600));
    drawPictureOnPage(p, cell(11565, 525));
    drawSign(p, cell(12375, 735), true);
    drawSign(p, cell(13140, 690), false);
    return bar;
}

QImage drawMontagePalette() {
    // The extra pixel in each direction, together with each cell filled 1 pixel in and 11 pixels
    // wide, leaves the grey ground as a 1-pixel line around every cell.
    QImage palette(PaletteColumns * CellPixels + 1, PaletteRows * CellPixels + 1, QImage::Format_RGB32);
    palette.fill(QColor(96, 96, 96));
    QPainter p(&palette);
    for (int column = 0; column < PaletteColumns; ++column)
        for (int row = 0; row < PaletteRows; ++row)
            p.fillRect(column * CellPixels + 1, row * CellPixels + 1, CellPixels - 1, CellPixels - 1,
                       paletteCell(column, row));
    return palette;
}
