/*
 * Runs the cut-out window. A display PictureBox shows a picture loaded from the file list or
 * pasted from the clipboard. A drag over the display is tracked in twips by CutDrag and shown by
 * BandOutline. The release sizes and places a PieceBox and can copy the banded area of the display
 * into it. SavePiece writes the piece as a numbered BMP in a temporary pictures folder while a bar
 * grows and shrinks as a signal. BandOutline mixes its colour with the display's pixels so its
 * edges contrast with any picture. PieceBox keeps its picture across resizes, so clear must follow
 * a resize to match the new inner size.
 */
#include "pictures/cutout.h"
#include "core/controls.h"
#include "core/errorbox.h"
#include "core/mouseevents.h"
#include "core/pause.h"
#include "core/random.h"
#include "core/services.h"
#include "core/sharedstate.h"
#include "core/twips.h"
#include "picturekit/handoff.h"
#include "picturekit/picturefilelist.h"
#include "picturekit/tint.h"
#include "pictures/log.h"
#include "pictures/picturesart.h"
#include "platform/launcher.h"
#include "platform/safefile.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QtMath>
#include <qdrawutil.h>

namespace {
const QColor Yellow(255, 255, 0);
const QColor DarkRed(128, 0, 0);
constexpr int HolderBorder = 4; // the holder's sunken border adds 4 pixels each way
// Each colour of the save signal runs SignalSteps steps, with a pause of SignalStepMs after each
// step.
constexpr int SignalSteps = 10;
constexpr int SignalStepMs = 15;

// Fractional positions are floored to whole pixels before conversion, so x = 10.7 becomes
// toTwips(10).
QPoint inTwips(QPointF pixels) {
    return QPoint(toTwips(qFloor(pixels.x())), toTwips(qFloor(pixels.y())));
}
} // namespace

// Mouse events pass through the band to the display, so a drag keeps reaching the display's
// handlers while the band lies under the pointer.
BandOutline::BandOutline(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BandOutline::paintEvent(QPaintEvent*) {
    // Nothing is drawn for a zero width or height; the edge loops below would otherwise index
    // height()-1 or width()-1, which is -1.
    if (width() <= 0 || height() <= 0) return;
    // What the display shows under the band: its ground and its picture.
    QImage under(size(), QImage::Format_RGB32);
    under.fill(Qt::white);
    if (const auto* display = qobject_cast<const PictureBox*>(parentWidget())) {
        under.fill(display->BackColor());
        QPainter u(&under);
        u.drawImage(-pos(), display->Picture());
    }
    // Only the four 1-pixel edges are marked; the inside stays transparent, so the picture shows
    // through unchanged.
    QImage outline(size(), QImage::Format_ARGB32_Premultiplied);
    outline.fill(Qt::transparent);
    const QRgb pen = colour_.rgb();
    const auto mark = [&](int x, int y) {
        // Each edge pixel is the inverse of (colour AND picture). With the default colour
        // 0x8080ff, a white pixel becomes 0x7f7f00 and a black one becomes white.
        outline.setPixel(x, y, tintPixel(TintMode::NotMaskPen, pen, under.pixel(x, y)));
    };
    for (int x = 0; x < width(); ++x) {
        mark(x, 0);
        mark(x, height() - 1);
    }
    for (int y = 0; y < height(); ++y) {
        mark(0, y);
        mark(width() - 1, y);
    }
    QPainter p(this);
    p.drawImage(0, 0, outline);
}

PieceBox::PieceBox(QWidget* parent) : QWidget(parent) {}

QSize PieceBox::innerSize() const {
    // The size is clamped at zero, so a box narrower than 2*Border has an empty inner size.
    return QSize(std::max(0, width() - 2 * Border), std::max(0, height() - 2 * Border));
}

void PieceBox::clear() {
    const QSize inner = innerSize();
    // With no inner area the picture becomes null. The release handler relies on this, since a
    // null picture means there is nowhere to copy the cut.
    if (inner.isEmpty()) {
        inner_ = QImage();
    } else {
        inner_ = QImage(inner, QImage::Format_RGB32);
        inner_.fill(palette().color(QPalette::Button));
    }
    update();
}

void PieceBox::setPicture(const QImage& inner) {
    inner_ = inner;
    update();
}

void PieceBox::resizeEvent(QResizeEvent*) {
    // The picture stays as it is: a resize alone neither clears nor cuts it.
    update();
}

// The picture is clipped to the inner area so an oversized picture never covers the border. The
// sunken panel is drawn last, over everything.
void PieceBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Button));
    if (!inner_.isNull()) {
        p.setClipRect(rect().adjusted(Border, Border, -Border, -Border));
        p.drawImage(Border, Border, inner_);
        p.setClipping(false);
    }
    qDrawWinPanel(&p, rect(), palette(), true);
}

