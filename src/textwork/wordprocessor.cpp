#include "textwork/wordprocessor.h"
#include "core/busycursor.h"
#include "core/choosefile.h"
#include "core/controls.h"
#include "core/errorbox.h"
#include "core/folders.h"
#include "core/mouseevents.h"
#include "core/officelayouts.h"
#include "core/palette.h"
#include "core/printer.h"
#include "core/sharedstate.h"
#include "core/unprintedpages.h"
#include "core/unsavedwork.h"
#include "picturekit/picturetools.h"
#include "platform/dialogs.h"
#include "platform/officesuite.h"
#include "richtext/richtext.h"
#include "textwork/documentopening.h"
#include "textwork/documentsaving.h"
#include "textwork/log.h"
#include "textwork/richtextbox.h"
#include "textwork/wordprocessing.h"
#include "textwork/wordprocessorart.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace {
constexpr double StartPointSize = 20.25;

// The text area takes some keys for itself (undo, redo, and on some desktops others) before the
// window's shortcuts see them; for the tools' keys it stands aside, so each key acts once, through
// the window's shortcut.
class ToolKeysFirst : public QObject {
public:
    ToolKeysFirst(QWidget* box, QList<QKeySequence> keys) : QObject(box), keys_(std::move(keys)) {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride) return QObject::eventFilter(watched, event);
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        // Left unaccepted: the key goes on to the shortcuts.
        return keys_.contains(pressed);
    }

private:
    QList<QKeySequence> keys_;
};

// A reader or writer given up: told to stop, which it does soon, and deleted once it has, without
// waiting for it. It outlives the window, which closes at once (decoding or encoding one picture
// can take a second); the program waits for it only when it ends meanwhile.
template <class Worker> void letGo(Worker* given, QObject* window) {
    given->cancel();
    QObject::disconnect(given, &Worker::finished, window, nullptr);
    given->setParent(QCoreApplication::instance());
    QObject::connect(given, &Worker::finished, given, &QObject::deleteLater);
}
} // namespace

Form18::Form18(Services& services) : MainForm(services) {
    setWindowTitle(caption());
    client = makeClient(this, ClientWidthTwips, ClientHeightTwips);

    RichTextBox1 = control<RichTextBox>(client, "RichTextBox1", 2670, 60, 12615, 10305);
    QFont font(QStringLiteral("Courier New"));
    font.setPointSizeF(StartPointSize);
    RichTextBox1->setFont(font);
    RichTextBox1->document()->setDefaultFont(font);
    RichTextBox1->setAcceptRichText(true);
    keepScrollBarPictures(RichTextBox1);
    connect(RichTextBox1, &RichTextBox::pasteRefused, this, [this] {
        this->services.dialogs.message(this, QStringLiteral("El text té massa línies per enganxar-lo aquí."),
                                       QStringLiteral("Taudrin"));
    });
    connect(RichTextBox1, &RichTextBox::pasteStarted, this, &Form18::showPastingPanel);
    connect(RichTextBox1, &RichTextBox::pasteEnded, this, [this] {
        if (pastingPanel_) dropPanel(pastingPanel_);
    });
    connect(RichTextBox1, &RichTextBox::copyStarted, this, [this] {
        copyingPanel_ =
            new OpeningPanel(this, RichTextBox1, [box = RichTextBox1] { return box->copyPermille(); });
        copyingPanel_->Label->setText(QStringLiteral("S'està copiant el text..."));
        // A copy is short: Ctrl+C and Ctrl+V typed at once paste what it copied.
        copyingPanel_->holdKeys();
        connect(copyingPanel_, &OpeningPanel::cancelRequested, RichTextBox1, &RichTextBox::cancelCopy);
    });
    connect(RichTextBox1, &RichTextBox::copyEnded, this, [this](bool copied) {
        if (!copyingPanel_) return;
        std::vector<std::unique_ptr<QEvent>> typed = copyingPanel_->takeHeldKeys();
        dropPanel(copyingPanel_);
        if (copied) RichTextBox1->takeInput(std::move(typed));
    });
    // A document shown is laid out in steps, and goes when it proves too tall: the one before is back.
    connect(RichTextBox1, &RichTextBox::documentRefused, this, [this](rtf::Refusal why) {
        qCWarning(lcWordProcessor) << "document refused once laid out" << documentPath_;
        documentPath_ = pathBefore_;
        this->services.dialogs.message(this, rtf::refusalText(why), QStringLiteral("Taudrin"));
    });

    using namespace wordprocessorart;
    Picture2 = control<PictureBox>(client, "Picture2", 0, 0, 2640, 11580);
    Picture2->setPicture(toolColumnImage());
    Picture3 = control<PictureBox>(Picture2, "Picture3");
    Picture3->move(twRect(PaletteLeft, PaletteTop, 0, 0).topLeft());
    Picture3->setAutoSize(true);
    Picture3->setPicture(paletteImage());
    connect(new MouseEvents(Picture3), &MouseEvents::MouseUp, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPointF pos) {
                Picture3_MouseUp(button, pos);
            });

    Combo1 = control<QComboBox>(Picture2, "Combo1");
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    const QRect comboRect = twRect(210, 3630, 2235, 0);
    Combo1->setGeometry(comboRect.x(), comboRect.y(), comboRect.width(), Combo1->sizeHint().height());
    Combo1->setEditText(QStringLiteral("Combo1"));
    // Enter in the edit field would choose a matching item: typing alone applies nothing.
    Combo1->lineEdit()->installEventFilter(this);
    connect(Combo1, &QComboBox::activated, this, &Form18::Combo1_Click);

    makeToolGrid();
    makePictureTools();
    makeShortcuts();
}

