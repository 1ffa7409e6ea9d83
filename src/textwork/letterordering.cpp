/*
 * Runs a letter-ordering exercise: a word is drawn from the pool held in List1, its letters are
 * dealt on a lower row of buttons in scrambled positions, and the learner rebuilds it in the upper
 * row of empty slots. A click on a letter picks it (Label2 holds its index and the cursor becomes
 * the letter pointer); a click on an empty slot then places it if it is the word's letter at that
 * slot, counting it in Label6. A completed word moves the track on (Label7 counts words, one
 * Picture2 cell turns yellow for each) and CASA deals the next one. Pools are replaced from record
 * files in the dib folder or added to from a chosen word list.
 */
#include "textwork/letterordering.h"
#include "core/basepanel.h"
#include "core/choosefile.h"
#include "core/chosenwordlist.h"
#include "core/controls.h"
#include "core/errorbox.h"
#include "core/folders.h"
#include "core/fonts.h"
#include "core/mouseevents.h"
#include "core/palette.h"
#include "core/sharedstate.h"
#include "core/wordlistfile.h"
#include "picturekit/picturetools.h"
#include "platform/dialogs.h"

#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <qdrawutil.h>

using namespace letterordering;

namespace {
// The colour of track cells already reached; cell 0 starts in it.
const QColor Yellow = paletteColour(14);

// A button caption shows an ampersand as itself, not as a shortcut mark.
void setCaption(QPushButton* button, QString text) {
    // Doubled so the button does not take the ampersand as a shortcut mark and hide it: a letter
    // '&' is stored as "&&".
    button->setText(text.replace(QLatin1Char('&'), QLatin1String("&&")));
}
// Reads a caption back as the letter it shows, so "&&" becomes "&"; an empty caption stays empty
// and marks a placed letter or an unfilled slot.
QString captionOf(const QPushButton* button) {
    return button->text().replace(QLatin1String("&&"), QLatin1String("&"));
}
} // namespace

