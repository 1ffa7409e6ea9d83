// The family letter: its design, the hints, the speaker, the toolbar, the font choice, the picture
// hand-offs, saving and opening letter files, and a fresh start after closing.
#include "catalanspelling.h"
#include "core/controls.h"
#include "core/cp1252.h"
#include "core/fonts.h"
#include "core/sharedstate.h"
#include "core/speakerpicture.h"
#include "documents/familyletter.h"
#include "documents/letterbox.h"
#include "documents/letterfile.h"
#include "documents/lettertoolbar.h"
#include "files.h"
#include "odfxml.h"
#include "picturekit/handoff.h"
#include "platform/dialogs.h"
#include "platform/flatodt.h"
#include "platform/officedocument.h"
#include "testservices.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

namespace {
// The design test lists six places and six hint and sample entries are indexed up to 5, so the
// tests take the letter to have six parts.
constexpr int Parts = letterfile::PartCount;

// The window, open as the main window opens it.
struct Letter {
    // The test services own the forms, the dialogs, the launcher, the office and the speech
    // recorders that each test queues answers into and inspects afterwards.
    TestServices t;
    // Points at the window the services' form registry holds. The Letter does not own it, and
    // after a close the pointer goes stale until show<Form12>() is called again.
    Form12* f = nullptr;

    // The speech flag is set before the window is shown because the speaker test shows its
    // visibility is settled at load. The activity code is set after showing, and
    // closingAndOpeningAgain checks that closing sets it back to 0.
    explicit Letter(int speechFlag = 0) {
        t.state().setSpeechFlag(speechFlag);
        f = &t.forms().show<Form12>();
        t.state().setActivityCode(15);
    }
    // The letters folder under the program folder. saveAndOpen checks it does not exist before the
    // first save and that saving creates it.
    QString folder() const { return QDir(t.programFolder()).filePath("CARTES"); }
    QString inFolder(const QString& name) const { return QDir(folder()).filePath(name); }
    // The file path that the picture-editor and office-suite icons write the page image to and
    // name in their launch request.
    QString handOff() { return handOffPicturePath(t.services()); }
    // Collects Text() of each part in order, for comparing with the sample letter, an empty list
    // or a saved snapshot.
    QStringList texts() const {
        QStringList out;
        for (LetterTextBox* part : f->Text1)
            out << part->Text();
        return out;
    }
    // Sends each character as its own key event with Key_unknown and the character as text, so
    // input goes through the part's key handling, including its length limit, rather than
    // setPlainText.
    static void type(QWidget* box, const QString& text) {
        for (QChar c : text)
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    void click(ClickZone* zone) { QTest::mouseClick(zone, Qt::LeftButton); }
    // Clicks the viewport, the scroll area's inner widget where the part's mouse presses land,
    // rather than the part itself.
    void clickPart(int i) { QTest::mouseClick(f->Text1[size_t(i)]->viewport(), Qt::LeftButton); }
    // Moves the mouse over a point of a control, through the window, as a real move reaches the
    // control under the pointer. Each move shifts a little, so it is never a move to where it was.
    void moveOver(QWidget* w, QPoint at) {
        // The shift is static, so it cycles 1, 2, 3, 0 across every call and every Letter. No two
        // moves in a row go to the same spot, so each one produces a real move.
        static int shift = 0;
        shift = (shift + 1) % 4;
        QWindow* window = f->windowHandle();
        // The point is taken to global coordinates and back into the window, and the move is sent
        // to the window. Qt then delivers it to whichever control lies under the pointer, with the
        // enter and leave events a real pointer would cause.
        QTest::mouseMove(window, window->mapFromGlobal(w->mapToGlobal(at + QPoint(shift, 0))));
    }
    // The letter as the last click on the word-processor icon handed it over.
    const OfficeTable& table() const {
        // Reads the last document handed to the office service and requires its first block to be
        // a table. std::get throws bad_variant_access if it is anything else.
        return std::get<OfficeTable>(t.office.documents.last().blocks.first());
    }
    // Each cell's paragraphs as an office program reads them from the written document.
    QList<QStringList> writtenCells() const {
        QString error;
        // Serialises the document to flat OpenDocument text and parses it back, so the check
        // covers what a reader would really see, escaping included.
        const XmlNode root = parseXml(flatOpenDocumentText(t.office.documents.last()), &error);
        // A parse error is only logged. A malformed document then shows up as a mismatch of the
        // returned cells rather than an abort here.
        if (!error.isEmpty()) qWarning() << "not well-formed:" << error;
        QList<QStringList> cells;
        // Every table:table-cell element in document order becomes one entry, holding the text of
        // each of its text:p paragraphs.
        for (const XmlNode* cell : root.all("table:table-cell")) {
            QStringList paragraphs;
            for (const XmlNode* p : cell->all("text:p"))
                paragraphs << odfParagraphText(*p);
            cells << paragraphs;
        }
        return cells;
    }
    bool closed() {
        // Closing deletes the window later, so pending deferred deletions are run first. Only then
        // does loaded<Form12>() report null for a window that really went.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return t.forms().loaded<Form12>() == nullptr;
    }
};
} // namespace

class TestForm12 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before any test, so every window built in these tests uses the same font
    // substitutions. toWordProcessorFonts relies on a part keeping the family name it was given
    // even when another font stands in for it.
    void initTestCase() { installFontSubstitutions(); }

