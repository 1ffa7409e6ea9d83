/*
 * Edits one gap exercise: a title, a keys line and a text, each held to what its part of the
 * record stores. kept_ is a snapshot of the three fields as last loaded or saved, and comparing
 * against it tells whether there is unsaved work. A letter-group button proposes a word from the
 * loaded list for its letters; the word button then appends that word to the text and the letters
 * to the keys. The scroll bar and the ARXIUS menu replace the exercise only after the unsaved-work
 * question. Saving resolves the name in Text4 through savePath and saveTarget, then writes through
 * saveTo; editorPath remembers the file in hand.
 */
#include "textwork/exerciseeditor.h"
#include "core/choosefile.h"
#include "core/chosenwordlist.h"
#include "core/controls.h"
#include "core/cp1252.h"
#include "core/errorbox.h"
#include "core/folders.h"
#include "core/fonts.h"
#include "core/random.h"
#include "core/sharedstate.h"
#include "core/textinput.h"
#include "core/unsavedwork.h"
#include "core/wordlistfile.h"
#include "picturekit/picturetools.h"
#include "platform/dialogs.h"
#include "textwork/exerciseeditorrules.h"
#include "textwork/gapexercise.h"
#include "textwork/gaptypingbinding.h"
#include "textwork/linebreaks.h"
#include "textwork/log.h"

#include <QApplication>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

using namespace exerciseeditor;

// Caption and search key of each letter button, by index. Some groups appear more than once, such
// as "b", "c", "s" and "ç", so several buttons search for the same letters.
const std::array<const char*, grabaci::LetterButtons> grabaci::LetterGroups{
    "pr", "cr", "gr", "gl", "bl", "br", "gu", "ch", "dr",  "rr", "v",  "b", "s", "ss", "c",
    "ç",  "j",  "g",  "r",  "l",  "tx", "tj", "x",  "ix",  "d",  "t",  "m", "n", "p",  "b",
    "c",  "s",  "ç",  "c",  "ç",  "s",  "qu", "ll", "l·l", "ny", "tg", "k", "q", "c"};

namespace {
// The text's share of a record: from TextStart to the record's end. The box, the word button and a
// loaded text are all held to it, counted in code page 1252 length.
constexpr int TextCapacity = gapexercise::RecordLength - gapexercise::TextStart;
// Button k sits at column k % 4 and row k / 4 of the letter grid. For example, k = 5 gives column
// 1, row 1, so left 120 + 735 = 855 and top 120 + 405 = 525.
constexpr int LetterLeft = 120;
constexpr int LetterTop = 120;
constexpr int LetterWidth = 735;
constexpr int LetterHeight = 405;
// The dark ground shared by the client area, the caption labels and the counters.
const QColor Ground(50, 50, 50);

// A fixed 1020 by 375 caption in white on the dark ground.
QLabel* captionLabel(QWidget* parent, const char* name, int left, int top, const QString& text) {
    auto* label = control<QLabel>(parent, name, left, top, 1020, 375);
    label->setText(text);
    label->setFont(designFont("MS Sans Serif", 9.75, true));
    setColours(label, QPalette::Window, Ground, QPalette::WindowText, Qt::white);
    return label;
}
} // namespace

