/*
 * Builds the jigsaw puzzle window and runs its game. The constructor lays out the controls and
 * wires the menus, click areas, buttons and mouse events to the handlers; Form_Load paints the
 * striped background. A build takes a sample from the thumbnail strip or a picture file from the
 * menus: BuildPuzzle paints the model on the board, COMBINATORIA cuts it into n x n scattered
 * pieces, and DrawBoardAndTray leaves the bare grid and tray. Drags share LABEL57, LABEL58,
 * Label24 and Label25, and List2 and List3 record each piece's cell.
 */
#include "pictures/puzzle.h"
#include "core/controls.h"
#include "core/mouseevents.h"
#include "core/numericvalue.h"
#include "core/random.h"
#include "core/services.h"
#include "core/sharedstate.h"
#include "core/twips.h"
#include "picturekit/handoff.h"
#include "picturekit/picturefilelist.h"
#include "picturekit/picturetools.h"
#include "picturekit/tint.h"
#include "pictures/log.h"
#include "pictures/puzzlerules.h"
#include "platform/safefile.h"

#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <vector>

namespace {
// BoardColour is the board's back colour; the other three draw the grid and the tray in
// DrawBoardAndTray.
const QColor BoardColour(224, 224, 224);
const QColor GridColour(250, 250, 250);
const QColor TrayColour(32, 52, 73);
const QColor TrayOutline(240, 240, 248);

// StripeColour paints Form_Load's stripes; DisplayTint is the tint of the Command2 and Command3
// displays.
const QColor StripeColour(33, 55, 112);
const QColor DisplayTint(222, 212, 188);

// Click areas over the thumbnails, from the top; area 9 builds from sample 12.
constexpr std::array<int, 12> AreaOfThumbnail{7, 2, 0, 8, 6, 1, 5, 3, 4, 10, 11, 9};

// A picture missing from the resources is logged and comes back null, so callers get an empty
// picture rather than a failure.
QImage samplePicture(const QString& name) {
    QImage image(QStringLiteral(":/puzzle/") + name);
    if (image.isNull()) qCWarning(lcPictures) << "puzzle: picture missing from the resources" << name;
    return image.convertToFormat(QImage::Format_RGB32);
}
} // namespace

// Each slot is decoded once and cached. Slots not in PuzzleStripSamples cache an empty image
// without reading the resources, a missing resource stays cached as null and is not retried, and a
// slot past the array throws std::out_of_range from at().
const QImage& PuzzleSamples::operator[](size_t slot) const {
    std::optional<QImage>& image = images_.at(slot);
    if (!image) {
        const bool held = std::find(PuzzleStripSamples.begin(), PuzzleStripSamples.end(), int(slot)) !=
                          PuzzleStripSamples.end();
        image = held ? samplePicture(QStringLiteral("sample%1.jpg").arg(slot)) : QImage();
    }
    return *image;
}

// Area 9 builds from sample 12, so sample 9 is never reached from a click area; every other area
// uses the sample of its own number.
int puzzleSampleOfArea(int index) {
    return index == 9 ? 12 : index;
}

// Out-of-range thumbnails clamp to the nearest end: t = -3 reads thumbnail 0, area 7; t = 20 reads
// thumbnail 11, area 9.
int puzzleAreaOfThumbnail(int t) {
    return AreaOfThumbnail[size_t(std::clamp(t, 0, 11))];
}

