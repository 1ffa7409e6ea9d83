/*
 * Builds and runs the family-letter window Form12. It has six LetterTextBox parts on a page
 * picture, a hint panel naming the part under the mouse, a speaker that reads the part clicked
 * last, a toolbar of click zones, and a menu to open and save letter files. kept_ holds the parts
 * as last saved, opened, emptied or sampled, and letterPath_ holds the file in hand. The sample,
 * empty and open actions first ask through mayLetLetterGo, which compares the parts with kept_.
 * They then reset kept_ so the new text counts as unchanged.
 */
#include "documents/familyletter.h"
#include "core/choosefile.h"
#include "core/controls.h"
#include "core/errorbox.h"
#include "core/folders.h"
#include "core/fonts.h"
#include "core/mouseevents.h"
#include "core/officelayouts.h"
#include "core/sharedstate.h"
#include "core/speakerpicture.h"
#include "core/tata.h"
#include "core/twips.h"
#include "core/unsavedwork.h"
#include "documents/letterbox.h"
#include "documents/lettertoolbar.h"
#include "picturekit/handoff.h"
#include "picturekit/picturetools.h"
#include "platform/officesuite.h"

#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>

namespace {
const QColor BackColour(224, 224, 224);
const QColor PanelBorder(64, 64, 64);
const QColor HintColour(255, 255, 192);

struct PartPlace {
    int left, top, width, height;
    bool multiLine;
};
// One entry per part, in the same order as hintNames, sampleLetter and Text1. Each gives the
// part's place on the page Picture1 and whether it takes several lines; parts 2, 3 and 4 do.
constexpr std::array<PartPlace, letterfile::PartCount> PartPlaces{{
    {2475, 120, 6435, 615, false},
    {555, 1290, 8055, 420, false},
    {540, 1770, 8085, 1395, true},
    {540, 3195, 8085, 3840, true},
    {540, 7185, 6435, 885, true},
    {2505, 8280, 4500, 420, false},
}};
} // namespace

// Built on the first call and shared by every window after that.
const std::array<QString, letterfile::PartCount>& Form12::hintNames() {
    static const std::array<QString, letterfile::PartCount> names{
        QStringLiteral("Població i data de la carta"),
        QStringLiteral("Salutació inicial"),
        QStringLiteral("Preàmbul"),
        QStringLiteral("Cos de la carta"),
        QStringLiteral("Acomiadament"),
        QStringLiteral("El nostre nom, la nostra signatura"),
    };
    return names;
}

const std::array<QString, letterfile::PartCount>& Form12::sampleLetter() {
    static const std::array<QString, letterfile::PartCount> texts{
        QStringLiteral("Barcelona, 12 de maig del 2005"),
        QStringLiteral("Benvolguts amics"),
        QStringLiteral(
            "Com esteu? Al final m'he decidit i m'he posat a escriure la carta que feia dies que us "
            "volia fer. Hem tingut molta feina..."),
        QStringLiteral(
            "Aquest any és l'aniversari de les festes del poble. Faran moltes activitats relacionades "
            "amb els esports i la gastronomia. Seran unes festes molt maques. Ens agradaria que "
            "vinguéssiu i així gaudir d'unes vacances molt maques tots junts."),
        QStringLiteral("Els vostres amics"),
        QStringLiteral("En Joan i la Carla"),
    };
    return texts;
}