// Creates every control, then styles them, and connects signals last, so the setup steps above
// trigger no handlers.
grabaci::grabaci(Services& services) : MainForm(services) {
    setWindowTitle(caption());
    client = makeClient(this, ClientWidthTwips, ClientHeightTwips);
    client->setAutoFillBackground(true);
    SSS = menuBarItem(this, "SSS", QStringLiteral("ARXIUS"));
    SSSDDD = menuBarItem(this, "SSSDDD", QStringLiteral("LLISTES"));
    SSSS = menuBarItem(this, "SSSS", QStringLiteral("NAVEGADOR"));

    // A frame around the whole client area. It lets mouse events through, so the buttons under it
    // still take clicks.
    Shape1 = control<QFrame>(client, "Shape1", 60, 60, 14280, 8160);
    // Each button gets its index in its object name, so the names stay distinct.
    for (int k = 0; k < LetterButtons; ++k) {
        const QByteArray name = "Command5_" + QByteArray::number(k);
        Command5[k] = control<QPushButton>(client, name.constData(), LetterLeft + (k % 4) * LetterWidth,
                                           LetterTop + (k / 4) * LetterHeight, LetterWidth, LetterHeight);
    }
    Command1 = control<QPushButton>(client, "Command1", 120, 4680, 2940, 420);
    HScroll1 = control<QScrollBar>(client, "HScroll1", 120, 5220, 2940, 255);
    Command2 = control<QPushButton>(client, "Command2", 120, 5580, 2940, 555);
    Label5 = captionLabel(client, "Label5", 3240, 120, QStringLiteral("TÍTOL:"));
    Text2 = control<QLineEdit>(client, "Text2", 4320, 120, 6600, 375);
    Label7 = captionLabel(client, "Label7", 3240, 600, QStringLiteral("CLAUS:"));
    Text3 = control<QLineEdit>(client, "Text3", 4320, 600, 6600, 375);
    // The title and the keys hold what their fields keep, so no end is lost on saving.
    for (QLineEdit* field : {Text2, Text3})
        field->setValidator(new StoredLengthValidator(gapexercise::FieldLength, field));
    Text1 = control<QPlainTextEdit>(client, "Text1", 3240, 1080, 7680, 5400);
    // Likewise the text: what passes its part of the record would be lost on saving.
    keepWithinStoredLength(Text1, TextCapacity);
    List1 = control<QListWidget>(client, "List1", 11040, 120, 3240, 6360);
    Command4 = control<QPushButton>(client, "Command4", 3240, 6600, 2820, 450);
    Text4 = control<QLineEdit>(client, "Text4", 6120, 6600, 8160, 450);
    Label4 = control<QLabel>(client, "Label4", 6120, 7080, 8160, 300);
    Label2 = control<QLabel>(client, "Label2", 120, 7500, 14160, 600);
    PlayedLength = control<QLabel>(client, "PlayedLength", 3240, 7080, 2820, 300);

    Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (int k = 0; k < LetterButtons; ++k) {
        Command5[k]->setFont(designFont("Courier New", 14.25, true));
        Command5[k]->setText(QString::fromUtf8(LetterGroups[k]));
    }
    Command1->setText(QStringLiteral("NETEJAR"));
    HScroll1->setOrientation(Qt::Horizontal);
    // Single and page steps are both 1, so any click on the bar moves to the next or previous
    // number only.
    HScroll1->setRange(FirstNumber, LastNumber);
    HScroll1->setSingleStep(1);
    HScroll1->setPageStep(1);
    // The value is set before valueChanged is connected, so building the window asks no question
    // and loads nothing through HScroll1_Change.
    HScroll1->setValue(Label1);
    Command2->setFont(designFont("Courier New", 15.75, true));
    Command2->setText(QStringLiteral("..."));
    Text1->setFont(designFont("Courier New", 15.75, false));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    List1->setFont(designFont("MS Sans Serif", 9.75, true));
    setColours(List1, QPalette::Base, QColor(64, 0, 64), QPalette::Text, QColor(192, 192, 192));
    Command4->setText(QStringLiteral("DESAR CANVIS com:"));
    for (QLabel* label : {Label4, Label2})
        label->setTextFormat(Qt::PlainText);
    setColours(Label4, QPalette::Window, Ground, QPalette::WindowText, QColor(192, 192, 192));
    PlayedLength->setFont(designFont("MS Sans Serif", 9.75, true));
    PlayedLength->setToolTip(QStringLiteral("El joc només fa servir els primers %1 caràcters del text")
                                 .arg(gapexercise::PlayedTextLength));
    // Called once here, because the textChanged connection below exists only from the end of the
    // constructor.
    showPlayedLength();
    Label2->setText(QStringLiteral("Label2"));
    Label2->setFont(designFont("MS Sans Serif", 18, false));
    setColours(Label2, QPalette::Window, Ground, QPalette::WindowText, QColor(255, 0, 0));

    connect(SSS, &QAction::triggered, this, &grabaci::SSS_Click);
    connect(SSSDDD, &QAction::triggered, this, &grabaci::SSSDDD_Click);
    connect(SSSS, &QAction::triggered, this, &grabaci::SSSS_Click);
    for (int k = 0; k < LetterButtons; ++k)
        connect(Command5[k], &QPushButton::clicked, this, [this, k] { Command5_Click(k); });
    connect(Command1, &QPushButton::clicked, this, &grabaci::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &grabaci::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &grabaci::Command4_Click);
    connect(HScroll1, &QScrollBar::valueChanged, this, &grabaci::HScroll1_Change);
    connect(Text1, &QPlainTextEdit::textChanged, this, &grabaci::showPlayedLength);
}