// The 25 pieces are created hidden and unsized until a build sizes them. Combo3 stays hidden and
// starts at index 2, so n is 3 until an OPCIONS item changes it.
Form4::Form4(Services& services) : MainForm(services) {
    setWindowTitle(caption());
    client = makeClient(this, ClientWidthTwips, ClientHeightTwips);

    pc = menuBarItem(this, "pc", QStringLiteral("IMATGES"));
    ARX = menuBar()->addMenu(QStringLiteral("GRAFICS/FOTOS"));
    ARX->setObjectName(QStringLiteral("ARX"));
    lista = addPictureFilesMenu(ARX);
    WE = menuBar()->addMenu(QStringLiteral("OPCIONS"));
    WE->setObjectName(QStringLiteral("WE"));
    auto size = [this](const char* name, const QString& text) {
        QAction* a = WE->addAction(text);
        a->setObjectName(QLatin1String(name));
        return a;
    };
    SS = size("SS", QStringLiteral("1*1"));
    DDD = size("DDD", QStringLiteral("2*2"));
    GGG = size("GGG", QStringLiteral("3*3"));
    HHH = size("HHH", QStringLiteral("4*4"));
    AW = size("AW", QStringLiteral("5*5"));

    Picture57 = control<PictureBox>(client, "Picture57", 0, 45, 15405, 10920);
    Picture57->setBackColor(QColor(22, 44, 99));
    Picture26 = control<PictureBox>(Picture57, "Picture26", 30, 30, 1065, 8355);
    // Each click area keeps its area index but lies over thumbnail t: thumbnail 1 puts area 2 at 1
    // * 8355 / 12 = 696 twips down the strip.
    for (int t = 0; t < 12; ++t) {
        const int i = AreaOfThumbnail[size_t(t)];
        const QByteArray name = "Label30_" + QByteArray::number(i);
        Label30[size_t(i)] = control<ClickZone>(Picture26, name.constData(), 0, t * 8355 / 12, 1455, 705);
    }
    Picture2 = control<PictureBox>(Picture57, "Picture2", 0, 9135, 15435, 1725);
    Picture2->setBackColor(QColor(52, 84, 129));
    auto button = [this](const char* name, int left, int top) {
        return control<QPushButton>(Picture57, name, left, top, 300, 300);
    };
    Command4 = button("Command4", 90, 8415);
    Command6 = button("Command6", 405, 8415);
    Command5 = button("Command5", 720, 8415);
    Command2 = button("Command2", 90, 8730);
    Command1 = button("Command1", 405, 8730);
    Command3 = button("Command3", 720, 8730);
    Picture56 = control<PictureBox>(Picture57, "Picture56", 1065, 60, 75, 75);
    Picture56->setBackColor(BoardColour);
    Shape5 = control<ColourTintOverlay>(Picture56, "Shape5", 0, 45, 14565, 15255);
    for (int i = 0; i < PuzzlePieces; ++i) {
        const QByteArray name = "Picture54_" + QByteArray::number(i);
        Picture54[size_t(i)] = control<PictureBox>(Picture56, name.constData());
        Picture54[size_t(i)]->hide();
    }
    Picture55 = control<PictureBox>(client, "Picture55");
    Picture55->hide();
    GRANDE = control<PictureBox>(client, "GRANDE");
    GRANDE->hide();
    Combo3 = control<QComboBox>(client, "Combo3");
    Combo3->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                      QStringLiteral("5")});
    Combo3->setCurrentIndex(2);
    Combo3->hide();
    // The preview lies above the board; it takes the size of the picture put into it.
    Picture1 = control<PictureBox>(Picture57, "Picture1", 2385, 1125, 1500, 1500);
    Picture1->setAutoSize(true);
    Picture1->hide();
    File1 = pictureFileList(services, client, "File1", 0, 0, 1200, 1200);
    File1->hide();
    // Command5 reuses whatever draw mode Shape5 holds, which starts as this one.
    Shape5->setDrawMode(TintMode::MergeNotPen);

    // Decoded once: every opening shows the same strip.
    static const QImage strip = samplePicture(QStringLiteral("strip.jpg"));
    Picture26->setPicture(strip);

    connect(pc, &QAction::triggered, this, &Form4::pc_Click);
    for (int i = 0; i < PictureMenuItems; ++i)
        connect(lista[size_t(i)], &QAction::triggered, this, [this, i] { lista_Click(i); });
    connect(SS, &QAction::triggered, this, &Form4::SS_Click);
    connect(DDD, &QAction::triggered, this, &Form4::DDD_Click);
    connect(GGG, &QAction::triggered, this, &Form4::GGG_Click);
    connect(HHH, &QAction::triggered, this, &Form4::HHH_Click);
    connect(AW, &QAction::triggered, this, &Form4::AW_Click);
    for (int i = 0; i < 12; ++i)
        connect(Label30[size_t(i)], &ClickZone::Click, this, [this, i] { Label30_Click(i); });
    connect(new MouseEvents(Picture1), &MouseEvents::Click, this, &Form4::Picture1_Click);
    connect(Command1, &QPushButton::clicked, this, &Form4::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form4::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form4::Command3_Click);
    connect(Command5, &QPushButton::clicked, this, &Form4::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &Form4::Command6_Click);

    // During a drag the pointer is mostly over the dragged piece: moves and releases over any
    // piece count as over the board, at the board's coordinates.
    auto* board = new MouseEvents(Picture56);
    connect(board, &MouseEvents::MouseMove, this,
            [this](Qt::MouseButtons, Qt::KeyboardModifiers, QPointF pos) { Picture56_MouseMove(pos); });
    connect(board, &MouseEvents::MouseUp, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, QPointF pos) { Picture56_MouseUp(pos); });
    // Each piece forwards its moves and releases in board coordinates, so the board handlers see
    // one coordinate system whether the pointer is over a piece or the bare board.
    for (int i = 0; i < PuzzlePieces; ++i) {
        PictureBox* piece = Picture54[size_t(i)];
        auto* events = new MouseEvents(piece);
        connect(events, &MouseEvents::MouseDown, this,
                [this, i, piece](Qt::MouseButton, Qt::KeyboardModifiers, QPointF pos) {
                    // A disabled piece lets the press through to the board, where it does nothing.
                    if (piece->isEnabled()) Picture54_MouseDown(i, pos);
                });
        connect(events, &MouseEvents::MouseMove, this,
                [this, piece](Qt::MouseButtons, Qt::KeyboardModifiers, QPointF pos) {
                    Picture56_MouseMove(onBoard(piece, pos));
                });
        connect(events, &MouseEvents::MouseUp, this,
                [this, piece](Qt::MouseButton, Qt::KeyboardModifiers, QPointF pos) {
                    Picture56_MouseUp(onBoard(piece, pos));
                });
    }
}

