/*
 * Runs the colour word search window: a white page of one-letter boxes, the grid Text1 and the
 * word list Text2, with a palette for the colour of typed letters. The colour lives only as the
 * swatch Picture1's background; each letter typed, pasted or dropped into a grid box gives that
 * box this colour. Menu actions read every box into a Grid, let a ColourWordSearch function change
 * it, and write it back. The two print items hide the palette, and one also hides the list, before
 * handing the page Picture3 on with the hidden Picture4.
 */
#include "workshop/letrascolores.h"
#include "core/controls.h"
#include "core/mouseevents.h"
#include "core/sharedstate.h"
#include "picturekit/handoff.h"
#include "picturekit/picturetools.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <optional>

using namespace ColourWordSearch;

namespace {
// The page is wider than the designed client area; the window takes room for all of it.
constexpr int PageLeft = 180;
// Page position and size in twips; the client area is PageLeft + PageWidth = 15135 twips wide.
constexpr int PageTop = 45;
constexpr int PageWidth = 14955;
constexpr int PageHeight = 10320;

// The font and colours every letter box starts with, made once for all of them.
struct BoxLook {
    QFont font;
    std::optional<QPalette> colours;
};

// Courier New 48 bold; the colours stay empty until letterBox makes them from the first box.
BoxLook startingLook() {
    QFont font(QStringLiteral("Courier New"), 48);
    font.setBold(true);
    return {font, std::nullopt};
}

QLineEdit* letterBox(QWidget* page, BoxLook& look, const QString& name, int left, int top) {
    auto* box = new QLineEdit(page);
    box->setObjectName(name);
    box->setGeometry(twRect(left, top, BoxWidth, BoxHeight));
    // One letter per box.
    box->setMaxLength(1);
    box->setAlignment(Qt::AlignCenter);
    box->setFont(look.font);
    box->setText(QStringLiteral("A"));
    // Black letters on white (what setTextColour and setBackColour give) in one palette change.
    if (!look.colours) {
        // The first box made builds the palette from its own; every later box copies that one.
        QPalette colours = box->palette();
        colours.setColor(QPalette::Text, Qt::black);
        colours.setColor(QPalette::WindowText, Qt::black);
        colours.setColor(QPalette::Base, Qt::white);
        colours.setColor(QPalette::Window, Qt::white);
        look.colours = colours;
    }
    box->setPalette(*look.colours);
    return box;
}

QAction* menuItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(QLatin1String(name));
    return item;
}
} // namespace

letrascolores::letrascolores(Services& services) : MainForm(services) {
    setWindowTitle(caption());
    client = makeMaximizedClient(this, PageLeft + PageWidth, ClientHeightTwips, Qt::white);

    SADAS = menuBar()->addMenu(QStringLiteral("MOD_INICIAL"));
    SADAS->setObjectName(QStringLiteral("SADAS"));
    ASS = menuItem(SADAS, "ASS", QStringLiteral("VISUALITZA"));
    SSSS = menuItem(SADAS, "SSSS", QStringLiteral("IMPRIMIR paint"));
    SD = menuBar()->addMenu(QStringLiteral("MOD_COMPLET"));
    SD->setObjectName(QStringLiteral("SD"));
    DDD = menuItem(SD, "DDD", QStringLiteral("VISUALITZA"));
    SS = menuItem(SD, "SS", QStringLiteral("IMPRIMIR paint"));
    ASSAA = menuBarItem(this, "ASSAA", QStringLiteral("MAYÚS"));
    SSSSSS = menuBarItem(this, "SSSSSS", QStringLiteral("MINÚS"));
    SSSSS = menuBarItem(this, "SSSSS", QStringLiteral("FONTS"));
    SASS6 = menuBarItem(this, "SASS6", QStringLiteral(">>>>>>"));

    Picture3 = control<PictureBox>(client, "Picture3", PageLeft, PageTop, PageWidth, PageHeight);
    Picture3->setBackColor(Qt::white);
    BoxLook look = startingLook();
    for (int i = 0; i < CellCount; ++i) {
        Text1[i] = letterBox(Picture3, look, QStringLiteral("Text1_%1").arg(i), cellLeft(i), cellTop(i));
        // The filter colours a box as keys are pressed in it; see eventFilter.
        Text1[i]->installEventFilter(this);
        // A letter pasted or dropped in comes without a key press: it takes the colour too.
        connect(Text1[i], &QLineEdit::textEdited, this, [this, i] { Text1_KeyDown(i); });
    }
    for (int j = 0; j < ListCount; ++j)
        Text2[j] = letterBox(Picture3, look, QStringLiteral("Text2_%1").arg(j), listLeft(j), listTop(j));
    Picture2 = control<PictureBox>(Picture3, "Picture2", 1665, 225, 3255, 915);
    static const QImage palette = drawPalette(); // drawn once, shared by every opening
    Picture2->setPicture(palette);
    // The swatch sits inside the palette picture, and its background holds the current colour.
    Picture1 = control<PictureBox>(Picture2, "Picture1", 2745, 495, 420, 285);
    // Black from the start, so that letters typed before a palette click show on white.
    Picture1->setBackColor(Qt::black);
    Picture4 = control<PictureBox>(client, "Picture4", 0, 4095, 195, 960);
    Picture4->hide();

    auto* paletteMouse = new MouseEvents(Picture2);
    connect(paletteMouse, &MouseEvents::MouseUp, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPointF pos) {
                Picture2_MouseUp(button, pos);
            });
    new MouseEvents(Picture1); // a release on the swatch picks nothing

    connect(ASS, &QAction::triggered, this, &letrascolores::ASS_Click);
    connect(SSSS, &QAction::triggered, this, &letrascolores::SSSS_Click);
    connect(DDD, &QAction::triggered, this, &letrascolores::DDD_Click);
    connect(SS, &QAction::triggered, this, &letrascolores::SS_Click);
    connect(ASSAA, &QAction::triggered, this, &letrascolores::ASSAA_Click);
    connect(SSSSSS, &QAction::triggered, this, &letrascolores::SSSSSS_Click);
    connect(SSSSS, &QAction::triggered, this, &letrascolores::SSSSS_Click);
    connect(SASS6, &QAction::triggered, this, &letrascolores::SASS6_Click);

    setWindowState(windowState() | Qt::WindowMaximized);
}

