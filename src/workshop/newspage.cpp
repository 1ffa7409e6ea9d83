/*
 * Builds the news page window and connects its tools to the page. The constructor lays out the
 * left strip (picture list, preview, tool panel), stacks the layout panels on one rectangle, and
 * parents each text box and picture slot to the panel of its layout. It then sets fonts,
 * capacities and colours and connects the menus, zones, boxes and slots. Label1 holds the layout
 * on view and Label3 the box that the font, size and colour tools act on. Clicks update these two,
 * and selectedBox and handOffSnapshot read them, falling back when a value is out of range.
 */
#include "workshop/newspage.h"
#include "core/controls.h"
#include "core/fonts.h"
#include "core/mouseevents.h"
#include "core/sharedstate.h"
#include "core/twips.h"
#include "picturekit/picturefilelist.h"
#include "picturekit/picturetools.h"
#include "workshop/newsboxes.h"
#include "workshop/newspagepictures.h"
#include "workshop/workshopimages.h"

#include <QAction>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {
const QColor Beige(240, 232, 204);
// The ground of every picture slot, which NewsSlot::Image fills in before drawing the picture.
const QColor SlotColour(255, 255, 192);

// Builds member names from an array name, an underscore and an index: ("TEXT1", 3) gives
// "TEXT1_3".
QByteArray indexedName(const char* array, int index) {
    return QByteArray(array) + '_' + QByteArray::number(index);
}
} // namespace

