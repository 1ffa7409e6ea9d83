// The copy-typing window's other model sources (a saved spelling text, a typed text), its text
// tools, the reading guide, speech, and the operations nothing in the window invokes.
#include "core/choosefile.h"
#include "core/controls.h"
#include "core/cp1252.h"
#include "core/folders.h"
#include "core/fonts.h"
#include "core/log.h"
#include "core/mouseevents.h"
#include "core/numericvalue.h"
#include "core/recordfile.h"
#include "core/scratchtext.h"
#include "core/services.h"
#include "core/speakerpicture.h"
#include "core/tata.h"
#include "core/textinput.h"
#include "core/userfile.h"
#include "picturekit/picturefilelist.h"
#include "picturekit/picturetools.h"
#include "platform/dialogs.h"
#include "platform/launcher.h"
#include "textwork/copytyping.h"
#include "textwork/copytypingbox.h"
#include "textwork/linebreaks.h"
#include "textwork/sampletextcorpus.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
// Top edge shared by every control in the tool row, in the same units as the lefts and widths
// given to control, which is why the picture sizes pass through toTwips first.
constexpr int ToolsTop = 180;
// Every tool button has this height. The font buttons and the size buttons keep it and differ only
// in width.
constexpr int ToolHeight = 465;
// Title of the result-recording dialogs.
const QString Quenvik = QStringLiteral("Quenvik");

// TabFocus lets the button take focus by Tab only, not by a click, so pressing a tool leaves the
// keyboard focus where the user was typing.
QPushButton* toolButton(QWidget* parent, const char* name, int left, int width, const QString& caption) {
    auto* button = control<QPushButton>(parent, name, left, ToolsTop, width, ToolHeight);
    button->setText(caption);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

// A button 705 wide captioned "Aa", drawn with designFont in the given family at size 12, so the
// caption previews a font.
QPushButton* fontButton(QWidget* parent, const char* name, int left, const char* family) {
    QPushButton* button = toolButton(parent, name, left, 705, QStringLiteral("Aa"));
    button->setFont(designFont(family, 12, true));
    return button;
}
} // namespace

// Places the tool row from left to right, then connects the menu actions, the buttons and the
// mouse handlers. File1 is made hidden: only OpenListedText reads its listing.
void form50::makeTools() {
    Command10 = toolButton(client, "Command10", 315, 1155, QStringLiteral("Mayúsc"));
    Command11 = toolButton(client, "Command11", 1530, 1155, QStringLiteral("Minúsc"));
    Command12 = toolButton(client, "Command12", 2745, 1155, QStringLiteral("{acent}"));
    // The speaker picture: a click on it reads the check text aloud through Picture5_Click.
    Picture5 = control<PictureBox>(client, "Picture5", 4320, ToolsTop, toTwips(SpeakerPictureWidth),
                                   toTwips(SpeakerPictureHeight));
    Picture5->setBackColor(QColor(224, 224, 224));
    Picture5->setCursor(Qt::PointingHandCursor);
    Command7 = fontButton(client, "Command7", 5355, "Courier New");
    Command4 = fontButton(client, "Command4", 6120, "Arial");
    Command5 = fontButton(client, "Command5", 6885, "Comic Sans MS");
    Command6 = fontButton(client, "Command6", 7650, "Arial");
    Command2 = toolButton(client, "Command2", 8505, 795, QStringLiteral("A+"));
    Command3 = toolButton(client, "Command3", 9360, 795, QStringLiteral("A-"));
    Picture3 = control<PictureBox>(client, "Picture3", 10350, ToolsTop, toTwips(PaletteWidth),
                                   toTwips(PaletteHeight));
    // The colour chart is drawn at PaletteWidth by PaletteHeight, the same size as the box, so a
    // release position inside it maps onto a colour through PickPaletteColour.
    Picture3->setPicture(drawColourChart(QSize(PaletteWidth, PaletteHeight)));
    Picture3->setCursor(Qt::PointingHandCursor);
    // Not shown on screen. OpenListedText points it at the current folder and picks a *.txt file
    // by index.
    File1 = control<PictureFileList>(client, "File1");
    File1->setPattern(QStringLiteral("*.txt"));
    File1->hide();

    connect(aey, &QAction::triggered, this, &form50::aey_Click);
    connect(SSSS, &QAction::triggered, this, &form50::SSSS_Click);
    connect(AQAAA, &QAction::triggered, this, &form50::AQAAA_Click);
    connect(Command10, &QPushButton::clicked, this, &form50::Command10_Click);
    connect(Command11, &QPushButton::clicked, this, &form50::Command11_Click);
    connect(Command12, &QPushButton::clicked, this, &form50::Command12_Click);
    connect(Command2, &QPushButton::clicked, this, &form50::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &form50::Command3_Click);
    connect(Command7, &QPushButton::clicked, this, &form50::Command7_Click);
    connect(Command4, &QPushButton::clicked, this, &form50::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &form50::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &form50::Command6_Click);
    // The lambda drops the button and modifiers, so a release of any mouse button over the chart
    // picks a colour.
    connect(new MouseEvents(Picture3), &MouseEvents::MouseUp, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, QPointF pos) { Picture3_MouseUp(pos); });
    connect(new MouseEvents(Picture5), &MouseEvents::Click, this, &form50::Picture5_Click);
    // One MouseEvents object carries the press, move and release of Label8, so all three handlers
    // share the Label12 drag flag for the same gesture.
    auto* model = new MouseEvents(Label8);
    connect(model, &MouseEvents::MouseDown, this, &form50::Label8_MouseDown);
    connect(model, &MouseEvents::MouseMove, this,
            [this](Qt::MouseButtons, Qt::KeyboardModifiers, QPointF pos) { Label8_MouseMove(pos); });
    connect(model, &MouseEvents::MouseUp, this, &form50::Label8_MouseUp);
    // Movement over the typing box also moves the guide, without any press being needed.
    connect(Text1, &CopyTypingBox::MouseMove, this, &form50::Text1_MouseMove);
}