// Counts the box text by its stored length and shows it against gapexercise::PlayedTextLength. The
// palette is reset only when the colour changes, not on every keystroke.
void grabaci::showPlayedLength() {
    const int length = storedTextLength(boxText(Text1));
    PlayedLength->setText(QStringLiteral("%1 de %2").arg(length).arg(gapexercise::PlayedTextLength));
    // Past what the player uses, the count turns yellow.
    const QColor ink = length > gapexercise::PlayedTextLength ? QColor(255, 255, 0) : QColor(192, 192, 192);
    if (PlayedLength->palette().color(QPalette::WindowText) != ink)
        setColours(PlayedLength, QPalette::Window, Ground, QPalette::WindowText, ink);
}

// Colours the window, then loads the exercise whose number is in Label1.
void grabaci::Form_Load() {
    setColours(client, QPalette::Window, Ground, QPalette::WindowText, Qt::white);
    QPalette shape = Shape1->palette();
    shape.setColor(QPalette::WindowText, QColor(250, 250, 250));
    Shape1->setPalette(shape); // fill colour RGB(220, 220, 255) stays unseen: the shape is transparent
    loadNumbered();
}

// At session end, when the forms have already been answered, no question is asked. Otherwise a
// refused question sets cancel and keeps the window. The activity code is cleared only when the
// window goes.
void grabaci::Form_Unload(bool& cancel) {
    if (!services.forms.answeredAtSessionEnd(this) && !mayLetExerciseGo(closeQuestion())) {
        cancel = true;
        return;
    }
    services.state.clearActivityCode();
}

bool grabaci::mayEndSession() {
    return mayLetExerciseGo(closeQuestion());
}

// The question names the file a save would go to, resolved in the data folder. When no save path
// can be made, the file name is left empty.
QString grabaci::questionBefore(const QString& when) const {
    const std::optional<QString> path = savePath(folderPath(services.programFolder, QStringLiteral("data")));
    return unsavedQuestion(QStringLiteral("L'exercici"), QStringLiteral("lo"), when,
                           path ? QFileInfo(*path).fileName() : QString());
}

QString grabaci::closeQuestion() const {
    return questionBefore(QStringLiteral("de tancar"));
}

QString grabaci::openQuestion() const {
    return questionBefore(QStringLiteral("d'obrir-ne un altre"));
}

QString grabaci::clearQuestion() const {
    return questionBefore(QStringLiteral("d'esborrar-lo"));
}

// Title, keys and text in that order, the same triple that kept_ stores.
std::array<QString, 3> grabaci::shown() const {
    // The text as typed: toPlainText would give every no-break space as a plain one.
    return {Text2->text(), Text3->text(), boxText(Text1)};
}

// All-blank fields never count as changed, so a cleared editor can be left without being asked
// about saving.
bool grabaci::exerciseChanged() const {
    const std::array<QString, 3> now = shown();
    return now != kept_ && !allBlank(QStringList(now.begin(), now.end()));
}

// When the user chooses to save, saveExercise is the save step, with its replace question and
// error box.
bool grabaci::mayLetExerciseGo(const QString& question) {
    return mayLetWorkGo(services, this, exerciseChanged(), question, [this] { return saveExercise(); });
}

// Nothing changed returns true without writing. Otherwise the exercise goes to exercici.dat in the
// given folder.
bool grabaci::keepUnsavedWork(const QString& folder) {
    if (!exerciseChanged()) return true;
    return writeExercise(folderPath(folder, QStringLiteral("exercici.dat")));
}

// The text's line ends are written as CRLF.
bool grabaci::writeExercise(const QString& path) const {
    return writeGapExercise(path, Text2->text(), Text3->text(), toCrLf(boxText(Text1)));
}