Form3::Form3(Services& services) : MainForm(services), screen(pictureScreenTwips()) {
    setWindowTitle(caption());
    // The capped screen less the title and menu bars: a fitted picture shows whole.
    client = makeClient(this, int(screen.width()), int(screen.height()) - toTwips(48));
    setGround(client, QColor(64, 64, 64));

    tapetas = menuBarItem(this, "tapetas", QStringLiteral("ARXIUS"));
    grafics = menuBar()->addMenu(QStringLiteral("GRÀFICS/FOTOS"));
    grafics->setObjectName(QStringLiteral("grafics"));
    lista = addPictureFilesMenu(grafics);
    ssdddd = menuBarItem(this, "ssdddd", QStringLiteral("DESAR A TEMPORALS"));
    TRYUU = menuBarItem(this, "TRYUU", QStringLiteral("DESAR CONTINGUT PORTA_RETALLS"));
    wwww = menuBarItem(this, "wwww", QStringLiteral("NAVEGADOR"));

    Picture12W = control<PictureBox>(client, "Picture12W", 0, 45, 5940, 5085);
    Shape1 = control<BandOutline>(Picture12W, "Shape1");
    Shape1->setGeometry(twRect(drag.band.x(), drag.band.y(), drag.band.width(), drag.band.height()));
    // The piece is a child of the display, so its place and the band's share the display's
    // coordinates.
    Picture13W = control<PieceBox>(Picture12W, "Picture13W", 0, 0, 4935, 6705);
    Picture13W->hide();
    Picture65 = control<PictureBox>(client, "Picture65", 0, 0, 15, 225);
    // The hidden holder keeps loaded or pasted pictures at their own size; fitHeldPicture shows
    // them fitted on the display.
    Picture3 = control<PictureBox>(client, "Picture3");
    Picture3->hide();
    File1 = pictureFileList(services, client, "File1", 0, 0, 1200, 1200);
    File1->hide();

    Picture12W->setBackColor(QColor(192, 192, 192));
    Picture12W->setPicture(drawCutOutSample());
    Picture65->setBackColor(Picture65->palette().color(QPalette::Button));
    // This gives the piece an inner picture at its starting size, so a first cut has room to copy
    // into.
    Picture13W->clear();

    connect(tapetas, &QAction::triggered, this, &Form3::tapetas_Click);
    for (int i = 0; i < PictureMenuItems; ++i)
        connect(lista[size_t(i)], &QAction::triggered, this, [this, i] { lista_Click(i); });
    connect(ssdddd, &QAction::triggered, this, &Form3::ssdddd_Click);
    connect(TRYUU, &QAction::triggered, this, &Form3::TRYUU_Click);
    connect(wwww, &QAction::triggered, this, &Form3::wwww_Click);
    auto* display = new MouseEvents(Picture12W);
    connect(display, &MouseEvents::MouseDown, this, &Form3::Picture12W_MouseDown);
    connect(display, &MouseEvents::MouseMove, this, &Form3::Picture12W_MouseMove);
    connect(display, &MouseEvents::MouseUp, this, &Form3::Picture12W_MouseUp);
    connect(new MouseEvents(Picture13W), &MouseEvents::MouseUp, this, &Form3::Picture13W_MouseUp);
}

void Form3::Form_Load() {
    Picture13W->raise(); // the band lies beneath the piece
}

void Form3::Form_Unload(bool&) {
    services.state.clearActivityCode();
}

// update is needed even when only the place changes: the outline's pixels depend on what lies
// beneath it.
void Form3::showBand() {
    Shape1->setVisible(drag.bandVisible);
    Shape1->setGeometry(twRect(drag.band.x(), drag.band.y(), drag.band.width(), drag.band.height()));
    Shape1->update();
}

// The position goes to the drag in twips; the band then follows the drag's state.
void Form3::Picture12W_MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, QPointF pos) {
    drag.press(inTwips(pos));
    showBand();
}

void Form3::Picture12W_MouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, QPointF pos) {
    drag.move(inTwips(pos));
    showBand();
}