// The "ortografia" folder under the program folder, where saved spelling texts are looked for.
QString form50::spellingFolder() const {
    return folderPath(services.programFolder, QStringLiteral("ortografia"));
}

void form50::aey_Click() {
    // Created first so that the chooser opens in a folder that exists. mkpath also succeeds when
    // the folder is already there.
    QDir().mkpath(spellingFolder());
    const std::optional<QString> chosen =
        chooseFile(services, this, {.initDir = spellingFolder(), .filter = {}, .title = {}, .save = false});
    if (!chosen) return;
    // Read as records of copytyping::TextRecordLength. When the read fails, only a warning is
    // logged.
    const UserFileRead file = readUserFile(*chosen, copytyping::TextRecordLength);
    if (!file.ok()) qCWarning(lcCore) << "saved text not read" << *chosen;
    // A failed read still replaces the model, with an empty text, rather than keeping the old one.
    setModel(file.ok() ? copytyping::openedText(file.bytes) : QString());
}

// Takes a model typed into an input box. A cancelled box gives an empty text, which still replaces
// the model, without a beep.
void form50::SSSS_Click() {
    const std::optional<QString> typed =
        services.dialogs.input(this, QStringLiteral("ENTRADA DE TEXT"), QString(), QString());
    // The model can be saved, in code page 1252: what it cannot hold is refused, not saved as "?".
    const QString model = storableText(typed.value_or(QString()));
    // Compared with the NFC form of what was typed, so the beep comes only when storableText
    // dropped or changed something, and not for a difference in normalisation alone.
    if (typed && model != toNfc(*typed)) QApplication::beep();
    setModel(model);
}

// Puts the text in the check box and, unless the model is hidden, in the model label too. For the
// label, line ends become CRLF first and then the label's own breaks.
void form50::changeBothTexts(const QString& text) {
    setCheckText(text);
    if (!modelHidden) Label8->setText(linebreaks::toBox(toCrLf(text)));
}

// Each of the three text tools rewrites the current check text and shows the result in both places
// through changeBothTexts.
void form50::Command10_Click() {
    changeBothTexts(copytyping::upperCase(checkText()));
}

void form50::Command11_Click() {
    changeBothTexts(copytyping::lowerCase(checkText()));
}

void form50::Command12_Click() {
    changeBothTexts(copytyping::withoutAccents(checkText()));
}

// The size is set on the typing box and the model label together, from one font value, so the two
// stay alike in family and size.
void form50::setFontSize(double points) {
    QFont f = Text1->font();
    f.setPointSizeF(points);
    Text1->setFont(f);
    Label8->setFont(f);
}

// The next size is computed from the typing box's current size. The label follows because
// setFontSize sets both.
void form50::Command2_Click() {
    setFontSize(copytyping::largerSize(Text1->font().pointSizeF()));
}

void form50::Command3_Click() {
    setFontSize(copytyping::smallerSize(Text1->font().pointSizeF()));
}

// Only the family changes. The current size is kept, because the font is copied from Text1 before
// it is set.
void form50::setFontFamily(const QString& family) {
    QFont f = Text1->font();
    f.setFamily(family);
    Text1->setFont(f);
    Label8->setFont(f);
}

void form50::Command7_Click() {
    setFontFamily(QStringLiteral("Courier New"));
}

void form50::Command4_Click() {
    setFontFamily(QStringLiteral("Arial"));
}

void form50::Command5_Click() {
    setFontFamily(QStringLiteral("Comic Sans MS"));
}

void form50::Command6_Click() {
    setFontFamily(QStringLiteral("Zahareña"));
}

// When PickPaletteColour finds no colour at the position, neither text changes.
void form50::Picture3_MouseUp(QPointF pos) {
    if (const std::optional<QColor> colour = PickPaletteColour(Picture3, pos)) {
        setTextColour(Text1, *colour);
        setTextColour(Label8, *colour);
    }
}

// Label12 is the drag flag. It is true only between a press and a release on the model label.
void form50::Label8_MouseDown() {
    Label12 = true;
}

