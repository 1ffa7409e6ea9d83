/*
 * Runs a find-the-word game: eight word buttons in two columns, a read-only target word above
 * them, and counters of hits (green) and misses (red). Clicking the button whose caption matches
 * the target adds a hit and deals new captions and a new target, along with the picture held for
 * that button; clicking any other adds a miss. The menu loads a word list into a hidden pool,
 * which each later deal draws from. Captions pass through captions() and showCaptions(), which
 * turn the ampersand escaping on and off, and the speaker picture reads the target aloud.
 */
#include "wordgames/findtheword.h"
#include "core/basepanel.h"
#include "core/choosefile.h"
#include "core/chosenwordlist.h"
#include "core/controls.h"
#include "core/folders.h"
#include "core/mouseevents.h"
#include "core/numericvalue.h"
#include "core/random.h"
#include "core/sharedstate.h"
#include "core/speakerpicture.h"
#include "core/tata.h"
#include "core/wordlistfile.h"

#include <QAction>
#include <QDir>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>

namespace ftw = findtheword;

namespace {
// Buttons 0, 2, 5, 6 lie in the left column, 1, 3, 4, 7 in the right one, top to bottom.
constexpr std::array<int, ftw::Buttons> Column{0, 1, 0, 1, 1, 0, 0, 1};
// Button 4, for example, is in the right column and the third row, at left 900 + 5520 = 6420 and
// top 1860 + 2 × 960 = 3780.
constexpr std::array<int, ftw::Buttons> Row{0, 0, 1, 1, 2, 2, 3, 3};

// Labels draw their text in the WindowText role, so only that colour is changed.
void setTextColour(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}
} // namespace

trobass::trobass(Services& services) : MainForm(services) {
    setWindowTitle(caption());
    client = makeClient(this, ClientWidthTwips, ClientHeightTwips);
    client->setAutoFillBackground(true);
    AAAA = menuBarItem(this, "AAAA", QStringLiteral("LLISTES"));

    Picture1 = control<PictureBox>(client, "Picture1", 0, 0, ClientWidthTwips, ClientHeightTwips);
    Text1 = control<QLineEdit>(Picture1, "Text1", 600, 360, 11430, 1230);
    for (int k = 0; k < ftw::Buttons; ++k) {
        const QByteArray name = "Command2_" + QByteArray::number(k);
        Command2[k] = control<QPushButton>(Picture1, name.constData(), 900 + Column[k] * 5520,
                                           1860 + Row[k] * 960, 5310, 840);
    }
    Label1 = control<QLabel>(Picture1, "Label1", 900, 6000, 1800, 900);
    Label2 = control<QLabel>(Picture1, "Label2", 2850, 6000, 1800, 900);
    Image1 = control<ImageBox>(Picture1, "Image1", 4950, 5820, 3600, 2520);
    Picture2 = control<PictureBox>(Picture1, "Picture2", 8850, 6300, 885, 360);
    // Nine hidden holders whose pictures pickTarget shows in Image1, chosen by the target button's
    // index.
    for (int i = 0; i < 9; ++i) {
        const QByteArray name = "Picture7_" + QByteArray::number(i);
        Picture7[i] = control<PictureBox>(client, name.constData());
        Picture7[i]->hide();
    }
    List1 = control<QListWidget>(client, "List1");
    List1->hide();

    setGround(client, QColor(50, 50, 50));
    showBasePanel(Picture1);
    QFont target(QStringLiteral("Courier New"), 48);
    Text1->setFont(target);
    Text1->setAlignment(Qt::AlignCenter);
    // The target is the deal's: a word typed or pasted over it would be scored against.
    Text1->setReadOnly(true);
    QFont word(QStringLiteral("Courier New"));
    word.setPointSizeF(27.75);
    for (QPushButton* button : Command2)
        button->setFont(word);
    QFont counter(QStringLiteral("Courier New"), 36);
    counter.setBold(true);
    // Both counters start at "0" and are read back with numericValue on each click.
    for (QLabel* label : {Label1, Label2}) {
        label->setText(QStringLiteral("0"));
        label->setFont(counter);
        label->setAlignment(Qt::AlignCenter);
    }
    setTextColour(Label1, QColor(0, 128, 0));
    setTextColour(Label2, QColor(255, 0, 0));
    Image1->setStretch(true);
    Picture2->setBackColor(Qt::transparent);
    Picture2->setPicture(drawSpeakerPicture());
    Picture2->setCursor(Qt::PointingHandCursor);

    connect(AAAA, &QAction::triggered, this, &trobass::AAAA_Click);
    for (int k = 0; k < ftw::Buttons; ++k)
        connect(Command2[k], &QPushButton::clicked, this, [this, k] { Command2_Click(k); });
    connect(new MouseEvents(Picture2), &MouseEvents::Click, this, &trobass::Picture2_Click);
}

