/*
 * Builds a montage on a canvas from pictures and text. A picture chosen in the file list is read
 * once, previewed and held at its own size, then stretched into the next picture layer. Text from
 * the line edit or an input box goes into the next text layer. Layers sit in Slots numbered places
 * on the surface of a MontageCanvas. They are dragged, resized, recoloured, bordered and hidden
 * through shared members: Label59 is the next slot, LABEL58 and Label26 the pressed layer, LABEL57
 * the drag flag, Label24 and Label25 the press offset in twips, and Label61 and Label11 the kind
 * acted on last. One event filter turns all pointer events on the canvas and its layers into these
 * handlers. The finished canvas goes out as a Snapshot.
 */
#include "pictures/montage.h"
#include "core/mouseevents.h"
#include "core/printer.h"
#include "core/services.h"
#include "core/sharedstate.h"
#include "core/twips.h"
#include "picturekit/handoff.h"
#include "picturekit/picturefilelist.h"
#include "picturekit/picturetools.h"
#include "pictures/log.h"
#include "pictures/montageart.h"
#include "pictures/montagerules.h"
#include "platform/dialogs.h"
#include "platform/launcher.h"
#include "platform/safefile.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QTextDocument>
#include <qdrawutil.h>

namespace {
constexpr Form9::LayerKind PictureKind = Form9::LayerKind::Picture;
constexpr Form9::LayerKind TextKind = Form9::LayerKind::Text;
constexpr int HolderBorder = 4; // the holder's sunken border adds 4 pixels each way
// List1 gets entries "1" to "20". placeText overwrites an entry with the slot's text kind, and
// resizeTextLayer reads that kind back by slot.
constexpr int SlotEntries = 20;

struct Place {
    int left, top;
};
// These are the starting places, in twips, of each slot's picture layer on the canvas surface; a
// left of -15 starts just past the surface's left edge.
constexpr std::array<Place, Form9::Slots> PictureStarts{{{60, 7860},
                                                         {90, 7830},
                                                         {45, 7845},
                                                         {105, 7875},
                                                         {120, 7875},
                                                         {45, 7845},
                                                         {-15, 7905},
                                                         {30, 7920},
                                                         {15, 7920}}};
// These are the starting places, in twips, of each slot's text layer.
constexpr std::array<Place, Form9::Slots> TextStarts{{{8100, 945},
                                                      {4500, 825},
                                                      {4320, 1485},
                                                      {4440, 2220},
                                                      {4470, 2940},
                                                      {4470, 3570},
                                                      {4530, 4200},
                                                      {4830, 4890},
                                                      {5355, 5640}}};

// For example, arrayName("Picture33", 3) gives "Picture33_3".
QString arrayName(const char* name, int index) {
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}
} // namespace

LayerPicture::LayerPicture(QWidget* parent) : PictureBox(parent) {}

void LayerPicture::setBordered(bool on) {
    bordered_ = on;
    update();
}

void LayerPicture::paintEvent(QPaintEvent* event) {
    PictureBox::paintEvent(event);
    // The border is drawn over the picture only once the layer has been bordered.
    if (!bordered_) return;
    QPainter p(this);
    qDrawWinPanel(&p, rect(), palette(), true);
}

TextLayer::TextLayer(QWidget* parent) : QPlainTextEdit(parent) {
    setFrameShape(QFrame::NoFrame);
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The text layer acts as a label: read-only, without focus, menu or scroll bars, and wrapping
    // even inside long words.
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    viewport()->setCursor(Qt::ArrowCursor);
    document()->setDocumentMargin(1);
}

// The size is kept in twips and applied through fit, so later font changes still respect it.
void TextLayer::setPartSize(QSize twips) {
    part_ = twips;
    fit();
}

void TextLayer::setPointSize(int points) {
    QFont f = font();
    f.setPointSize(points);
    setFont(f);
    fit();
}

void TextLayer::setFontName(const QString& family) {
    QFont f = font();
    f.setFamily(family);
    setFont(f);
    fit();
}

void TextLayer::setBordered(bool on) {
    bordered_ = on;
    setFrameStyle(on ? QFrame::WinPanel | QFrame::Sunken : int(QFrame::NoFrame));
    fit();
}