Form12::Form12(Services& services) : MainForm(services) {
    setWindowTitle(caption());
    client = makeClient(this, ClientWidthTwips, ClientHeightTwips);
    setGround(client, BackColour);

    AAAASX = menuBar()->addMenu(QStringLiteral("ARXIUS"));
    AAAASX->setObjectName(QStringLiteral("AAAASX"));
    hhhh = AAAASX->addAction(QStringLiteral("Obrir una carta"));
    hhhh->setObjectName(QStringLiteral("hhhh"));
    sssssssfff = AAAASX->addAction(QStringLiteral("Desar una carta"));
    sssssssfff->setObjectName(QStringLiteral("sssssssfff"));
    // Their keys work wherever the window has the keyboard, and the menu shows them.
    for (QAction* item : {hhhh, sssssssfff}) {
        item->setShortcut(item == hhhh ? QKeySequence(Qt::CTRL | Qt::Key_O)
                                       : QKeySequence(Qt::CTRL | Qt::Key_S));
        item->setShortcutContext(Qt::WindowShortcut);
        item->setToolTip(QStringLiteral("%1 (%2)").arg(
            item->text(), item->shortcut().toString(QKeySequence::PortableText)));
    }

    Shape1 = control<QFrame>(client, "Shape1", 1245, 60, 12705, 10320);
    Picture5 = control<PictureBox>(client, "Picture5", 2640, 195, 885, 360);
    Picture1 = control<PictureBox>(client, "Picture1", 4755, 240, 9045, 10095);
    for (int i = 0; i < letterfile::PartCount; ++i) {
        const PartPlace& place = PartPlaces[size_t(i)];
        const QByteArray name = "Text1_" + QByteArray::number(i);
        // The parts are children of Picture1, so they move with the page and appear in its
        // snapshot.
        Text1[size_t(i)] = control<LetterTextBox>(Picture1, name.constData(), place.left, place.top,
                                                  place.width, place.height);
        Text1[size_t(i)]->setMultiLine(place.multiLine);
    }
    Picture3 = control<PictureBox>(Picture1, "Picture3", 45, 30, 2205, 525);
    Label1 = control<QLabel>(Picture3, "Label1", 15, 15, 2145, 450);
    Picture2 = control<PictureBox>(client, "Picture2", 1380, 8340, 3255, 1845);
    // Zones are made in the order of lettertoolbar::Zones, and the assignments below bind table
    // positions to fields. Reordering the table changes which handler a zone runs; for example,
    // zones[3] becomes Label8, whose click sets border style 1.
    std::array<ClickZone*, lettertoolbar::Zones.size()> zones{};
    for (size_t z = 0; z < zones.size(); ++z) {
        const lettertoolbar::Zone& zone = lettertoolbar::Zones[z];
        zones[z] = control<ClickZone>(Picture2, zone.name, zone.left, zone.top, zone.width, zone.height);
    }
    Label4 = zones[0];
    Label5 = zones[1];
    Label6 = zones[2];
    Label8 = zones[3];
    Label7 = zones[4];
    Label2 = zones[5];
    Label9 = zones[6];
    Label10 = zones[7];
    Picture4 = control<PictureBox>(client, "Picture4", 225, 5490, 1095, 2025);

    // Colours, pictures and fonts of the design.
    Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Shape1->setLineWidth(1);
    Shape1->setAutoFillBackground(true);
    QPalette panel = Shape1->palette();
    panel.setColor(QPalette::Window, Qt::white);
    panel.setColor(QPalette::WindowText, PanelBorder);
    Shape1->setPalette(panel);
    // The white panel lets mouse events pass through it.
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Picture5->setPicture(drawSpeakerPicture());
    Picture5->setCursor(Qt::PointingHandCursor);
    // Stays hidden until Form_Load decides from the speech setting.
    Picture5->hide();
    Picture1->setBackColor(QGuiApplication::palette().color(QPalette::Base));
    const QFont partFont = designFont("Arial", 14.25);
    for (LetterTextBox* part : Text1)
        part->setFont(partFont);
    Picture3->setBackColor(HintColour);
    Label1->setFont(designFont("MS Sans Serif", 9.75));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setWordWrap(true);
    Label1->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A static local, so the toolbar is drawn when the first window is built and reused by later
    // ones.
    static const QImage toolbar = lettertoolbar::draw(); // drawn once, shared by every opening
    Picture2->setPicture(toolbar);
    for (ClickZone* zone : zones) {
        zone->setCursor(Qt::PointingHandCursor);
        // A move over an icon is not a move over the toolbar.
        zone->setAttribute(Qt::WA_NoMousePropagation);
    }
    Picture4->setBackColor(Qt::white);
    Picture4->hide();

    // Tab moves through the parts in part order.
    for (int i = 1; i < letterfile::PartCount; ++i)
        setTabOrder(Text1[size_t(i - 1)], Text1[size_t(i)]);

    connect(hhhh, &QAction::triggered, this, &Form12::hhhh_Click);
    connect(sssssssfff, &QAction::triggered, this, &Form12::sssssssfff_Click);
    connect(new MouseEvents(Picture5), &MouseEvents::Click, this, &Form12::Picture5_Click);
    connect(new MouseEvents(Picture1), &MouseEvents::MouseMove, this, &Form12::Picture1_MouseMove);
    new MouseEvents(Picture3); // a move over the hint panel changes nothing
    connect(new MouseEvents(Picture2), &MouseEvents::MouseMove, this, &Form12::Picture2_MouseMove);
    for (int i = 0; i < letterfile::PartCount; ++i) {
        // The lambdas capture the index, so one handler serves all six parts.
        connect(Text1[size_t(i)], &LetterTextBox::MouseMove, this, [this, i] { Text1_MouseMove(i); });
        connect(Text1[size_t(i)], &LetterTextBox::Click, this, [this, i] { Text1_Click(i); });
    }
    connect(Label4, &ClickZone::Click, this, &Form12::Label4_Click);
    connect(Label5, &ClickZone::Click, this, &Form12::Label5_Click);
    connect(Label6, &ClickZone::Click, this, &Form12::Label6_Click);
    connect(Label8, &ClickZone::Click, this, &Form12::Label8_Click);
    connect(Label7, &ClickZone::Click, this, &Form12::Label7_Click);
    connect(Label2, &ClickZone::Click, this, &Form12::Label2_Click);
    connect(Label9, &ClickZone::Click, this, &Form12::Label9_Click);
    connect(Label10, &ClickZone::Click, this, &Form12::Label10_Click);
}

