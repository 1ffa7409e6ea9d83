// The fill-the-blanks player's text tools: fonts, sizes and colours of the text boxes, the gapped
// text handed to the desktop's text editor for printing, and speech of the full text.
#include "core/controls.h"
#include "core/errorbox.h"
#include "core/mouseevents.h"
#include "core/recordfile.h"
#include "core/scratchtext.h"
#include "core/services.h"
#include "core/tata.h"
#include "core/twips.h"
#include "picturekit/picturetools.h"
#include "platform/launcher.h"
#include "textwork/gaptextbox.h"
#include "textwork/player.h"
#include "textwork/playertoolrules.h"

#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>

namespace {
// Indexed like the Label22 zones, so that zone i sets the font family ZoneFonts[i].
const char* const ZoneFonts[4] = {"Arial", "Courier New", "Comic Sans MS", "Times New Roman"};

void setFamily(QWidget* box, const QString& family) {
    QFont f = box->font();
    f.setFamily(family);
    box->setFont(f);
}

void setPoints(QWidget* box, double points) {
    QFont f = box->font();
    f.setPointSizeF(points);
    box->setFont(f);
}

ClickZone* toolZone(QWidget* toolbar, const char* name, int left, int top, int width, int height) {
    auto* z = control<ClickZone>(toolbar, name, left, top, width, height);
    z->setCursor(Qt::PointingHandCursor);
    return z;
}
} // namespace

void Form14::makeTools() {
    // Zone 0 is the rightmost, at 1575, and zone 3 the leftmost, at 225. All four use a height of
    // 555.
    const int fontLefts[4] = {1575, 1125, 675, 225};
    const int fontTops[4] = {765, 765, 765, 810};
    const int fontWidths[4] = {510, 465, 375, 420};
    for (int i = 0; i < 4; ++i) {
        const QByteArray name = "Label22_" + QByteArray::number(i);
        Label22[i] = toolZone(Picture1, name.constData(), fontLefts[i], fontTops[i], fontWidths[i], 555);
        // Capturing i by value gives each zone its own index.
        connect(Label22[i], &ClickZone::Click, this, [this, i] { Label22_Click(i); });
    }
    Label23 = toolZone(Picture1, "Label23", 225, 1350, 375, 465);
    Label24 = toolZone(Picture1, "Label24", 675, 1305, 375, 465);
    Label26 = toolZone(Picture1, "Label26", 1665, 1350, 420, 555);
    connect(Label23, &ClickZone::Click, this, &Form14::Label23_Click);
    connect(Label24, &ClickZone::Click, this, &Form14::Label24_Click);
    connect(Label26, &ClickZone::Click, this, &Form14::Label26_Click);
    // The zones are children of the toolbar, so the toolbar only hears the points they leave free.
    connect(new MouseEvents(Picture1), &MouseEvents::MouseUp, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPointF pos) {
                Picture1_MouseUp(button, pos);
            });

    connect(Combo3, &QComboBox::activated, this, &Form14::Combo3_Click);
    // The pen strip: the x of a release, in pixels, is turned into twips to pick a text colour.
    Picture10 = control<PictureBox>(Frame4, "Picture10", 6390, 150, 1320, 375);
    Picture10->setPicture(playertools::penStripImage());
    connect(new MouseEvents(Picture10), &MouseEvents::MouseUp, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, QPointF pos) { Picture10_MouseUp(pos); });
    // A press anywhere on the ground strip picks Text1's background colour in the same way.
    Picture2 = control<PictureBox>(Frame4, "Picture2", 7920, 180, 2835, 315);
    Picture2->setPicture(playertools::groundStripImage());
    connect(new MouseEvents(Picture2), &MouseEvents::MouseDown, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, QPointF pos) { Picture2_MouseDown(pos); });
    // Four size markers lie at almost the same spot and all start hidden. showSizeMarker shows one
    // at a time, and a click on any of them speaks the same text.
    for (int i = 0; i < 4; ++i) {
        const QByteArray name = "Picture3_" + QByteArray::number(i);
        Picture3[i] = control<PictureBox>(Frame4, name.constData(), i == 1 ? 4710 : 4680, 240, 1410, 270);
        Picture3[i]->setPicture(playertools::sizeMarkerImage(i));
        Picture3[i]->hide();
        connect(new MouseEvents(Picture3[i]), &MouseEvents::Click, this, [this, i] { Picture3_Click(i); });
    }
    Picture6 = control<PictureBox>(Frame4, "Picture6", 4740, 150, 315, 345);
    connect(new MouseEvents(Picture6), &MouseEvents::Click, this, &Form14::Picture6_Click);
    Picture7 = control<PictureBox>(Frame4, "Picture7", 5070, 150, 315, 345);
    connect(new MouseEvents(Picture7), &MouseEvents::Click, this, &Form14::Picture7_Click);
    Picture8 = control<PictureBox>(Frame4, "Picture8", 5370, 150, 315, 345);
    connect(new MouseEvents(Picture8), &MouseEvents::Click, this, &Form14::Picture8_Click);
    Picture9 = control<PictureBox>(Frame4, "Picture9", 5700, 180, 315, 345);
    connect(new MouseEvents(Picture9), &MouseEvents::Click, this, &Form14::Picture9_Click);
    // A press in the text area's holder sets the Label14 flag.
    connect(new MouseEvents(Picture5), &MouseEvents::MouseDown, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, QPointF) { Picture5_MouseDown(); });
}