void form50::Label8_MouseUp() {
    Label12 = false;
}

// Shape2 keeps its x and Line1 keeps its y, so the guide follows the pointer on both axes. For
// example, a pointer at (40.6, 12.4) puts Shape2 at y 12 and Line1 at x 41.
void form50::Label8_MouseMove(QPointF pos) {
    if (!Label12) return;
    // The model's own position, applied as it is in the panel.
    Shape2->move(Shape2->x(), qRound(pos.y()));
    Line1->move(qRound(pos.x()), Line1->y());
}

// No drag flag is checked here: every move over the typing box sets Shape2 tw(120) below the
// pointer's rounded y.
void form50::Text1_MouseMove(QPointF pos) {
    Shape2->move(Shape2->x(), qRound(pos.y()) + tw(120));
}

void form50::Picture5_Click() {
    SpeakText(services, checkText(), this);
}

void form50::AQAAA_Click() {
    OpenWebSearchPage(services);
}

// Shows the check text's length plus one. For example, 29 characters show as 30.
void form50::mide() {
    Label7->setText(QString::number(checkText().size() + 1));
}

void form50::SetCheckTextMark() {
    setCheckText(QStringLiteral(">"));
}

void form50::LoadExtraText() {
    setCheckText(SampleTextCorpus::extraCatalanText());
}

// Order: confirm, refuse while Picture2 shows, refuse below copytyping::FewestTypedForResult
// typed, then read the time. After that the log is loaded, the next record number is found from
// all of its records, and one record is written and saved.
void form50::RecordTypingResult() {
    if (!services.dialogs.okCancel(this, QStringLiteral("Vols grabar dades al llistat?"), Quenvik)) return;
    if (Picture2->isVisible()) {
        services.dialogs.warning(
            this, QStringLiteral("No pots entrar dades a l' arxiu amb dades false al text"), Quenvik);
        return;
    }
    // The caret's position is taken as the count of characters typed.
    const int typed = caret();
    if (typed < copytyping::FewestTypedForResult) {
        services.dialogs.warning(
            this, QStringLiteral("Per a entrar les dades el text tindrà almenys 30 carcàcters"),
            QStringLiteral("QUenvik"));
        return;
    }
    // int() truncates the numeric value of the time field toward zero. For example, "12.7" gives
    // 12 seconds.
    const int seconds = int(numericValue(Text4->text()));
    RecordFile log(services.inCurrentFolder(QStringLiteral("cuesti.001")), copytyping::ResultRecordLength);
    // When the result file cannot be loaded, nothing is written and only a warning is logged.
    if (!log.load()) {
        qCWarning(lcCore) << "typing results not read" << log.path();
        return;
    }
    // Records are joined in order from 1 to count(), so resultRecordNumber sees the whole file. An
    // empty log gives an empty array.
    QByteArray whole;
    for (int r = 1; r <= log.count(); ++r)
        whole += log.bytes(r);
    // The new record is built from the Text5 name, the typed count and the seconds.
    log.setText(copytyping::resultRecordNumber(whole),
                copytyping::resultRecord(Text5->text(), typed, seconds));
    if (!log.save()) qCWarning(lcCore) << "typing result not saved" << log.path();
}

void form50::ShowTypingBox() {
    Text1->show();
}

void form50::CloseCopyWindow() {
    close();
}

bool form50::OpenNotepad() {
    return openScratchText(services, QStringLiteral("nota.txt"), {});
}

// The listing is refreshed from the current folder before k is checked, so the index refers to the
// fresh listing. An out-of-range k or a failed read leaves the model as it was.
void form50::OpenListedText(int k) {
    File1->setPath(services.currentFolder);
    if (k < 0 || k >= File1->count()) return;
    const UserFileRead file =
        readUserFile(services.inCurrentFolder(File1->item(k)->text()), copytyping::TextRecordLength);
    if (!file.ok()) return;
    setModel(copytyping::openedText(file.bytes));
}

// When a "pol" folder exists in the current folder, services.currentFolder is switched to it for
// good, not only for this chooser.
void form50::SaveCheckText() {
    const QString pol = services.inCurrentFolder(QStringLiteral("pol"));
    if (QFileInfo(pol).isDir()) services.currentFolder = pol;
    const std::optional<QString> chosen = chooseFile(
        services, this,
        {.initDir = services.currentFolder, .filter = QStringLiteral("*.*|*.*"), .title = {}, .save = true});
    if (!chosen) return;
    const UserFileRead old = readUserFile(*chosen);
    // A file that does not exist yet is fine, and the save goes ahead. Any other read failure
    // stops the save, so an unreadable file is not overwritten.
    if (!old.ok() && old.status != UserFileRead::Status::Missing) return;
    // copytyping::savedFile builds the new content from the old file's bytes together with the
    // check text.
    if (!saveFileSafely(*chosen, copytyping::savedFile(old.bytes, checkText())))
        qCWarning(lcCore) << "check text not saved" << *chosen;
}
