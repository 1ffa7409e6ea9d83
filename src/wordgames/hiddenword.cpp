/*
 * Runs a hidden-word puzzle: a square grid of letter cells holds a word from the loaded list,
 * written along one row among random filler letters. The player presses the word's letters in
 * order. Each press checks the expected letter, paints the cell and adds the letter to the found
 * text, and passBlanks steps over any spaces in the word. When a release finds the whole word, it
 * goes to the found list and, after a pause, LINEA deals the next puzzle. Label8 (the 1-based
 * position), Label10 (the word), Text1 (the letters found) and Label2 (the row's first cell) hold
 * the state these steps share; two case pictures and a help button act on the same state.
 */
#include "wordgames/hiddenword.h"
#include "core/basepanel.h"
#include "core/centrewindow.h"
#include "core/choosefile.h"
#include "core/chosenwordlist.h"
#include "core/controls.h"
#include "core/folders.h"
#include "core/mouseevents.h"
#include "core/palette.h"
#include "core/pause.h"
#include "core/random.h"
#include "core/sharedstate.h"
#include "core/speakerpicture.h"
#include "core/tata.h"
#include "core/twips.h"
#include "wordgames/hiddenwordart.h"
#include "wordgames/hiddenwordpuzzle.h"

#include <QDir>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

using namespace hiddenword;

namespace {
// Palette index pairs for paintCell: untouched cells, cells pressed as part of the word, and the
// cell the help button marks.
constexpr int Fresh = 1, FreshBack = 15; // dark blue on white
constexpr int Found = 14, FoundBack = 4; // yellow on dark red
constexpr int Help = 0, HelpBack = 14;   // black on yellow

// These texts must equal the ones caseModeOf compares; any other text in the case label leaves
// words in the list's own case.
const QString UpperMode = QStringLiteral("Mayús");
const QString LowerMode = QStringLiteral("Minus");

} // namespace