void Form18::makeShortcuts() {
    struct Key {
        QKeyCombination key;
        ClickZone* zone; // none: no zone does it
        const char* hover;
        void (Form18::*handler)();
    };
    const Key keys[] = {
        {Qt::CTRL | Qt::Key_O, Label22, "Obrir", &Form18::Label22_Click},
        {Qt::CTRL | Qt::Key_S, Label23, "Desar", &Form18::Label23_Click},
        {Qt::CTRL | Qt::Key_P, Label24, "Imprimir", &Form18::Label24_Click},
        {Qt::CTRL | Qt::Key_B, Label1, "Negreta", &Form18::Label1_Click},
        {Qt::CTRL | Qt::Key_I, Label4, "Cursiva", &Form18::Label4_Click},
        {Qt::CTRL | Qt::Key_U, Label3, "Subratllat", &Form18::Label3_Click},
        {Qt::CTRL | Qt::Key_Z, Label5, "Desfer", &Form18::Label5_Click},
        {Qt::CTRL | Qt::Key_Y, nullptr, nullptr, nullptr},
    };
    QList<QKeySequence> sequences;
    for (const Key& k : keys) {
        const QKeySequence sequence(k.key);
        sequences << sequence;
        auto* shortcut = new QShortcut(sequence, this);
        shortcut->setContext(Qt::WindowShortcut);
        if (k.handler) {
            connect(shortcut, &QShortcut::activated, this, k.handler);
            k.zone->setToolTip(QStringLiteral("%1 (%2)").arg(QString::fromUtf8(k.hover),
                                                             sequence.toString(QKeySequence::PortableText)));
        } else {
            // Redo has no zone: it undoes an undo, as the undo zone does it.
            connect(shortcut, &QShortcut::activated, this, [this] {
                RichTextBox1->setFocus();
                RichTextBox1->redo();
            });
        }
    }
    new ToolKeysFirst(RichTextBox1, sequences);
}