Form61::Form61(Services& services) : MainForm(services) {
    setWindowTitle(caption());
    // The window opens maximized; its designed client size is the least it takes.
    client = makeMaximizedClient(this, ClientWidthTwips, ClientHeightTwips, Qt::white);

    // AAAA and sssdddff are actions straight on the menu bar, while ARXIUS is a menu whose one
    // item is POLO.
    AAAA = menuBarItem(this, "AAAA", QStringLiteral("IMATGES"));
    ARXIUS = menuBar()->addMenu(QStringLiteral("ARXIUS"));
    ARXIUS->setObjectName(QStringLiteral("ARXIUS"));
    POLO = ARXIUS->addAction(QStringLiteral("OBRIR"));
    POLO->setObjectName(QStringLiteral("POLO"));
    sssdddff = menuBarItem(this, "sssdddff", QStringLiteral("NAVEGADOR"));

    // The strip on the left: the picture list, its preview and the tool panel.
    Picture2 = control<PictureBox>(client, "Picture2", 0, 0, 2670, ClientHeightTwips);
    File1 = pictureFileList(services, Picture2, "File1", 135, 90, 2295, 4575);
    Image1 = control<ImageBox>(Picture2, "Image1", 300, 4710, 2070, 1620);
    Picture1 = control<PictureBox>(Picture2, "Picture1", 270, 6600, 2025, 3240);
    // From left to right the layout zones run in index order 0, 2, 3, 1, so a zone's index, which
    // Label4_Click takes as the layout, is not its place on screen.
    Label4[0] = control<ClickZone>(Picture1, "Label4_0", 30, 90, 510, 600);
    Label4[2] = control<ClickZone>(Picture1, "Label4_2", 540, 120, 510, 600);
    Label4[3] = control<ClickZone>(Picture1, "Label4_3", 1020, 120, 510, 600);
    Label4[1] = control<ClickZone>(Picture1, "Label4_1", 1500, 120, 510, 600);
    Label11[0] = control<ClickZone>(Picture1, "Label11_0", 60, 720, 510, 555);
    Label11[1] = control<ClickZone>(Picture1, "Label11_1", 570, 750, 510, 555);
    Label11[2] = control<ClickZone>(Picture1, "Label11_2", 1020, 720, 510, 555);
    Label11[3] = control<ClickZone>(Picture1, "Label11_3", 1500, 780, 510, 555);
    Label8 = control<ClickZone>(Picture1, "Label8", 60, 1320, 465, 555);
    Label9 = control<ClickZone>(Picture1, "Label9", 540, 1320, 510, 555);
    Picture4 = control<PictureBox>(Picture1, "Picture4", 1350, 1575, 690, 960);
    Label5 = control<ClickZone>(Picture1, "Label5", 30, 1980, 555, 555);
    Label6 = control<ClickZone>(Picture1, "Label6", 630, 2010, 420, 555);
    Label2 = control<ClickZone>(Picture1, "Label2", 30, 2580, 660, 600);
    Label12 = control<ClickZone>(Picture1, "Label12", 690, 2550, 555, 555);
    Label7 = control<ClickZone>(Picture1, "Label7", 1350, 2520, 690, 795);

    // The four layout panels lie on one rectangle; each holds its own boxes and slots.
    const QRect panel = newsPanelPlace();
    // Every panel takes the same place; showLayout keeps no more than one of them visible.
    for (int l = 0; l < NewsLayoutCount; ++l)
        Picture11[size_t(l)] = control<PictureBox>(client, indexedName("Picture11", l).constData(),
                                                   panel.left(), panel.top(), panel.width(), panel.height());
    // Each box goes on the panel of the layout newsLayoutOfBox gives it, at its design place
    // within that panel, so hiding a panel also hides its boxes.
    for (int i = 0; i < NewsTextBoxCount; ++i) {
        const NewsBoxDesign design = newsBoxDesign(i);
        const QRect r = design.place;
        TEXT1[size_t(i)] =
            control<NewsTextBox>(Picture11[size_t(newsLayoutOfBox(i))], indexedName("TEXT1", i).constData(),
                                 r.left(), r.top(), r.width(), r.height());
    }
    // Slots are placed the same way, on the panel of the layout that newsLayoutOfSlot names.
    for (int i = 0; i < NewsSlotCount; ++i) {
        const QRect r = newsSlotPlace(i);
        DIBU1[size_t(i)] =
            control<NewsSlot>(Picture11[size_t(newsLayoutOfSlot(i))], indexedName("DIBU1", i).constData(),
                              r.left(), r.top(), r.width(), r.height());
    }

    Command1 = control<QPushButton>(client, "Command1", 2700, 9135, 3840, 450);
    Text2 = control<QLineEdit>(client, "Text2", 6615, 9135, 3000, 450);
    // Picture18 gets no place; it stays hidden and serves as the scratch picture of each hand-out.
    Picture18 = control<PictureBox>(client, "Picture18");

    Picture2->setBackColor(Beige);
    Image1->setStretch(true);
    Picture1->setAutoSize(true);
    // With auto size on, the panel takes the size of the tool image, so the zones above line up
    // with what that image shows.
    Picture1->setPicture(newsToolPanelImage());
    Picture4->setAutoSize(true);
    Picture4->setPicture(drawNewsPalette());
    Picture4->setCursor(Qt::CrossCursor);
    for (PictureBox* p : Picture11)
        p->setBackColor(Qt::white);
    for (int i = 0; i < NewsTextBoxCount; ++i) {
        const NewsBoxDesign design = newsBoxDesign(i);
        NewsTextBox* box = TEXT1[size_t(i)];
        // Every box starts in Courier New at its design's size and weight; title boxes become
        // single-line and get a placeholder title.
        QFont font(QStringLiteral("Courier New"));
        font.setPointSizeF(design.pointSize);
        font.setBold(design.bold);
        box->setFont(font);
        box->setMultiLine(!design.title);
        // This is set before the limits below, and setMaxLength cuts any text already over its
        // capacity.
        if (design.title) box->setPlainText(QStringLiteral("TÍTOL"));
    }
    // Each box holds no more than a saved page keeps of it.
    for (int l = 0; l < NewsLayoutCount; ++l) {
        // Capacities are given per layout: the title uses the NewsTitleBody entry, and each body
        // uses its index within the layout.
        const NewsLayout& layout = newsLayout(l);
        TEXT1[size_t(layout.title)]->setMaxLength(newsBoxCapacity(l, NewsTitleBody));
        for (int b = 0; b < layout.bodies.size(); ++b)
            TEXT1[size_t(layout.bodies[b])]->setMaxLength(newsBoxCapacity(l, b));
    }
    for (NewsSlot* slot : DIBU1)
        slot->setBackColor(SlotColour);
    Command1->setText(QStringLiteral("DESAR NOTÍCIA COM"));
    Text2->setText(QStringLiteral("nom_noticia"));
    Picture18->hide();

    connect(AAAA, &QAction::triggered, this, &Form61::AAAA_Click);
    connect(sssdddff, &QAction::triggered, this, &Form61::sssdddff_Click);
    connect(POLO, &QAction::triggered, this, &Form61::POLO_Click);
    connect(Command1, &QPushButton::clicked, this, &Form61::Command1_Click);
    connect(File1, &QListWidget::itemSelectionChanged, this, &Form61::File1_Click);
    // A click on the file already selected loads it again: it may have changed since.
    connect(File1, &PictureFileList::selectedEntryClicked, this, &Form61::File1_Click);
    // Four matches the size of both zone arrays; each lambda captures its index, so one handler
    // serves all four zones.
    for (int i = 0; i < 4; ++i) {
        connect(Label4[size_t(i)], &ClickZone::Click, this, [this, i] { Label4_Click(i); });
        connect(Label11[size_t(i)], &ClickZone::Click, this, [this, i] { Label11_Click(i); });
    }
    for (int i = 0; i < NewsTextBoxCount; ++i)
        connect(TEXT1[size_t(i)], &NewsTextBox::Click, this, [this, i] { Text1_Click(i); });
    for (int i = 0; i < NewsSlotCount; ++i) {
        // Each slot gets its own mouse watcher, and its releases are passed on with the slot's
        // index.
        auto* mouse = new MouseEvents(DIBU1[size_t(i)]);
        connect(mouse, &MouseEvents::MouseUp, this,
                [this, i](Qt::MouseButton button, Qt::KeyboardModifiers shift, QPointF pos) {
                    DIBU1_MouseUp(i, button, shift, pos);
                });
    }
    connect(new MouseEvents(Picture4), &MouseEvents::MouseUp, this, &Form61::Picture4_MouseUp);
    connect(Label8, &ClickZone::Click, this, &Form61::Label8_Click);
    connect(Label9, &ClickZone::Click, this, &Form61::Label9_Click);
    connect(Label5, &ClickZone::Click, this, &Form61::Label5_Click);
    connect(Label6, &ClickZone::Click, this, &Form61::Label6_Click);
    connect(Label12, &ClickZone::Click, this, &Form61::Label12_Click);
    connect(Label7, &ClickZone::Click, this, &Form61::Label7_Click);
    connect(Label2, &ClickZone::Click, this, &Form61::Label2_Click);
    // This filter lets eventFilter follow the client's resizes.
    client->installEventFilter(this);
}

