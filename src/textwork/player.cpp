/*
 * Runs the fill-the-blanks player window: it builds its controls, fills a list with the exercise
 * titles, and loads an exercise when an entry is clicked, chosen with Enter, or opened as a file.
 * Loading puts the exercise's keys in Text4 and its full text in Text3, starts the typing binding
 * on the whole text, then splits the keys into the hidden List2 and restarts the binding on the
 * text with those keys blanked. Hidden labels and lists hold the window's state as text: the file
 * path, the key list, the blank count and a counter. A one-second clock shows the time of day in
 * Text6.
 */
#include "textwork/player.h"
#include "core/centrewindow.h"
#include "core/choosefile.h"
#include "core/controls.h"
#include "core/cp1252.h"
#include "core/folders.h"
#include "core/fonts.h"
#include "core/numericvalue.h"
#include "core/sharedstate.h"
#include "core/tata.h"
#include "textwork/gapexercise.h"
#include "textwork/gaptextbox.h"
#include "textwork/gaptypingbinding.h"
#include "textwork/linebreaks.h"
#include "textwork/log.h"
#include "textwork/playertoolbar.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTime>
#include <QTimer>

namespace {
const QColor PlayerGround(224, 224, 224);
const QColor PlayerTextColour(64, 64, 64);
const QColor FullTextGround(192, 192, 255);
const QColor PlayerCounterText(0, 0, 64);

// A plain box outline, placed like any other control.
QFrame* frame(QWidget* parent, const char* name, int left, int top, int width, int height) {
    auto* f = control<QFrame>(parent, name, left, top, width, height);
    f->setFrameStyle(QFrame::Box | QFrame::Plain);
    return f;
}

// Hidden labels serve only as holders of state in their text: Label2 the exercise's path, Label18
// a counter, Label19 the number of blanks.
QLabel* hiddenLabel(QWidget* parent, const char* name, const QString& caption) {
    auto* label = control<QLabel>(parent, name);
    label->setText(caption);
    label->hide();
    return label;
}

ClickZone* zone(QWidget* toolbar, const char* name, int left, int top, int width, int height) {
    auto* z = control<ClickZone>(toolbar, name, left, top, width, height);
    z->setCursor(Qt::PointingHandCursor);
    return z;
}

// Titles that begin alike are cut alike in the narrow list: the tooltip names the exercise whole.
void showTitle(QListWidgetItem* entry, const QString& title) {
    entry->setText(title);
    // Trailing spaces are trimmed for the tooltip only: "Verbs   " shows as "Verbs", and a title
    // of spaces alone gives an empty tooltip. The entry's own text keeps them.
    qsizetype end = title.size();
    while (end > 0 && title.at(end - 1).isSpace())
        --end;
    entry->setToolTip(title.left(end));
}

// Takes a rectangle in twips, as the layout rules give it, and turns it into the widget's
// geometry.
void place(QWidget* box, const QRect& twips) {
    box->setGeometry(twRect(twips.x(), twips.y(), twips.width(), twips.height()));
}
} // namespace