void Form14::Label22_Click(int Index) {
    // Guards ZoneFonts: an index outside 0 to 3 changes nothing.
    if (Index < 0 || Index > 3) return;
    const QString family = QString::fromLatin1(ZoneFonts[Index]);
    setFamily(Text1, family);
    setFamily(Text3, family);
}

void Form14::Combo3_Click() {
    // The family is kept in Label12 and then applied to Text1 and Text2. Text3 keeps its own
    // family.
    Label12->setText(Combo3->currentText());
    setFamily(Text1, Label12->text());
    setFamily(Text2, Label12->text());
}

void Form14::setGappedFont(const QString& family) {
    // Only the gapped box changes; the full-text box keeps its family.
    setFamily(Text1, family);
}

void Form14::SetGappedFontCourier() {
    setGappedFont(QStringLiteral("Courier New"));
}

void Form14::SetGappedFontArial() {
    setGappedFont(QStringLiteral("Arial"));
}

void Form14::SetGappedFontComic() {
    setGappedFont(QStringLiteral("Comic Sans MS"));
}

void Form14::SetGappedFontTimes() {
    setGappedFont(QStringLiteral("Times New Roman"));
}

void Form14::Label23_Click() {
    // Steps up from the box's current point size, as the size rules set the step.
    setPoints(Text1, playertools::largerSize(Text1->font().pointSizeF()));
}

void Form14::Label24_Click() {
    setPoints(Text1, playertools::smallerSize(Text1->font().pointSizeF()));
}

// k must be 0 to 3, since it indexes both Picture3 and ZoneSizes. The other markers are hidden
// first, so exactly one shows.
void Form14::showSizeMarker(int k) {
    for (PictureBox* marker : Picture3)
        marker->hide();
    Picture3[k]->show();
    setPoints(Text1, playertools::ZoneSizes[k]);
}

void Form14::Picture1_MouseUp(Qt::MouseButton Button, QPointF pos) {
    // Only the left and right buttons act. A point off the palette gives no colour and changes
    // nothing.
    if (Button != Qt::LeftButton && Button != Qt::RightButton) return;
    const std::optional<QColor> colour = PickPaletteColour(Picture1, pos);
    if (!colour) return;
    if (Button == Qt::LeftButton)
        setTextColour(Text1, *colour);
    else
        setBackColour(Text1, *colour);
}

void Form14::Picture10_MouseUp(QPointF pos) {
    setTextColour(Text1, playertools::penColour(toTwips(int(pos.x()))));
}

void Form14::Picture2_MouseDown(QPointF pos) {
    setBackColour(Text1, playertools::groundColour(toTwips(int(pos.x()))));
}

void Form14::Label26_Click() {
    // Writes Text1's gapped text, as playertools turns it into bytes, to the scratch file
    // "escrit.txt" and opens it with the desktop's editor. If that fails, an error box is shown.
    if (!openScratchText(services, QStringLiteral("escrit.txt"),
                         playertools::handOffBytes(Text1->toPlainText())))
        showError(services, this);
}

void Form14::Picture3_Click(int Index) {
    // Every marker speaks the same thing: the plain text of Text2.
    Q_UNUSED(Index);
    SpeakText(services, Text2->toPlainText(), this);
}

void Form14::Picture5_MouseDown() {
    // Sets Label14 to "1".
    Label14->setText(QStringLiteral("1"));
}

void Form14::GappedCaretToStart() {
    QTextCursor caret = Text1->textCursor();
    // Puts the caret at the very start of the gapped text; any selection is dropped with it.
    caret.setPosition(0);
    Text1->setTextCursor(caret);
}