void TextLayer::fit() {
    const QFontMetrics metrics(font());
    // For example, with no frame and a margin of 1, margins is 2. A font with maxWidth 20 and
    // lineSpacing 28 then gives a least size of 23×31 pixels.
    const int margins = 2 * (frameWidth() + int(document()->documentMargin()));
    const QSize least(metrics.maxWidth() + margins + 1, metrics.lineSpacing() + margins + 1);
    // The layer takes its part size in pixels, grown to at least one widest character by one line.
    resize(twSize(part_.width(), part_.height()).expandedTo(least));
}

MontageCanvas::MontageCanvas(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setLineWidth(Border);
    // Layers are children of the surface, not of the frame, so their coordinates start inside the
    // sunken border.
    surface = new PictureBox(this);
    surface->setObjectName(QStringLiteral("surface"));
    surface->setBackColor(palette().color(QPalette::Base));
}

void MontageCanvas::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    // The surface is re-fitted to the area inside the frame on every resize.
    surface->setGeometry(contentsRect());
}

Form9::Form9(Services& services) : MainForm(services) {
    setWindowTitle(caption());
    client = makeClient(this, 14955, 10410);
    setGround(client, QColor(224, 224, 224));
    SASASA = menuBarItem(this, "SASASA", QStringLiteral("IMATGES"));
    ERER = menuBarItem(this, "ERER", QStringLiteral("NAVEGADOR"));

    File1 = pictureFileList(services, client, "File1", 360, 360, 2085, 4710);
    Image2 = control<ImageBox>(client, "Image2", 360, 5175, 1980, 1365);
    Picture2 = control<PictureBox>(client, "Picture2", 585, 7290, 1635, 1815);
    Picture32 = control<MontageCanvas>(client, "Picture32", 2505, 360, 12210, 8715);
    QWidget* canvas = Picture32->surface;
    for (int i = 0; i < Slots; ++i) {
        auto* picture = new LayerPicture(canvas);
        picture->setObjectName(arrayName("Picture33", i));
        picture->setGeometry(twRect(PictureStarts[size_t(i)].left, PictureStarts[size_t(i)].top, 975, 735));
        picture->hide();
        Picture33[size_t(i)] = picture;
    }
    for (int i = 0; i < Slots; ++i) {
        // Each text layer is created without a name and named afterwards in the Picture33 pattern.
        auto* text = control<TextLayer>(canvas, "");
        text->setObjectName(arrayName("label23", i));
        text->move(twPoint(TextStarts[size_t(i)].left, TextStarts[size_t(i)].top));
        QFont f(QStringLiteral("Courier New"), 24);
        f.setBold(true);
        text->setFont(f);
        // Slot 0's text layer is 600 twips high and the others 645; slot 0 also gets a white
        // ground. Text1's Enter always writes into slot 0.
        text->setPartSize(QSize(2835, i == 0 ? 600 : 645));
        text->hide();
        label23[size_t(i)] = text;
    }
    setBackColour(label23[0], Qt::white);

    Picture5 = control<PictureBox>(client, "Picture5", 855, 9315, 13890, 600);
    auto hotSpot = [this](const char* name, int left, int width) {
        return control<ClickZone>(Picture5, name, left, 0, width, 600);
    };
    Label8 = hotSpot("Label8", 180, 645);
    Label13 = hotSpot("Label13", 1035, 570);
    Label9 = hotSpot("Label9", 1845, 555);
    Label41 = hotSpot("Label41", 2745, 660);
    Label10 = hotSpot("Label10", 4470, 795);
    Label42 = hotSpot("Label42", 5625, 555);
    Label40 = hotSpot("Label40", 6210, 600);
    Label44 = hotSpot("Label44", 6975, 585);
    Label14 = hotSpot("Label14", 7965, 915);
    Label5 = hotSpot("Label5", 9045, 585);
    Label6 = hotSpot("Label6", 9855, 630);
    Label7 = hotSpot("Label7", 10890, 600);
    Label4 = hotSpot("Label4", 11565, 525);
    Label3 = hotSpot("Label3", 12375, 735);
    Label2 = hotSpot("Label2", 13140, 690);
    Text1 = control<QLineEdit>(client, "Text1", 3420, 9405, 2850, 465);

    // Picture6 is the hidden holder of the chosen file at its own size. Its size, picture plus
    // border, is what a right click on the preview places.
    Picture6 = control<PictureBox>(client, "Picture6", 0, 0, 975, 735);
    Picture6->hide();
    Picture35 = control<PictureBox>(client, "Picture35");
    Picture35->hide();
    Picture8 = control<PictureBox>(client, "Picture8");
    Picture8->hide();
    Picture7 = control<PictureBox>(client, "Picture7", 12150, 8280, 225, 330);
    Picture68 = control<PictureBox>(client, "Picture68");
    Picture68->hide();
    // The font list has the file list's geometry, so showing it covers the file list.
    List2 = control<QListWidget>(client, "List2", 360, 360, 2085, 4710);
    List2->hide();
    List1 = control<QListWidget>(client, "List1");
    List1->hide();

    Image2->setStretch(true);
    Image2->setToolTip(QStringLiteral("CLIC->BOTÓ DRET (GRANDÀRIA REAL)"));
    Picture2->setPicture(montagePaletteImage());
    Picture5->setPicture(montageToolbarImage());
    Picture5->setBackColor(client->palette().color(QPalette::Window));
    const QColor window = palette().color(QPalette::Base);
    Picture7->setBackColor(window);
    Picture68->setBackColor(window);

    connect(File1, &QListWidget::itemSelectionChanged, this, &Form9::File1_Click);
    // A click on the file already selected loads it again: it may have changed since.
    connect(File1, &PictureFileList::selectedEntryClicked, this, &Form9::File1_Click);
    connect(new MouseEvents(Image2), &MouseEvents::MouseUp, this,
            [this](Qt::MouseButton button) { Image2_MouseUp(button); });
    connect(Label40, &ClickZone::Click, this, &Form9::Label40_Click);
    connect(Label41, &ClickZone::Click, this, &Form9::Label41_Click);
    connect(Label42, &ClickZone::Click, this, &Form9::Label42_Click);
    connect(Label44, &ClickZone::Click, this, &Form9::Label44_Click);
    connect(Label5, &ClickZone::Click, this, &Form9::Label5_Click);
    connect(Label6, &ClickZone::Click, this, &Form9::Label6_Click);
    connect(Label2, &ClickZone::Click, this, &Form9::Label2_Click);
    connect(Label3, &ClickZone::Click, this, &Form9::Label3_Click);
    connect(Label4, &ClickZone::Click, this, &Form9::Label4_Click);
    connect(Label10, &ClickZone::Click, this, &Form9::Label10_Click);
    connect(new MouseEvents(Label7), &MouseEvents::MouseDown, this, &Form9::Label7_MouseDown);
    connect(new MouseEvents(Picture2), &MouseEvents::MouseUp, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPointF pos) {
                Picture2_MouseUp(button, pos);
            });
    connect(Label14, &ClickZone::Click, this, &Form9::Label14_Click);
    connect(List2, &QListWidget::currentRowChanged, this, &Form9::List2_Click);
    // The font already chosen for one layer is chosen again for the next with a click on it.
    connect(List2, &QListWidget::itemClicked, this, &Form9::List2_Click);
    connect(Label13, &ClickZone::Click, this, &Form9::Label13_Click);
    connect(Label9, &ClickZone::Click, this, &Form9::Label9_Click);
    connect(Label8, &ClickZone::Click, this, &Form9::Label8_Click);
    connect(SASASA, &QAction::triggered, this, &Form9::SASASA_Click);
    connect(ERER, &QAction::triggered, this, &Form9::ERER_Click);
    // Enter in the line edit is routed through Text1_KeyUp, as a Return key.
    connect(Text1, &QLineEdit::returnPressed, this, [this] { Text1_KeyUp(Qt::Key_Return); });

    // Every pointer event over the canvas and its layers comes through one filter.
    canvas->setMouseTracking(true);
    canvas->installEventFilter(this);
    for (LayerPicture* picture : Picture33) {
        picture->setMouseTracking(true);
        picture->installEventFilter(this);
    }
    for (TextLayer* text : label23) {
        text->viewport()->setMouseTracking(true);
        text->viewport()->installEventFilter(this);
    }
}