// Builds the window in twips with controls at fixed design positions: one slot (Command1) and one
// letter button (Command3) for each possible letter, a track of TrackCells small cells, and hidden
// helpers.
Form26::Form26(Services& services) : MainForm(services) {
    setWindowTitle(caption());
    client = makeClient(this, ClientWidthTwips, ClientHeightTwips);
    setGround(client, QColor(0x80, 0x80, 0x80));
    SSSSS = menuBarItem(this, "SSSSS", QStringLiteral("LLISTES"));

    base = control<PictureBox>(client, "base", 1650, 345, 12630, 8685);
    List1 = control<QListWidget>(base, "List1", 2040, 1020, 2910, 1950);
    Frame1 = control<QFrame>(base, "Frame1", 2025, 2985, 9090, 4560);
    // Buttons are made for all Letters places; CASA shows only as many as the drawn word has.
    for (int k = 0; k < Letters; ++k) {
        const QByteArray slot = "Command1_" + QByteArray::number(k);
        Command1[k] =
            control<QPushButton>(Frame1, slot.constData(), SlotLeft[k], k == 1 ? 495 : 480, 975, 1215);
        const QByteArray letter = "Command3_" + QByteArray::number(k);
        Command3[k] =
            control<QPushButton>(Frame1, letter.constData(), LetterLeft[k], k < 3 ? 1755 : 1740, 975, 1635);
    }
    Label15 = control<QLabel>(Frame1, "Label15", 1290, 3420, 6390, 1050);
    Command2 = control<QPushButton>(base, "Command2", 10140, 2160, 1545, 555);
    for (int i = 0; i < TrackCells; ++i) {
        const QByteArray name = "Picture2_" + QByteArray::number(i);
        // Cells are 180 twips apart on a grid TrackColumns wide, cell 0 at left 10140, top 840.
        Picture2[i] =
            control<SunkenPictureBox>(base, name.constData(), trackCellLeft(i), trackCellTop(i), 195, 195);
    }
    Picture1 = control<PictureBox>(base, "Picture1", 0, 0, 480, 480);
    dis = control<PictureBox>(base, "dis");
    pintar[2] = control<PictureBox>(base, "pintar_2");
    File2 = control<QListWidget>(base, "File2", 2040, 1020, 2910, 1950);

    showBasePanel(base);
    List1->setFont(designFont("Courier New", 12, true));
    Frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    const QColor face3d = QGuiApplication::palette().color(QPalette::Button);
    setGround(Frame1, face3d);
    for (int k = 0; k < Letters; ++k) {
        Command1[k]->setFont(designFont("Courier New", 48, true));
        Command3[k]->setFont(designFont("Times New Roman", 60, false));
        Command1[k]->setText(QStringLiteral("a"));
        Command3[k]->setText(QStringLiteral("a"));
    }
    Label15->setFont(designFont("Courier New", 48, true));
    Label15->setTextFormat(Qt::PlainText);
    setTextColour(Label15, QColor(0x40, 0x40, 0x40));
    Command2->setText(QStringLiteral(">>>>>>>"));
    for (int i = 0; i < TrackCells; ++i)
        Picture2[i]->setBackColor(i == 0 ? Yellow : face3d);
    // The pointer picture is kept in the hidden Picture1 and read back by showPickPointer.
    Picture1->setPicture(drawLetterPointer());
    for (QWidget* hidden : {static_cast<QWidget*>(Picture1), static_cast<QWidget*>(dis),
                            static_cast<QWidget*>(pintar[2]), static_cast<QWidget*>(File2)})
        hidden->hide();

    connect(SSSSS, &QAction::triggered, this, &Form26::SSSSS_Click);
    for (int k = 0; k < Letters; ++k) {
        connect(Command1[k], &QPushButton::clicked, this, [this, k] { Command1_Click(k); });
        connect(Command3[k], &QPushButton::clicked, this, [this, k] { Command3_Click(k); });
        // Each slot's release events pass through eventFilter, which sees them before the button
        // emits clicked, so Command1_MouseUp runs ahead of Command1_Click for the same release.
        Command1[k]->installEventFilter(this);
    }
    connect(Command2, &QPushButton::clicked, this, &Form26::Command2_Click);
    connect(File2, &QListWidget::itemClicked, this, &Form26::File2_Click);
    connect(new MouseEvents(dis), &MouseEvents::Click, this, &Form26::dis_Click);
    connect(new MouseEvents(pintar[2]), &MouseEvents::Click, this, [this] { pintar_Click(2); });
    // Presses on the panel and what lies on it stay there; only the window's own ground is the form's.
    new MouseEvents(base);
    // A press on the bare window ground clears the shared activity code, as unloading the form
    // does.
    connect(new MouseEvents(client), &MouseEvents::MouseDown, this, &Form26::Form_MouseDown);
}

void Form26::Form_Unload(bool&) {
    services.state.clearActivityCode();
}

bool Form26::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int k = 0; k < Letters; ++k) {
            if (watched != Command1[k]) continue;
            auto* e = static_cast<QMouseEvent*>(event);
            Command1_MouseUp(k, e->button(), e->modifiers(), e->position());
        }
    }
    return MainForm::eventFilter(watched, event);
}

// The pool is List1's entries in list order; drawWord picks among them.
QStringList Form26::pool() const {
    QStringList entries;
    for (int i = 0; i < List1->count(); ++i)
        entries << List1->item(i)->text();
    return entries;
}

void Form26::showPickPointer() {
    // Hot spot (0, 0) is the arrow tip that paintLetterPointer draws at the top-left corner.
    setCursor(QCursor(QPixmap::fromImage(Picture1->Picture()), 0, 0));
}

void Form26::showArrow() {
    setCursor(Qt::ArrowCursor);
}