// Starts on layout 0 and records the texts and pictures as just built, so the default titles count
// as nothing unsaved.
void Form61::Form_Load() {
    Label1 = 0;
    showLayout(0);
    keepAsIs();
}

// If the session end already asked about this window, the question is not repeated; otherwise a
// refused close cancels the unload, and the activity code is cleared only when closing goes ahead.
void Form61::Form_Unload(bool& cancel) {
    if (!services.forms.answeredAtSessionEnd(this) && !mayClose()) {
        cancel = true;
        return;
    }
    services.state.clearActivityCode();
}

// Ending the session asks the same question that closing does.
bool Form61::mayEndSession() {
    return mayClose();
}

bool Form61::eventFilter(QObject* watched, QEvent* event) {
    // The strip runs the whole height of the window, however tall it opens.
    if (watched == client && event->type() == QEvent::Resize)
        Picture2->resize(Picture2->width(), client->height());
    return MainForm::eventFilter(watched, event);
}

// Hides every panel and then shows only a valid index; an index out of range leaves no panel on
// view.
void Form61::showLayout(int layout) {
    for (PictureBox* p : Picture11)
        p->hide();
    if (layout >= 0 && layout < NewsLayoutCount) Picture11[size_t(layout)]->show();
}

// Falls back to box 1, the same as Label3's starting value, when the selection is out of range.
NewsTextBox* Form61::selectedBox() const {
    return TEXT1[size_t(Label3 >= 0 && Label3 < NewsTextBoxCount ? Label3 : 1)];
}