void Form3::Picture12W_MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, QPointF) {
    // The piece's current size goes to the drag in twips; the drag decides the new piece rectangle
    // and whether to copy.
    const QSize previous(toTwips(Picture13W->width()), toTwips(Picture13W->height()));
    const CutDrag::Cut cut = drag.release(previous);
    // The piece must be resized before clear, because clear builds the inner picture at the box's
    // present size.
    Picture13W->resize(tw(cut.piece.width()), tw(cut.piece.height()));
    Picture13W->clear();
    if (cut.copy && !Picture13W->Picture().isNull()) {
        // From the display's own picture (its ground and the loaded picture, never the band or
        // the piece), unscaled, into the inner area.
        const QImage surface = grabSource(Picture12W, true);
        QImage inner = Picture13W->Picture();
        QPainter p(&inner);
        // The source rectangle is converted from twips to display pixels. drawImage copies it
        // unscaled, and any part beyond the inner picture falls off its edges.
        const QRect source(twPoint(cut.source.x(), cut.source.y()),
                           QSize(tw(cut.source.width()), tw(cut.source.height())));
        p.drawImage(QPoint(0, 0), surface, source);
        p.end();
        Picture13W->setPicture(inner);
    }
    showBand();
    // The piece is moved, shown and raised only after the band is refreshed, so it ends up above
    // the band.
    Picture13W->move(twPoint(cut.piece.x(), cut.piece.y()));
    Picture13W->show();
    Picture13W->raise();
}

void Form3::Picture13W_MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers, QPointF) {
    // A right-button release on the piece saves it, just like the menu item.
    if (button == Qt::RightButton) SavePiece();
}

void Form3::ssdddd_Click() {
    SavePiece();
}

QString Form3::SavePiece() {
    // The generator is reseeded from the clock, so the random file numbers differ from one run to
    // the next.
    services.random.reseedFromClock();
    const QString folder =
        QDir(services.programFolder).filePath(QStringLiteral("dibuixos/dibuixostemporals"));
    QString written;
    if (QDir().mkpath(folder)) {
        // A free name such as "1234x.BMP" is searched among numbers up to 99999. If none is found,
        // nothing is written.
        const std::optional<QString> name = unusedNumberedName(
            folder, services.random, 99999, [](int n) { return QStringLiteral("%1x.BMP").arg(n); });
        // Without alpha, so the bitmap is a plain 24-bit one.
        if (name && savePictureSafely(Picture13W->Picture().convertToFormat(QImage::Format_RGB32),
                                      QDir(folder).filePath(*name), "bmp"))
            written = QDir(folder).filePath(*name);
    }
    if (written.isEmpty()) qCInfo(lcPictures) << "cut-out: the piece was not saved in" << folder;
    // The bar's signal, seen whether or not the piece was written.
    const int start = Picture65->width();
    const int grow = tw(SignalTwips);
    for (const QColor& colour : {Yellow, DarkRed}) {
        Picture65->setBackColor(colour);
        for (int step = 1; step <= SignalSteps; ++step) {
            // Yellow grows the bar by grow*step/SignalSteps, so step 5 adds half of grow. DarkRed
            // then shrinks it back by the same amounts until it returns to start.
            const int delta = grow * step / SignalSteps;
            Picture65->resize(colour == Yellow ? start + delta : start + grow - delta, Picture65->height());
            // If a pause returns false, the method returns at once with the signal unfinished and
            // no error box, even when nothing was written.
            if (!pause(services, SignalStepMs, this)) return written;
        }
    }
    // The error shows only after the signal; the bar stays dark red afterwards.
    if (written.isEmpty()) showError(services, this);
    return written;
}

void Form3::TRYUU_Click() {
    const std::optional<QImage> picture = clipboardPicture();
    // Without a clipboard picture, nothing changes.
    if (!picture) return;
    Picture3->setPicture(*picture);
    Picture3->resize(picture->size() + QSize(HolderBorder, HolderBorder));
    // A pasted picture is fitted with limit 1.0, where a listed file uses 0.9.
    fitHeldPicture(1.0);
}

void Form3::tapetas_Click() {
    // The chooser starts in the temporary pictures folder and fills both the hidden list and the
    // menu's picture items.
    choosePictureFilesFolder(services, this, File1, lista, QStringLiteral("dibuixos/dibuixostemporals"));
}

void Form3::lista_Click(int Index) {
    const QSizeF screenSize = screen;
    const auto shown = [screenSize](QSize whole) {
        return shownPictureSize(whole, screenSize, HolderBorder);
    };
    // The callback gives the size a picture of a given whole size is shown at, for this screen and
    // border.
    const std::optional<HeldPicture> held = loadPictureEntry(File1, Index, shown);
    if (!held) {
        qCInfo(lcPictures) << "cut-out: the picture of item" << Index << "does not load";
        showError(services, this);
        return;
    }
    holdPicture(Picture3, *held, HolderBorder);
    fitHeldPicture(0.9);
}

void Form3::fitHeldPicture(double limit) {
    // The holder's size includes its border. It is converted to twips, fitted to the screen with
    // the limit, and the display shows the held picture at that size.
    const QSizeF holder(toTwips(Picture3->width()), toTwips(Picture3->height()));
    showFittedPicture(Picture12W, Picture3->Picture(), fitPictureSize(holder, screen, limit).size);
}

void Form3::wwww_Click() {
    services.launcher.openFolder(services.programFolder);
}