void Form12::Form_Load() {
    // Whether the speaker can be used is settled once, here.
    Picture5->setVisible(services.state.SpeechFlag() == 1);
    for (LetterTextBox* part : Text1)
        part->clear();
    // The emptied parts become the kept state, so a fresh window has nothing unsaved.
    kept_ = parts();
}

void Form12::Form_Unload(bool& cancel) {
    // The question is skipped only when the session end has already been answered for this window.
    // A refusal cancels the close before speech is stopped or the activity code is cleared.
    if (!services.forms.answeredAtSessionEnd(this) && !mayLetLetterGo(closeQuestion())) {
        cancel = true;
        return;
    }
    // A part read aloud stops with its window.
    StopSpeakingFor(services, this);
    services.state.clearActivityCode();
}

bool Form12::mayEndSession() {
    return mayLetLetterGo(closeQuestion());
}

// The question names the letter in hand by file name; with no path, that name is empty.
QString Form12::questionBefore(const QString& when) const {
    return unsavedQuestion(QStringLiteral("La carta"), QStringLiteral("la"), when,
                           QFileInfo(letterPath_).fileName());
}

QString Form12::closeQuestion() const {
    return questionBefore(QStringLiteral("de tancar"));
}

QString Form12::openQuestion() const {
    return questionBefore(QStringLiteral("d'obrir-ne una altra"));
}

QString Form12::clearQuestion() const {
    return questionBefore(QStringLiteral("d'esborrar-la"));
}

QString Form12::sampleQuestion() const {
    return questionBefore(QStringLiteral("de posar-hi la carta de mostra"));
}

bool Form12::letterChanged() const {
    const letterfile::Parts now = parts();
    // Parts that are all blank count as unchanged. A letter wiped by hand is therefore not offered
    // for saving, even though it differs from kept_.
    return now != kept_ && !allBlank(QStringList(now.begin(), now.end()));
}

bool Form12::mayLetLetterGo(const QString& question) {
    // saveForQuestion is the save that mayLetWorkGo runs when the user asks for one.
    return mayLetWorkGo(services, this, letterChanged(), question, [this] { return saveForQuestion(); });
}

// Writes carta.txt into the given folder and leaves kept_ and letterPath_ as they were. It returns
// true when there is nothing to keep.
bool Form12::keepUnsavedWork(const QString& folder) {
    if (!letterChanged()) return true;
    return letterfile::save(folderPath(folder, QStringLiteral("carta.txt")), parts());
}

bool Form12::saveForQuestion() {
    // A letter opened is saved where it came from, as the question says.
    if (!letterPath_.isEmpty()) return writeLetter(letterPath_);
    // Without a letter in hand this goes through the save dialog, and it returns false if that is
    // cancelled.
    return saveLetter();
}

letterfile::Parts Form12::parts() const {
    letterfile::Parts texts;
    for (int i = 0; i < letterfile::PartCount; ++i)
        texts[size_t(i)] = Text1[size_t(i)]->Text();
    return texts;
}

QString Form12::lettersFolder() const {
    return folderPath(services.programFolder, QStringLiteral("CARTES"));
}

// The page Picture1 is the source at scale 1, with Picture4 as scratch, refreshed on each use.
Snapshot Form12::page() const {
    Snapshot s;
    s.source = Picture1;
    s.scratch = Picture4;
    s.scale = 1;
    s.refreshScratch = true;
    return s;
}

void Form12::Text1_MouseMove(int Index) {
    // An out-of-range index is ignored.
    if (Index < 0 || Index >= letterfile::PartCount) return;
    Picture3->show();
    Label1->setText(hintNames()[size_t(Index)]);
}

void Form12::Picture1_MouseMove() {
    Picture3->hide();
}

void Form12::Picture2_MouseMove() {
    Picture3->hide();
}

void Form12::Text1_Click(int Index) {
    if (Index < 0 || Index >= letterfile::PartCount) return;
    // A copy taken now: typing after the click does not change what the speaker reads until the
    // part is clicked again.
    Label11 = Text1[size_t(Index)]->Text();
}

