/*
 * Builds the bill sheet window: a title box and twelve rows of concept, price, quantity and
 * line-total boxes above a total box, with a bar of click zones underneath. Key releases in the
 * first three columns reach the form through its event filter, which passes them to the per-column
 * KeyUp handlers. Enter walks a row from concept to price to quantity. Enter in a quantity box
 * reads every row into a bill::Sheet, lets bill::enterQuantity compute it, and writes prices, all
 * line totals and the total back in one pass. The bar's zones toggle box frames, clear the rows,
 * choose a font, and hand a snapshot of the sheet to Paint, Word or the office suite.
 */
#include "documents/billsheet.h"
#include "core/controls.h"
#include "core/errorbox.h"
#include "core/fonts.h"
#include "core/keycodes.h"
#include "core/sharedstate.h"
#include "core/twips.h"
#include "documents/documenticons.h"
#include "picturekit/handoff.h"
#include "picturekit/picturetools.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>

namespace {
const QColor BillGround(224, 224, 224);
const QColor TitleColour(255, 255, 192);
const QColor HeadingRuleColour(128, 128, 255);
const QColor TotalRuleColour(192, 192, 255);
constexpr int BoxHeight = 600;
constexpr int BarWidth = 475, BarHeight = 41; // the command bar's picture, in pixels

// Top of a row's boxes. Row 0 starts at 1290, just under the heading rule at 1215. Row 11 starts
// at 8220, so its 600-high box ends at 8820, where the total rule lies.
int rowTop(int row) {
    return 1290 + 630 * row;
}

// Names each box after its array and index, for example "Text2_5", and gives it the fixed-width
// Courier New, so the right-aligned figures line up.
QLineEdit* box(QWidget* sheet, const char* array, int index, int left, int top, int width) {
    const QByteArray name = QByteArray(array) + '_' + QByteArray::number(index);
    auto* b = control<QLineEdit>(sheet, name.constData(), left, top, width, BoxHeight);
    b->setFont(designFont("Courier New", 18));
    return b;
}

QLabel* heading(QWidget* sheet, int index, const QString& text, int left, int top, int width, int height,
                const QFont& font) {
    const QByteArray name = "Label1_" + QByteArray::number(index);
    auto* label = control<QLabel>(sheet, name.constData(), left, top, width, height);
    label->setText(text);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}
} // namespace