void Form18::makeToolGrid() {
    using namespace wordprocessorart;
    struct Tool {
        ClickZone** zone;
        const char* name;
        void (Form18::*handler)();
    };
    const Tool grid[GridRows][GridColumns] = {
        {{&Label1, "Label1", &Form18::Label1_Click},
         {&Label3, "Label3", &Form18::Label3_Click},
         {&Label4, "Label4", &Form18::Label4_Click},
         {&Label5, "Label5", &Form18::Label5_Click}},
        {{&Label6, "Label6", &Form18::Label6_Click},
         {&Label7, "Label7", &Form18::Label7_Click},
         {&Label12, "Label12", &Form18::Label12_Click},
         {&Label9, "Label9", &Form18::Label9_Click}},
        {{&Label10, "Label10", &Form18::Label10_Click},
         {&Label11, "Label11", &Form18::Label11_Click},
         {&Label8, "Label8", &Form18::Label8_Click},
         {&Label13, "Label13", &Form18::Label13_Click}},
        {{&Label14, "Label14", &Form18::Label14_Click},
         {&Label15, "Label15", &Form18::Label15_Click},
         {&Label16, "Label16", &Form18::Label16_Click},
         {&Label17, "Label17", &Form18::Label17_Click}},
        {{&Label18, "Label18", &Form18::Label18_Click},
         {&Label19, "Label19", &Form18::Label19_Click},
         {&Label20, "Label20", &Form18::Label20_Click},
         {&Label21, "Label21", &Form18::Label21_Click}},
        {{&Label22, "Label22", &Form18::Label22_Click},
         {&Label23, "Label23", &Form18::Label23_Click},
         {&Label24, "Label24", &Form18::Label24_Click},
         {&Label25, "Label25", &Form18::Label25_Click}},
    };
    for (int row = 0; row < GridRows; ++row)
        for (int col = 0; col < GridColumns; ++col) {
            const Tool& tool = grid[row][col];
            *tool.zone = control<ClickZone>(Picture2, tool.name, GridLeft[col], GridTop[row], ZoneWidth,
                                            zoneHeight(row, col));
            connect(*tool.zone, &ClickZone::Click, this, tool.handler);
        }
}

void Form18::Form_Load() {
    Combo1->addItems(QFontDatabase::families());
    Combo1->setEditText(QStringLiteral("COURIER.NEW"));
}

void Form18::Form_Unload(bool& cancel) {
    // The question's own save goes on: the window closes once it is written.
    if (saving_ && afterSaving_ == AfterSaving::Close) {
        cancel = true;
        return;
    }
    // Closing the window gives up an opening, a save or a paste first; the document shown is then
    // asked about.
    cancelOpening();
    cancelSaving();
    cancelPasting();
    // Save is written aside: the window stays until the file is whole, then closes again.
    if (!services.forms.answeredAtSessionEnd(this) &&
        letDocumentGo(closeQuestion(), AfterSaving::Close) != LetGo::Now) {
        cancel = true;
        return;
    }
    services.state.clearActivityCode();
}

bool Form18::mayEndSession() {
    // The session wants its answer before this returns: Save writes here, on the window's thread.
    cancelSaving();
    cancelPasting();
    return mayLetDocumentGo(closeQuestion());
}

QString Form18::closeQuestion() const {
    return unsavedQuestion(QStringLiteral("El document"), QStringLiteral("lo"), QStringLiteral("de tancar"),
                           QFileInfo(documentPath_).fileName());
}

QString Form18::openQuestion() const {
    return unsavedQuestion(QStringLiteral("El document"), QStringLiteral("lo"),
                           QStringLiteral("d'obrir-ne un altre"), QFileInfo(documentPath_).fileName());
}

bool Form18::documentChanged() const {
    const QTextDocument* doc = RichTextBox1->document();
    return doc->isModified() && !doc->isEmpty();
}

bool Form18::mayLetDocumentGo(const QString& question) {
    return mayLetWorkGo(services, this, documentChanged(), question, [this] { return saveForQuestion(); });
}

bool Form18::keepUnsavedWork(const QString& folder) {
    cancelPasting(); // the document as it was before it
    if (!documentChanged()) return true;
    return rtf::save(folderPath(folder, QStringLiteral("document.rtf")), *RichTextBox1->document());
}

Form18::LetGo Form18::letDocumentGo(const QString& question, AfterSaving then) {
    bool saving = false;
    const bool now = mayLetWorkGo(services, this, documentChanged(), question, [&] {
        // A document opened is saved where it came from, as the question says.
        const std::optional<QString> path =
            documentPath_.isEmpty() ? chooseSavePath() : std::optional<QString>(documentPath_);
        if (!path) return false;
        startSaving(*path);
        afterSaving_ = then;
        saving = true;
        return false;
    });
    if (now) return LetGo::Now;
    return saving ? LetGo::OnceSaved : LetGo::Stay;
}