// A bad index is ignored, so Label1 and the panel on view change together.
void Form61::Label4_Click(int index) {
    if (index < 0 || index >= NewsLayoutCount) return;
    Label1 = index;
    showLayout(index);
}

// Only records which box is selected; the tools read it later through selectedBox.
void Form61::Text1_Click(int index) {
    if (index >= 0 && index < NewsTextBoxCount) Label3 = index;
}

// Zone 0 opens the font dialog for the selected box; zones 1 to 3 take a family from the table at
// index minus one, so zone 2 gives Courier New. Any other index does nothing.
void Form61::Label11_Click(int index) {
    NewsTextBox* box = selectedBox();
    if (index == 0) {
        ChooseTextFont(services, this, {box});
        return;
    }
    static const char* const families[] = {"Arial", "Courier New", "Zahareña"};
    if (index < 1 || index > 3) return;
    QFont font = box->font();
    font.setFamily(QString::fromUtf8(families[index - 1]));
    box->setFont(font);
}

// Grows the font by SizeStep, so 40 pt becomes 45 pt; if the result passes LargestPointSize, the
// click is ignored rather than clamped.
void Form61::Label8_Click() {
    NewsTextBox* box = selectedBox();
    QFont font = box->font();
    const double size = font.pointSizeF() + SizeStep;
    // Past the largest size the box stays as it is.
    if (size > LargestPointSize) return;
    font.setPointSizeF(size);
    box->setFont(font);
}

// Shrinks the font by SizeStep but stops at SmallestSize: 12 pt becomes 10, not 7.
void Form61::Label9_Click() {
    NewsTextBox* box = selectedBox();
    QFont font = box->font();
    font.setPointSizeF(qMax(SmallestSize, font.pointSizeF() - SizeStep));
    box->setFont(font);
}

void Form61::Picture4_MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, QPointF pos) {
    // A release that ends off the palette has no colour to give.
    if (const std::optional<QColor> colour = PickPaletteColour(Picture4, pos))
        setTextColour(selectedBox(), *colour);
}

// Applies one style to every slot and box in all layouts, hidden ones too, so the choice holds
// when the layout changes.
void Form61::setBorders(int style) {
    for (NewsSlot* slot : DIBU1)
        slot->setBorderStyle(style);
    for (NewsTextBox* box : TEXT1)
        box->setBorderStyle(style);
}

void Form61::Label5_Click() {
    setBorders(0);
}

void Form61::Label6_Click() {
    setBorders(1);
}

// Ignores a bad index, then passes the slot, the button and the picture list to
// PlacePictureInFrame.
void Form61::DIBU1_MouseUp(int index, Qt::MouseButton button, Qt::KeyboardModifiers, QPointF) {
    if (index < 0 || index >= NewsSlotCount) return;
    PlacePictureInFrame(DIBU1[size_t(index)], button, File1);
}

// Hands out the panel on view, falling back to layout 0, at scale 1, with Picture18 as the scratch
// picture, which is refreshed on each hand-out.
Snapshot Form61::handOffSnapshot() const {
    Snapshot s;
    s.source = Picture11[size_t(Label1 >= 0 && Label1 < NewsLayoutCount ? Label1 : 0)];
    s.scratch = Picture18;
    s.scale = 1;
    s.refreshScratch = true;
    return s;
}

// The page goes out as a landscape office document shown in a normal window.
void Form61::Label12_Click() {
    ExportPictureToWord(services, this, handOffSnapshot(), OfficeDocument::Orientation::Landscape,
                        WordLayout::NormalWindow);
}

void Form61::Label7_Click() {
    EditPictureInPaint(services, this, handOffSnapshot());
}

void Form61::Label2_Click() {
    OpenPictureInOfficeSuite(services, this, handOffSnapshot());
}

void Form61::AAAA_Click() {
    ChoosePictureFolder(services, this, File1);
}

// Previews the selected picture file in Image1.
void Form61::File1_Click() {
    PreviewPictureFile(File1, Image1);
}

void Form61::sssdddff_Click() {
    OpenWebSearchPage(services);
}