// Label1 picks the numbered file. Text4 and editorPath are set to that path, so a plain save goes
// back over the same file.
void grabaci::loadNumbered() {
    const QString path = numberedGapExercisePath(services.programFolder, Label1);
    Label2->setText(path);
    // A file that can't be read shows blank fields; saving over it then fails with "Error".
    showExercise(readGapExercise(path, gapexercise::RecordLength).value_or(GapExercise{}));
    Text4->setText(path);
    editorPath = path;
}

// kept_ is taken after all three fields are filled, so a freshly shown exercise counts as
// unchanged. The text is cut to TextCapacity after its breaks are converted for the box.
void grabaci::showExercise(const GapExercise& exercise) {
    Text2->setText(titleField(exercise.title));
    Text3->setText(paddedField(exercise.keys));
    Text1->setPlainText(fitCp1252(linebreaks::toBox(paddedField(exercise.text)), TextCapacity));
    kept_ = shown();
}

void grabaci::HScroll1_Change() {
    // A press on the bar's arrow or track steps again and again until its release, which the
    // question's box would take: the bar would go on stepping, and asking, under the box.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(), QPointF(), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(HScroll1, &release);
    if (!mayLetExerciseGo(openQuestion())) {
        // The exercise stays, and so does the bar.
        const QSignalBlocker still(HScroll1);
        HScroll1->setValue(Label1);
        return;
    }
    // Label1 follows the bar only once the question allows it.
    Label1 = HScroll1->value();
    loadNumbered();
}

// The search starts at a point drawn from Label3 and a random value. With no match the word button
// is blanked and wordProposed is false, so Command2_Click does nothing. Label6 keeps the key
// either way.
void grabaci::Command5_Click(int Index) {
    if (Index < 0 || Index >= LetterButtons) return;
    const QString key = QString::fromUtf8(LetterGroups[Index]);
    const int start = proposalStart(Label3, services.random.Rnd());
    QStringList words;
    for (int i = 0; i < List1->count(); ++i)
        words << List1->item(i)->text();
    const std::optional<int> found = proposeWord(words, key, start);
    if (found) List1->setCurrentRow(*found);
    Command2->setText(found ? words.at(*found) : QString());
    wordProposed = found.has_value();
    Label6 = key;
}

void grabaci::Command2_Click() {
    if (!wordProposed) return;
    const QString before = boxText(Text1);
    const QString after = appendedText(before, Command2->text());
    // A word the text has no room for is left out whole, and its key with it.
    if (cp1252Length(after) > TextCapacity) {
        QApplication::beep();
        return;
    }
    if (after.startsWith(before)) {
        // Added at the end as one step, so an undo takes back this word only.
        QTextCursor end(Text1->document());
        end.movePosition(QTextCursor::End);
        end.insertText(after.mid(before.size()));
    } else {
        // The whole box is replaced whenever appending changed the earlier text too.
        // QPlainTextEdit::setPlainText clears the undo history.
        Text1->setPlainText(after);
    }
    // The caret goes to the end and is scrolled into view, so the word just added can be seen.
    Text1->moveCursor(QTextCursor::End);
    Text1->ensureCursorVisible();
    // A key that no longer fits in the keys' field is left out, with a beep.
    const QString keys = appendedKeys(Text3->text(), Label6);
    // The word is already in the text at this point. Only the key is dropped when the keys would
    // pass gapexercise::FieldLength.
    if (cp1252Length(keys) <= gapexercise::FieldLength)
        Text3->setText(keys);
    else
        QApplication::beep();
}

// Clearing asks first. Afterwards the fields are blank, which exerciseChanged treats as unchanged,
// while editorPath still names the last file.
void grabaci::Command1_Click() {
    if (!mayLetExerciseGo(clearQuestion())) return;
    Text1->clear();
    Text2->clear();
    Text3->clear();
}

// An unchanged name in Text4 means the file in hand. Any other name is resolved in the folder, and
// a name that cannot become a path gives nullopt.
std::optional<QString> grabaci::savePath(const QString& folder) const {
    const QString target = Text4->text();
    if (!editorPath.isEmpty() && target == editorPath) return editorPath;
    const std::optional<QString> named = namedExercisePath(folder, target);
    if (!named) return std::nullopt;
    // A name in another case names the exercise already there, not a twin in the player's list.
    return savePathIgnoringCase(*named);
}