    void design() {
        Letter l;
        Form12& f = *l.f;
        QCOMPARE(f.windowTitle(), QString::fromUtf8("Taudrin'TXT REDACCIÓ D'UNA CARTA"));
        QCOMPARE(f.client->size(), QSize(980, 717));
        QCOMPARE(f.client->palette().color(QPalette::Window), QColor(224, 224, 224));
        QCOMPARE(f.menuBar()->actions().size(), 1);
        QCOMPARE(f.AAAASX->title(), QString("ARXIUS"));
        // The menu holds exactly these two items, open before save. A further item or a different
        // order fails the comparison.
        QCOMPARE(f.AAAASX->actions(), (QList<QAction*>{f.hhhh, f.sssssssfff}));
        QCOMPARE(f.hhhh->text(), QString("Obrir una carta"));
        QCOMPARE(f.sssssssfff->text(), QString("Desar una carta"));

        // Only Shape1's place goes through twRect. The other geometries are compared as plain
        // pixel rectangles.
        QCOMPARE(f.Shape1->geometry(), twRect(1245, 60, 12705, 10320));
        QCOMPARE(f.Picture1->geometry(), QRect(317, 16, 603, 673));
        QCOMPARE(f.Picture5->geometry(), QRect(176, 13, 59, 24));
        // The speaker and toolbar pictures must be at their full sizes from the shared constants,
        // so click zones placed on the toolbar line up with its picture.
        QCOMPARE(f.Picture5->Picture().size(), QSize(SpeakerPictureWidth, SpeakerPictureHeight));
        QCOMPARE(f.Picture2->geometry(), QRect(92, 556, 217, 123));
        QCOMPARE(f.Picture2->Picture().size(), QSize(lettertoolbar::Width, lettertoolbar::Height));
        // Picture4 stays hidden, although pictureHandOffs shows that it receives a page-sized
        // picture.
        QVERIFY(!f.Picture4->isVisible());
        QCOMPARE(f.Picture3->parentWidget(), f.Picture1);
        QCOMPARE(f.Picture3->geometry(), twRect(45, 30, 2205, 525));
        QCOMPARE(f.Picture3->BackColor(), QColor(255, 255, 192));
        QCOMPARE(f.Label1->font().family(), QString("MS Sans Serif"));
        QCOMPARE(f.Label1->font().pointSizeF(), 9.75);

        const QRect places[Parts] = {twRect(2475, 120, 6435, 615),  twRect(555, 1290, 8055, 420),
                                     twRect(540, 1770, 8085, 1395), twRect(540, 3195, 8085, 3840),
                                     twRect(540, 7185, 6435, 885),  twRect(2505, 8280, 4500, 420)};
        for (int i = 0; i < Parts; ++i) {
            LetterTextBox* part = f.Text1[size_t(i)];
            QCOMPARE(part->objectName(), QString("Text1_%1").arg(i));
            QCOMPARE(part->parentWidget(), f.Picture1);
            QCOMPARE(part->geometry(), places[i]);
            // Parts 2, 3 and 4 are multi-line and the others single-line. partLimit relies on
            // this: Enter adds a line break in part 2 but nothing in part 0.
            QCOMPARE(part->MultiLine(), i >= 2 && i <= 4);
            QCOMPARE(part->font().family(), QString("Arial"));
            QCOMPARE(part->font().pointSizeF(), 14.25);
            QVERIFY(!part->font().bold() && !part->font().italic());
            // Border style 1 means borders on. The borders test turns them to 0 with Label6 and
            // back to 1 with Label8.
            QCOMPARE(part->BorderStyle(), 1);
            QVERIFY(part->Text().isEmpty());
        }
        for (const auto& zone : lettertoolbar::Zones) {
            auto* z = f.findChild<ClickZone*>(zone.name);
            // A missing zone fails with its name as the message, instead of dereferencing null on
            // the next line.
            QVERIFY2(z, zone.name);
            QCOMPARE(z->parentWidget(), f.Picture2);
            QCOMPARE(z->geometry(), twRect(zone.left, zone.top, zone.width, zone.height));
        }
        // The hint panel is on view from the start, with nothing in it.
        QVERIFY(f.Picture3->isVisible());
        QVERIFY(f.Label1->text().isEmpty());
        // Label11 holds the text the speaker reads. Before any part is clicked it is the prompt,
        // and toWordProcessorFails shows it holds a clicked part's text.
        QCOMPARE(f.Label11, QString("clica un text"));
    }