Form14::Form14(Services& services) : MainForm(services) {
    setWindowTitle(caption());
    client = makeClient(this, ClientWidthTwips, ClientHeightTwips);
    client->setAutoFillBackground(true);
    setColours(client, QPalette::Window, PlayerGround, QPalette::WindowText, Qt::black);
    AAAER = menuBarItem(this, "AAAER", QStringLiteral("ARXIUS"));
    SAAAA = menuBarItem(this, "SAAAA", QStringLiteral("EDITAR TEXTES"));

    Shape1 = frame(client, "Shape1", 180, 120, 14955, 9825);
    // Clicks on the frame's area pass through it to the client.
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);

    List1 = control<QListWidget>(client, "List1", 360, 345, 2550, 6240);
    List1->setFont(designFont("Courier New", 15.75, true));
    setColours(List1, QPalette::Base, Qt::white, QPalette::Text, Qt::black);
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // 260 titles of 30 characters in a fixed-pitch font: one entry's size is every entry's, so the
    // list need not measure each one.
    List1->setUniformItemSizes(true);
    keepScrollBarPictures(List1);

    Picture1 = control<PictureBox>(client, "Picture1", 450, 6735, 2280, 3000);
    Picture1->setBackColor(PlayerGround);
    Picture1->setPicture(playertoolbar::image());
    // Fixed hit areas over the toolbar picture. Label25 opens the editing window, the same as the
    // SAAAA menu item.
    Label27 = zone(Picture1, "Label27", 180, 180, 420, 555);
    Label30 = zone(Picture1, "Label30", 675, 180, 510, 555);
    Label29 = zone(Picture1, "Label29", 1125, 225, 510, 510);
    Label28 = zone(Picture1, "Label28", 1620, 180, 420, 555);
    Label25 = zone(Picture1, "Label25", 1125, 1350, 465, 510);

    Picture5 = control<PictureBox>(client, "Picture5", 3060, 255, 11895, 9240);
    Picture5->setBackColor(PlayerGround);
    // Created without geometry: applyLayout places it and Text3 when the window loads.
    Text1 = control<GapTextBox>(Picture5, "Text1");
    Text1->setFont(designFont("Courier New", 26.25, true));
    setColours(Text1, QPalette::Base, Qt::white, QPalette::Text, PlayerTextColour);
    Text3 = control<QPlainTextEdit>(Picture5, "Text3");
    Text3->setFont(designFont("Courier New", 14.25, false));
    setColours(Text3, QPalette::Base, FullTextGround, QPalette::Text, PlayerTextColour);
    // The cast gives the braced list a single element type, so both boxes get the same scroll and
    // wrap settings.
    for (QPlainTextEdit* box : {static_cast<QPlainTextEdit*>(Text1), Text3}) {
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        keepScrollBarPictures(box);
    }

    // Both must come before the binding below, which is handed Text2 and Label9 to Label11 as
    // makeFrames creates them. makeTools needs Picture1 and Frame4, and it connects Combo3.
    makeFrames();
    makeTools();

    // Hidden holders: Text4 keeps the exercise's keys as read, and List2 keeps them split one per
    // entry.
    Text4 = control<QLineEdit>(client, "Text4");
    Text4->setText(QStringLiteral("Text4"));
    Text4->hide();
    List2 = control<QListWidget>(client, "List2");
    List2->hide();
    Label2 = hiddenLabel(client, "Label2", QStringLiteral("Label2"));
    Label12 = hiddenLabel(client, "Label12", QStringLiteral("Label12"));
    Label14 = hiddenLabel(client, "Label14", QStringLiteral("0"));
    Label18 = hiddenLabel(client, "Label18", QStringLiteral("1"));
    Label19 = hiddenLabel(client, "Label19", QStringLiteral("Label19"));
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1);
    // The typing timer sleeps while the caret rests, so the clock keeps its own.
    clock = new QTimer(this);
    clock->setObjectName(QStringLiteral("clock"));
    clock->setInterval(1000);

    // keys() reads List2 at each typed character, so the keys of a newly loaded exercise apply
    // without rebinding.
    engine.keyFilter = [this](QChar typed) { return playerrules::keyAccepted(keys(), typed); };
    typing = new GapTypingBinding(engine,
                                  {.Text1 = Text1,
                                   .Text2 = Text2,
                                   .Text3 = nullptr,
                                   .Label9 = Label9,
                                   .Label10 = Label10,
                                   .Label11 = Label11,
                                   .Picture2 = nullptr,
                                   .Label17 = nullptr,
                                   .Timer1 = Timer1},
                                  this);
    Label9->clear();
    Label10->setText(QStringLiteral("Label10"));
    Label11->clear();

    connect(AAAER, &QAction::triggered, this, &Form14::AAAER_Click);
    connect(SAAAA, &QAction::triggered, this, &Form14::SAAAA_Click);
    // A click loads, even on the entry already selected; Enter loads the entry the arrows reached.
    connect(List1, &QListWidget::itemClicked, this, &Form14::List1_Click);
    // Lets Enter on the list load an exercise, through eventFilter.
    List1->installEventFilter(this);
    connect(Label25, &ClickZone::Click, this, &Form14::Label25_Click);
    connect(Label27, &ClickZone::Click, this, &Form14::Label27_Click);
    connect(Label28, &ClickZone::Click, this, &Form14::Label28_Click);
    connect(Label29, &ClickZone::Click, this, &Form14::Label29_Click);
    connect(Label30, &ClickZone::Click, this, &Form14::Label30_Click);
    connect(clock, &QTimer::timeout, this, &Form14::showTime);
    // Called once before the timer starts, so the time shows at once rather than a second later.
    showTime();
    clock->start();
}