void trobass::Form_Load() {
    // The speaker picture shows only when the shared speech flag reads as 1.
    Picture2->setVisible(numericValue(services.state.speechFlagText()) == 1);
}

void trobass::Form_Unload(bool&) {
    StopSpeakingFor(services, this);
    services.state.clearActivityCode();
}

QStringList trobass::pool() const {
    QStringList words;
    for (int i = 0; i < List1->count(); ++i)
        words << List1->item(i)->text();
    return words;
}

// A button shows "&" only when it is doubled; the captions are the words as they are.
QString trobass::Command2Caption(int k) const {
    // For example, a button whose text is "R&&D" gives the caption "R&D".
    return Command2[k]->text().replace(QLatin1String("&&"), QLatin1String("&"));
}

// The deal functions take the current captions and change them in place, so each deal can start
// from what the buttons show now.
ftw::Captions trobass::captions() const {
    ftw::Captions out;
    for (int k = 0; k < ftw::Buttons; ++k)
        out[k] = Command2Caption(k);
    return out;
}

void trobass::showCaptions(const ftw::Captions& captions) {
    for (int k = 0; k < ftw::Buttons; ++k)
        Command2[k]->setText(QString(captions[k]).replace(QLatin1Char('&'), QLatin1String("&&")));
}

// The target is the caption of button t, so it always matches one of the buttons. With withPicture
// set, Image1 also shows the picture held at the same index.
void trobass::pickTarget(bool withPicture) {
    const int t = ftw::pickTarget(captions(), services.random);
    Text1->setText(Command2Caption(t));
    // A caption longer than the box shows its beginning.
    Text1->setCursorPosition(0);
    if (withPicture) Image1->setPicture(Picture7[t]->Picture());
}

// Deals the pool in order into captions that start empty, ignoring what the buttons show, then
// picks a target with its picture.
void trobass::metess() {
    setCursor(Qt::ArrowCursor);
    services.random.reseedFromClock();
    ftw::Captions buttons;
    ftw::dealInOrder(pool(), buttons);
    showCaptions(buttons);
    pickTarget(true);
}

void trobass::AAAA_Click() {
    const std::optional<QString> chosen =
        chooseFile(services, this,
                   {folderPath(services.programFolder, QStringLiteral("llistes")),
                    QStringLiteral("(*.bak)|*.bak|"),
                    {}});
    if (!chosen) return;
    // The wait cursor covers only the read, which is limited to ftw::ListWordLength per word.
    setCursor(Qt::WaitCursor);
    const std::optional<QStringList> words = readChosenWordList(services, this, *chosen, ftw::ListWordLength);
    setCursor(Qt::ArrowCursor);
    // A cancelled choice or a failed read keeps the old pool and the old buttons.
    if (!words) return;
    List1->clear();
    List1->addItems(*words);
    services.random.reseedFromClock();
    ftw::Captions buttons = captions();
    ftw::dealFromList(pool(), buttons, services.random);
    showCaptions(buttons);
    // The picture stays until the next hit.
    pickTarget(false);
}

void trobass::Command2_Click(int Index) {
    if (Index < 0 || Index >= ftw::Buttons) return;
    const QString caption = Command2Caption(Index);
    if (!ftw::isHit(caption, Text1->text())) {
        Label2->setText(QString::number(numericValue(Label2->text()) + 1));
        return;
    }
    // A hit on a caption that is blank or only spaces adds no hit, yet the buttons are still dealt
    // again and a new target is picked.
    if (!caption.trimmed().isEmpty()) Label1->setText(QString::number(numericValue(Label1->text()) + 1));
    services.random.reseedFromClock();
    setCursor(Qt::ArrowCursor);
    ftw::Captions buttons = captions();
    ftw::dealAfterHit(pool(), buttons, services.random);
    showCaptions(buttons);
    pickTarget(true);
}

// Speaks the target word as shown, not the button captions.
void trobass::Picture2_Click() {
    SpeakText(services, Text1->text(), this);
}
