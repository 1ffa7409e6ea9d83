/*
 * Implements the program's small custom widgets: picture boxes, a drawn line, a click zone,
 * buttons and scroll bars. PictureBox either shows a ready QImage, or holds a size with a draw
 * function and a paint function; the draw function runs only when Picture is asked for, and the
 * paint function paints straight into the box at each paint. ImageBox shows a picture at its
 * natural size or fitted, and SunkenPictureBox draws a sunken frame over PictureBox's paint.
 * PushButton and ScrollBar keep function-local static caches, of palettes and of drawn resting
 * bars, shared by all their instances.
 */
#include "core/controls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <algorithm>
#include <qdrawutil.h>
#include <vector>

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    // Its paint covers it whole while its ground is solid: nothing beneath it need be painted.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Changes only the two roles on a copy of the widget's palette, so its other roles keep the
// colours they had.
void setColours(QWidget* w, QPalette::ColorRole groundRole, const QColor& ground,
                QPalette::ColorRole textRole, const QColor& text) {
    QPalette p = w->palette();
    p.setColor(groundRole, ground);
    p.setColor(textRole, text);
    w->setPalette(p);
}

// The const method assigns picture_ and draw_, so both must be mutable. Clearing draw_ makes the
// draw run at most once, and the picture it made is kept from then on.
const QImage& PictureBox::Picture() const {
    if (draw_) {
        picture_ = draw_();
        draw_ = nullptr;
    }
    return picture_;
}

// A ready picture drops any pending draw and paint functions, so paintEvent goes back to drawing
// picture_.
void PictureBox::setPicture(const QImage& picture) {
    draw_ = nullptr;
    paint_ = nullptr;
    picture_ = picture;
    if (autoSize_ && !picture_.isNull()) resize(picture_.size());
    update();
}

// Nothing is drawn yet: size stands in for the picture's size in auto-sizing and painting until
// draw is run by Picture.
void PictureBox::setPicture(QSize size, std::function<QImage()> draw, std::function<void(QPainter&)> paint) {
    picture_ = QImage();
    draw_ = std::move(draw);
    paint_ = std::move(paint);
    drawnSize_ = size;
    if (autoSize_ && !size.isEmpty()) resize(size);
    update();
}

// While a draw is pending, picture_ is still empty, so drawnSize_ gives the size; an empty size
// never resizes.
void PictureBox::setAutoSize(bool on) {
    autoSize_ = on;
    const QSize size = draw_ ? drawnSize_ : picture_.size();
    if (autoSize_ && !size.isEmpty()) resize(size);
}

// Only a fully opaque ground lets Qt skip painting what lies beneath; any alpha below 255 turns
// that off.
void PictureBox::setBackColor(const QColor& colour) {
    backColour_ = colour;
    setAttribute(Qt::WA_OpaquePaintEvent, colour.alpha() == 255);
    update();
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    // Painted rectangle by rectangle of what is to be painted: a box under many controls is asked
    // for a region of many pieces, which the painter would otherwise clip pixel by pixel.
    const QRegion todo = event->region();
    // With a paint function the image is never made. The ground fills whatever lies outside
    // drawnSize_, and paint runs once for each rectangle inside it, clipped to that rectangle: a
    // region of three pieces inside the picture calls paint three times.
    if (draw_ && paint_) {
        const QRect pictureRect(QPoint(0, 0), drawnSize_);
        for (const QRect& r : todo - pictureRect)
            p.fillRect(r, backColour_);
        for (const QRect& r : todo.intersected(pictureRect)) {
            p.save();
            p.setClipRect(r);
            paint_(p);
            p.restore();
        }
        return;
    }
    // May run a pending draw here when only draw_ was set.
    const QImage& picture = Picture();
    const QRect pictureRect = picture.isNull() ? QRect() : QRect(QPoint(0, 0), picture.size());
    // The ground shows only where no opaque picture covers it.
    const bool covers = !picture.isNull() && !picture.hasAlphaChannel();
    for (const QRect& r : covers ? todo - pictureRect : todo)
        p.fillRect(r, backColour_);
    if (picture.isNull()) return;
    // The rectangles to paint are in widget coordinates and would not match the pixels of a
    // high-density picture, so it is drawn whole.
    if (picture.devicePixelRatio() != 1.0) {
        p.drawImage(0, 0, picture);
        return;
    }
    // The picture sits at the box's origin, so each rectangle copies the same rectangle of the
    // picture.
    for (const QRect& r : todo.intersected(pictureRect))
        p.drawImage(r.topLeft(), picture, r);
}