COMPRAWWW::COMPRAWWW(Services& services) : Form(services) {
    setWindowTitle(caption());
    setFixedSize(twSize(ClientWidthTwips, ClientHeightTwips));
    setGround(this, BillGround);

    Picture1 = control<PictureBox>(this, "Picture1", 630, 360, 14085, 9495);
    Picture2 = control<PictureBox>(this, "Picture2", 630, 9945, 14085, 645);

    Line1[1] = new LineControl(Picture1, twPoint(645, 1215), twPoint(13500, 1215), HeadingRuleColour, 3);
    Line1[1]->setObjectName(QStringLiteral("Line1_1"));
    Line1[0] = new LineControl(Picture1, twPoint(660, 8820), twPoint(13515, 8820), TotalRuleColour);
    Line1[0]->setObjectName(QStringLiteral("Line1_0"));
    const QFont headingFont = designFont("Arial", 15.75);
    Label1[1] = heading(Picture1, 1, QStringLiteral("Concepte"), 990, 810, 1410, 390, headingFont);
    Label1[2] = heading(Picture1, 2, QStringLiteral("Preu"), 8940, 855, 1410, 390, headingFont);
    Label1[3] = heading(Picture1, 3, QStringLiteral("Nº"), 10485, 885, 1410, 390, headingFont);
    Label1[4] = heading(Picture1, 4, QStringLiteral("Total"), 11355, 870, 1410, 390, headingFont);
    Label1[0] = heading(Picture1, 0, QStringLiteral("Total (€)"), 9375, 8940, 1575, 450,
                        designFont("Arial", 18, true));

    // Made in the order Tab walks them: the title, then row by row.
    Text1[Title] = box(Picture1, "Text1", Title, 630, 150, 12870);
    for (int i = 0; i < Rows; ++i) {
        const int top = rowTop(i);
        // Concept boxes of rows 6 to 8 sit at 630 rather than 645, and price boxes of rows 2 and
        // 11 sit at 8850 rather than 8865.
        Text1[size_t(i)] = box(Picture1, "Text1", i, i >= 6 && i <= 8 ? 630 : 645, top, 8190);
        Text2[size_t(i)] = box(Picture1, "Text2", i, i == 2 || i == 11 ? 8850 : 8865, top, 1545);
        Text3[size_t(i)] = box(Picture1, "Text3", i, 10425, top, 735);
        Text4[size_t(i)] = box(Picture1, "Text4", i, 11190, top, 2310);
    }
    total = control<QLineEdit>(Picture1, "total", 11175, 8835, 2310, BoxHeight);
    total->setFont(designFont("Courier New", 18));
    // Picture4 stays hidden; here it is only passed on in the snapshot built by sheet().
    Picture4 = control<PictureBox>(Picture1, "Picture4", 13545, 1665, 1905, 1905);
    Picture4->hide();

    Label8 = control<ClickZone>(Picture2, "Label8", 105, 45, 585, 570);
    Label3 = control<ClickZone>(Picture2, "Label3", 855, 45, 585, 510);
    Label2 = control<ClickZone>(Picture2, "Label2", 1605, -15, 555, 585);
    Label4 = control<ClickZone>(Picture2, "Label4", 2985, 45, 675, 555);
    Label5 = control<ClickZone>(Picture2, "Label5", 3825, 75, 585, 585);
    Label6 = control<ClickZone>(Picture2, "Label6", 5625, 15, 570, 600);
    Label7 = control<ClickZone>(Picture2, "Label7", 6285, 90, 705, 540);

    Picture1->setBackColor(QGuiApplication::palette().color(QPalette::Base));
    QLineEdit* title = Text1[Title];
    title->setText(QStringLiteral("Full de Càlcul"));
    title->setFont(designFont("Courier New", 21.75, true));
    title->setAlignment(Qt::AlignCenter);
    setBackColour(title, TitleColour);
    for (QLineEdit* right : Text3)
        right->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Line totals are written only by Enter in a quantity box, so they take no typing.
    for (QLineEdit* right : Text4) {
        right->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        right->setReadOnly(true);
    }
    total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    total->setReadOnly(true);

    const QList<BarIconPlace> icons{
        {BarIcon::OfficeSuite, Label8->geometry()}, {BarIcon::Document, Label3->geometry()},
        {BarIcon::PicturePage, Label2->geometry()}, {BarIcon::BordersOff, Label4->geometry()},
        {BarIcon::BordersOn, Label5->geometry()},   {BarIcon::Eraser, Label6->geometry()},
        {BarIcon::Font, Label7->geometry()}};
    // The bar never changes: it is drawn once and shared by every opening.
    static const QImage bar = drawIconBar(QSize(BarWidth, BarHeight), icons);
    // The bar's back colour comes from its picture's top-left pixel, so any area the picture
    // leaves uncovered blends with it.
    Picture2->setBackColor(bar.pixelColor(0, 0));
    Picture2->setPicture(bar);
    Label8->setToolTip(QStringLiteral("Obrir amb el paquet ofimàtic"));
    Label3->setToolTip(QStringLiteral("Document nou"));
    Label2->setToolTip(QStringLiteral("Editar el dibuix"));
    Label4->setToolTip(QStringLiteral("Sense vores"));
    Label5->setToolTip(QStringLiteral("Amb vores"));
    Label6->setToolTip(QStringLiteral("Esborrar"));
    Label7->setToolTip(QStringLiteral("Lletra"));
    for (ClickZone* zone : {Label8, Label3, Label2, Label4, Label5, Label6, Label7})
        zone->setCursor(Qt::PointingHandCursor);

    // Only concept boxes (with the title), prices and quantities are filtered, so key releases in
    // line totals and the total reach no handler.
    for (QLineEdit* b : Text1)
        b->installEventFilter(this);
    for (QLineEdit* b : Text2)
        b->installEventFilter(this);
    for (QLineEdit* b : Text3)
        b->installEventFilter(this);
    connect(Label2, &ClickZone::Click, this, &COMPRAWWW::Label2_Click);
    connect(Label3, &ClickZone::Click, this, &COMPRAWWW::Label3_Click);
    connect(Label4, &ClickZone::Click, this, &COMPRAWWW::Label4_Click);
    connect(Label5, &ClickZone::Click, this, &COMPRAWWW::Label5_Click);
    connect(Label6, &ClickZone::Click, this, &COMPRAWWW::Label6_Click);
    connect(Label7, &ClickZone::Click, this, &COMPRAWWW::Label7_Click);
    connect(Label8, &ClickZone::Click, this, &COMPRAWWW::Label8_Click);
}

// Clears the shared activity code on unload; cancel is never set, so this handler never keeps the
// window open.
void COMPRAWWW::Form_Unload(bool& cancel) {
    Q_UNUSED(cancel);
    services.state.clearActivityCode();
}