bool Form18::saveForQuestion() {
    // A document opened is saved where it came from, as the question says.
    if (!documentPath_.isEmpty()) return writeDocument(documentPath_);
    return saveDocument();
}

bool Form18::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Combo1->lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
    }
    return MainForm::eventFilter(watched, event);
}

void Form18::Combo1_Click(int index) {
    if (index < 0 || index >= Combo1->count()) return;
    QTextCharFormat f;
    f.setFontFamilies({Combo1->itemText(index)});
    mergeFormat(f);
}

void Form18::mergeFormat(const QTextCharFormat& format) {
    RichTextBox1->mergeCurrentCharFormat(format);
}

double Form18::defaultPointSize() const {
    return RichTextBox1->document()->defaultFont().pointSizeF();
}

void Form18::toggle(wordprocessing::Flag flag) {
    const bool on = wordprocessing::toggled(wordprocessing::selectionFlag(RichTextBox1->textCursor(), flag));
    mergeFormat(wordprocessing::flagFormat(flag, on));
}

void Form18::Label1_Click() {
    toggle(wordprocessing::Flag::Bold);
}

void Form18::Label3_Click() {
    toggle(wordprocessing::Flag::Underline);
}

void Form18::Label4_Click() {
    toggle(wordprocessing::Flag::Italic);
}

// The editing tools act on the text area as its own keys would, after giving it the focus.
void Form18::Label5_Click() {
    RichTextBox1->setFocus();
    RichTextBox1->undo();
}

void Form18::Label6_Click() {
    RichTextBox1->setFocus();
    RichTextBox1->copy();
}

void Form18::Label9_Click() {
    RichTextBox1->setFocus();
    RichTextBox1->paste();
}

void Form18::Label12_Click() {
    RichTextBox1->setFocus();
    QTextCursor c = RichTextBox1->textCursor();
    c.deleteChar();
    RichTextBox1->setTextCursor(c);
}

void Form18::Label21_Click() {
    RichTextBox1->setFocus();
    RichTextBox1->moveCursor(QTextCursor::Start);
}

void Form18::Label25_Click() {
    RichTextBox1->setFocus();
    RichTextBox1->moveCursor(QTextCursor::End);
}

void Form18::Label7_Click() {
    QTextCursor c = RichTextBox1->textCursor();
    c.setPosition(0);
    c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    RichTextBox1->setTextCursor(c);
}

void Form18::preset(const QString& family, int paletteIndex, double points) {
    mergeFormat(wordprocessing::presetFormat(family, paletteColour(paletteIndex), points));
}

void Form18::Label10_Click() {
    preset(QStringLiteral("Arial"), 12, 28);
}

void Form18::Label11_Click() {
    preset(QStringLiteral("Courier New"), 13, 22);
    RichTextBox1->setFocus();
}

void Form18::Label8_Click() {
    preset(QStringLiteral("Cuagat"), 10, 22);
}

void Form18::stepSize(double delta) {
    const std::optional<double> size = wordprocessing::steppedSize(
        wordprocessing::selectionPointSize(RichTextBox1->textCursor(), defaultPointSize()), delta);
    if (!size) return;
    QTextCharFormat f;
    f.setFontPointSize(*size);
    mergeFormat(f);
}

void Form18::Label13_Click() {
    stepSize(-wordprocessing::SizeStep);
}

void Form18::Label17_Click() {
    stepSize(wordprocessing::SizeStep);
}

void Form18::align(Qt::Alignment alignment) {
    QTextBlockFormat f;
    f.setAlignment(alignment);
    QTextCursor c = RichTextBox1->textCursor();
    c.mergeBlockFormat(f);
}

void Form18::Label14_Click() {
    align(Qt::AlignLeft);
}

void Form18::Label15_Click() {
    align(Qt::AlignRight);
}

void Form18::Label16_Click() {
    align(Qt::AlignHCenter);
}