ImageBox::ImageBox(QWidget* parent) : QWidget(parent) {}

// Paints the picture first, so the frame lies over its edge.
void SunkenPictureBox::paintEvent(QPaintEvent* event) {
    PictureBox::paintEvent(event);
    QPainter p(this);
    qDrawWinPanel(&p, rect(), palette(), true);
}

void ImageBox::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void ImageBox::setStretch(bool on) {
    stretch_ = on;
    update();
}

void ImageBox::setBorderStyle(int style) {
    borderStyle_ = style;
    update();
}

// Unstretched, the picture is drawn at its size from the top left and clipped by the widget.
// Stretched, it is scaled to fit while keeping its aspect and is centred: 200x100 in a 100x100 box
// becomes 100x50 at (0,25).
void ImageBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!picture_.isNull() && !stretch_) {
        p.drawImage(0, 0, picture_);
    } else if (!picture_.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QSize fitted = picture_.size().scaled(size(), Qt::KeepAspectRatio);
        const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
        p.drawImage(target, picture_);
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    }
    // Only style 1 draws a border; any other value draws none.
    if (borderStyle_ == 1) {
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// The geometry is the line's bounding box grown by the pen width on every side, so a thick pen is
// not clipped. Mouse events pass through to the widgets beneath.
LineControl::LineControl(QWidget* parent, QPoint from, QPoint to, const QColor& colour, int width)
    : QWidget(parent), from_(from), to_(to), colour_(colour), width_(width) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const QRect box = QRect(from, to).normalized().adjusted(-width, -width, width, width);
    setGeometry(box);
}

void LineControl::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(colour_, width_));
    // from_ and to_ are in the parent's coordinates; subtracting pos() puts them in the widget's
    // own.
    p.drawLine(from_ - pos(), to_ - pos());
}

ClickZone::ClickZone(QWidget* parent) : QLabel(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
}

void ClickZone::mousePressEvent(QMouseEvent* event) {
    // Only a left press arms a click; a press of any other button disarms it.
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickZone::mouseReleaseEvent(QMouseEvent* event) {
    // A click needs a left press here and a left release inside the zone; a release outside it
    // gives nothing.
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click) Q_EMIT Click();
}

// A palette equal to one already kept is replaced by the kept one. The kept copy may carry another
// current colour group, so the option's own group is put back. Past 64 kept palettes, new ones are
// used without being kept.
void PushButton::initStyleOption(QStyleOptionButton* option) const {
    QPushButton::initStyleOption(option);
    // A handful: one for each set of button colours the windows use.
    static std::vector<QPalette> shared;
    const QPalette::ColorGroup group = option->palette.currentColorGroup();
    for (const QPalette& palette : shared) {
        if (palette != option->palette) continue;
        option->palette = palette;
        option->palette.setCurrentColorGroup(group);
        return;
    }
    if (shared.size() < 64) shared.push_back(option->palette);
}

void SwatchButton::setLook(const Look& look) {
    look_ = look;
    update();
}

void SwatchButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The pressed border colour and width apply only while the button is down and a pressed border
    // is set; otherwise the pen is one pixel wide.
    const bool held = isDown() && look_.pressedBorder.isValid();
    const int pen = held ? look_.pressedWidth : 1;
    // The halves share the face inside the border, the odd pixel going to the left.
    const QRect face = rect().adjusted(1, 1, -1, -1);
    // For a button 10 wide, the face is 8 wide from x=1 and left=4, so the right colour fills from
    // x=5 to the edge.
    const int left = (face.width() + 1) / 2;
    p.fillRect(rect(), look_.left);
    p.fillRect(QRect(face.left() + left, 0, width() - face.left() - left, height()), look_.right);
    p.setRenderHint(QPainter::Antialiasing, look_.radius > 0);
    p.setPen(QPen(held ? look_.pressedBorder : look_.border, pen));
    p.setBrush(Qt::NoBrush);
    // The radius is the outer edge's; the pen runs half its width inside it.
    const qreal in = pen / 2.0;
    // For a radius of 4 with a 2-pixel pen, in=1 and the path's radius is 3; a negative result is
    // clamped to 0.
    const qreal radius = std::max(0.0, look_.radius - in);
    p.drawRoundedRect(QRectF(rect()).adjusted(in, in, -in, -in), radius, radius);
}