void Form4::Form_Load() {
    // Stripes drawn from the program's generator, each 22 twips high; those below the box's
    // bottom fall outside it. They span the box's width, so rows are marked first and each row is
    // filled once, whatever the number of stripes over it.
    QImage ground(Picture57->size(), QImage::Format_RGB32);
    // One flag per pixel row; std::max stops a negative height from becoming a huge size_t.
    std::vector<bool> striped(size_t(std::max(0, ground.height())), false);
    for (int i = 0; i < 1201; ++i) {
        const int r = services.random.below(12222);
        // The height test stops stripes reaching below the box before they index past striped.
        for (int y = tw(r); y <= tw(r + 22) && y < ground.height(); ++y)
            striped[size_t(y)] = true;
    }
    const QRgb back = Picture57->BackColor().rgb(), stripe = StripeColour.rgb();
    // Striped rows are filled from the left edge through column tw(15999), or across the whole
    // width when the box is narrower; the rest takes the box's back colour.
    const int stripeEnd = std::min(ground.width(), tw(15999) + 1);
    for (int y = 0; y < ground.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(ground.scanLine(y));
        const int end = striped[size_t(y)] ? stripeEnd : 0;
        std::fill(row, row + end, stripe);
        std::fill(row + end, row + ground.width(), back);
    }
    Picture57->setPicture(ground);
}

// The cancel flag is never set here; the only work is clearing the activity code.
void Form4::Form_Unload(bool&) {
    services.state.clearActivityCode();
}

// The clamp keeps n within 1..5 whatever numericValue reads, so n * n never exceeds the 25 pieces.
int Form4::pieces() const {
    return std::clamp(int(numericValue(Combo3->currentText())), 1, 5);
}

// A press at (5, 7) on a piece whose corner sits at (40, 60) on the board gives (45, 67).
QPointF Form4::onBoard(QWidget* from, QPointF pos) const {
    return pos + QPointF(from->mapTo(Picture56, QPoint(0, 0)));
}

// Grabbing before and after the resize and painting the old image at the top left makes shrinking
// crop the right and bottom, while growing keeps the old picture in its corner.
void Form4::sizeBoard(int widthTwips, int heightTwips) {
    const QImage kept = grabSource(Picture56, true);
    Picture56->resize(twSize(widthTwips, heightTwips));
    QImage image = grabSource(Picture56, true);
    {
        QPainter p(&image);
        p.drawImage(0, 0, kept);
    }
    Picture56->setPicture(image);
}

void Form4::clearBoard() {
    // expandedTo keeps the image at least 1 x 1, so an unsized board still gets a picture.
    QImage image(Picture56->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(Picture56->BackColor());
    Picture56->setPicture(image);
}

void Form4::paintModelOnBoard() {
    // Without a model the board keeps what it shows; a model is stretched to the PuzzleSide square
    // whatever its proportions.
    if (GRANDE->Picture().isNull()) return;
    QImage image = grabSource(Picture56, true);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(QPoint(0, 0), twSize(PuzzleSide, PuzzleSide)), GRANDE->Picture());
    }
    Picture56->setPicture(image);
}

void Form4::sizeScratch() {
    Picture55->resize(twSize(PuzzleSide, PuzzleSide));
}