void Form9::Form_Load() {
    // Placing starts at slot 0.
    Label59 = 0;
    for (int i = 1; i <= SlotEntries; ++i)
        List1->addItem(QString::number(i));
    Text1->raise(); // over the toolbar's blank band
}

void Form9::Form_Unload(bool&) {
    services.state.clearActivityCode();
}

void Form9::File1_Click() {
    // Read once: the preview is made from the picture at its own size.
    const QImage whole = loadListedPicture(File1);
    previewPicture(Image2, whole);
    Picture6->setPicture(whole);
    // heldFile is emptied when the file did not load, so Label4_Click reads the file again instead
    // of trusting Picture6.
    heldFile = whole.isNull() ? QString() : File1->selectedFile().value_or(QString());
    // After a failed load, Picture6 holds a null picture but keeps its previous size.
    if (!whole.isNull()) Picture6->resize(whole.size() + QSize(HolderBorder, HolderBorder));
}

void Form9::Image2_MouseUp(Qt::MouseButton Button) {
    QSize size;
    // A right click places the picture at the holder's size, its own size plus the border; a left
    // click uses the preview's size.
    if (Button == Qt::RightButton)
        size = Picture6->size();
    else if (Button == Qt::LeftButton)
        size = Image2->size();
    else
        return;
    Label61 = PictureKind;
    const int n = Label59;
    LayerPicture* layer = Picture33[size_t(n)];
    // The layer's picture keeps what it had where the new one does not cover it.
    layer->resize(size);
    // The new picture is stretched over the layer's existing picture and ground at the new size,
    // into slot Label59. The slot then advances through nextSlot.
    layer->setPicture(stretchIntoFrame(layer->Picture(), size, layer->BackColor(), Picture6->Picture()));
    layer->show();
    layer->raise();
    Label59 = nextSlot(n);
}

