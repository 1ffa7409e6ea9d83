/*
 * A copy-typing game. llena deals a word from the hidden pool List2, which a list file or the
 * comic strip fills, and lays its letters into the model row and, drawn invisibly, into the typing
 * row. A letter typed into a typing box, or a screen key clicked, that matches its box reveals it.
 * letters_, revealed_, Label2 and dealt_ hold that progress, and each deal resets them. When every
 * letter is revealed, Enter or ">>>>" moves the word to the finished list and deals again.
 */
#include "wordgames/typewriter.h"
#include "core/basepanel.h"
#include "core/choosefile.h"
#include "core/chosenwordlist.h"
#include "core/controls.h"
#include "core/folders.h"
#include "core/keycodes.h"
#include "core/mouseevents.h"
#include "core/random.h"
#include "core/sharedstate.h"
#include "core/speakerpicture.h"
#include "core/tata.h"
#include "core/twips.h"
#include "core/wordlistfile.h"
#include "wordgames/stripwords.h"

#include <QAction>
#include <QActionGroup>
#include <QFrame>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

namespace {
const QColor TypewriterGround(50, 50, 50);
const QColor StripeColour(33, 55, 112);
// Hidden letters use this colour for both text and background, so they stay unseen until revealed.
const QColor HiddenLetter(250, 250, 250);
const QColor ShownLetter(20, 20, 120);

// Stripe k starts 122k twips down and is 12 twips tall. Drawing stops at the first stripe below
// the surface, so the count is only an upper bound.
constexpr int StripeCount = 555;
constexpr int StripeStepTwips = 122;
constexpr int StripeHeightTwips = 12;

// Box i lies at 1170 + 675i twips, so box 2 is at 2520; boxes are 690 wide, so neighbours overlap
// by 15 twips.
constexpr int BoxLeft = 1170;
constexpr int BoxStep = 675;

QFont boldFont(const char* family, double points) {
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

// A letter box shows its one character in the given colours, selected or not, so that selecting a
// hidden letter with the mouse does not give it away.
void setLetterColours(QLineEdit* box, const QColor& text, const QColor& back) {
    QPalette pal = box->palette();
    // All three colour groups are set, so the box looks the same when the window loses focus or
    // the box is disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Text, text);
        pal.setColor(group, QPalette::HighlightedText, text);
        pal.setColor(group, QPalette::Base, back);
        pal.setColor(group, QPalette::Highlight, back);
    }
    box->setPalette(pal);
}

// A typing box. Its letter is drawn in its background colour until it is typed, and so is the
// text cursor; a bar under the letter shows the box the keyboard types into.
class TypingBox : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void paintEvent(QPaintEvent* event) override {
        QLineEdit::paintEvent(event);
        // The bar goes only on the box that is the window's focus widget, drawn over the normal
        // painting: 3 pixels tall, its top 12 above the bottom, 6 in from each side.
        if (window()->focusWidget() != this) return;
        QPainter p(this);
        p.fillRect(QRect(6, height() - 12, width() - 12, 3), ShownLetter);
    }
};

// Where key i lies: its left and top, and its width (the keys are 700 x 825 twips, p and a wider,
// z wider still).
struct KeyPlace {
    int left, top, width;
};
// Traced with keyLetters(): 0 to 9 (q to p) form the top row from 1260 in steps of 720. 10 (a)
// starts the middle row, and 11 to 19 (s to ñ) follow from 2070. 21 (z) starts the bottom row, and
// 22 to 27 (x to m) follow from 2385, ending with m at 5985; 20 (ç) sits after m at 6705.
KeyPlace keyPlace(int i) {
    constexpr int step = 720;
    if (i <= 9) return {1260 + step * i, 3675, i == 9 ? 795 : 700};
    if (i == 10) return {1260, 4530, 795};
    if (i <= 19) return {2070 + step * (i - 11), 4530, 700};
    if (i == 20) return {6705, 5385, 700};
    if (i == 21) return {1260, 5385, 1110};
    return {2385 + step * (i - 22), 5385, 700};
}
} // namespace