namespace {
// What a resting scroll bar's picture is drawn from.
struct BarLook {
    // Covers everything the resting picture is drawn from. The palette's current colour group is
    // compared on its own as well as the palette.
    const QStyle* style = nullptr;
    QSize size;
    QStyle::State state;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    QPalette palette;
    Qt::Orientation orientation = Qt::Vertical;
    int minimum = 0, maximum = 0, position = 0, value = 0, singleStep = 0, pageStep = 0;
    bool upsideDown = false;
    bool operator==(const BarLook& o) const {
        return style == o.style && size == o.size && state == o.state && direction == o.direction &&
               palette.currentColorGroup() == o.palette.currentColorGroup() && palette == o.palette &&
               orientation == o.orientation && minimum == o.minimum && maximum == o.maximum &&
               position == o.position && value == o.value && singleStep == o.singleStep &&
               pageStep == o.pageStep && upsideDown == o.upsideDown;
    }
};
// A drawn bar picture, with the look it was drawn from.
struct KeptBar {
    BarLook look;
    QImage picture;
};
} // namespace

void ScrollBar::paintEvent(QPaintEvent* event) {
    // Hover, press, drag or a device pixel ratio other than 1 paints live through QScrollBar; only
    // a bar at rest at ratio 1 uses a kept picture.
    if (pressed_ || underMouse() || isSliderDown() || devicePixelRatio() != 1) {
        QScrollBar::paintEvent(event);
        return;
    }
    QStyleOptionSlider option;
    initStyleOption(&option);
    // Every part is drawn, so one picture holds the whole bar.
    option.subControls = QStyle::SC_All;
    option.activeSubControls = QStyle::SC_None; // at rest: neither hovered nor pressed
    const BarLook look{style(),
                       option.rect.size(),
                       option.state,
                       option.direction,
                       option.palette,
                       option.orientation,
                       option.minimum,
                       option.maximum,
                       option.sliderPosition,
                       option.sliderValue,
                       option.singleStep,
                       option.pageStep,
                       option.upsideDown};
    // A few looks: the bars of the boxes of the windows open lately.
    static std::vector<KeptBar> kept;
    // Searched in order through at most 16 entries.
    auto found = std::find_if(kept.begin(), kept.end(), [&look](const KeptBar& k) { return k.look == look; });
    if (found == kept.end()) {
        QImage picture(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter p(&picture);
        // The picture starts at 0,0, so the option's rect is moved there; the look keeps only its
        // size.
        option.rect.moveTopLeft(QPoint(0, 0));
        style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &p, this);
        p.end();
        // From the 17th new look on, the oldest entry is dropped first, since entries are kept in
        // the order they were drawn.
        if (kept.size() >= 16) kept.erase(kept.begin());
        kept.push_back({look, picture});
        found = kept.end() - 1;
    }
    QPainter p(this);
    p.drawImage(0, 0, found->picture);
}

void ScrollBar::mousePressEvent(QMouseEvent* event) {
    // Keeps the bar on the live path until release, even when the mouse leaves it mid-drag.
    pressed_ = true;
    QScrollBar::mousePressEvent(event);
}

void ScrollBar::mouseReleaseEvent(QMouseEvent* event) {
    pressed_ = false;
    QScrollBar::mouseReleaseEvent(event);
}

void keepScrollBarPictures(QAbstractScrollArea* area) {
    // Replaces both of the area's bars with caching ScrollBars parented to the area.
    area->setVerticalScrollBar(new ScrollBar(Qt::Vertical, area));
    area->setHorizontalScrollBar(new ScrollBar(Qt::Horizontal, area));
}