std::optional<QString> Form9::askText() {
    return services.dialogs.input(this, QStringLiteral("ENTRAR EL TEXTO"), QString(), QString());
}

void Form9::placeText(const QString& kind, bool fromInputBox) {
    Label61 = TextKind;
    const int n = Label59;
    // The slot's List1 entry records the text kind; resizeTextLayer later reads it to choose the
    // size rules.
    if (QListWidgetItem* entry = List1->item(n)) entry->setText(kind);
    TextLayer* layer = label23[size_t(n)];
    layer->show();
    layer->raise();
    layer->setPointSize(PlacedTextPoints);
    // A cancelled box places an empty text, which still takes its slot.
    const QString text = fromInputBox ? askText().value_or(QString()) : Text1->text();
    layer->setPlainText(text);
    // The layer's size comes from its kind and its text's length.
    layer->setPartSize(textLayerSize(kind, int(text.size())));
    Label59 = nextSlot(n);
}

void Form9::Label40_Click() {
    // This places vertical text from the line edit.
    placeText(QString::fromLatin1(VerticalText), false);
}

void Form9::Label41_Click() {
    // This places horizontal text asked for in a box.
    placeText(QString::fromLatin1(HorizontalText), true);
}

void Form9::Label42_Click() {
    // This places horizontal text from the line edit.
    placeText(QString::fromLatin1(HorizontalText), false);
}

void Form9::Label44_Click() {
    // This places column text asked for in a box.
    placeText(QString::fromLatin1(ColumnText), true);
}

void Form9::Label23_Click(int) {
    // A left click on a text layer makes text the kind that resizing and colour picks act on.
    Label61 = TextKind;
    Label11 = TextKind;
}

void Form9::Label23_DblClick(int Index) {
    // Cancel keeps the text the layer has.
    const std::optional<QString> answer = askText();
    if (!answer) return;
    const QString text = *answer;
    TextLayer* layer = label23[size_t(Index)];
    layer->setPlainText(text);
    // An edited text is always sized as horizontal text, whatever kind its List1 entry holds.
    layer->setPartSize(textLayerSize(QString::fromLatin1(HorizontalText), int(text.size())));
}

void Form9::Text1_KeyUp(int KeyCode) {
    if (KeyCode != Qt::Key_Return && KeyCode != Qt::Key_Enter) return;
    const QString text = Text1->text();
    // Enter rewrites only slot 0's text; Label59 does not advance.
    label23[0]->setPlainText(text);
    label23[0]->setPartSize(textLayerSize(QString::fromLatin1(HorizontalText), int(text.size())));
}

void Form9::Label5_Click() {
    // This hides the last pressed layer; before any press, Label26 matches neither kind and
    // nothing is hidden.
    const int s = LABEL58;
    if (Label26 == PictureKind) Picture33[size_t(s)]->hide();
    if (Label26 == TextKind) label23[size_t(s)]->hide();
}