void Form18::indent(int twips) {
    QTextBlockFormat f;
    f.setLeftMargin(wordprocessing::indentPixels(twips));
    QTextCursor c = RichTextBox1->textCursor();
    c.mergeBlockFormat(f);
    RichTextBox1->setFocus();
}

void Form18::Label18_Click() {
    indent(300);
}

void Form18::Label19_Click() {
    indent(1200);
}

void Form18::Label20_Click() {
    indent(2900);
}

void Form18::Picture3_MouseUp(Qt::MouseButton Button, QPointF pos) {
    const std::optional<QColor> colour = PickPaletteColour(Picture3, pos);
    if (!colour) return;
    QTextCharFormat f;
    f.setForeground(*colour);
    mergeFormat(f);
    if (Button == Qt::RightButton) setBackColour(RichTextBox1, *colour);
}

void Form18::Label22_Click() {
    if (opening_ || saving_) return; // one at a time: the window takes no input meanwhile
    cancelPasting();                 // the document asked about is the one before the paste
    if (letDocumentGo(openQuestion(), AfterSaving::Open) == LetGo::Now) chooseAndOpen();
}

void Form18::chooseAndOpen() {
    const QString folder = wordprocessing::documentFolder(services.programFolder);
    QDir().mkpath(folder);
    const std::optional<QString> chosen =
        chooseFile(services, this, {.initDir = folder, .filter = DocumentFilter, .title = {}, .save = false});
    if (!chosen) return;
    startOpening(*chosen);
}

void Form18::startOpening(const QString& path) {
    if (opening_ || saving_) return;
    cancelPasting();
    opening_ = new DocumentOpening(path, *RichTextBox1, this);
    openingPanel_ =
        new OpeningPanel(this, RichTextBox1, [opening = opening_] { return opening->permille(); });
    connect(openingPanel_, &OpeningPanel::cancelRequested, this, &Form18::cancelOpening);
    connect(opening_, &DocumentOpening::finished, this, &Form18::openingFinished);
}

void Form18::cancelOpening() {
    if (!opening_) return;
    qCInfo(lcWordProcessor) << "opening cancelled" << opening_->path();
    letGo(std::exchange(opening_, nullptr), this);
    dropPanel(openingPanel_);
    Q_EMIT documentOpeningEnded();
}

void Form18::dropPanel(OpeningPanel*& shown) {
    // Put away at once, deleted later: a cancel comes from within its own button or key.
    OpeningPanel* const panel = std::exchange(shown, nullptr);
    const bool hadFocus = panel->isAncestorOf(QApplication::focusWidget());
    panel->release();
    panel->deleteLater();
    if (hadFocus) RichTextBox1->setFocus();
}

void Form18::openingFinished() {
    if (!opening_) return;
    const std::unique_ptr<DocumentOpening> done(std::exchange(opening_, nullptr));
    const rtf::Outcome opened = done->outcome();
    if (opened) {
        if (!RichTextBox1->onTrial()) pathBefore_ = documentPath_; // what comes back on a refusal
        RichTextBox1->showDocument(done->takeDocument(), done->fitsAtWidth());
        RichTextBox1->document()->setModified(false);
        documentPath_ = done->path();
    }
    dropPanel(openingPanel_);
    if (!opened) {
        qCWarning(lcWordProcessor) << "document not opened" << done->path();
        // A document refused for what it holds says why; any other failure is the "Error" box.
        if (const QString why = rtf::refusalText(opened.refusal); !why.isEmpty())
            services.dialogs.message(this, why, QStringLiteral("Taudrin"));
        else
            showError(services, this);
    }
    Q_EMIT documentOpeningEnded();
}

void Form18::Label23_Click() {
    if (opening_ || saving_ || pastingText()) return;
    if (const std::optional<QString> chosen = chooseSavePath()) startSaving(*chosen);
}