    // The tab key goes through the parts in their order.
    void tabOrder() {
        // Keyboard focus only moves inside an active window, so the test waits for activation
        // before pressing Tab.
        Letter l;
        l.f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(l.f));
        l.f->Text1[0]->setFocus();
        for (int i = 1; i < Parts; ++i) {
            // Tab goes to whatever holds focus now. Starting from part 0, each press must land on
            // the next part in order.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), l.f->Text1[size_t(i)]);
        }
    }

    void hints() {
        Letter l;
        Form12& f = *l.f;
        for (int i = 0; i < Parts; ++i) {
            // Each round starts on the page below the parts, which hides the panel, so showing it
            // again proves that entering the part did it.
            l.moveOver(f.Picture1, QPoint(2, f.Picture1->height() - 3)); // the page, below the parts
            QVERIFY(!f.Picture3->isVisible());
            l.moveOver(f.Text1[size_t(i)], QPoint(10, 10));
            QVERIFY(f.Picture3->isVisible());
            // Hint names are indexed by part number, so part i shows entry i.
            QCOMPARE(f.Label1->text(), Form12::hintNames()[size_t(i)]);
        }
        QCOMPARE(Form12::hintNames()[5], QString("El nostre nom, la nostra signatura"));
        // Over the hint panel, a click zone, the speaker or the window's ground: nothing changes.
        l.moveOver(f.Picture3, QPoint(5, 5));
        l.moveOver(f.Label1, QPoint(5, 5));
        l.moveOver(f.Label4, QPoint(5, 5));
        l.moveOver(f.client, QPoint(5, 300));
        QVERIFY(f.Picture3->isVisible());
        QCOMPARE(f.Label1->text(), Form12::hintNames()[5]);
        // The toolbar between its icons hides it.
        l.moveOver(f.Picture2, QPoint(2, 60));
        QVERIFY(!f.Picture3->isVisible());
    }

    void speaker_data() {
        QTest::addColumn<int>("flag");
        QTest::newRow("speech window not opened") << 0;
        QTest::newRow("speech window opened") << 1;
    }
    void speaker() {
        QFETCH(int, flag);
        Letter l(flag);
        Form12& f = *l.f;
        // Only a speech flag of 1 at load shows the speaker.
        QCOMPARE(f.Picture5->isVisible(), flag == 1);
        // Settled at load: opening the speech window later changes nothing.
        l.t.state().setSpeechFlag(1 - flag);
        QCOMPARE(f.Picture5->isVisible(), flag == 1);
        if (flag != 1) return;

        // With no part clicked yet, the speaker reads the prompt.
        QTest::mouseClick(f.Picture5, Qt::LeftButton);
        QCOMPARE(l.t.speech.calls.last().argument, QString("clica un text"));

        // Part 3 is multi-line. Return puts a line break between the two words, and the speaker
        // later reads that break as "\r\n".
        Letter::type(f.Text1[3], "Hola");
        QTest::keyClick(f.Text1[3], Qt::Key_Return);
        Letter::type(f.Text1[3], "adéu");
        l.clickPart(3);
        Letter::type(f.Text1[3], " i més"); // after the click: not heard yet
        l.click(f.Label10);                 // the sample letter
        l.click(f.Label5);                  // then emptied
        // The speaker reads the part as it was at the click. Text typed after it, and the sample
        // and eraser clicked after it, do not change what is heard.
        QTest::mouseClick(f.Picture5, Qt::LeftButton);
        QCOMPARE(l.t.speech.calls.last().argument, QString::fromUtf8("Hola\r\nadéu"));
        QCOMPARE(l.t.speech.members().last(), 6);
    }

    void sampleAndEraser() {
        Letter l;
        Form12& f = *l.f;
        // The font and borders are changed first, so the test can show that the sample only
        // replaces texts and leaves both as they were.
        QFont font = f.Text1[0]->font();
        font.setItalic(true);
        f.Text1[0]->setFont(font);
        l.click(f.Label6); // borders off
        l.click(f.Label10);
        for (int i = 0; i < Parts; ++i)
            QCOMPARE(f.Text1[size_t(i)]->Text(), Form12::sampleLetter()[size_t(i)]);
        QCOMPARE(f.Text1[5]->Text(), QString("En Joan i la Carla"));
        QVERIFY(f.Text1[0]->font().italic());
        QCOMPARE(f.Text1[2]->BorderStyle(), 0);
        l.click(f.Label5);
        // The eraser empties all six parts, keeps the font and puts the prompt back in Label11.
        QCOMPARE(l.texts(), QStringList(Parts, QString()));
        QVERIFY(f.Text1[0]->font().italic());
        QCOMPARE(f.Label11, QString("clica un text"));
    }

    // The sample letter is what a learner copies: it reads as taught, every word in the dictionary.
    void sampleLetterSpeltRight() {
        const QStringList taught = {
            QString::fromUtf8("Barcelona, 12 de maig del 2005"),
            QString::fromUtf8("Benvolguts amics"),
            QString::fromUtf8(
                "Com esteu? Al final m'he decidit i m'he posat a escriure la carta que feia dies que us "
                "volia fer. Hem tingut molta feina..."),
            QString::fromUtf8(
                "Aquest any és l'aniversari de les festes del poble. Faran moltes activitats relacionades "
                "amb els esports i la gastronomia. Seran unes festes molt maques. Ens agradaria que "
                "vinguéssiu i així gaudir d'unes vacances molt maques tots junts."),
            QString::fromUtf8("Els vostres amics"),
            QString::fromUtf8("En Joan i la Carla"),
        };
        // The sample and the hint names are checked in one call, so one failure message lists
        // every misspelt word from both.
        const QStringList sample(Form12::sampleLetter().begin(), Form12::sampleLetter().end());
        CatalanSpelling spelling;
        QVERIFY2(spelling.hasDictionary(), "the Catalan dictionary (hunspell-ca) is missing");
        // So are the hints that name the parts of a letter.
        const QStringList misspelt =
            spelling.misspelt(sample + QStringList(Form12::hintNames().begin(), Form12::hintNames().end()));
        QVERIFY2(misspelt.isEmpty(), qPrintable(misspelt.join(' ')));
        // After the spelling check, the sample must also match the taught text word for word.
        QCOMPARE(sample, taught);
    }

    void borders() {
        Letter l;
        Form12& f = *l.f;
        l.click(f.Label10);
        // The texts are recorded so the test can show that switching borders off and on leaves
        // them alone.
        const QStringList before = l.texts();
        l.click(f.Label6);
        for (LetterTextBox* part : f.Text1)
            QCOMPARE(part->BorderStyle(), 0);
        l.click(f.Label8);
        for (LetterTextBox* part : f.Text1) {
            QCOMPARE(part->BorderStyle(), 1);
            // Turning borders back on keeps the font the parts had.
            QCOMPARE(part->font().family(), QString("Arial"));
        }
        QCOMPARE(l.texts(), before);
    }

    void font_data() {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("chosen") << false;
        QTest::newRow("cancelled") << true;
    }
    void font() {
        QFETCH(bool, cancel);
        Letter l;
        Form12& f = *l.f;
        // Only part 2 is clicked before the font icon, Label4, which the test shows sets every
        // part.
        l.clickPart(2); // only one part clicked: the choice still goes to all six
        if (cancel) {
            // The dialog's answer is queued before the icon is clicked, because the click opens
            // the dialog at once.
            l.t.dialogs.cancelFont();
        } else {
            QFont chosen(QStringLiteral("Liberation Serif"));
            chosen.setPointSizeF(12);
            chosen.setBold(true);
            chosen.setItalic(true);
            l.t.dialogs.answerFont({chosen, QColor(0, 0, 128)});
        }
        l.click(f.Label4);
        for (LetterTextBox* part : f.Text1) {
            const QFont font = part->font();
            QCOMPARE(font.family(), cancel ? QString("Arial") : QString("Liberation Serif"));
            QCOMPARE(font.pointSizeF(), cancel ? 14.25 : 12.0);
            QCOMPARE(font.bold(), !cancel);
            QCOMPARE(font.italic(), !cancel);
            // Cancel leaves Arial 14.25, neither bold nor italic, and the text colour is not the
            // chosen navy. No message appears either way.
            QCOMPARE(part->palette().color(QPalette::Text) == QColor(0, 0, 128), !cancel);
        }
        QVERIFY(l.t.dialogs.messages.isEmpty());
    }

    // The page goes out as it shows: parts, borders and the hint panel included.
    void pictureHandOffs_data() {
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("fails");
        QTest::newRow("picture editor") << "Label9"
                                        << "picture: " << false;
        QTest::newRow("office suite") << "Label7"
                                      << "office: " << false;
        QTest::newRow("picture editor missing") << "Label9"
                                                << "picture: " << true;
        QTest::newRow("office suite missing") << "Label7"
                                              << "office: " << true;
    }
    void pictureHandOffs() {
        QFETCH(QString, icon);
        QFETCH(QString, kind);
        QFETCH(bool, fails);
        Letter l;
        Form12& f = *l.f;
        l.click(f.Label10);
        // A false answer makes the launch fail. The page image is still written, so it is checked
        // below in both cases.
        l.t.launcher.answer = !fails;
        l.click(f.findChild<ClickZone*>(icon));
        // One launch request: the kind prefix followed by the hand-off path, e.g. "picture: " plus
        // the path.
        QCOMPARE(l.t.launcher.requests, QStringList{kind + l.handOff()});
        // A failed launch gives exactly one message, "Error".
        QCOMPARE(l.t.dialogs.messages, fails ? QStringList{"Error"} : QStringList());
        const QImage page(l.handOff());
        QCOMPARE(page.size(), f.Picture1->size());
        // The written page must equal a fresh grab of the page widget, converted to the same
        // 32-bit RGB format for the comparison.
        QCOMPARE(page.convertToFormat(QImage::Format_RGB32), grabSource(f.Picture1, false));
        QCOMPARE(f.Picture4->Picture().size(), f.Picture1->size());
        // The hint panel's yellow shows at its place.
        QCOMPARE(page.pixelColor(f.Picture3->geometry().center() + QPoint(0, 12)), QColor(255, 255, 192));
        QVERIFY(!f.Picture4->isVisible());
        // Handing the page on, whether it works or fails, neither closes the window nor changes
        // the sample letter in it.
        QVERIFY(!l.closed());
        QCOMPARE(l.texts()[5], QString("En Joan i la Carla"));
    }

    // A place and date longer than its part goes out from its start, wherever the caret has scrolled
    // it; the part keeps its text, caret, scroll and undo steps.
    void longLineHandedOnFromItsStart() {
        Letter l;
        Form12& f = *l.f;
        LetterTextBox* part = f.Text1[0];
        l.clickPart(0);
        // The place-and-date part is single-line, so this long line scrolls it horizontally.
        Letter::type(part,
                     QString::fromUtf8("Sant Cugat del Vallès, dimecres 12 de maig del 2004, a la tarda"));
        // The grab lays out and paints the part, so the scroll bar has a range and a value before
        // they are read.
        part->grab();
        QScrollBar* across = part->horizontalScrollBar();
        QVERIFY(across->value() > 0);
        const int scroll = across->value();
        const int caret = part->textCursor().position();
        const int undoSteps = part->document()->availableUndoSteps();
        const QString text = part->Text();
        const QImage shown = part->grab().toImage();

        l.click(f.Label9);
        const QImage handed(l.handOff());
        QVERIFY(!handed.isNull());
        QCOMPARE(part->Text(), text);
        QCOMPARE(part->textCursor().position(), caret);
        QCOMPARE(part->document()->availableUndoSteps(), undoSteps);
        QCOMPARE(across->value(), scroll);
        // After the hand-off, the text, caret, undo history, scroll and appearance of the part
        // must be just as they were.
        QCOMPARE(part->grab().toImage(), shown);

        // The same page with the part at its start.
        across->setValue(0);
        l.click(f.Label9);
        // With the part scrolled back to its start, the handed image is identical. So the first
        // hand-off showed the text from its start even though the part was scrolled.
        QCOMPARE(QImage(l.handOff()), handed);
    }

    void saveAndOpen() {
        Letter l;
        Form12& f = *l.f;
        QVERIFY(!QFileInfo::exists(l.folder()));
        l.click(f.Label10);
        // The answer is queued before the menu item triggers, because the save dialog runs inside
        // the trigger.
        l.t.dialogs.answerOpen(l.inFolder("familia"));
        f.sssssssfff->trigger();
        QCOMPARE(l.t.dialogs.openRequests.size(), 1);
        const OpenRequest& request = l.t.dialogs.openRequests.first();
        QVERIFY(request.save);
        // The dialog opens in the letters folder, with no file filter.
        QCOMPARE(QDir(request.initDir), QDir(l.folder()));
        QVERIFY(request.filter.isEmpty());
        QVERIFY(QFileInfo(l.folder()).isDir()); // made when missing
        QVERIFY(l.t.dialogs.messages.isEmpty());
        // A name typed without an extension is saved with ".txt" added, and no file is made under
        // the bare name.
        QVERIFY(!QFileInfo::exists(l.inFolder("familia")));
        const QByteArray bytes = readFileBytes(l.inFolder("familia.txt"));
        // Each part takes a fixed 500-byte record, so six parts make 3000 bytes.
        QCOMPARE(bytes.size(), 3000);
        // The last record starts at 2500. "En Joan i la Carla" is 18 bytes, so 482 spaces fill it
        // to 500.
        QCOMPARE(bytes.mid(2500), QByteArray("En Joan i la Carla") + QByteArray(482, ' '));

        // Opened again: the six texts without their padding; saved again: the same bytes.
        l.click(f.Label5);
        l.t.dialogs.answerOpen(l.inFolder("familia.txt"));
        f.hhhh->trigger();
        QVERIFY(!l.t.dialogs.openRequests.last().save);
        QCOMPARE(QDir(l.t.dialogs.openRequests.last().initDir), QDir(l.folder()));
        QCOMPARE(l.texts(), QStringList(Form12::sampleLetter().begin(), Form12::sampleLetter().end()));
        l.t.dialogs.answerOpen(l.inFolder("familia.TXT"));
        f.sssssssfff->trigger();
        QVERIFY(!QFileInfo::exists(l.inFolder("familia.TXT.txt")));
        // An upper-case ".TXT" counts as the extension, so nothing is added, and saving the
        // reopened letter gives the same bytes as before.
        QCOMPARE(readFileBytes(l.inFolder("familia.TXT")), bytes);
        QVERIFY(l.t.dialogs.messages.isEmpty());
    }

    // With a part holding the keyboard, Ctrl+S saves the letter and Ctrl+O opens one, once each; the
    // menu items name their keys.
    void saveAndOpenKeys() {
        Letter l;
        Form12& f = *l.f;
        QCOMPARE(f.sssssssfff->toolTip(), QString("Desar una carta (Ctrl+S)"));
        QCOMPARE(f.hhhh->toolTip(), QString("Obrir una carta (Ctrl+O)"));
        f.activateWindow();
        // The shortcuts must reach the window through a focused part, so the window is made active
        // first.
        QVERIFY(QTest::qWaitForWindowActive(&f));
        l.click(f.Label10);
        l.clickPart(3);
        QVERIFY(f.Text1[3]->hasFocus());
        l.t.dialogs.answerOpen(l.inFolder("familia"));
        QTest::keyClick(f.Text1[3], Qt::Key_S, Qt::ControlModifier);
        // The count of dialog requests shows that the key triggers the save exactly once.
        QCOMPARE(l.t.dialogs.openRequests.size(), 1);
        QVERIFY(l.t.dialogs.openRequests.last().save);
        QVERIFY(QFileInfo(l.inFolder("familia.txt")).isFile());

        l.click(f.Label5);
        l.clickPart(0);
        l.t.dialogs.answerOpen(l.inFolder("familia.txt"));
        QTest::keyClick(f.Text1[0], Qt::Key_O, Qt::ControlModifier);
        // Ctrl+O adds exactly one request, and it is an open, not a save.
        QCOMPARE(l.t.dialogs.openRequests.size(), 2);
        QVERIFY(!l.t.dialogs.openRequests.last().save);
        QCOMPARE(l.texts(), QStringList(Form12::sampleLetter().begin(), Form12::sampleLetter().end()));
        QVERIFY(l.t.dialogs.messages.isEmpty());
    }

    // A name typed without ".txt" that becomes another letter's name asks first; No keeps it.
    void savingOverAnotherLetterAsks_data() {
        QTest::addColumn<bool>("replace");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }
    void savingOverAnotherLetterAsks() {
        QFETCH(bool, replace);
        Letter l;
        Form12& f = *l.f;
        const QByteArray old("una altra carta");
        QDir().mkpath(l.folder());
        QFile file(l.inFolder("familia.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
        file.close();
        // Both answers are queued before the save is triggered: the yes/no question comes after
        // the save dialog returns its name.
        l.t.dialogs.answerYesNo(replace);
        l.t.dialogs.answerOpen(l.inFolder("familia"));
        f.sssssssfff->trigger();
        QCOMPARE(l.t.dialogs.yesNoTexts.size(), 1);
        // The question names the existing file as it will be written, with ".txt" added, between
        // «».
        QVERIFY(l.t.dialogs.yesNoTexts[0].contains(QString::fromUtf8("«familia.txt»")));
        QCOMPARE(readFileBytes(l.inFolder("familia.txt")) == old, !replace);
        // Yes replaces the old short content with a full 3000-byte letter. No leaves the old
        // bytes.
        if (replace) QCOMPARE(readFileBytes(l.inFolder("familia.txt")).size(), 3000);
        QVERIFY(l.t.dialogs.messages.isEmpty());
        // A new name asks nothing.
        l.t.dialogs.answerOpen(l.inFolder("nova"));
        f.sssssssfff->trigger();
        // Saving under a name no file has asks nothing, so the count of questions stays at 1.
        QCOMPARE(l.t.dialogs.yesNoTexts.size(), 1);
        QVERIFY(QFileInfo::exists(l.inFolder("nova.txt")));
    }

    void multiLinePartInTheFile() {
        Letter l;
        Form12& f = *l.f;
        f.Text1[3]->setFocus();
        Letter::type(f.Text1[3], "Hola");
        QTest::keyClick(f.Text1[3], Qt::Key_Return);
        Letter::type(f.Text1[3], "adéu");
        l.t.dialogs.answerOpen(l.inFolder("dues.txt"));
        f.sssssssfff->trigger();
        const QByteArray bytes = readFileBytes(l.inFolder("dues.txt"));
        // Part 3 is the fourth record, so it starts at byte 3 × 500 = 1500.
        QCOMPARE(bytes.mid(1500, 12), QByteArray::fromHex("486F6C610D0A6164E9752020"));

        l.click(f.Label5);
        l.t.dialogs.answerOpen(l.inFolder("dues.txt"));
        f.hhhh->trigger();
        // On reading back, the stored line break becomes "\n" in the part's plain text and splits
        // it into two blocks.
        QCOMPARE(f.Text1[3]->toPlainText(), QString::fromUtf8("Hola\nadéu"));
        QCOMPARE(f.Text1[3]->document()->blockCount(), 2);
    }

    void savingOverALongerFile() {
        Letter l;
        QVERIFY(QDir().mkpath(l.folder()));
        QVERIFY(writeFileBytes(l.inFolder("llarga.txt"), QByteArray(4500, '#')));
        l.click(l.f->Label10);
        l.t.dialogs.answerYesNo(true);
        l.t.dialogs.answerOpen(l.inFolder("llarga"));
        l.f->sssssssfff->trigger();
        const QByteArray bytes = readFileBytes(l.inFolder("llarga.txt"));
        // The old file was 4500 bytes. After the save it is exactly 3000, with none of its old
        // bytes left at the end.
        QCOMPARE(bytes.size(), 3000);
        QVERIFY(!bytes.contains('#'));
    }

    // A write that fails, or a name that can't be a file: "Error", and nothing is written.
    void savingFails_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("a folder of that name") << "carpeta";
        QTest::newRow("an unsafe name") << "..";
        QTest::newRow("a failed dialog") << "";
    }
    void savingFails() {
        QFETCH(QString, name);
        Letter l;
        // The folder carpeta.txt makes the name "carpeta" fail, because ".txt" is added and a
        // folder already has that name.
        QVERIFY(QDir().mkpath(l.inFolder("carpeta.txt")));
        l.click(l.f->Label10);
        if (name.isEmpty())
            l.t.dialogs.failOpen();
        else
            l.t.dialogs.answerOpen(l.inFolder(name));
        l.f->sssssssfff->trigger();
        QCOMPARE(l.t.dialogs.messages, QStringList{"Error"});
        // After each failure the letters folder holds only that folder, and it is still a folder,
        // so nothing was written over it or beside it.
        QCOMPARE(QDir(l.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"carpeta.txt"});
        QVERIFY(QFileInfo(l.inFolder("carpeta.txt")).isDir());
    }

    void cancelDoesNothing() {
        Letter l;
        l.click(l.f->Label10);
        const QStringList before = l.texts();
        l.t.dialogs.cancelOpen();
        l.f->sssssssfff->trigger();
        l.t.dialogs.cancelOpen();
        l.f->hhhh->trigger();
        QCOMPARE(l.t.dialogs.openRequests.size(), 2);
        QVERIFY(l.t.dialogs.messages.isEmpty());
        QCOMPARE(l.texts(), before);
        // Both dialogs were shown but cancelled, so no file at all is in the folder.
        QVERIFY(QDir(l.folder()).entryList(QDir::Files).isEmpty());
    }

    void openingFails_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing file") << "cap.txt";
        QTest::newRow("a folder") << "carpeta";
        QTest::newRow("an unsafe name") << "..";
    }
    void openingFails() {
        QFETCH(QString, name);
        Letter l;
        // The folder carpeta makes the name "carpeta" point at a folder, not a file.
        QVERIFY(QDir().mkpath(l.inFolder("carpeta")));
        l.click(l.f->Label10);
        const QStringList before = l.texts();
        l.t.dialogs.answerOpen(l.inFolder(name));
        l.f->hhhh->trigger();
        QCOMPARE(l.t.dialogs.messages, QStringList{"Error"});
        // A failed open leaves the sample letter in the parts.
        QCOMPARE(l.texts(), before);
        // No file appears in the folder from a failed open.
        QCOMPARE(QDir(l.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"carpeta"});
    }

    void openingAShortFile() {
        Letter l;
        QVERIFY(QDir().mkpath(l.folder()));
        // The file is one full record, "Vic" plus 497 spaces, then a short second record of six
        // bytes.
        QVERIFY(writeFileBytes(l.inFolder("curta.txt"), QByteArray("Vic") + QByteArray(497, ' ') + "Hola  "));
        l.click(l.f->Label10);
        l.t.dialogs.answerOpen(l.inFolder("curta.txt"));
        l.f->hhhh->trigger();
        QVERIFY(l.t.dialogs.messages.isEmpty());
        // Padding is trimmed from each record, and records the file does not reach come in empty.
        QCOMPARE(l.texts(), (QStringList{"Vic", "Hola", "", "", "", ""}));
    }

    // A part takes at most what its record holds, a line break counting two.
    void partLimit() {
        Letter l;
        LetterTextBox* part = l.f->Text1[2];
        part->setFocus();
        Letter::type(part, QString(498, QLatin1Char('a')));
        QTest::keyClick(part, Qt::Key_Return);
        // 498 letters plus a line break counted as two reach the 500 limit.
        QCOMPARE(cp1252Length(part->toPlainText()), 500);
        Letter::type(part, "bc");
        // Once full, further typed letters are dropped, and Text() shows the line break as "\r\n".
        QCOMPARE(part->Text(), QString(498, QLatin1Char('a')) + "\r\n");
        QApplication::clipboard()->setText(QString(50, QLatin1Char('z')));
        LetterTextBox* line = l.f->Text1[0];
        line->setPlainText(QString(480, QLatin1Char('x')));
        line->moveCursor(QTextCursor::End);
        line->paste();
        // Pasting 50 letters after 480 keeps only the 20 that fit into 500.
        QCOMPARE(line->Text(), QString(480, QLatin1Char('x')) + QString(20, QLatin1Char('z')));
        // "ŀ" is stored as two bytes: what fits before it stays.
        line->setPlainText(QString(498, QLatin1Char('x')));
        line->moveCursor(QTextCursor::End);
        QApplication::clipboard()->setText(QString::fromUtf8("bcŀ"));
        line->paste();
        QCOMPARE(line->Text(), QString(498, QLatin1Char('x')) + "bc");
        // A single-line part: Enter adds nothing, pasted lines join.
        line->clear();
        QTest::keyClick(line, Qt::Key_Return);
        QVERIFY(line->Text().isEmpty());
        QApplication::clipboard()->setText("un\r\ndos");
        line->paste();
        // The pasted "\r\n" becomes a single space.
        QCOMPARE(line->Text(), QString("un dos"));
    }

    void toWordProcessorEmptied() {
        Letter l;
        l.click(l.f->Label10);
        l.click(l.f->Label5);
        // The sample is erased first, so every cell should come out empty.
        l.click(l.f->Label2);
        QCOMPARE(l.t.office.documents.size(), 1);
        const OfficeDocument& doc = l.t.office.documents.first();
        QCOMPARE(doc.orientation, OfficeDocument::Orientation::Portrait);
        // Portrait page with 40 on each margin, and a single block that holds the table.
        QCOMPARE(doc.margins, QMarginsF(40, 40, 40, 40));
        QCOMPARE(doc.blocks.size(), 1);
        const OfficeTable& table = l.table();
        QCOMPARE(table.rowCount(), 6);
        QCOMPARE(table.columnCount(), 1);
        // Row heights are given from 1: 70, 20, 0, 70, 0, 0 for rows 1 to 6.
        QCOMPARE(table.rowHeight(1), 70.0);
        QCOMPARE(table.rowHeight(2), 20.0);
        QCOMPARE(table.rowHeight(3), 0.0);
        QCOMPARE(table.rowHeight(4), 70.0);
        QCOMPARE(table.rowHeight(5), 0.0);
        QCOMPARE(table.rowHeight(6), 0.0);
        // 0.85 of the window's outer width, far wider than the page: the width between the margins.
        QCOMPARE(table.columnWidth(1), 0.85 * l.f->frameGeometry().width() * 15 / 20);
        QCOMPARE(doc.columnWidths(table), QList<double>{doc.textWidth()});
        for (int r = 1; r <= 6; ++r) {
            const OfficeCell& cell = table.cell(r, 1);
            QCOMPARE(cell.paragraphs.size(), 1);
            QVERIFY(cell.paragraphs.first().isEmpty());
            QCOMPARE(cell.paragraphs.first().format.fontName, QString("Arial"));
            QCOMPARE(cell.paragraphs.first().format.pointSize, 14.25);
            // Even an empty cell carries the part's format, Arial 14.25, and bold.
            QVERIFY(cell.paragraphs.first().format.bold);
        }
        // The written document must still have six cells, each with one empty paragraph.
        QCOMPARE(l.writtenCells(), QList<QStringList>(6, QStringList{""}));
    }

    // Each cell holds its part's text exactly: blanks, tabs and trailing blanks stay, each line
    // is a paragraph, markup is escaped and a byte XML can't hold is left out.
    void toWordProcessorTexts() {
        Letter l;
        Form12& f = *l.f;
        QVERIFY(QDir().mkpath(l.folder()));
        // Each record is padded with leftJustified to 500 bytes. Only five are written, so the
        // sixth part opens empty.
        QByteArray file = QByteArray("Vic,\tdimarts  ").leftJustified(500, ' ');
        file += QByteArray("Estimada  Laia").leftJustified(500, ' ');
        file += QByteArray("Primera\r\nsegona").leftJustified(500, ' ');
        // The angle bracket and ampersand must be escaped in the written XML and come back as they
        // were.
        file += QByteArray("a < b & c").leftJustified(500, ' ');
        // \x07 is a control character: it is kept in the table but left out of the written XML.
        file += QByteArray("bell\x07 i fi").leftJustified(500, ' ');
        QVERIFY(writeFileBytes(l.inFolder("estranya.txt"), file));
        l.t.dialogs.answerOpen(l.inFolder("estranya.txt"));
        f.hhhh->trigger();
        QVERIFY(l.t.dialogs.messages.isEmpty());
        // The letter as the user leaves it: two blanks after the name, typed after the opening.
        f.Text1[5]->setPlainText("Pere  ");

        l.click(f.Label2);
        const OfficeTable& table = l.table();
        // Trailing blanks that came in with a file are trimmed as padding on opening. The blanks
        // inside a line and the tab stay.
        const QList<QStringList> lines{{"Vic,\tdimarts"}, {"Estimada  Laia"}, {"Primera", "segona"},
                                       {"a < b & c"},     {"bell\x07 i fi"},  {"Pere  "}};
        for (int r = 1; r <= 6; ++r) {
            QStringList texts;
            for (const OfficeParagraph& p : table.cell(r, 1).paragraphs) {
                QString text;
                // A paragraph may be split into several runs, so its text is the runs joined
                // together.
                for (const OfficeRun& run : p.runs)
                    text += run.text;
                texts << text;
            }
            QCOMPARE(texts, lines[r - 1]);
        }
        QList<QStringList> written = lines;
        // Only the bell character differs between the table and the written document.
        written[4] = QStringList{"bell i fi"};
        QCOMPARE(l.writtenCells(), written);
    }

    void toWordProcessorFonts() {
        Letter l;
        Form12& f = *l.f;
        l.click(f.Label10);
        QFont chosen(QStringLiteral("Liberation Serif"));
        chosen.setPointSizeF(12);
        chosen.setItalic(true);
        // The chosen font is italic, not bold, and red.
        l.t.dialogs.answerFont({chosen, QColor(200, 0, 0)});
        l.click(f.Label4);
        l.click(f.Label2);
        for (int r = 1; r <= 6; ++r)
            for (const OfficeParagraph& p : l.table().cell(r, 1).paragraphs) {
                QCOMPARE(p.format.fontName, QString("Liberation Serif"));
                QCOMPARE(p.format.pointSize, 12.0);
                QVERIFY(p.format.bold);
                // Every paragraph takes the chosen family and size but is still bold and black,
                // whatever the dialog returned.
                QCOMPARE(p.format.colour, QColor(Qt::black));
            }
        // A font standing in for another still goes by the name the part was given.
        QFont arial(QStringLiteral("Arial"));
        arial.setPointSizeF(14.25);
        // A font set straight on part 0 is written under that family name and size.
        f.Text1[0]->setFont(arial);
        l.click(f.Label2);
        // Every click on the icon hands over a new document, so the second one is the last.
        QCOMPARE(l.t.office.documents.size(), 2); // every click, a new document
        QCOMPARE(l.table().cell(1, 1).paragraphs.first().format.fontName, QString("Arial"));
        QCOMPARE(l.table().cell(1, 1).paragraphs.first().format.pointSize, 14.25);
    }

    void toWordProcessorFails() {
        Letter l;
        Form12& f = *l.f;
        l.click(f.Label10);
        l.clickPart(4);
        const QStringList before = l.texts();
        l.t.office.answer = false;
        l.click(f.Label2);
        // The document is still handed over, even though the office answers false.
        QCOMPARE(l.t.office.documents.size(), 1);
        QCOMPARE(l.t.dialogs.messages, QStringList{"Error"});
        QCOMPARE(l.texts(), before);
        // The failure keeps the texts, the text last clicked and the fonts, and leaves the window
        // open.
        QCOMPARE(f.Label11, before[4]);
        QCOMPARE(f.Text1[0]->font().family(), QString("Arial"));
        QVERIFY(!l.closed());
    }

    // A typed letter goes only when the user says so, or once it is saved, also under the sample
    // letter or the eraser; the sample letter, an emptied page and a letter just opened or saved
    // go without a question.
    void changedLetterIsNotLostUnasked() {
        Letter l;
        auto& d = l.t.dialogs;
        l.click(l.f->Label10);
        // The sample letter counts as unchanged, so closing asks nothing.
        QVERIFY(l.f->close());
        QVERIFY(l.closed());
        QVERIFY(d.unsavedTexts.isEmpty());

        // The old window has been deleted, so the pointer is taken again from a fresh
        // show<Form12>().
        l.f = &l.t.forms().show<Form12>();
        Letter::type(l.f->Text1[2], "Estimada iaia");
        // Cancel keeps the window and the work, and saves nothing.
        d.answerUnsaved(Dialogs::Unsaved::Cancel);
        QVERIFY(!l.f->close());
        QVERIFY(l.t.forms().isLoaded("Form12"));
        // Save, but the save is cancelled: the window and the letter stay.
        d.answerUnsaved(Dialogs::Unsaved::Save);
        d.cancelOpen();
        QVERIFY(!l.f->close());
        QVERIFY(!l.closed());
        // Both refused closes asked the same close question.
        QCOMPARE(d.unsavedTexts, (QStringList{l.f->closeQuestion(), l.f->closeQuestion()}));
        QCOMPARE(l.f->closeQuestion(),
                 QString::fromUtf8("La carta té canvis que no s'han desat.\nVols desar-la abans de tancar?"));
        QCOMPARE(l.f->openQuestion(),
                 QString::fromUtf8(
                     "La carta té canvis que no s'han desat.\nVols desar-la abans d'obrir-ne una altra?"));
        QCOMPARE(l.f->Text1[2]->Text(), QString("Estimada iaia"));
        // Opening another asks as well; a cancelled save opens nothing.
        d.answerUnsaved(Dialogs::Unsaved::Save);
        d.cancelOpen();
        l.f->hhhh->trigger();
        // Opening asks its own question. Save then opens a save dialog, which is cancelled, so
        // nothing is opened and the typing stays.
        QCOMPARE(d.unsavedTexts.last(), l.f->openQuestion());
        QVERIFY(d.openRequests.last().save);
        QCOMPARE(l.f->Text1[2]->Text(), QString("Estimada iaia"));
        // Save and a name: saved, then closed.
        d.answerUnsaved(Dialogs::Unsaved::Save);
        d.answerOpen(l.inFolder("iaia"));
        QVERIFY(l.f->close());
        QVERIFY(l.closed());
        // The letter was saved under the name given before the window closed.
        QCOMPARE(letterfile::load(l.inFolder("iaia.txt")).value()[2], QString("Estimada iaia"));

        // Opened and not changed, or emptied: no question. Changed, and Discard: it goes unsaved.
        const int asked = d.unsavedTexts.size();
        l.f = &l.t.forms().show<Form12>();
        d.answerOpen(l.inFolder("iaia.txt"));
        l.f->hhhh->trigger();
        QVERIFY(l.f->close());
        QVERIFY(l.closed());
        // A letter just opened and not changed closes without a question.
        QCOMPARE(d.unsavedTexts.size(), asked);
        l.f = &l.t.forms().show<Form12>();
        Letter::type(l.f->Text1[0], "x");
        d.answerUnsaved(Dialogs::Unsaved::Cancel);
        l.click(l.f->Label5);
        d.answerUnsaved(Dialogs::Unsaved::Cancel);
        l.click(l.f->Label10);
        QCOMPARE(l.f->Text1[0]->Text(), QString("x"));
        // Cancel at the eraser and at the sample each keep the typed text, and each asked its own
        // question.
        QCOMPARE(d.unsavedTexts.mid(asked), (QStringList{l.f->clearQuestion(), l.f->sampleQuestion()}));
        QCOMPARE(
            l.f->clearQuestion(),
            QString::fromUtf8("La carta té canvis que no s'han desat.\nVols desar-la abans d'esborrar-la?"));
        d.answerUnsaved(Dialogs::Unsaved::Discard);
        l.click(l.f->Label5);
        // Discard at the eraser lets it empty the page. An emptied page then closes unasked: only
        // the three questions so far were counted.
        QCOMPARE(l.texts(), QStringList(Parts, QString()));
        QVERIFY(l.f->close());
        QVERIFY(l.closed());
        QCOMPARE(d.unsavedTexts.size(), asked + 3);
        l.f = &l.t.forms().show<Form12>();
        Letter::type(l.f->Text1[0], "x");
        d.answerUnsaved(Dialogs::Unsaved::Discard);
        QVERIFY(l.f->close());
        QVERIFY(l.closed());
        // Discard on closing asks once more and lets the window go unsaved.
        QCOMPARE(d.unsavedTexts.size(), asked + 4);
    }

    // Save in the question writes the letter that was opened, unasked, and the question names
    // it: on closing, before opening another, before emptying the page and before the sample.
    void questionSavesTheLetterOpened_data() {
        QTest::addColumn<QString>("when");
        QTest::newRow("closing") << "de tancar";
        QTest::newRow("opening another") << "d'obrir-ne una altra";
        QTest::newRow("emptying") << "d'esborrar-la";
        QTest::newRow("sample") << "de posar-hi la carta de mostra";
    }
    void questionSavesTheLetterOpened() {
        QFETCH(QString, when);
        Letter l;
        auto& d = l.t.dialogs;
        QDir().mkpath(l.folder());
        letterfile::Parts avi{};
        avi[1] = "Estimat avi";
        QVERIFY(letterfile::save(l.inFolder("avi.txt"), avi));
        const QByteArray other = readFileBytes(l.inFolder("avi.txt"));
        // iaia.txt starts as a byte-for-byte copy of avi.txt, so any write to it would show in the
        // comparison below.
        QVERIFY(QFile::copy(l.inFolder("avi.txt"), l.inFolder("iaia.txt")));
        d.answerOpen(l.inFolder("avi.txt"));
        l.f->hhhh->trigger();
        QCOMPARE(l.f->Text1[1]->Text(), QString("Estimat avi"));
        l.f->Text1[1]->setText("Estimat avi Pere");
        d.answerUnsaved(Dialogs::Unsaved::Save);
        if (when == "de tancar") {
            QVERIFY(l.f->close());
        } else if (when == "d'obrir-ne una altra") {
            d.answerOpen(l.inFolder("iaia.txt"));
            l.f->hhhh->trigger();
        } else {
            l.click(when == "d'esborrar-la" ? l.f->Label5 : l.f->Label10);
        }
        // In every case Save wrote the change to the letter opened, avi.txt.
        QCOMPARE(letterfile::load(l.inFolder("avi.txt")).value()[1], QString("Estimat avi Pere"));
        QCOMPARE(readFileBytes(l.inFolder("iaia.txt")), other);
        // No save dialog was shown: each request recorded is an open.
        for (const OpenRequest& request : std::as_const(d.openRequests))
            QVERIFY(!request.save);
        QVERIFY(d.messages.isEmpty());
        // The question names the opened file and the action that prompted it, built by
        // questionBeforeUnsavedWorkGoes.
        QCOMPARE(d.unsavedTexts,
                 QStringList{questionBeforeUnsavedWorkGoes("La carta", "la", "avi.txt", when)});
    }

    // An emptied page, or the sample, starts a new letter: Save in the question asks for a name
    // again and leaves the letter opened before as it was.
    void emptiedPageIsANewLetter() {
        Letter l;
        auto& d = l.t.dialogs;
        QDir().mkpath(l.folder());
        letterfile::Parts avi{};
        avi[1] = "Estimat avi";
        QVERIFY(letterfile::save(l.inFolder("avi.txt"), avi));
        const QByteArray before = readFileBytes(l.inFolder("avi.txt"));
        d.answerOpen(l.inFolder("avi.txt"));
        l.f->hhhh->trigger();
        // The letter just opened is unchanged, so the eraser asks nothing, and the emptied page no
        // longer has a file behind it.
        l.click(l.f->Label5); // unchanged: emptied unasked
        l.f->Text1[1]->setText("Estimada tia");
        d.answerUnsaved(Dialogs::Unsaved::Save);
        d.answerOpen(l.inFolder("tia"));
        QVERIFY(l.f->close());
        // The question is the plain close question, with no file name in it.
        QCOMPARE(d.unsavedTexts, QStringList{QString::fromUtf8("La carta té canvis que no s'han desat.\nVols "
                                                               "desar-la abans de tancar?")});
        // Save asked for a name, which the test gave as "tia".
        QVERIFY(d.openRequests.last().save);
        QCOMPARE(letterfile::load(l.inFolder("tia.txt")).value()[1], QString("Estimada tia"));
        // The new letter went to tia.txt, and avi.txt kept its bytes.
        QCOMPARE(readFileBytes(l.inFolder("avi.txt")), before);
    }

    void closingAndOpeningAgain() {
        // A speech flag of 1 shows the speaker. Closing does not reset that, as the check on the
        // reopened window shows.
        Letter l(1);
        l.click(l.f->Label10);
        l.clickPart(1);
        QVERIFY(l.f->close());
        QVERIFY(l.closed());
        // Closing puts the activity code that the test set at 15 back to 0.
        QCOMPARE(l.t.state().ActivityCode(), 0);
        Form12& again = l.t.forms().show<Form12>();
        for (LetterTextBox* part : again.Text1)
            QVERIFY(part->Text().isEmpty());
        // The reopened window starts with empty parts and the prompt, not with the letter or the
        // text clicked before closing.
        QCOMPARE(again.Label11, QString("clica un text"));
        QVERIFY(again.Picture5->isVisible());
    }
};

// QTEST_MAIN supplies main() for this test class, and the moc include follows because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(TestForm12)
#include "tst_familyletter.moc"