void Form14::makeFrames() {
    Frame1 = frame(client, "Frame1", 15975, 5190, 11205, 7035);
    Text2 = control<QPlainTextEdit>(Frame1, "Text2", 120, 240, 10935, 6675);
    Text2->setPlainText(QStringLiteral("Text2"));
    Text2->hide();

    Frame5 = frame(client, "Frame5", 17220, 2415, 11205, 585);
    Picture4 = control<PictureBox>(Frame5, "Picture4", 60, 90, 420, 420);
    Text7 = control<QLineEdit>(Frame5, "Text7", 540, 150, 1800, 315);
    Text7->setText(QStringLiteral("Possició actual:"));
    Label9 = control<QLabel>(Frame5, "Label9", 2400, 150, 840, 315);
    Label11 = control<QLabel>(Frame5, "Label11", 3360, 150, 2400, 315);
    Label11->setFont(designFont("Arial", 12, true));
    setColours(Label11, QPalette::Window, PlayerGround, QPalette::WindowText, PlayerCounterText);
    Label10 = control<QLabel>(Frame5, "Label10", 5880, 150, 840, 315);
    Label10->hide();
    Label8_15 = control<QLabel>(Frame5, "Label8_15", 6840, 150, 840, 315);
    Label8_15->setText(QStringLiteral("Temps:"));
    Text6 = control<QLineEdit>(Frame5, "Text6", 7740, 150, 1200, 315);
    Text6->setText(QStringLiteral("Text4"));
    Text6->setReadOnly(true);
    Text8 = control<QLineEdit>(Frame5, "Text8", 9000, 150, 1200, 315);
    Text8->setReadOnly(true);
    Label15 = hiddenLabel(Frame5, "Label15", QStringLiteral("Label15"));
    Label16 = hiddenLabel(Frame5, "Label16", QStringLiteral("Label16"));

    Frame4 = frame(client, "Frame4", 17460, 3975, 10995, 7440);
    Combo3 = control<QComboBox>(Frame4, "Combo3", 2820, 180, 1815, 315);
    Combo3->setEditable(true);
    Label20 = hiddenLabel(Frame4, "Label20", QStringLiteral("0"));
}

bool Form14::eventFilter(QObject* watched, QEvent* event) {
    if (watched == List1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter is consumed, so the list does not handle it too. Every other key or event goes on
        // to MainForm.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            List1_Click();
            return true;
        }
    }
    return MainForm::eventFilter(watched, event);
}

void Form14::Form_Load() {
    centreOnScreen(this);
    Combo3->setEditText(QStringLiteral("Fonts"));
    Text2->clear();
    List1->clear();
    // Row r of the list stands for exercise file number r+1, which List1_Click relies on.
    for (const QString& title : playerrules::exerciseTitles(services.programFolder))
        showTitle(new QListWidgetItem(List1), title);
    // Until an entry is chosen, the path shown is that of the last numbered exercise.
    Label2->setText(numberedGapExercisePath(services.programFolder, gapexercise::LastNumber));
    applyLayout(playerrules::Layout::Stacked);
}