// Deals a new word: resets the accepted count, hides every button, then shows one slot and one
// letter for each letter of the drawn word. With an empty pool, or one with no drawable entry, the
// word is empty and the board stays empty.
void Form26::CASA() {
    Label6 = 0;
    for (int k = 0; k < Letters; ++k) {
        Command1[k]->hide();
        Command3[k]->hide();
    }
    const QString word = drawWord(pool(), services.random);
    Label15->setText(word);
    const QString letters = wordLetters(word);
    const int n = static_cast<int>(letters.size());
    for (int k = 0; k < n; ++k) {
        setCaption(Command1[k], letters.at(k));
        setCaption(Command3[k], letters.at(k));
        Command1[k]->show();
        Command3[k]->show();
    }
    List2.clear();
    QList<int> current;
    // Lefts are read in twips where the buttons were built: slots' lefts go to List2, and letters'
    // own lefts stay for words under three letters, which the scramble table leaves alone. A
    // three-letter word uses row {2, 0, 1}: letter 0 moves under slot 2, letter 1 under slot 0,
    // letter 2 under slot 1.
    for (int k = 0; k < n; ++k) {
        List2 << toTwips(Command1[k]->x());
        current << toTwips(Command3[k]->x());
    }
    const QList<int> lefts = letterLefts(List2, current);
    for (int k = 0; k < n; ++k)
        Command3[k]->move(tw(lefts.at(k)), Command3[k]->y());
    // Slots are emptied only after their lefts were read, and all of them, hidden ones included,
    // so wordComplete joins only filled slots.
    for (QPushButton* slot : Command1)
        slot->setText(QString());
    // A new word ends any pick.
    Label2.reset();
    showArrow();
}

void Form26::corre() {
    CASA();
    // Label7 counts finished words; past the last track cell no further cell is marked.
    ++Label7;
    if (Label7 < TrackCells) Picture2[Label7]->setBackColor(Yellow);
}

void Form26::dedalo() {
    CASA();
}

void Form26::Command3_Click(int Index) {
    // A letter with an empty caption has already been placed and cannot be picked; picking another
    // letter replaces the pick.
    if (Index < 0 || Index >= Letters || captionOf(Command3[Index]).isEmpty()) return;
    Label2 = Index;
    showPickPointer();
}

// Places the picked letter only in an empty slot and only if it equals the word's letter at that
// index; a wrong letter changes nothing and the pick stays. Equal letters are interchangeable: in
// "casa" either 'a' fills slot 1 or slot 3. After any click on an empty slot the joined captions
// are compared with the word, e.g. c, a, s, a against "casa".
void Form26::Command1_Click(int Index) {
    if (Index < 0 || Index >= Letters) return;
    const QString slotCaption = captionOf(Command1[Index]);
    if (!slotCaption.isEmpty()) return;
    const QString letters = wordLetters(Label15->text());
    const std::optional<QString> picked =
        Label2 ? std::optional<QString>(captionOf(Command3[*Label2])) : std::nullopt;
    if (slotTakes(slotCaption, letters.mid(Index, 1), picked)) {
        setCaption(Command1[Index], *picked);
        Command3[*Label2]->setText(QString());
        Label2.reset();
        showArrow();
        ++Label6;
    }
    QStringList captions;
    for (const QPushButton* slot : Command1)
        captions << captionOf(slot);
    if (wordComplete(captions, Label15->text())) {
        showArrow();
        corre();
    }
}

void Form26::Command1_MouseUp(int Index, Qt::MouseButton button, Qt::KeyboardModifiers shift, QPointF pos) {
    Q_UNUSED(Index);
    Q_UNUSED(button);
    Q_UNUSED(shift);
    Q_UNUSED(pos);
    // The word against the count of letters accepted: only a word that is that very number matches.
    if (Label15->text() != QString::number(Label6)) return;
    showArrow();
    corre();
}

void Form26::Command2_Click() {
    CASA();
}

void Form26::SSSSS_Click() {
    // Offers .bak word lists from the program's llistes folder.
    const std::optional<QString> chosen =
        chooseFile(services, this,
                   {folderPath(services.programFolder, QStringLiteral("llistes")),
                    QStringLiteral("(*.bak)|*.bak|"),
                    {}});
    if (!chosen) return;
    setCursor(Qt::WaitCursor);
    // The wait cursor covers only the read; when nothing comes back the pool is left as it was.
    const std::optional<QStringList> words = readChosenWordList(services, this, *chosen, PoolEntryLength);
    showArrow();
    if (!words) return;
    // Added after the entries already there, unlike replacePool, which clears the list first.
    List1->addItems(*words);
    CASA();
}