// The 48 row boxes, column by column: concepts, then prices, quantities and line totals. The title
// and the total are left out, so the font chooser leaves them alone.
QList<QWidget*> COMPRAWWW::cells() const {
    QList<QWidget*> out;
    for (int i = 0; i < Rows; ++i)
        out << Text1[size_t(i)];
    for (const auto* column : {&Text2, &Text3, &Text4})
        for (QLineEdit* b : *column)
            out << b;
    return out;
}

// The 48 cells plus the total and the title, 50 boxes. Every cell comes from box(), so each one is
// a QLineEdit and the cast holds.
QList<QLineEdit*> COMPRAWWW::borderedBoxes() const {
    QList<QLineEdit*> out;
    for (QWidget* cell : cells())
        out << static_cast<QLineEdit*>(cell);
    out << total << Text1[Title];
    return out;
}

void COMPRAWWW::Text1_KeyUp(int index, int keyCode) {
    // Enter in the title does nothing.
    if (keyCode == KeyEnter && index >= 0 && index < Rows) Text2[size_t(index)]->setFocus();
}

// On release, Backspace empties the whole price box rather than one character; Enter moves on to
// the quantity box.
void COMPRAWWW::Text2_KeyUp(int index, int keyCode) {
    if (index < 0 || index >= Rows) return;
    if (keyCode == KeyBack)
        Text2[size_t(index)]->clear();
    else if (keyCode == KeyEnter)
        Text3[size_t(index)]->setFocus();
}

// All twelve rows are read, not just this one, because enterQuantity rewrites every line total and
// their sum from what the boxes show. For price 0.7 and quantity 3, the line total is written with
// "." whatever the locale, while the price comes back in the locale's format, 0,70 where the
// separator is a comma.
void COMPRAWWW::Text3_KeyUp(int index, int keyCode) {
    if (keyCode != KeyEnter || index < 0 || index >= Rows) return;
    bill::Sheet rows;
    for (int r = 0; r < Rows; ++r) {
        rows.prices[size_t(r)] = Text2[size_t(r)]->text();
        rows.quantities[size_t(r)] = Text3[size_t(r)]->text();
        rows.lineTotals[size_t(r)] = Text4[size_t(r)]->text();
    }
    // The user's own locale decides the decimal separator of prices and total.
    const std::optional<bill::RowEntry> entry = bill::enterQuantity(rows, index, QLocale());
    // Nothing has been written yet, so after the error box every box keeps its text.
    if (!entry) {
        showError(services, this);
        return;
    }
    for (int r = 0; r < Rows; ++r)
        Text4[size_t(r)]->setText(entry->lineTotals[size_t(r)]);
    Text2[size_t(index)]->setText(entry->price);
    total->setText(entry->total);
    // From the last row the next box is the title.
    Text1[size_t(index + 1)]->setFocus();
}

void COMPRAWWW::setBorders(bool on) {
    for (QLineEdit* b : borderedBoxes())
        b->setFrame(on);
}

void COMPRAWWW::Label4_Click() {
    setBorders(false);
}

void COMPRAWWW::Label5_Click() {
    setBorders(true);
}

// Empties the four boxes of every row; the title and the total keep their text.
void COMPRAWWW::Label6_Click() {
    for (int i = 0; i < Rows; ++i)
        for (QLineEdit* b : {Text1[size_t(i)], Text2[size_t(i)], Text3[size_t(i)], Text4[size_t(i)]})
            b->clear();
}

void COMPRAWWW::Label7_Click() {
    ChooseTextFont(services, this, cells());
}

// The one snapshot that all three bar actions hand over, built from Picture1, the whole sheet
// area, together with the hidden Picture4.
Snapshot COMPRAWWW::sheet() const {
    return {Picture1, nullptr, Picture4, 1, true};
}

void COMPRAWWW::Label2_Click() {
    EditPictureInPaint(services, this, sheet());
}

void COMPRAWWW::Label3_Click() {
    ExportPictureToWord(services, this, sheet(), OfficeDocument::Orientation::Landscape,
                        WordLayout::Margins40);
}

void COMPRAWWW::Label8_Click() {
    OpenPictureInOfficeSuite(services, this, sheet());
}

// Acts only on real key releases; auto-repeat is ignored, so holding Enter moves focus or computes
// only once. The box is found by its place in Text1, Text2 or Text3, and the title's releases go
// to Text1_KeyUp. The event always continues to Form::eventFilter, so the boxes still get their
// keys.
bool COMPRAWWW::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat()) {
            const int code = keyCode(*key);
            if (const int i = controlIndex(Text1, watched); i >= 0)
                Text1_KeyUp(i, code);
            else if (const int j = controlIndex(Text2, watched); j >= 0)
                Text2_KeyUp(j, code);
            else if (const int k = controlIndex(Text3, watched); k >= 0)
                Text3_KeyUp(k, code);
        }
    }
    return Form::eventFilter(watched, event);
}