palabrejas::palabrejas(Services& services) : MainForm(services) {
    setWindowTitle(caption());
    client = makeClient<PictureBox>(this, ClientWidthTwips, ClientHeightTwips);

    idiomas = menuBarItem(this, "idiomas", QStringLiteral("LLISTES"));
    tttty = menuBarItem(this, "tttty", QStringLiteral("MAYÚSCULES"));
    eqw = menuBarItem(this, "eqw", QStringLiteral("MINÚSCULES"));
    sas = menuBarItem(this, "sas", QStringLiteral("REFRESCAR"));
    filtress = menuBar()->addMenu(QStringLiteral("FILTRE"));
    filtress->setObjectName(QStringLiteral("filtress"));
    auto* filters = new QActionGroup(this); // exactly one item carries the mark
    a1 = filtress->addAction(QStringLiteral("4 LLETRES"));
    a2 = filtress->addAction(QStringLiteral("6 LLETRES"));
    a3 = filtress->addAction(QStringLiteral("11 LLETRES"));
    const char* const itemNames[] = {"a1", "a2", "a3"};
    int n = 0;
    for (QAction* item : {a1, a2, a3}) {
        item->setObjectName(QLatin1String(itemNames[n++]));
        item->setCheckable(true);
        filters->addAction(item);
    }
    // Marked from the start, so lengthLimit gives the third limit until another item is chosen.
    a3->setChecked(true);

    // Hidden holders the comic strip fills.
    List2 = control<QListWidget>(client, "List2");
    List2->hide();
    for (int i = 0; i < PanelCount; ++i) {
        const QByteArray name = "Picture7_" + QByteArray::number(i);
        Picture7[i] = control<PictureBox>(client, name.constData(), 0, 0, 2040, 1500);
        Picture7[i]->hide();
    }

    base = control<PictureBox>(client, "base", 1380, 540, 12630, 8685);
    showBasePanel(base);
    Shape1 = control<QFrame>(base, "Shape1", 1215, 3630, 7350, 3120);
    for (int i = 0; i < TypewriterBoxCount; ++i) {
        const QByteArray model = "Text1_" + QByteArray::number(i);
        const QByteArray typed = "c_" + QByteArray::number(i);
        Text1[i] = control<QLineEdit>(base, model.constData(), BoxLeft + BoxStep * i, 1110, 690, 1215);
        c[i] = control<TypingBox>(base, typed.constData(), BoxLeft + BoxStep * i, 2370, 690, 1215);
    }
    // Key i is labelled with character i of keyLetters, and keyPlace's layout follows that order.
    const QString letters = keyLetters();
    for (int i = 0; i < KeyCount; ++i) {
        const QByteArray name = "Command2_" + QByteArray::number(i);
        const KeyPlace place = keyPlace(i);
        Command2[i] = control<QPushButton>(base, name.constData(), place.left, place.top, place.width, 825);
        Command2[i]->setText(letters.mid(i, 1));
    }
    Command1 = control<QPushButton>(base, "Command1", 1260, 7020, 7260, 465);
    List1 = control<QListWidget>(base, "List1", 8820, 1155, 2715, 3720);
    Image1 = control<QLabel>(base, "Image1", 8955, 5160, 2445, 1635);
    Picture3 = control<PictureBox>(base, "Picture3", 7515, 5790, 885, 360);

    Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Shape1->setLineWidth(1);
    // The frame takes no mouse events, so clicks inside it reach what lies beneath.
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette frame = Shape1->palette();
    frame.setColor(QPalette::WindowText, Qt::black);
    Shape1->setPalette(frame);

    const QFont letterFont = boldFont("Courier New", 48);
    for (int i = 0; i < TypewriterBoxCount; ++i) {
        for (QLineEdit* box : {Text1[i], c[i]}) {
            box->setFont(letterFont);
            box->setMaxLength(1);
            box->setAlignment(Qt::AlignCenter);
            box->setTextMargins(0, 0, 0, 0);
            // With no context menu and no drops, neither pasting nor dragging can put a letter in
            // a box.
            box->setContextMenuPolicy(Qt::NoContextMenu);
            box->setAcceptDrops(false);
        }
        // The model is there to be copied, not changed.
        Text1[i]->setReadOnly(true);
        Text1[i]->setFocusPolicy(Qt::NoFocus);
        // The typing row changes only through the rules of the game.
        c[i]->installEventFilter(this);
    }
    const QFont keyFont = boldFont("Times New Roman", 36);
    for (int i = 0; i < KeyCount; ++i) {
        Command2[i]->setFont(keyFont);
        // Each key passes its own index to the shared handler.
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
    }
    Command1->setText(QStringLiteral(">>>>"));
    Command1->setFont(boldFont("Courier New", 14.25));
    List1->setFont(boldFont("Courier New", 27.75));
    QPalette white = List1->palette();
    white.setColor(QPalette::Base, Qt::white);
    List1->setPalette(white);
    Image1->setAlignment(Qt::AlignCenter);
    Picture3->setPicture(drawSpeakerPicture());
    Picture3->setCursor(Qt::PointingHandCursor);

    connect(idiomas, &QAction::triggered, this, &palabrejas::idiomas_Click);
    connect(tttty, &QAction::triggered, this, &palabrejas::tttty_Click);
    connect(eqw, &QAction::triggered, this, &palabrejas::eqw_Click);
    connect(sas, &QAction::triggered, this, &palabrejas::sas_Click);
    connect(a1, &QAction::triggered, this, &palabrejas::a1_Click);
    connect(a2, &QAction::triggered, this, &palabrejas::a2_Click);
    connect(a3, &QAction::triggered, this, &palabrejas::a3_Click);
    connect(Command1, &QPushButton::clicked, this, &palabrejas::Command1_Click);
    connect(new MouseEvents(Picture3), &MouseEvents::Click, this, &palabrejas::Picture3_Click);
}