void Form12::Picture5_Click() {
    SpeakText(services, Label11, this);
}

void Form12::Label10_Click() {
    if (!mayLetLetterGo(sampleQuestion())) return;
    // The sample is written before kept_ is reset, so it does not count as a change.
    for (int i = 0; i < letterfile::PartCount; ++i)
        Text1[size_t(i)]->setText(sampleLetter()[size_t(i)]);
    kept_ = parts();
    letterPath_.clear(); // a letter begun from the sample is a new one
}

void Form12::Label5_Click() {
    if (!mayLetLetterGo(clearQuestion())) return;
    for (LetterTextBox* part : Text1)
        part->clear();
    kept_ = parts();
    letterPath_.clear(); // a letter written on the emptied page is a new one
}

void Form12::Label6_Click() {
    // Style 0 for every part here, and style 1 in Label8_Click.
    for (LetterTextBox* part : Text1)
        part->setBorderStyle(0);
}

void Form12::Label8_Click() {
    for (LetterTextBox* part : Text1)
        part->setBorderStyle(1);
}

void Form12::Label4_Click() {
    // All six parts go in one list, so the chosen font applies to each of them.
    ChooseTextFont(services, this, QList<QWidget*>(Text1.begin(), Text1.end()));
}

void Form12::Label9_Click() {
    EditPictureInPaint(services, this, page());
}

void Form12::Label7_Click() {
    OpenPictureInOfficeSuite(services, this, page());
}

void Form12::Label2_Click() {
    // Read at the click; a new document each time, and the letter stays as it is.
    std::array<LetterPart, letterfile::PartCount> letter;
    for (int i = 0; i < letterfile::PartCount; ++i) {
        const LetterTextBox* part = Text1[size_t(i)];
        const QFont font = part->font();
        // A size given in pixels has no point size of its own: the one it shows at.
        const double points = font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
        letter[size_t(i)] = {part->Text(), font.family(), points};
    }
    // The document width is the window's frame width passed through toTwips. A failed open shows
    // the error box.
    if (!services.office.open(letterDocument(letter, toTwips(frameGeometry().width()))))
        showError(services, this);
}

void Form12::sssssssfff_Click() {
    saveLetter();
}

bool Form12::saveLetter() {
    // The folder is made when missing, so the dialog opens there.
    QDir().mkpath(lettersFolder());
    OpenRequest request;
    request.initDir = lettersFolder();
    request.save = true;
    const std::optional<QString> chosen = chooseFile(services, this, request);
    if (!chosen) return false;
    // The dialog asks about the name typed; the name saved may gain ".txt" and be another letter.
    const QString path = letterfile::savedFileName(*chosen);
    // The dialog already asked about the typed name, so this asks only when savedFileName changed
    // it and the new name is an existing file that is not a folder. For example, a typed name
    // gaining ".txt" asks before replacing that .txt file.
    if (path != *chosen && QFileInfo::exists(path) && !QFileInfo(path).isDir() &&
        !services.dialogs.yesNo(this, replaceQuestion(QFileInfo(path).fileName()), QStringLiteral("Taudrin")))
        return false;
    return writeLetter(path);
}

bool Form12::writeLetter(const QString& path) {
    // A failed write leaves kept_ and letterPath_ unchanged, so the letter still counts as
    // changed.
    if (!letterfile::save(path, parts())) {
        showError(services, this);
        return false;
    }
    kept_ = parts();
    letterPath_ = path;
    return true;
}

QString Form12::replaceQuestion(const QString& fileName) {
    return QStringLiteral("Ja hi ha una carta amb el nom «%1».\nVols substituir-la per aquesta?")
        .arg(fileName);
}

void Form12::hhhh_Click() {
    if (!mayLetLetterGo(openQuestion())) return;
    // The folder is made first so the dialog can open in it.
    QDir().mkpath(lettersFolder());
    OpenRequest request;
    request.initDir = lettersFolder();
    const std::optional<QString> chosen = chooseFile(services, this, request);
    if (!chosen) return;
    const std::optional<letterfile::Parts> letter = letterfile::load(*chosen);
    // A file that will not load shows the error box and leaves the parts untouched.
    if (!letter) {
        showError(services, this);
        return;
    }
    for (int i = 0; i < letterfile::PartCount; ++i)
        Text1[size_t(i)]->setText((*letter)[size_t(i)]);
    // Only after a successful load do the parts become kept and the chosen file become the letter
    // in hand.
    kept_ = parts();
    letterPath_ = *chosen;
}