amaga::amaga(Services& services) : MainForm(services) {
    setWindowTitle(caption());
    client = makeClient(this, ClientWidthTwips, ClientHeightTwips);
    setGround(client, QColor(128, 128, 128));

    SASASA = menuBarItem(this, "SASASA", QStringLiteral("LLISTES"));

    Picture1 = control<PictureBox>(client, "Picture1", 1500, 690, 11625, 7935);
    for (int i = 0; i < CellCount; ++i) {
        const QByteArray name = "Label1_" + QByteArray::number(i);
        // Cell i sits in column i % Side and row i / Side, with steps of 990 across and 900 down.
        Label1[i] = control<QLabel>(Picture1, name.constData(), 1860 + 990 * (i % Side),
                                    600 + 900 * (i / Side), 960, 870);
    }
    Text2 = control<QLineEdit>(Picture1, "Text2", 1860, 6900, 6900, 1140);
    Image1 = control<QLabel>(Picture1, "Image1", 8835, 6495, 2220, 1545);
    List4 = control<QListWidget>(Picture1, "List4", 8925, 600, 2085, 4170);
    // The first picture switches to upper case and the second to lower case; their handlers
    // receive 0 and 1 to match.
    Picture144[0] = control<PictureBox>(Picture1, "Picture144_0", 9960, 4830, 510, 330);
    Picture155[1] = control<PictureBox>(Picture1, "Picture155_1", 10500, 4830, 510, 330);
    Label17 = control<QLabel>(Picture1, "Label17", 9870, 5775, 1005, 240);
    Picture3 = control<PictureBox>(Picture1, "Picture3", 8970, 5640, 885, 360);
    Command2 = control<QPushButton>(Picture1, "Command2", 8835, 6135, 2205, 330);

    // List1[4] is the word pool and List3 holds one row number per word; both, like the picture
    // holders, stay hidden.
    List1[4] = control<QListWidget>(client, "List1_4");
    List3 = control<QListWidget>(client, "List3");
    for (int i = 0; i < int(Picture7.size()); ++i) {
        const QByteArray name = "Picture7_" + QByteArray::number(i);
        Picture7[i] = control<PictureBox>(client, name.constData());
    }

    QFont cellFont(QStringLiteral("Courier New"), 36);
    for (int i = 0; i < CellCount; ++i) {
        QLabel* cell = Label1[i];
        cell->setFont(cellFont);
        cell->setAlignment(Qt::AlignCenter);
        cell->setAutoFillBackground(true);
        // Every cell shows a placeholder in the untouched colours until the first deal.
        cell->setText(QStringLiteral("a"));
        paintCell(i, Fresh, FreshBack);
        auto* events = new MouseEvents(cell);
        // Pressing a cell checks the next letter; releasing it checks whether the whole word is
        // now found.
        connect(events, &MouseEvents::MouseDown, this, [this, i] { Label1_MouseDown(i); });
        connect(events, &MouseEvents::MouseUp, this, [this, i] { Label1_MouseUp(i); });
    }

    Text2->setFont(QFont(QStringLiteral("Courier New"), 48));
    QPalette black = Text2->palette();
    black.setColor(QPalette::Text, Qt::black);
    Text2->setPalette(black);

    Image1->setAlignment(Qt::AlignCenter);
    Image1->setAttribute(Qt::WA_TranslucentBackground);

    QFont listFont(QStringLiteral("Courier New"));
    listFont.setPointSizeF(15.75);
    listFont.setBold(true);
    List4->setFont(listFont);
    QPalette listColours = List4->palette();
    listColours.setColor(QPalette::Base, Qt::white);
    listColours.setColor(QPalette::Text, Qt::black);
    List4->setPalette(listColours);

    Picture144[0]->setBackColor(casePictureBack(true));
    Picture144[0]->setPicture(casePictureImage(true));
    Picture155[1]->setBackColor(casePictureBack(false));
    Picture155[1]->setPicture(casePictureImage(false));

    // "MIN" is neither mode text, so caseModeOf gives Pool and words keep their list case until a
    // case picture is clicked.
    Label17->setText(QStringLiteral("MIN"));
    Label17->setAttribute(Qt::WA_TranslucentBackground);
    QPalette caseColour = Label17->palette();
    caseColour.setColor(QPalette::WindowText, QColor(64, 64, 64));
    Label17->setPalette(caseColour);

    Picture3->setAutoSize(true);
    Picture3->setPicture(drawSpeakerPicture());
    Picture3->setCursor(Qt::PointingHandCursor);

    Command2->setText(QStringLiteral("AJUT"));
    QFont buttonFont(QStringLiteral("Courier New"));
    buttonFont.setPointSizeF(14.25);
    buttonFont.setBold(true);
    Command2->setFont(buttonFont);

    List1[4]->hide();
    List3->hide();
    for (PictureBox* holder : Picture7)
        holder->hide();

    connect(SASASA, &QAction::triggered, this, &amaga::SASASA_Click);
    connect(Command2, &QPushButton::clicked, this, &amaga::Command2_Click);
    connect(new MouseEvents(Picture144[0]), &MouseEvents::Click, this, [this] { Picture144_Click(0); });
    connect(new MouseEvents(Picture155[1]), &MouseEvents::Click, this, [this] { Picture155_Click(1); });
    connect(new MouseEvents(Picture3), &MouseEvents::Click, this, &amaga::Picture3_Click);
}

void amaga::Form_Load() {
    // The speaker picture shows only when the shared speech flag is 1.
    Picture3->setVisible(services.state.SpeechFlag() == 1);
    Picture1->setAutoSize(true);
    showBasePanel(Picture1);
    centreOnScreen(this);
}

void amaga::Form_Unload(bool&) {
    StopSpeakingFor(services, this);
    services.state.clearActivityCode();
}

void amaga::paintCell(int index, int foreground, int background) {
    // An index outside the grid is ignored instead of reaching Label1.
    if (index < 0 || index >= CellCount) return;
    QPalette colours = Label1[index]->palette();
    colours.setColor(QPalette::WindowText, paletteColour(foreground));
    colours.setColor(QPalette::Window, paletteColour(background));
    Label1[index]->setPalette(colours);
}

void amaga::ENTRALO() {
    LINEA();
}

void amaga::LINEA() {
    // Each puzzle resets the found text and starts at position 1, then repaints every cell with
    // new fillers in the untouched colours.
    Text1.clear();
    Label8 = 1;
    const QStringList fillers = fillGrid(services.random);
    for (int i = 0; i < CellCount; ++i) {
        Label1[i]->setText(fillers[i]);
        paintCell(i, Fresh, FreshBack);
    }

    QListWidget* pool = List1[4];
    const std::optional<int> r = drawWord(services.random, pool->count());
    if (!r) { // an empty pool changes the fillers only
        passBlanks(Label10, Label8, Text1);
        return;
    }
    const QString w = pool->item(*r)->text();
    // A word with no panel of its own shows none, not the picture of the word before.
    if (*r < int(Picture7.size()))
        showPanelPicture(*r);
    else
        Image1->clear();
    Text2->setText(w);
    Text2->setCursorPosition(0); // the box shows the word's start, not its end
    Label10 = w;
    wordDealt = true;

    // Reseeds before placing, then writes the word into a random row of the filler grid; Label2
    // keeps that row's first cell for the help button.
    services.random.reseedFromClock();
    QStringList cells = fillers;
    Label2 = placeWord(services.random, cells, w).firstCell;
    for (int i = 0; i < CellCount; ++i)
        Label1[i]->setText(cells[i]);

    // The case is applied after placing, so the grid, the shown word and the stored word agree.
    // passBlanks then steps over leading spaces, so the first letter asked for is never a blank.
    applyCase();
    passBlanks(Label10, Label8, Text1);
}