void palabrejas::Form_Load() {
    Picture3->hide();
    // The speaker shows only when the speech flag is exactly 1.
    if (services.state.SpeechFlag() == 1) Picture3->show();
    client->setBackColor(TypewriterGround);
}

void palabrejas::Form_Unload(bool&) {
    StopSpeakingFor(services, this);
    services.state.clearActivityCode();
}

// The action group keeps one item marked; with neither of the first two marked, the third limit
// applies.
int palabrejas::lengthLimit() const {
    if (a1->isChecked()) return TypewriterLimits[0];
    if (a2->isChecked()) return TypewriterLimits[1];
    return TypewriterLimits[2];
}

bool palabrejas::wordComplete() const {
    // Never complete before the first deal; after a deal with no letters, complete at once, since
    // 0 >= 0.
    return dealt_ && Label2 >= letters_.size();
}

void palabrejas::llena() {
    // The generator is reseeded from the clock on every deal.
    services.random.reseedFromClock();
    QStringList pool;
    pool.reserve(List2->count());
    for (int i = 0; i < List2->count(); ++i)
        pool.append(List2->item(i)->text());
    const int limit = lengthLimit();
    const int r = dealTypewriterWord(pool, limit, services.random);
    // A negative index means no word was dealt, and Label1 becomes empty.
    Label1 = r >= 0 ? pool[r] : QString();
    // A word of a strip shows its own panel, whichever strip brought it; none dealt, or a word of
    // a list, shows none rather than a picture that belongs to another word.
    showPicture(r >= 0 ? stripPicture(List2->item(r), Picture7) : QImage());
    // The title shows the length limit in force for this deal.
    setWindowTitle(QString::number(limit));

    // Laid out without its surrounding blanks, so a caption typed after a blank loses no letter.
    letters_ = typewriterLetters(Label1).left(TypewriterBoxCount);
    // Boxes past the word are hidden. Each typing box already holds its letter, invisible until
    // reveal recolours it.
    for (int i = 0; i < TypewriterBoxCount; ++i) {
        const bool used = i < letters_.size();
        const QString letter = used ? letters_.mid(i, 1) : QString();
        Text1[i]->setText(letter);
        c[i]->setText(letter);
        setLetterColours(c[i], HiddenLetter, HiddenLetter);
        Text1[i]->setVisible(used);
        c[i]->setVisible(used);
    }
    revealed_.fill(false);
    Label2 = 0;
    dealt_ = true;
    // The first typing box takes the focus only when it is shown.
    if (!c[0]->isHidden()) c[0]->setFocus();
}