std::optional<QString> grabaci::saveTarget(const QString& folder) {
    const std::optional<QString> path = savePath(folder);
    if (!path) {
        showError(services, this);
        return std::nullopt;
    }
    // Overwriting the file in hand asks nothing.
    if (*path == editorPath && Text4->text() == editorPath) return path; // the file in hand
    const QFileInfo info(*path);
    // isSymLink also catches a link whose target is missing, which exists() alone would miss
    // because it follows the link.
    if ((info.exists() || info.isSymLink()) &&
        !services.dialogs.yesNo(this, replaceQuestion(info.fileName()), QStringLiteral("Taudrin")))
        return std::nullopt;
    return path;
}

// kept_ is renewed only after a successful write, so a failed save leaves the work counted as
// unsaved.
bool grabaci::saveTo(const QString& path) {
    if (!writeExercise(path)) {
        qCWarning(lcExerciseEditor) << "cannot save" << path;
        showError(services, this);
        return false;
    }
    kept_ = shown();
    // Saved as it is; the teacher learns what the player leaves out.
    const QString notice = playedTextNotice(Text3->text(), boxText(Text1));
    if (!notice.isEmpty()) services.dialogs.warning(this, notice, QStringLiteral("Taudrin"));
    return true;
}

void grabaci::Command4_Click() {
    saveExercise();
}

// Returns false when there is no path or the replace question is refused.
bool grabaci::saveExercise() {
    const std::optional<QString> path =
        saveTarget(folderPath(services.programFolder, QStringLiteral("data")));
    if (!path) return false;
    // The box shows the whole path from now on, so the next save goes to the same file.
    Text4->setText(*path);
    editorPath = *path;
    return saveTo(*path);
}

// An empty name becomes 'd' plus a random number below RandomNameRange, for example "d417". The
// save goes to data/automatic; editorPath is not changed, and the result of saveTo is not used.
void grabaci::SaveNumberedExercise() {
    if (Text4->text().isEmpty())
        Text4->setText(QLatin1Char('d') + QString::number(services.random.below(RandomNameRange)));
    const std::optional<QString> path =
        saveTarget(folderPath(services.programFolder, QStringLiteral("data"), QStringLiteral("automatic")));
    if (path) saveTo(*path);
}

// The unsaved-work question comes before the chooser. A chosen file that cannot be read shows the
// error box and keeps the current exercise.
void grabaci::SSS_Click() {
    if (!mayLetExerciseGo(openQuestion())) return;
    const std::optional<QString> chosen = chooseFile(
        services, this,
        {folderPath(services.programFolder, QStringLiteral("data"), QStringLiteral("automatic")), {}, {}});
    if (!chosen) return;
    // The box names the file to be shown: Cancel keeps what is there.
    if (!services.dialogs.okCancel(this, *chosen, QStringLiteral("Taudrin"))) return;
    const std::optional<GapExercise> exercise = readGapExercise(*chosen, gapexercise::RecordLength);
    if (!exercise) {
        showError(services, this);
        return;
    }
    Label2->setText(*chosen);
    showExercise(*exercise);
    Label4->setText(*chosen);
    // A save now goes back to the file being edited.
    Text4->setText(*chosen);
    editorPath = *chosen;
}

// A word file that cannot be read leaves the list as it was. Label3 becomes the file size over
// WordRecordLength, as a double; for example, a 600-byte file of 20-byte records gives 30.
void grabaci::SSSDDD_Click() {
    const std::optional<QString> chosen =
        chooseFile(services, this,
                   {folderPath(services.programFolder, QStringLiteral("llistes")),
                    QStringLiteral("(*.bak)|*.bak|"),
                    {}});
    if (!chosen) return;
    const std::optional<QStringList> words = readChosenWordList(services, this, *chosen, WordMaxLength);
    if (!words) return;
    List1->clear();
    List1->addItems(*words);
    Label3 = static_cast<double>(QFileInfo(*chosen).size()) / WordRecordLength;
}

void grabaci::SSSS_Click() {
    OpenWebSearchPage(services);
}

// The question shown before an existing file, other than the one in hand, is replaced.
QString grabaci::replaceQuestion(const QString& fileName) {
    return QStringLiteral("Ja hi ha un exercici amb el nom «%1».\nVols substituir-lo per aquest?")
        .arg(fileName);
}