void Form18::startSaving(const QString& path) {
    // The copy is quick; encoding the text and the pictures and writing the file go aside, the
    // window held as while a document opens.
    QTextDocument* const doc = RichTextBox1->document();
    savingRevision_ = doc->revision();
    saving_ = new DocumentSaving(path, *doc, this);
    savingPanel_ = new OpeningPanel(this, RichTextBox1, [saving = saving_] { return saving->permille(); });
    savingPanel_->Label->setText(QStringLiteral("S'està desant el document..."));
    connect(savingPanel_, &OpeningPanel::cancelRequested, this, &Form18::cancelSaving);
    connect(saving_, &DocumentSaving::finished, this, &Form18::savingFinished);
}

void Form18::cancelSaving() {
    if (!saving_) return;
    qCInfo(lcWordProcessor) << "save cancelled" << saving_->path();
    afterSaving_ = AfterSaving::Nothing;
    letGo(std::exchange(saving_, nullptr), this);
    dropPanel(savingPanel_);
    Q_EMIT documentSavingEnded();
}

void Form18::savingFinished() {
    if (!saving_) return;
    const std::unique_ptr<DocumentSaving> done(std::exchange(saving_, nullptr));
    const AfterSaving then = std::exchange(afterSaving_, AfterSaving::Nothing);
    dropPanel(savingPanel_);
    const DocumentSaving::Outcome outcome = done->outcome();
    switch (outcome) {
    case DocumentSaving::Outcome::Saved:
        // An edit made meanwhile is not in the file: the document stays changed.
        if (RichTextBox1->document()->revision() == savingRevision_)
            RichTextBox1->document()->setModified(false);
        documentPath_ = done->path();
        break;
    case DocumentSaving::Outcome::Failed:
        qCWarning(lcWordProcessor) << "document not saved" << done->path();
        showError(services, this);
        break;
    case DocumentSaving::Outcome::Cancelled:
        break;
    }
    Q_EMIT documentSavingEnded();
    // What the question's save held back goes on only once the file is written; a failure or a
    // cancel leaves the window and its document as they were.
    if (outcome != DocumentSaving::Outcome::Saved) return;
    if (then == AfterSaving::Close) close();
    if (then == AfterSaving::Open) chooseAndOpen();
}

bool Form18::pastingText() const {
    return RichTextBox1->pasting();
}

void Form18::showPastingPanel() {
    pastingPanel_ =
        new OpeningPanel(this, RichTextBox1, [box = RichTextBox1] { return box->pastePermille(); });
    pastingPanel_->Label->setText(QStringLiteral("S'està enganxant el text..."));
    connect(pastingPanel_, &OpeningPanel::cancelRequested, this, &Form18::cancelPasting);
}

void Form18::cancelPasting() {
    RichTextBox1->cancelPaste();
}

std::optional<QString> Form18::chooseSavePath() {
    const QString folder = wordprocessing::documentFolder(services.programFolder);
    QDir().mkpath(folder);
    return chooseFile(services, this,
                      {.initDir = folder, .filter = DocumentFilter, .title = {}, .save = true});
}

bool Form18::saveDocument() {
    const std::optional<QString> chosen = chooseSavePath();
    return chosen && writeDocument(*chosen);
}

bool Form18::writeDocument(const QString& path) {
    bool saved = false;
    {
        BusyCursor busy;
        saved = rtf::save(path, *RichTextBox1->document());
    }
    if (!saved) {
        qCWarning(lcWordProcessor) << "document not saved" << path;
        showError(services, this);
        return false;
    }
    RichTextBox1->document()->setModified(false);
    documentPath_ = path;
    return true;
}

void Form18::Label24_Click() {
    // With no printer, or one that refuses the document, it goes into a PDF the user is told of.
    printKeepingUnprinted(services, this, QStringLiteral("Taudrin"), [this](Printing& printing) {
        return Printer(printing).printDocument(RichTextBox1->textCursor());
    });
}

void Form18::ExportDocumentToWord() {
    const QString scratch = services.inScratchFolder(QStringLiteral("temporal.rtf"));
    if (!rtf::save(scratch, *RichTextBox1->document()))
        qCWarning(lcWordProcessor) << "scratch document not written";
    if (!services.office.open(plainTextDocument(RichTextBox1->toPlainText()))) showError(services, this);
}