// Order matters: the board must be the bare PuzzleSide square carrying the model before
// COMBINATORIA cuts it, because the cut copies the board's image. Afterwards the board is cleared,
// so only the grid, tray and pieces show.
void Form4::BuildPuzzle(const QImage& model) {
    List2 = unplacedPieces();
    List3 = unplacedPieces();
    sizeBoard(PuzzleSide, PuzzleSide);
    sizeScratch();
    GRANDE->setPicture(model);
    paintModelOnBoard();
    COMBINATORIA();
    sizeBoard(PuzzleSide, PuzzleSide);
    clearBoard();
    Shape5->hideTint();
    DrawBoardAndTray();
}

void Form4::COMBINATORIA() {
    // Only the width changes; the height, read back in twips, is kept, so the cut covers the
    // square BuildPuzzle left.
    sizeBoard(PuzzleSide, Picture56->height() * TwipsPerPixel);
    const int n = pieces();
    Picture55->resize(Picture56->size());
    // All 25 pieces are hidden and scattered, not just n * n, so pieces of a larger earlier puzzle
    // vanish; LABEL57 = 0 ends any drag in progress.
    for (PictureBox* piece : Picture54) {
        piece->hide();
        const QPoint at = scatterPosition(services.random);
        piece->move(twPoint(at.x(), at.y()));
    }
    LABEL57 = 0;

    // The pieces are cut from the copy in memory; the copy also goes to the scratch file.
    const QImage copy = grabSource(Picture56, true).copy(QRect(QPoint(0, 0), Picture55->size()));
    Picture55->setPicture(copy);
    const QString file = services.inScratchFolder(QStringLiteral("dibuixyy.bmp"));
    if (!savePictureSafely(copy, file, "bmp"))
        qCInfo(lcPictures) << "puzzle: scratch copy not written" << file;

    // The side rounds down: a 9000-twip width with n = 4 gives s = 2250, which Label28 keeps for
    // snapping drops.
    const int s = Picture55->width() * TwipsPerPixel / n;
    const int sp = tw(s);
    for (PictureBox* piece : Picture54)
        piece->resize(sp, sp);
    Label28 = s;
    // Piece k takes the square of its puzzleCell; pieces from n * n on stay hidden, 16 of the 25
    // when n = 3.
    for (int k = 0; k < n * n; ++k) {
        const PuzzleCell cell = puzzleCell(k, n);
        Picture54[size_t(k)]->setPicture(copy.copy(cell.column * sp, cell.row * sp, sp, sp));
    }
    for (int k = 0; k < n * n; ++k)
        Picture54[size_t(k)]->show();
}

void Form4::DrawBoardAndTray() {
    const int n = pieces();
    // Resizing the pieces here lets a changed n resize them in showBoard without recutting their
    // images.
    const int s = Picture55->width() * TwipsPerPixel / n, t = Picture55->height() * TwipsPerPixel / n;
    for (PictureBox* piece : Picture54)
        piece->resize(twSize(s, s));
    QImage image = grabSource(Picture56, true);
    {
        QPainter p(&image);
        p.setPen(GridColour);
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c)
                p.drawRect(QRect(twPoint(c * s, r * t), twSize(s, t)));
    }
    Picture56->setPicture(image);
    // The grid is drawn while the board is still square; the board then widens to PuzzleBoardWidth
    // and sizeBoard keeps the grid at its left.
    sizeBoard(PuzzleBoardWidth, Picture56->height() * TwipsPerPixel);
    image = Picture56->Picture();
    {
        QPainter p(&image);
        // The outline is drawn one pixel smaller because a one-pixel pen makes drawRect one pixel
        // wider and taller, which would put its right and bottom lines outside the fill.
        const QRect tray(twPoint(PuzzleTrayLeft, 0), twPoint(PuzzleBoardWidth, PuzzleBoardWidth));
        p.fillRect(tray, TrayColour);
        p.setPen(TrayOutline);
        p.drawRect(tray.adjusted(0, 0, -1, -1));
    }
    Picture56->setPicture(image);
    // Lowered beneath its siblings, the tint overlay stays under the pieces.
    Shape5->lower();
}

void Form4::Label30_Click(int Index) {
    if (Index < 0 || Index >= int(Label30.size())) return;
    BuildPuzzle(Picture58[size_t(puzzleSampleOfArea(Index))]);
}

void Form4::pc_Click() {
    if (!ChoosePictureFolderSilently(services, this, File1, QStringLiteral("dibuixos"))) return;
    FillPictureFilesMenu(lista, File1);
    Picture1->show();
    Picture1->raise();
}