// Every box is emptied of the "A" it was made with.
void letrascolores::Form_Load() {
    for (QLineEdit* cell : Text1)
        cell->clear();
    for (QLineEdit* box : Text2)
        box->clear();
}

void letrascolores::Form_Unload(bool& cancel) {
    Q_UNUSED(cancel);
    services.state.clearActivityCode();
}

QColor letrascolores::currentColour() const {
    return Picture1->BackColor();
}

// Each Box holds a box's text, its text colour and its palette's Base colour as background.
Grid letrascolores::readGrid() const {
    Grid grid;
    auto read = [](const QLineEdit* box) {
        return Box{box->text(), textColour(box), box->palette().color(QPalette::Base)};
    };
    for (int i = 0; i < CellCount; ++i)
        grid.cells[i] = read(Text1[i]);
    for (int j = 0; j < ListCount; ++j)
        grid.list[j] = read(Text2[j]);
    return grid;
}

void letrascolores::writeGrid(const Grid& grid) {
    auto write = [](QLineEdit* box, const Box& b) {
        // Text is set only when it differs, since QLineEdit::setText also clears the selection and
        // the undo history.
        if (box->text() != b.text) box->setText(b.text);
        setTextColour(box, b.textColour);
        setBackColour(box, b.backColour);
    };
    for (int i = 0; i < CellCount; ++i)
        write(Text1[i], grid.cells[i]);
    for (int j = 0; j < ListCount; ++j)
        write(Text2[j], grid.list[j]);
}

// Unlike the other grid actions, this one does not bring back a hidden palette.
void letrascolores::ASS_Click() {
    Grid grid = readGrid();
    initialView(grid);
    writeGrid(grid);
}

void letrascolores::DDD_Click() {
    Picture2->show();
    Grid grid = readGrid();
    completeView(grid, currentColour(), services.random);
    writeGrid(grid);
}

void letrascolores::SASS6_Click() {
    Grid grid = readGrid();
    newGrid(grid);
    writeGrid(grid);
    // The word list hidden by SS_Click comes back with the palette.
    for (QLineEdit* box : Text2)
        box->show();
    Picture2->show();
}

void letrascolores::ASSAA_Click() {
    Picture2->show();
    Grid grid = readGrid();
    changeCase(grid, true);
    writeGrid(grid);
}

void letrascolores::SSSSSS_Click() {
    Picture2->show();
    Grid grid = readGrid();
    changeCase(grid, false);
    writeGrid(grid);
}

void letrascolores::SSSSS_Click() {
    // The list boxes go into the font dialog's targets before the grid cells.
    QList<QWidget*> targets;
    for (QLineEdit* box : Text2)
        targets << box;
    for (QLineEdit* cell : Text1)
        targets << cell;
    ChooseTextFont(services, this, targets);
}

void letrascolores::SSSS_Click() {
    // The palette, a child of the page, is hidden while the page is handed on, and stays hidden
    // until a grid action shows it.
    Picture2->hide();
    handOff();
}

void letrascolores::SS_Click() {
    Picture2->hide();
    for (QLineEdit* box : Text2)
        box->hide();
    handOff();
}

void letrascolores::handOff() {
    // Only the source page and the scratch picture are set; every other snapshot field keeps its
    // default.
    Snapshot snapshot;
    snapshot.source = Picture3;
    snapshot.scratch = Picture4;
    EditPictureInPaint(services, this, snapshot);
}

void letrascolores::Picture2_MouseUp(Qt::MouseButton button, QPointF pos) {
    // Any mouse button picks; a release where PickPaletteColour finds no colour leaves the swatch
    // as it was.
    Q_UNUSED(button);
    if (const std::optional<QColor> colour = PickPaletteColour(Picture2, pos))
        Picture1->setBackColor(*colour);
}

void letrascolores::Text1_KeyDown(int index) {
    // The colour is set on the whole box, which holds at most one letter.
    setTextColour(Text1[index], currentColour());
}

bool letrascolores::eventFilter(QObject* watched, QEvent* event) {
    // A letter made with a dead key ("à", "ï") comes from the input method, not as a key press.
    const bool typed = event->type() == QEvent::KeyPress ||
                       (event->type() == QEvent::InputMethod &&
                        !static_cast<QInputMethodEvent*>(event)->commitString().isEmpty());
    // The filter runs before the box handles the key, so the colour is set before the letter
    // appears. Every key press counts, arrows included; events from other watched objects only
    // reach the base filter.
    if (typed) {
        for (int i = 0; i < CellCount; ++i) {
            if (watched == Text1[i]) {
                Text1_KeyDown(i);
                break;
            }
        }
    }
    // The event goes on to MainForm's filter rather than being consumed here.
    return MainForm::eventFilter(watched, event);
}
