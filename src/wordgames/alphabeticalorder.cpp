/*
 * Runs the alphabetical-order game. llena deals Words words from the list file Label11 onto the
 * Command1 buttons and puts their sorted order into List1 as the answer. Label1 maps each slot of
 * the column to the button shown there; placeButtons, columnWords and Command1_Click all go
 * through it. A button click sends that word to the bottom, re-places the buttons and compares the
 * column with List1; a full match deals again and colours the next score cell. Command2 and
 * Command3 show or hide the answer by its text colour.
 */
#include "wordgames/alphabeticalorder.h"
#include "core/basepanel.h"
#include "core/choosefile.h"
#include "core/chosenwordlist.h"
#include "core/controls.h"
#include "core/folders.h"
#include "core/mouseevents.h"
#include "core/palette.h"
#include "core/sharedstate.h"
#include "core/twips.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <qdrawutil.h>

using namespace alphabeticalorder;

namespace {
// These are shared by the constructor and placeButtons, so a button moved to another slot keeps
// the same column, size and font.
constexpr int ButtonLeft = 4000;
constexpr int ButtonWidth = 4395;
constexpr int ButtonHeight = 540;
constexpr int ButtonPointSize = 22;
// Form_Load sets this as List1's text colour on a white list, so the answer can barely be read
// until Command2 recolours it.
const QColor HiddenText(250, 250, 250);

QFont courierBold(double points) {
    QFont font(QStringLiteral("Courier New"));
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

// A button caption shows an ampersand as itself, not as a shortcut mark.
QString buttonCaption(QString word) {
    // For example "R&D" becomes "R&&D"; captionWord undoes this, so columnWords yields the bare
    // word that is compared with List1. The two must stay inverses.
    return word.replace(QLatin1Char('&'), QLatin1String("&&"));
}
QString captionWord(QString caption) {
    return caption.replace(QLatin1String("&&"), QLatin1String("&"));
}
} // namespace

formk::formk(Services& services) : Form(services) {
    setWindowTitle(caption());
    setFixedSize(twSize(ClientWidthTwips, ClientHeightTwips));
    setAutoFillBackground(true);

    base = control<PictureBox>(this, "base", -30, -30, 12690, 8745);
    for (int k = 0; k < Words; ++k) {
        const QByteArray name = "Command1_" + QByteArray::number(k);
        Command1[k] =
            control<QPushButton>(this, name.constData(), ButtonLeft, slotTop(k), ButtonWidth, ButtonHeight);
    }
    List1 = control<QListWidget>(this, "List1", 9495, 870, 2415, 3660);
    Command2 = control<QPushButton>(this, "Command2", 9660, 4575, 465, 255);
    Command3 = control<QPushButton>(this, "Command3", 10170, 4575, 495, 255);
    Command4 = control<QPushButton>(this, "Command4", 1320, 6015, 2220, 375);
    Command5 = control<QPushButton>(this, "Command5", 3570, 6015, 2130, 375);
    // Indices without a score cell are skipped and stay null, which is why the later loops check
    // for null. A cell's Left is 1320 + 225 × its column, so column 2 gives 1770.
    for (int i = 0; i < ScoreIndexEnd; ++i) {
        if (!hasScoreCell(i)) continue;
        const QByteArray name = "Picture1_" + QByteArray::number(i);
        Picture1[i] =
            control<SunkenPictureBox>(this, name.constData(), 1320 + 225 * scoreColumn(i), 5790, 210, 180);
    }

    base->setAutoSize(true);
    showBasePanel(base);
    for (QPushButton* button : Command1)
        button->setFont(courierBold(ButtonPointSize));
    QFont listFont(QStringLiteral("MS Sans Serif"));
    listFont.setPointSize(12);
    List1->setFont(listFont);
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    Command4->setText(QStringLiteral("llista"));
    Command4->setFont(courierBold(15.75));
    Command5->setText(QStringLiteral(">>>>"));
    Command5->setFont(courierBold(15.75));
    const QColor windowColour = QGuiApplication::palette().color(QPalette::Base);
    for (PictureBox* cell : Picture1)
        if (cell) cell->setBackColor(windowColour);

    // k is captured by value, so each button reports its own index.
    for (int k = 0; k < Words; ++k)
        connect(Command1[k], &QPushButton::clicked, this, [this, k] { Command1_Click(k); });
    connect(Command2, &QPushButton::clicked, this, &formk::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &formk::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &formk::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &formk::Command5_Click);
    for (int i = 0; i < ScoreIndexEnd; ++i) {
        if (!Picture1[i]) continue;
        auto* mouse = new MouseEvents(Picture1[i]);
        connect(mouse, &MouseEvents::Click, this, [this, i] { Picture1_Click(i); });
    }
}

void formk::Form_Load() {
    QPalette list = List1->palette();
    list.setColor(QPalette::Base, Qt::white);
    List1->setPalette(list);
    setAnswerColour(HiddenText);
    placeButtons();

    setGround(this, QColor(22, 44, 99));
}

// Clears the shared activity code and never cancels the unload.
void formk::Form_Unload(bool& cancel) {
    Q_UNUSED(cancel);
    services.state.clearActivityCode();
}

void formk::placeButtons() {
    for (int k = 0; k < Words; ++k) {
        // Label1[k] names the button in slot k, which is moved to that slot's top; the point size
        // is set again as part of each placement.
        QPushButton* button = Command1[Label1[k]];
        button->setGeometry(twRect(ButtonLeft, slotTop(k), ButtonWidth, ButtonHeight));
        QFont font = button->font();
        font.setPointSize(ButtonPointSize);
        button->setFont(font);
    }
}

void formk::setAnswerColour(const QColor& colour) {
    QPalette list = List1->palette();
    list.setColor(QPalette::Text, colour);
    List1->setPalette(list);
}

QStringList formk::columnWords() const {
    QStringList column;
    // Walking Label1 in slot order gives the words top to bottom.
    for (int button : Label1)
        column << captionWord(Command1[button]->text());
    return column;
}

void formk::llena() {
    // Label1 is reset before the buttons are placed, so a new deal starts with button k in slot k.
    // deal.value(k) gives an empty caption when the deal is shorter than Words.
    Label1 = identitySlots();
    placeButtons();
    List1->clear();
    const QStringList deal = dealWords(drawableWords(Label11), services.random);
    for (int k = 0; k < Words; ++k)
        Command1[k]->setText(buttonCaption(deal.value(k)));
    List1->addItems(sortedAnswer(deal));
    Label2 = 0;
    Label3 = 0;
}

void formk::Command1_Click(int Index) {
    // Before the first deal the column is blank: there is nothing to order.
    if (List1->count() != Words || Index < 0 || Index >= Words) return;
    // Finds the slot that holds the clicked button; sendToBottom then moves it to the last slot.
    const int slot = int(std::find(Label1.begin(), Label1.end(), Index) - Label1.begin());
    sendToBottom(Label1, slot);
    placeButtons();
    ++Label3;

    QStringList answer;
    for (int j = 0; j < List1->count(); ++j)
        answer << List1->item(j)->text();
    // The column is complete only when all Words words match the answer, position by position.
    Label2 = wordsInPlace(answer, columnWords());
    if (Label2 != Words) return;
    // A new deal comes first. The cell is coloured only when hasScoreCell accepts Label5, but
    // Label5 advances either way.
    llena();
    if (hasScoreCell(Label5)) Picture1[Label5]->setBackColor(paletteColour(14));
    ++Label5;
}

// The buttons are disabled while the answer is visible, so no move can be made by reading it;
// Command3 enables them again.
void formk::Command2_Click() {
    List1->clearSelection();
    setAnswerColour(paletteColour(1));
    for (QPushButton* button : Command1)
        button->setEnabled(false);
}

void formk::Command3_Click() {
    List1->clearSelection();
    setAnswerColour(paletteColour(15));
    for (QPushButton* button : Command1)
        button->setEnabled(true);
}

// The dialog opens in the program folder's "llistes" subfolder.
void formk::Command4_Click() {
    const std::optional<QString> chosen =
        chooseFile(services, this,
                   {folderPath(services.programFolder, QStringLiteral("llistes")), QString(), QString()});
    if (!chosen) return;
    // A list that can't be read is told, and the words dealt from the list before are kept.
    if (!readChosenWordRecords(services, this, *chosen)) return;
    // Label11 changes only after the list has been read.
    Label11 = *chosen;
    llena();
}

void formk::Command5_Click() {
    llena();
}

// A click on any score cell deals again; the index is not used.
void formk::Picture1_Click(int Index) {
    Q_UNUSED(Index);
    llena();
}