void amaga::showPanelPicture(int index) {
    const QImage& picture = Picture7[index]->Picture();
    if (picture.isNull()) {
        Image1->clear();
        return;
    }
    // Scales to the label's size while keeping the aspect ratio, so a wide picture gets bands
    // above and below instead of being stretched.
    Image1->setPixmap(
        QPixmap::fromImage(picture.scaled(Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

// Turns the grid, the word and the letters already found to the case label's mode.
void amaga::applyCase() {
    const CaseMode mode = caseModeOf(Label17->text());
    // In Pool mode nothing is changed.
    if (mode == CaseMode::Pool) return;
    for (QLabel* cell : Label1)
        cell->setText(inCase(cell->text(), mode));
    Label10 = inCase(Label10, mode);
    Text2->setText(inCase(Text2->text(), mode));
    Text2->setCursorPosition(0);
    // The found letters change case too, so a word found in part still matches: after "ca" of
    // "casa" is found and the mode turns upper, Text1 is "CA" and Label10 is "CASA".
    Text1 = inCase(Text1, mode);
}

void amaga::Label1_MouseDown(int Index) {
    if (!wordDealt || Index < 0 || Index >= CellCount) return;
    // The comparison is of cell text only, so any cell showing the expected letter counts,
    // including a filler outside the word's row, and case must match exactly.
    if (expectedAt(Label10, Label8) != Label1[Index]->text()) return;
    paintCell(Index, Found, FoundBack);
    // Position is capped before the step, so Label8 never goes past ShownLength + 1, and
    // expectedAt keeps asking for the last shown letter.
    Label8 = qMin(Label8, ShownLength) + 1;
    Text1 += Label1[Index]->text();
    passBlanks(Label10, Label8, Text1);
}

void amaga::Label1_MouseUp(int Index) {
    if (!wordDealt || Index < 0 || Index >= CellCount) return;
    // isFound ignores trailing blanks and anything past ShownLength, so the word is complete once
    // its shown letters are found.
    if (!isFound(Text1, Label10)) return;
    paintCell(Index, Found, FoundBack);
    List4->addItem(Label10);
    List4->scrollToBottom();
    // The found word stays on view a moment; clicks made meanwhile go to the next puzzle.
    if (!pause(services, PauseAfterFind, this)) return;
    LINEA();
}

void amaga::Command2_Click() {
    // Marks the first cell of the word's row in black on yellow; the word's other cells are not
    // marked.
    paintCell(Label2, Help, HelpBack);
}

void amaga::Picture144_Click(int) {
    Label17->setText(UpperMode);
    applyCase();
}

void amaga::Picture155_Click(int) {
    Label17->setText(LowerMode);
    applyCase();
}

void amaga::Picture3_Click() {
    SpeakText(services, Text2->text(), this);
}

QString amaga::listsFolder() const {
    return folderPath(services.programFolder, QStringLiteral("llistes"));
}

void amaga::SASASA_Click() {
    const QString folder = listsFolder();
    // The folder is created first so the chooser can open in it; here every file type is offered.
    QDir().mkpath(folder);
    const std::optional<QString> chosen =
        chooseFile(services, this, {folder, QStringLiteral("(*.*)|*.*|"), QString()});
    if (!chosen) return;
    // A list that can't be read is told, and the pool kept.
    const std::optional<QStringList> words = readChosenWordList(services, this, *chosen);
    if (!words) return;

    setCursor(Qt::WaitCursor);
    List1[4]->clear();
    List3->clear();
    // The words read have no panels: the strip's pictures go with the strip's words.
    for (PictureBox* holder : Picture7)
        holder->setPicture(QImage());
    List1[4]->addItems(*words);
    // List3 gets 1 to n, one number per word read, in the same order as the pool.
    for (int r = 1; r <= words->size(); ++r)
        List3->addItem(QString::number(r));
    setCursor(Qt::ArrowCursor);
    LINEA();
}