void Form26::Form_MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, QPointF) {
    services.state.clearActivityCode();
}

// Swaps the pool for the names a record file holds that pass test; on failure an error box is
// shown and the old pool stays. Callers decide whether to deal a new word.
bool Form26::replacePool(const QString& path, bool (*test)(const QByteArray&)) {
    const std::optional<QStringList> names = readDrawingNames(path, test);
    if (!names) {
        showError(services, this);
        return false;
    }
    List1->clear();
    List1->addItems(*names);
    return true;
}

void Form26::dis_Click() {
    // Lists the files of the dib folder sorted by name regardless of case, and keeps the folder so
    // File2_Click can build the chosen file's path.
    const QDir folder(services.inCurrentFolder(QStringLiteral("dib")));
    File2->clear();
    File2->addItems(folder.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
    File2Path = folder.path();
    File2->show();
}

void Form26::File2_Click() {
    const QListWidgetItem* item = File2->currentItem();
    if (!item) return;
    if (File2Path.isEmpty()) return;
    // On a failed read the list stays open for another choice.
    if (!replacePool(QDir(File2Path).filePath(item->text()), passesNameTest)) return;
    CASA();
    File2->hide();
}

void Form26::pintar_Click(int Index) {
    Q_UNUSED(Index);
    close();
}

// Numbers 12 to 15 pick nomdib3 down to nomdib0, e.g. 13 gives nomdib2; any other number does
// nothing. Records here are checked with passesNumberTest, not passesNameTest.
void Form26::LoadNameListByNumber(int number) {
    const QString name = numberedNameFile(number);
    if (name.isEmpty()) return;
    replacePool(folderPath(services.inCurrentFolder(QStringLiteral("dib")), name), passesNumberTest);
}

void Form26::AskNameListFile() {
    const std::optional<QString> answer =
        services.dialogs.input(this, QStringLiteral("Escriu un nom de sis lletres"), QString(), QString());
    // A cancelled dialog or an empty answer does nothing; a name that isSafeFileName rejects shows
    // an error before any file is opened.
    if (!answer || answer->isEmpty()) return;
    if (!isSafeFileName(*answer)) {
        showError(services, this);
        return;
    }
    if (!replacePool(folderPath(services.inCurrentFolder(QStringLiteral("dib")), *answer), passesNameTest))
        return;
    CASA();
}

static QImage paintLetterPointer() {
    // A 32-pixel square picture, transparent except for the letter tile and the arrow drawn over
    // it.
    QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A letter tile held at the arrow's tail.
    const QRectF tile(12.5, 12.5, 18, 18);
    p.setPen(QPen(QColor(120, 80, 20), 1.5));
    p.setBrush(QColor(255, 214, 72));
    p.drawRoundedRect(tile, 3, 3);
    QFont letter(QStringLiteral("Liberation Sans"));
    letter.setPixelSize(15);
    letter.setBold(true);
    p.setFont(letter);
    p.setPen(QColor(30, 50, 140));
    p.drawText(tile.adjusted(0, -1, 0, 0), Qt::AlignCenter, QStringLiteral("a"));
    // The arrow, its tip at the top-left corner (the hot spot).
    QPainterPath arrow;
    arrow.moveTo(0.5, 0.5);
    arrow.lineTo(0.5, 17);
    arrow.lineTo(4.5, 13);
    arrow.lineTo(7.5, 19.5);
    arrow.lineTo(10, 18.5);
    arrow.lineTo(7, 12);
    arrow.lineTo(12.5, 12);
    arrow.closeSubpath();
    // Antialiasing is off for the arrow, so its 1-pixel outline on half-pixel coordinates falls on
    // pixel centres and stays crisp.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPath(arrow);
    return img;
}

QImage drawLetterPointer() {
    // The local static is drawn once, on first use; returning it shares the QImage's pixel data
    // instead of copying it.
    static const QImage picture = paintLetterPointer(); // drawn once, shared by every opening
    return picture;
}