void palabrejas::showPicture(const QImage& picture) {
    if (picture.isNull()) {
        Image1->clear();
        return;
    }
    // A panel larger than the frame is shown whole, made smaller.
    const QSize frame = Image1->size();
    // Example: a 400 x 300 picture in a 200 x 200 frame shows at 200 x 150; a smaller picture is
    // never enlarged.
    const QImage shown = picture.width() > frame.width() || picture.height() > frame.height()
                             ? picture.scaled(frame, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                             : picture;
    Image1->setPixmap(QPixmap::fromImage(shown));
}

void palabrejas::reveal(int box, const QString& shown) {
    // From the keyboard, the box shows the word's own letter; from a screen key, it shows the
    // key's text in its current case.
    c[box]->setText(shown);
    setLetterColours(c[box], ShownLetter, HiddenLetter);
    // A box counts once, however often its letter is typed.
    if (!revealed_[box]) {
        revealed_[box] = true;
        ++Label2;
    }
}

// Typing goes to the box the key was pressed in, which need not be the first unrevealed one; a
// match moves the focus to the next box.
void palabrejas::c_KeyDown(int Index, const QString& typed) {
    if (!dealt_ || wordComplete()) return;
    if (Index < 0 || Index >= letters_.size()) return;
    // Keys with no printable text, such as arrows or Backspace, do nothing.
    if (typed.isEmpty() || !typed.front().isPrint()) return;
    const QString letter = letters_.mid(Index, 1);
    if (!typedMatches(typed, letter)) return;
    reveal(Index, letter);
    if (Index + 1 < letters_.size()) c[Index + 1]->setFocus();
}

void palabrejas::c_KeyUp(int, int KeyCode) {
    if (KeyCode == KeyEnter) Command1_Click();
}

void palabrejas::Command1_Click() {
    // The word moves on only when the revealed count equals its letter count. It goes to the list
    // as taken from the pool, blanks included.
    if (typewriterLetters(Label1).size() != Label2) return;
    List1->addItem(Label1);
    llena();
}

void palabrejas::Command2_Click(int Index) {
    if (!dealt_ || wordComplete()) return;
    // The keys fill the first box still to be revealed.
    const auto* box = std::find(revealed_.begin(), revealed_.begin() + letters_.size(), false);
    const int k = int(box - revealed_.begin());
    if (k >= letters_.size()) return;
    const QString key = Command2[Index]->text();
    if (key.toUpper() != letters_.mid(k, 1).toUpper()) return;
    reveal(k, key);
}

void palabrejas::Picture3_Click() {
    // Speaks the dealt word as taken from the pool.
    SpeakText(services, Label1, this);
}

void palabrejas::tttty_Click() {
    // Changes only the keys' labels: matching ignores case, but a letter revealed by a key shows
    // the label's case.
    for (QPushButton* key : Command2)
        key->setText(key->text().toUpper());
}

void palabrejas::eqw_Click() {
    for (QPushButton* key : Command2)
        key->setText(key->text().toLower());
}

void palabrejas::sas_Click() {
    llena();
}

void palabrejas::markFilter(QAction* item) {
    // The new limit applies from the next deal.
    item->setChecked(true);
}

void palabrejas::a1_Click() {
    markFilter(a1);
}

void palabrejas::a2_Click() {
    markFilter(a2);
}

void palabrejas::a3_Click() {
    markFilter(a3);
}

// A cancelled choice or an unreadable list leaves the pool and the word as they were. A new list
// replaces the pool, redraws the stripes and deals at once; its words carry no panel or picture,
// so they show none when dealt.
void palabrejas::idiomas_Click() {
    const QString folder = folderPath(services.programFolder, QStringLiteral("llistes"));
    const std::optional<QString> chosen =
        chooseFile(services, this, {folder, QStringLiteral("(*.bak)|*.bak|"), QString()});
    if (!chosen) return;

    setCursor(Qt::WaitCursor);
    const std::optional<QStringList> words = readChosenWordList(services, this, *chosen, WordMaxLength);
    setCursor(Qt::ArrowCursor);
    if (!words) return;
    List2->clear();
    List2->addItems(*words);
    drawStripes();
    llena();
}

void palabrejas::drawStripes() {
    QImage surface(client->size(), QImage::Format_RGB32);
    surface.fill(TypewriterGround);
    QPainter p(&surface);
    for (int k = 1; k <= StripeCount; ++k) {
        const int top = tw(StripeStepTwips * k);
        if (top >= surface.height()) break;
        const int bottom = tw(StripeStepTwips * k + StripeHeightTwips);
        // Each stripe runs from its top pixel to its bottom pixel inclusive, across the whole
        // surface.
        p.fillRect(QRect(0, top, surface.width(), bottom - top + 1), StripeColour);
    }
    p.end();
    client->setPicture(surface);
}

bool palabrejas::eventFilter(QObject* watched, QEvent* event) {
    // Only the typing boxes are handled here; other objects go to the base filter.
    const auto* box = std::find(c.begin(), c.end(), watched);
    if (box == c.end()) return MainForm::eventFilter(watched, event);
    const int index = int(box - c.begin());
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Tab and Backtab are not stopped, so the focus can still move between boxes.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return false;
        // Every other key press is consumed, so the box never edits itself; Enter acts on release
        // instead, through c_KeyUp.
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) c_KeyDown(index, key->text());
        return true;
    }
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Auto-repeat releases are ignored, so holding Enter moves on only once.
        if (!key->isAutoRepeat())
            c_KeyUp(index, key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ? KeyEnter : 0);
        return true;
    }
    case QEvent::InputMethod: {
        // Letters made with a dead key or a compose sequence arrive here.
        const auto* input = static_cast<QInputMethodEvent*>(event);
        if (!input->commitString().isEmpty()) c_KeyDown(index, input->commitString());
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // The middle button would paste the selection into the box.
        return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton;
    default:
        return MainForm::eventFilter(watched, event);
    }
}