void Form14::Form_Unload(bool& cancel) {
    // The window never refuses to close.
    Q_UNUSED(cancel);
    clock->stop();
    // An exercise read aloud stops with its window.
    StopSpeakingFor(services, this);
    services.state.clearActivityCode();
}

void Form14::List1_Click() {
    const int row = List1->currentRow();
    // A row of -1 means there is no current entry, and nothing is loaded.
    if (row < 0) return;
    const QString path = numberedGapExercisePath(services.programFolder, row + 1);
    const std::optional<GapExercise> read = readGapExercise(path, gapexercise::OpenLength);
    if (!read) return; // a file that cannot be read leaves the window as it was
    Label2->setText(path);
    // The entry takes the title read from the file, which may differ from the one listed at load.
    showTitle(List1->item(row), read->title);
    loadExercise(*read);
}

void Form14::AAAER_Click() {
    const std::optional<QString> chosen = chooseFile(
        services, this, {folderPath(services.programFolder, QStringLiteral("data")), QString(), QString()});
    if (!chosen) return;
    const std::optional<GapExercise> read = readGapExercise(*chosen, gapexercise::OpenLength);
    if (!read) {
        qCWarning(lcPlayer) << "not an exercise" << *chosen;
        return;
    }
    Label2->setText(*chosen);
    // The chosen file's title is written over the entry only when that entry is both current and
    // selected; otherwise the list is left unchanged.
    if (QListWidgetItem* entry = List1->currentItem(); entry && entry->isSelected())
        showTitle(entry, read->title);
    loadExercise(*read);
}

void Form14::SAAAA_Click() {
    services.forms.show(QStringLiteral("grabaci"));
}

void Form14::Label25_Click() {
    SAAAA_Click();
}

void Form14::applyLayout(playerrules::Layout layout) {
    const playerrules::LayoutPlaces places = playerrules::layoutPlaces(layout);
    place(Text1, places.text1);
    place(Text3, places.text3);
    // The layout sets Text3's point size only when it names one; otherwise Text3 keeps its font as
    // it is.
    if (places.points) {
        QFont f = Text3->font();
        f.setPointSizeF(*places.points);
        Text3->setFont(f);
    }
}

void Form14::loadExercise(const GapExercise& exercise) {
    Text4->setText(exercise.keys);
    // The text gets CR-LF line ends before the binding and the full-text box see it.
    const QString full = toCrLf(exercise.text);
    // The binding starts on the whole text with 0 blanks, so that blankKeys can read the newly
    // loaded text back from the engine and restart the binding on the gapped version.
    typing->startExercise(full, full, 0);
    Text3->setPlainText(linebreaks::toBox(full));
    blankKeys();
}

// The keys are rebuilt from List2 at each call, in list order, so the list holds the only copy of
// them.
QStringList Form14::keys() const {
    QStringList out;
    for (int i = 0; i < List2->count(); ++i)
        out << List2->item(i)->text();
    return out;
}

void Form14::blankKeys() {
    List2->clear();
    // List2 is cleared first, so keys from the previous exercise never carry over.
    List2->addItems(splitGapKeys(Text4->text()));
    // The engine's full text is blanked at the keys, while its second text is handed back
    // unchanged.
    const playerrules::Blanked made = playerrules::blankKeys(engine.Text1(), keys());
    typing->startExercise(made.gapped, engine.Text2(), made.blanks);
    // The count of blanks is kept as text, for example "12".
    Label19->setText(QString::number(made.blanks));
    // Focus goes to the gapped box, so typing can begin at once.
    Text1->setFocus();
}

void Form14::BlankKeysAndShowOriginal() {
    blankKeys();
    Text3->show();
}

void Form14::bata() {
    engine.bata();
    typing->refresh();
}

void Form14::registre() {
    // Raises the counter held in Label18 by one: "4" becomes "5".
    Label18->setText(QString::number(qint64(numericValue(Label18->text())) + 1));
}

void Form14::showTime() {
    // Shows the local time on a 24-hour clock, as in 14:05:09.
    Text6->setText(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
}