void Form4::lista_Click(int Index) {
    // Shown at its own size: pictures far larger than the screen are read smaller, in proportion.
    const std::optional<HeldPicture> held = loadPictureEntry(File1, Index, [](QSize whole) {
        // A 4000 x 3000 picture is read at 2048 x 1536; 1500 x 900 passes unchanged.
        constexpr int Largest = 2048;
        return whole.width() > Largest || whole.height() > Largest
                   ? whole.scaled(Largest, Largest, Qt::KeepAspectRatio)
                   : whole;
    });
    // A file that fails to load is only logged, leaving the preview as it was.
    if (!held) {
        qCInfo(lcPictures) << "puzzle: the picture of item" << Index << "does not load";
        return;
    }
    Picture1->setPicture(held->image);
    Picture1->show();
    Picture1->raise();
}

void Form4::Picture1_Click() {
    BuildPuzzle(Picture1->Picture());
    Picture1->hide();
}

void Form4::setPieces(int n) {
    // Only Combo3 changes (4 selects index 3, "4"); the new n applies at the next build or display
    // button.
    Combo3->setCurrentIndex(std::clamp(n, 1, 5) - 1);
}

// Returning the board and scratch box to the PuzzleSide square drops the tray so DrawBoardAndTray
// redraws grid and tray for the current n; the pieces stay where they lie.
void Form4::showBoard(bool model) {
    sizeBoard(PuzzleSide, PuzzleSide);
    sizeScratch();
    if (model)
        paintModelOnBoard();
    else
        clearBoard();
    DrawBoardAndTray();
}

void Form4::Command1_Click() {
    showBoard(true);
    Shape5->hideTint();
}

void Form4::Command2_Click() {
    showBoard(true);
    Shape5->showTint(TintMode::NotMaskPen, DisplayTint);
}

void Form4::Command3_Click() {
    showBoard(true);
    Shape5->showTint(TintMode::MergePenNot, DisplayTint);
}

// The bare board, with the tint in Shape5's current mode and the value 1.
void Form4::Command5_Click() {
    showBoard(false);
    Shape5->showTint(Shape5->DrawMode(), 1);
}

void Form4::Command6_Click() {
    showBoard(false);
    Shape5->hideTint();
}

void Form4::Picture54_MouseDown(int index, QPointF pos) {
    if (index < 0 || index >= PuzzlePieces) return;
    // Disabled pieces pass further presses to the board, which handles none, so no second drag
    // starts before the release.
    for (PictureBox* piece : Picture54)
        piece->setEnabled(false);
    LABEL58 = index;
    LABEL57 = 1;
    // The grab offset keeps the piece from jumping so that its corner sits under the pointer.
    Label24 = pos.x() * TwipsPerPixel;
    Label25 = pos.y() * TwipsPerPixel;
    Picture54[size_t(index)]->raise();
    // The size checks cover lists still empty before the first build; the piece counts as off the
    // board until a drop places it.
    if (List2.size() > index) List2[index] = QStringLiteral("p");
    if (List3.size() > index) List3[index] = QStringLiteral("p");
}

void Form4::Picture56_MouseMove(QPointF pos) {
    // A pointer at (900, 600) twips with offset (100, 50) moves the corner to (800, 550).
    if (LABEL57 != 1) return;
    const double x = pos.x() * TwipsPerPixel, y = pos.y() * TwipsPerPixel;
    Picture54[size_t(LABEL58)]->move(twPoint(x - Label24, y - Label25));
}

void Form4::Picture56_MouseUp(QPointF pos) {
    // Only a release over the board ends the drag; elsewhere the piece keeps following.
    if (!QRectF(Picture56->rect()).contains(pos)) return;
    for (PictureBox* piece : Picture54)
        piece->setEnabled(true);
    LABEL57 = 0;
    const int k = LABEL58;
    // A release right of PuzzleTrayLeft leaves the piece in the tray, still "p"; exactly at
    // PuzzleTrayLeft counts as the board.
    if (pos.x() * TwipsPerPixel > PuzzleTrayLeft) return;
    PictureBox* piece = Picture54[size_t(k)];
    const QPoint corner(piece->x() * TwipsPerPixel, piece->y() * TwipsPerPixel);
    // puzzleDropCell judges the drop from the piece's top-left corner, the side Label28 and both
    // lists; without a cell the piece stays where it fell, still "p".
    const std::optional<PuzzleCell> cell = puzzleDropCell(corner, Label28, List2, List3);
    if (!cell) return;
    // With Label28 = 2250, row 1 and column 2 put the corner at (4500, 2250), and the lists record
    // that row and column for piece k.
    piece->move(twPoint(cell->column * Label28, cell->row * Label28));
    List2[k] = QString::number(cell->row);
    List3[k] = QString::number(cell->column);
}