void Form9::Label6_Click() {
    for (int i = 0; i < Slots; ++i) {
        Picture33[size_t(i)]->hide();
        label23[size_t(i)]->hide();
    }
    // The canvas picture is cleared, but its ground colour stays. Label59 is not reset, so placing
    // continues from the next slot.
    Picture32->surface->setPicture({});
}

void Form9::Label2_Click() {
    resizeSelected(false);
}

void Form9::Label3_Click() {
    resizeSelected(true);
}

void Form9::resizeSelected(bool enlarge) {
    // The kind comes from Label11, set by the last press, click or colour pick; the slot comes
    // from the last press.
    if (Label11 == PictureKind) resizePictureLayer(LABEL58, enlarge);
    if (Label11 == TextKind) resizeTextLayer(LABEL58, enlarge);
}

void Form9::resizePictureLayer(int slot, bool enlarge) {
    LayerPicture* layer = Picture33[size_t(slot)];
    const double f = pictureFactor(enlarge);
    // The size goes through twips, is scaled by the factor and is converted back, never below 1
    // pixel.
    QSize size(std::max(1, tw(toTwips(layer->width()) * f)), std::max(1, tw(toTwips(layer->height()) * f)));
    // A layer shrunk to a few pixels rounds back to its size: it still grows by one.
    if (enlarge) size = size.expandedTo(layer->size() + QSize(1, 1));
    // pictureLayerMayTake can refuse an enlargement for the surface's size; shrinking is never
    // checked.
    if (enlarge && !pictureLayerMayTake(size, Picture32->surface->size())) return;
    // The layer's picture as it is now, also kept as "ccc.bmp"; the resize goes on without it.
    const QImage now = grabSource(layer, true);
    const QString scratch = services.inScratchFolder(QStringLiteral("ccc.bmp"));
    if (!savePictureSafely(now, scratch, "BMP")) qCInfo(lcPictures) << "montage: could not write" << scratch;
    Picture35->resize(now.size());
    Picture35->setPicture(now);
    layer->resize(size);
    // The new picture is the grabbed one smoothly stretched to the new size; the old picture is
    // not reused.
    layer->setPicture(now.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void Form9::resizeTextLayer(int slot, bool enlarge) {
    TextLayer* layer = label23[size_t(slot)];
    const QListWidgetItem* entry = List1->item(slot);
    // A slot without a List1 entry passes an empty kind.
    const QString kind = entry ? entry->text() : QString();
    const TextLayerSize now{layer->pointSize(), layer->partSize().width(), layer->partSize().height()};
    const std::optional<TextLayerSize> after =
        resizedTextLayer(kind, now, int(layer->toPlainText().size()), enlarge);
    // When resizedTextLayer refuses the change, the layer stays as it is.
    if (!after) return;
    layer->setPointSize(after->points);
    layer->setPartSize(QSize(after->width, after->height));
}

QWidget* Form9::layerWidget(LayerKind kind, int index) const {
    // The result is null for an out-of-range index or kind None, so callers with nothing pressed
    // do nothing.
    if (index < 0 || index >= Slots) return nullptr;
    if (kind == PictureKind) return Picture33[size_t(index)];
    if (kind == TextKind) return label23[size_t(index)];
    return nullptr;
}

// Layers are disabled during a drag. The filter ignores presses on disabled layers, so a second
// press cannot start another drag before the release.
void Form9::setLayersEnabled(bool on) {
    for (int i = 0; i < Slots; ++i) {
        Picture33[size_t(i)]->setEnabled(on);
        label23[size_t(i)]->setEnabled(on);
    }
}

void Form9::pressLayer(LayerKind kind, int index, QPointF pos) {
    Label61 = kind;
    Label11 = kind;
    setLayersEnabled(false);
    LABEL58 = index;
    Label26 = kind;
    LABEL57 = 1;
    // This is the pointer's offset inside the layer, in twips, kept so the drag keeps that point
    // under the pointer.
    Label24 = toTwips(int(std::floor(pos.x())));
    Label25 = toTwips(int(std::floor(pos.y())));
    layerWidget(kind, index)->raise();
    if (kind == PictureKind) {
        // Text layers always stay above the pictures.
        for (TextLayer* text : label23)
            text->raise();
    }
}

void Form9::Picture33_MouseDown(int Index, Qt::MouseButton, QPointF pos) {
    pressLayer(PictureKind, Index, pos);
}

void Form9::Label23_MouseDown(int Index, Qt::MouseButton, QPointF pos) {
    pressLayer(TextKind, Index, pos);
}

void Form9::Picture32_MouseMove(QPointF pos) {
    if (LABEL57 != 1) return;
    QWidget* layer = layerWidget(Label26, LABEL58);
    if (!layer) return;
    // For example, a layer pressed 30 pixels from its left edge, with the pointer now at canvas x
    // = 200, moves its left edge to about 170 pixels after the round trip through twips.
    const int x = toTwips(int(std::floor(pos.x()))) - Label24;
    const int y = toTwips(int(std::floor(pos.y()))) - Label25;
    layer->move(twPoint(x, y));
    Label61 = Label26;
}

void Form9::Picture32_MouseUp(Qt::MouseButton, QPointF) {
    setLayersEnabled(true);
    // Ending the drag re-enables the layers so they take presses again.
    LABEL57 = 0;
}

void Form9::Picture33_MouseUp(int Index, Qt::MouseButton Button) {
    // A right-button release borders the layer. Nothing here removes the border again.
    if (Button == Qt::RightButton) Picture33[size_t(Index)]->setBordered(true);
}

void Form9::Label23_MouseUp(int Index, Qt::MouseButton Button) {
    if (Button == Qt::RightButton) label23[size_t(Index)]->setBordered(true);
}

void Form9::Label4_Click() {
    // Read from the list's own folder, unless it is the file just chosen and read; a file that does
    // not load leaves the canvas as it was.
    const std::optional<QString> chosen = File1->selectedFile();
    // The held picture is reused only when it is the listed file, was read without failing and
    // still holds a picture.
    const bool held = chosen && !heldFile.isEmpty() && *chosen == heldFile && !Picture6->Picture().isNull();
    const QImage whole = held ? Picture6->Picture() : loadListedPicture(File1);
    if (whole.isNull()) return;
    Picture6->setPicture(whole);
    Picture6->resize(whole.size() + QSize(HolderBorder, HolderBorder));
    // Stretched over the canvas's outer size: its right and bottom edges fall under the border.
    Picture32->surface->setPicture(
        whole.scaled(Picture32->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void Form9::setCanvasColour(const QColor& colour) {
    // The picture is cleared so the new ground colour shows over the whole canvas.
    Picture32->surface->setPicture({});
    Picture32->surface->setBackColor(colour);
}

void Form9::Label10_Click() {
    // Both swatches receive every colour pick, so this and Label7 set the same colour.
    setCanvasColour(Picture68->BackColor());
}

void Form9::Label7_MouseDown() {
    setCanvasColour(Picture7->BackColor());
}

void Form9::Picture2_MouseUp(Qt::MouseButton Button, QPointF pos) {
    const std::optional<QColor> c = PickPaletteColour(Picture2, pos);
    if (!c) return;
    // Label11 takes the kind placed or pressed last, so a later resize acts on that kind.
    Label11 = Label61;
    Picture68->setBackColor(*c);
    Picture7->setBackColor(*c);
    if (Label61 != TextKind) return;
    // The colour goes to the text layer of the pressed slot, LABEL58. The left button sets the
    // text colour, the right button the ground.
    TextLayer* layer = label23[size_t(LABEL58)];
    if (Button == Qt::LeftButton) setTextColour(layer, *c);
    if (Button == Qt::RightButton) setBackColour(layer, *c);
}

void Form9::Label14_Click() {
    List2->show();
    List2->raise();
    List2->clear();
    Printer printer(services.printing);
    // The list is refilled from the printer's fonts each time it is shown.
    const int fonts = printer.fontCount();
    for (int i = 0; i < fonts; ++i)
        List2->addItem(printer.font(i));
}

void Form9::List2_Click() {
    const QListWidgetItem* item = List2->currentItem();
    if (!item) return;
    const int s = LABEL58;
    if (Label26 == PictureKind) {
        // A picture layer only keeps the family in its font; it shows no text.
        QFont f = Picture33[size_t(s)]->font();
        f.setFamily(item->text());
        Picture33[size_t(s)]->setFont(f);
    }
    if (Label26 == TextKind) label23[size_t(s)]->setFontName(item->text());
}

Snapshot Form9::page() const {
    // The canvas as it shows, with its layers.
    Snapshot s;
    // The snapshot is taken from the surface, so it includes the layers and leaves out the frame's
    // border. Picture8 is the scratch box.
    s.source = Picture32->surface;
    s.scratch = Picture8;
    s.refreshScratch = true;
    s.paintedPictureOnly = false;
    return s;
}

void Form9::Label13_Click() {
    // The canvas snapshot goes to the document export in portrait, with the Margins40 layout.
    ExportPictureToWord(services, this, page(), OfficeDocument::Orientation::Portrait, WordLayout::Margins40);
}

void Form9::Label9_Click() {
    EditPictureInPaint(services, this, page());
}

void Form9::Label8_Click() {
    OpenPictureInOfficeSuite(services, this, page());
}

void Form9::SASASA_Click() {
    // After a folder is chosen, the window title shows the list's path.
    if (ChoosePictureFolder(services, this, File1)) setWindowTitle(File1->Path());
}

void Form9::ERER_Click() {
    services.launcher.openFolder(services.programFolder);
}

bool Form9::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // A text layer shows its text from the top: the wheel does not scroll it out of sight.
    if (type == QEvent::Wheel && watched != Picture32->surface) return true;
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
        type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return MainForm::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    QWidget* canvas = Picture32->surface;
    // Events from widgets outside the canvas go on to MainForm.
    if (!widget || (widget != canvas && !canvas->isAncestorOf(widget)))
        return MainForm::eventFilter(watched, event);
    auto* e = static_cast<QMouseEvent*>(event);
    // Accepting the event and returning true keeps the layer widgets from handling it themselves,
    // so a text layer, for example, never selects text.
    e->accept();
    // Which layer reported it, and where the pointer is in the canvas.
    LayerKind kind = LayerKind::None;
    int index = -1;
    // A match finds the layer; the bare canvas stays kind None with index -1.
    for (int i = 0; i < Slots; ++i) {
        if (widget == Picture33[size_t(i)]) kind = PictureKind, index = i;
        if (widget == label23[size_t(i)]->viewport()) kind = TextKind, index = i;
    }
    // For example, a viewport whose origin lies at (40,50) in the canvas, with the pointer at
    // (5,6) on it, gives (45,56).
    const QPointF inCanvas = QPointF(widget->mapTo(canvas, QPoint(0, 0))) + e->position();
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The press is cleared first, so a press on the bare canvas leaves no layer pressed.
        pressedKind_ = LayerKind::None;
        if (kind == LayerKind::None || !layerWidget(kind, index)->isEnabled()) break; // the canvas has no press
        pressedKind_ = kind;
        pressedIndex_ = index;
        // A double click on text opens the edit box instead of a press, so it starts no drag.
        if (type == QEvent::MouseButtonDblClick && kind == TextKind) {
            Label23_DblClick(index);
            break;
        }
        if (kind == PictureKind)
            Picture33_MouseDown(index, e->button(), inCanvas - layerWidget(kind, index)->pos());
        else
            Label23_MouseDown(index, e->button(), inCanvas - layerWidget(kind, index)->pos());
        break;
    case QEvent::MouseMove:
        // Every move is passed on; Picture32_MouseMove acts only while LABEL57 is 1.
        Picture32_MouseMove(inCanvas);
        break;
    case QEvent::MouseButtonRelease: {
        // The pressed layer reports a release over itself; any release over the canvas ends a drag.
        QWidget* pressed = layerWidget(pressedKind_, pressedIndex_);
        // The test uses the pressed layer's geometry in canvas coordinates, so a release outside
        // that layer reports no layer release.
        const bool overPressed = pressed && pressed->geometry().contains(inCanvas.toPoint());
        const LayerKind pressedKind = pressedKind_;
        const int pressedIndex = pressedIndex_;
        // The press is cleared before the handlers run; each release ends it even if no handler
        // acts.
        pressedKind_ = LayerKind::None;
        if (overPressed && pressedKind == PictureKind) Picture33_MouseUp(pressedIndex, e->button());
        if (overPressed && pressedKind == TextKind) Label23_MouseUp(pressedIndex, e->button());
        // A release outside the surface's rectangle does not end the drag: LABEL57 stays 1 and the
        // layers stay disabled until a release inside.
        if (canvas->rect().contains(inCanvas.toPoint())) Picture32_MouseUp(e->button(), inCanvas);
        // The click comes last, after the drag has ended, and only for a left-button release over
        // the pressed text layer.
        if (overPressed && pressedKind == TextKind && e->button() == Qt::LeftButton)
            Label23_Click(pressedIndex);
        break;
    }
    default:
        break;
    }
    return true;
}
