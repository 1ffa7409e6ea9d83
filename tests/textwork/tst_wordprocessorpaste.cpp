// A large paste into the word processor is made on a thread of its own and put in in short steps,
// behind the same panel as an opening: it lands as the same paste made at once would, in one step
// to undo; a cancel, a refusal or the window closing leave the document as it was. The thread is
// held at a report of its progress by the test build's seam, so each moment is reached without a
// clock.
#include "platform/workcount.h"
#include "textwork/documentopening.h"
#include "textwork/pasteaside.h"
#include "textwork/selectioncopy.h"
#include "textwork/textfragments.h"
#include "wordprocessorwindow.h"

#include <QDataStream>
#include <QPointer>
#include <QPushButton>
#include <QSemaphore>
#include <QTextTable>
#include <atomic>
#include <memory>

using namespace wordprocessortest;

namespace {
const QString Own = QStringLiteral("Hi havia una vegada");

// The user's document: a line typed (one step to undo), changed.
void ownDocument(Window& w) {
    w.text()->setFocus();
    w.type("Hi havia una vegada");
    QVERIFY(w.text()->document()->isModified());
    QVERIFY(w.text()->document()->isUndoAvailable());
}

// About `chars` characters of words, in paragraphs of about `paragraph`.
QString prose(int chars, int paragraph) {
    const QStringList words =
        QString::fromUtf8("la casa escola paraula mestra riu plaça cançó l’àvia").split(u' ');
    QString out;
    int n = 0, line = 0;
    while (out.size() < chars) {
        if (line >= paragraph) {
            out += u'\n';
            line = 0;
        } else if (line > 0) {
            out += u' ';
        }
        const QString& word = words[n++ % words.size()];
        out += word;
        line += int(word.size()) + 1;
    }
    return out;
}

// What a document holds, run by run, as comparable text: each paragraph's format and place in its
// list, each run's text and format (a picture by its size and whether the document has it, not by
// its name, which a paste makes new).
QStringList runsOf(const QTextDocument& doc) {
    QStringList out;
    const auto props = [](QMap<int, QVariant> properties) {
        properties.remove(QTextFormat::ObjectIndex);
        properties.remove(QTextFormat::ImageName);
        QStringList all;
        for (auto it = properties.cbegin(); it != properties.cend(); ++it)
            all << QStringLiteral("%1=%2").arg(it.key()).arg(it.value().toString());
        return all.join(u',');
    };
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextList* list = b.textList();
        out << QStringLiteral("¶ %1 list %2 %3")
                   .arg(props(b.blockFormat().properties()))
                   .arg(list ? list->itemNumber(b) : -1)
                   .arg(list ? int(list->format().style()) : 0);
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            QString picture;
            if (f.isImageFormat())
                picture = doc.resource(QTextDocument::ImageResource, QUrl(f.toImageFormat().name())).isNull()
                              ? QStringLiteral(" [missing]")
                              : QStringLiteral(" [picture]");
            out << it.fragment().text() + picture + u' ' + props(f.properties());
        }
    }
    return out;
}

// A paste of each kind, large enough to be made aside.
QMimeData* pasteOf(const QString& kind) {
    auto* mime = new QMimeData;
    if (kind == "text") {
        // With a stretch without a place to break, which gets the layout's breaks.
        mime->setText(prose(90'000, 400) + u'\n' + QString(1'200, u'g') + u'\n' + prose(20'000, 90));
        return mime;
    }
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextCharFormat bold, italic, plain;
    bold.setFontWeight(QFont::Bold);
    italic.setFontItalic(true);
    c.insertText(QStringLiteral("Títol gran"), plain);
    c.insertBlock();
    // A numbered list longer than the pieces a paste is put in by: it must stay one list.
    QTextList* list = c.insertList(QTextListFormat::ListDecimal);
    for (int i = 0; i < 1'500; ++i) {
        if (i > 0) c.insertBlock();
        c.insertText(QStringLiteral("punt %1 de la llista ").arg(i), plain);
        c.insertText(QStringLiteral("en negreta"), i % 2 ? bold : italic);
    }
    Q_UNUSED(list);
    c.insertBlock(QTextBlockFormat());
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    const QStringList paragraphs = prose(40'000, 500).split(u'\n');
    for (const QString& p : paragraphs) {
        c.insertBlock(centred);
        c.insertText(p, plain);
    }
    if (kind == "markup with a picture") {
        QTextImageFormat picture;
        picture.setName(QStringLiteral("picture:copied"));
        picture.setWidth(40);
        picture.setHeight(30);
        c.insertImage(picture);
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << QHash<QString, QImage>{{QStringLiteral("picture:copied"), pictureOfSize(QSize(40, 30))}};
        mime->setData(pasting::PicturesFormat, bytes);
    }
    if (kind == "markup with a table") {
        c.insertBlock();
        QTextTable* table = c.insertTable(2, 2);
        table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("cel·la"));
    }
    // A heading's size relative to the page, which a paste makes points.
    QString html = doc.toHtml();
    html.replace(QStringLiteral(">Títol gran<"),
                 QStringLiteral("><span style=\"font-size:xx-large\">Títol gran</span><"));
    mime->setHtml(html);
    mime->setText(doc.toPlainText());
    return mime;
}

// The box holding a long paste of text, all of it selected: long enough to be copied in steps.
void selectALongPaste(wordprocessortest::Window& w) {
    QApplication::clipboard()->setMimeData(pasteOf("text"));
    w.f->RichTextBox1->paste();
    w.waitForPasting();
    w.f->RichTextBox1->selectAll();
}

#ifdef TAUDRIN_TEST_SEAMS
// Holds the paste's thread at its first report of progress until released.
class PasteHold {
public:
    PasteHold() {
        setPasteProgressSeam([this](int) {
            if (++reports_ != 1) return;
            reached_.release();
            go_.acquire();
        });
    }
    ~PasteHold() {
        release();
        setPasteProgressSeam({});
    }
    bool reached() { return reached_.tryAcquire(1, 5 * 60 * 1000); }
    void release() {
        if (!std::exchange(released_, true)) go_.release();
    }

private:
    std::atomic<int> reports_ = 0;
    QSemaphore reached_, go_;
    bool released_ = false;
};
#endif
} // namespace

class TestWordProcessorPaste : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { workcount::reset(); }

#ifdef TAUDRIN_TEST_SEAMS
    // Made aside behind the panel, and put in as the same paste made at once, in place of the
    // selection or at the caret; one undo takes it all out. (Before, the window stopped for
    // seconds while it was measured, put in and laid out at once.)
    void aLargePasteLandsAsAtOnce_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("overSelection");
        QTest::newRow("text") << "text" << false;
        QTest::newRow("text over a selection") << "text" << true;
        QTest::newRow("markup with a list") << "markup" << false;
        QTest::newRow("markup with a picture") << "markup with a picture" << false;
        QTest::newRow("markup with a table") << "markup with a table" << true;
    }
    void aLargePasteLandsAsAtOnce() {
        QFETCH(QString, kind);
        QFETCH(bool, overSelection);
        QStringList expected;
        QString undone;
        for (const bool aside : {false, true}) {
            setPastesGoAside(aside);
            Window w;
            ownDocument(w);
            const QStringList before = runsOf(*w.text()->document());
            if (overSelection) w.select(4, 10);
            QApplication::clipboard()->setMimeData(pasteOf(kind));
            workcount::reset();
            w.text()->paste();
            QCOMPARE(w.f->pastingText(), aside);
            QCOMPARE(workcount::value(workcount::Work::PastesAside), aside ? 1 : 0);
            if (aside) {
                QVERIFY(w.f->pastingPanel());
                QCOMPARE(w.f->pastingPanel()->Label->text(), QStringLiteral("S'està enganxant el text..."));
            }
            w.waitForPasting();
            QVERIFY(!w.f->pastingPanel());
            const QStringList runs = runsOf(*w.text()->document());
            if (!aside) {
                expected = runs;
                continue;
            }
            QCOMPARE(runs.size(), expected.size());
            for (int i = 0; i < runs.size(); ++i)
                QCOMPARE(runs[i], expected[i]);
            QVERIFY(w.text()->document()->isModified());
            w.f->Label5_Click(); // one undo: all of it goes
            QCOMPARE(runsOf(*w.text()->document()), before);
            QCOMPARE(w.text()->toPlainText(), Own);
        }
        setPastesGoAside(true);
    }

    // A cancel (the button, Escape, opening another document) while it is made or put in leaves
    // the document as it was: its text, formats, caret, changed state and the step to undo.
    void aCancelLeavesTheDocument_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("whileMade");
        QTest::newRow("button, while made") << "button" << true;
        QTest::newRow("Escape, while put in") << "escape" << false;
        QTest::newRow("button, while put in") << "button" << false;
        QTest::newRow("another document opened, while made") << "open" << true;
        QTest::newRow("another document opened, while put in") << "open" << false;
    }
    void aCancelLeavesTheDocument() {
        QFETCH(QString, how);
        QFETCH(bool, whileMade);
        Window w;
        ownDocument(w);
        w.select(3, 8);
        const QStringList before = runsOf(*w.text()->document());
        auto hold = std::make_unique<PasteHold>();
        auto* mime = new QMimeData;
        mime->setText(prose(600'000, 300)); // a few hundred pieces
        QApplication::clipboard()->setMimeData(mime);
        w.text()->paste();
        QVERIFY(hold->reached());
        if (!whileMade) {
            hold.reset();
            // Cancelled once the first pieces are in (after the step that put them in).
            QSignalSpy changed(w.text()->document(), &QTextDocument::contentsChanged);
            QVERIFY(changed.wait(5 * 60 * 1000));
            QVERIFY(w.f->pastingText());
            QVERIFY(w.text()->toPlainText() != Own);
        }
        QVERIFY(w.f->pastingPanel());
        QDir().mkpath(w.documents());
        const QString other = QDir(w.documents()).filePath("altre.rtf");
        if (how == "button") {
            w.f->pastingPanel()->CancelButton->click();
        } else if (how == "escape") {
            QTest::keyClick(w.text(), Qt::Key_Escape);
        } else {
            QTextDocument doc;
            QTextCursor(&doc).insertText(QStringLiteral("un altre"));
            QVERIFY(rtf::save(other, doc));
            w.t.dialogs.answerUnsaved(Dialogs::Unsaved::Discard);
            w.t.dialogs.answerOpen(other);
            w.f->Label22_Click();
            // Asked about the document as it was, the paste gone first.
            QCOMPARE(w.t.dialogs.unsavedTexts.size(), 1);
        }
        QVERIFY(!w.f->pastingText());
        QVERIFY(!w.f->pastingPanel());
        if (how == "open") {
            w.waitForOpening();
            QCOMPARE(w.text()->toPlainText(), QStringLiteral("un altre"));
            return;
        }
        QCOMPARE(runsOf(*w.text()->document()), before);
        QCOMPARE(w.text()->textCursor().anchor(), 3);
        QCOMPARE(w.text()->textCursor().position(), 8);
        QVERIFY(w.text()->document()->isModified());
        QVERIFY(!w.text()->document()->isRedoAvailable());
        hold.reset();
        QTest::qWait(50); // the thread let go ends, and nothing comes of it
        QCOMPARE(w.text()->toPlainText(), Own);
        w.f->Label5_Click(); // the step to undo before the paste is still there
        QVERIFY(w.text()->toPlainText() != Own && Own.startsWith(w.text()->toPlainText()));
    }

    // A copy of the word processor's own text pastes by its markup alone: its text and ODF, which
    // Qt's holder made with it (seconds for a long document, on the window's thread), are made only
    // when another program asks. Aside or at once, it lands the same. Other programs get all three.
    void aCopyOfItsOwnTextPastesByItsMarkupAlone_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("formats and a list") << "markup";
        QTest::newRow("a picture") << "markup with a picture";
    }
    void aCopyOfItsOwnTextPastesByItsMarkupAlone() {
        QFETCH(QString, kind);
        QStringList expected;
        for (const bool aside : {false, true}) {
            Window w;
            QApplication::clipboard()->setMimeData(pasteOf(kind));
            w.text()->paste();
            w.waitForPasting();
            w.text()->selectAll();
            w.text()->copy();
            const QString copied = w.text()->textCursor().selection().toPlainText();
            w.text()->moveCursor(QTextCursor::End);
            setPastesGoAside(aside);
            workcount::reset();
            w.text()->paste();
            QCOMPARE(w.f->pastingText(), aside);
            w.waitForPasting();
            setPastesGoAside(true);
            QCOMPARE(workcount::value(workcount::Work::PastesAside), aside ? 1 : 0);
            QCOMPARE(workcount::value(workcount::Work::SelectionTextMade), 1);
            const QStringList runs = runsOf(*w.text()->document());
            if (!aside) {
                expected = runs;
            } else {
                QCOMPARE(runs.size(), expected.size());
                for (int i = 0; i < runs.size(); ++i)
                    QCOMPARE(runs[i], expected[i]);
            }
            const QMimeData* forOthers = QApplication::clipboard()->mimeData();
            QCOMPARE(forOthers->text(), copied);
            QVERIFY(forOthers->html().contains(QStringLiteral("punt 1499 de la llista")));
            QVERIFY(
                forOthers->data(QStringLiteral("application/vnd.oasis.opendocument.text")).startsWith("PK"));
        }
    }

    // A copy of a long selection (Ctrl+C, Ctrl+X, the tool) is made in steps behind a panel: no
    // more than a piece of a few thousand characters is copied at once on the window's thread,
    // where the whole selection was (most of a second for 20 MB). Other programs get its text,
    // markup and ODF; the program's own paste of it is copied again in steps, no markup made, and
    // a cut pasted back leaves the document as it was (a list cut between pieces is one list).
    void aLongCopyGoesInSteps_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("how");
        QTest::newRow("text, Ctrl+C") << "text"
                                      << "key";
        QTest::newRow("a list and a picture, the tool") << "markup with a picture"
                                                        << "tool";
        QTest::newRow("a list and a table, Ctrl+X") << "markup with a table"
                                                    << "cut";
    }
    void aLongCopyGoesInSteps() {
        QFETCH(QString, kind);
        QFETCH(QString, how);
        Window w;
        RichTextBox* const box = w.f->RichTextBox1;
        QApplication::clipboard()->setMimeData(pasteOf(kind));
        box->paste();
        w.waitForPasting();
        box->selectAll();
        const QStringList own = runsOf(*box->document());
        const QString text = box->toPlainText().remove(QChar(0x200B));
        QApplication::clipboard()->setText(QStringLiteral("abans"));
        workcount::reset();
        if (how == "tool")
            w.f->Label6_Click();
        else
            QTest::keyClick(box, how == "cut" ? Qt::Key_X : Qt::Key_C, Qt::ControlModifier);
        QVERIFY(box->copying());
        QVERIFY(w.f->copyingPanel());
        QCOMPARE(w.f->copyingPanel()->Label->text(), QStringLiteral("S'està copiant el text..."));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("abans"));
        QTRY_VERIFY_WITH_TIMEOUT(!box->copying(), 5 * 60 * 1000);
        QVERIFY(!w.f->copyingPanel());
        const qint64 atOnce = workcount::value(workcount::Work::LargestCopyAtOnce);
        QVERIFY2(atOnce > 0 && atOnce <= 2 * SelectionCopier::PieceChars,
                 qPrintable(QString::number(atOnce)));
        QCOMPARE(workcount::value(workcount::Work::SelectionTextMade), 0);
        if (how == "cut") {
            QCOMPARE(box->toPlainText(), QString());
        } else {
            QCOMPARE(runsOf(*box->document()), own);
        }
        box->moveCursor(QTextCursor::End);
        box->paste();
        QVERIFY(w.f->pastingText());
        w.waitForPasting();
        QCOMPARE(workcount::value(workcount::Work::SelectionTextMade), 0);
        QVERIFY(workcount::value(workcount::Work::LargestCopyAtOnce) <= 2 * SelectionCopier::PieceChars);
        const QStringList runs = runsOf(*box->document());
        // Cut and pasted back, the document is as it was.
        if (how == "cut") QCOMPARE(runs, own);
        QCOMPARE(box->toPlainText().remove(QChar(0x200B)), how == "cut" ? text : text + text);
        const QMimeData* forOthers = QApplication::clipboard()->mimeData();
        QCOMPARE(forOthers->text(), text);
        if (kind != "text") QVERIFY(forOthers->html().contains(QStringLiteral("punt 1499 de la llista")));
        QVERIFY(forOthers->data(QStringLiteral("application/vnd.oasis.opendocument.text")).startsWith("PK"));
    }

    // A cancel of a long copy (the panel's button, Escape) leaves the clipboard and the document
    // as they were, even for a cut.
    void aCancelledCopyLeavesTheClipboard_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("button") << "button";
        QTest::newRow("Escape") << "escape";
    }
    void aCancelledCopyLeavesTheClipboard() {
        QFETCH(QString, how);
        Window w;
        RichTextBox* const box = w.f->RichTextBox1;
        selectALongPaste(w);
        const QString text = box->toPlainText();
        QApplication::clipboard()->setText(QStringLiteral("abans"));
        QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
        QVERIFY(box->copying());
        if (how == "button")
            w.f->copyingPanel()->CancelButton->click();
        else
            QTest::keyClick(box, Qt::Key_Escape);
        QVERIFY(!box->copying());
        QVERIFY(!w.f->copyingPanel());
        QTest::qWait(50); // no step comes after it
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("abans"));
        QCOMPARE(box->toPlainText(), text);
    }

    // A long selection offered to other programs' selection (X11's, at each change of the
    // selection: Ctrl+A alone) is made only when they ask for it: nothing is copied before. Asked,
    // it gives the selection; once the document has changed, nothing.
    void aLongSelectionIsOfferedWithoutACopy() {
        struct Offer : RichTextBox {
            static QMimeData* of(const RichTextBox& box) {
                return (box.*(&Offer::createMimeDataFromSelection))();
            }
        };
        Window w;
        RichTextBox* const box = w.f->RichTextBox1;
        selectALongPaste(w);
        workcount::reset();
        const std::unique_ptr<QMimeData> offered(Offer::of(*box));
        const std::unique_ptr<QMimeData> unasked(Offer::of(*box));
        QCOMPARE(workcount::value(workcount::Work::LargestCopyAtOnce), 0);
        QCOMPARE(offered->text(), box->toPlainText().remove(QChar(0x200B)));
        QVERIFY(workcount::value(workcount::Work::LargestCopyAtOnce) > 0);
        box->moveCursor(QTextCursor::End);
        QTest::keyClick(box, Qt::Key_A);
        QVERIFY(unasked->formats().isEmpty());
        QCOMPARE(unasked->text(), QString());
    }

    // Too tall with the document it goes into, it is refused with its cause, the document as it was.
    void aTooTallPasteIsRefused() {
        Window w;
        QFont big = w.text()->document()->defaultFont();
        big.setPointSizeF(80);
        w.text()->document()->setDefaultFont(big);
        ownDocument(w);
        const QStringList before = runsOf(*w.text()->document());
        QApplication::clipboard()->setText(QStringLiteral("\nmot").repeated(68'000));
        w.text()->paste();
        QVERIFY(w.f->pastingText());
        w.waitForPasting();
        QCOMPARE(w.t.dialogs.messages, QStringList{"El text té massa línies per enganxar-lo aquí."});
        QCOMPARE(runsOf(*w.text()->document()), before);
        QVERIFY(w.text()->document()->isModified());
        w.f->Label5_Click();
        QVERIFY(w.text()->toPlainText() != Own && Own.startsWith(w.text()->toPlainText()));
    }

    // A paste from the toolbar into a document just shown, which then proves too tall for the box
    // (keys wait for its layout; the tool does not): the paste goes with it at once, and the
    // document before is back as it was, taking keys. (Before, the refused document went with the
    // paste still under way: its panel stayed and keys were dropped until its thread ended and
    // found the document gone.)
    void aPasteIntoARefusedDocumentGoesWithIt() {
        Window w;
        RichTextBox* const box = w.f->RichTextBox1;
        QDir().mkpath(w.documents());
        const QString before = QDir(w.documents()).filePath("conte.rtf");
        QVERIFY(writeFileBytes(before, "{\\rtf1\\ansi el meu text}"));
        w.t.dialogs.answerOpen(before);
        w.click(w.f->Label22);
        QTRY_VERIFY(!box->layingOut());
        // Big print: short paragraphs wrapped to several lines each, too tall once laid out.
        const QString path = QDir(w.documents()).filePath("lletra grossa.rtf");
        const QByteArray paragraph =
            "\\pard\\fs144 La Laia llegeix un conte de por a la seva germana petita.\\par\r\n";
        QVERIFY(writeFileBytes(path, "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}" +
                                         paragraph.repeated(33'333) + "}"));
        w.t.dialogs.answerOpen(path);
        w.click(w.f->Label22);
        QVERIFY(box->onTrial());

        auto hold = std::make_unique<PasteHold>(); // still made when the document goes
        auto* mime = new QMimeData;
        mime->setText(prose(200'000, 300));
        QApplication::clipboard()->setMimeData(mime);
        w.click(w.f->Label9); // the toolbar's paste
        QVERIFY(w.f->pastingText());
        QVERIFY(hold->reached());
        bool pastingWhenRefused = true;
        connect(box, &RichTextBox::documentRefused, this, [&] { pastingWhenRefused = box->pasting(); });
        QSignalSpy refused(box, &RichTextBox::documentRefused);
        QSignalSpy ended(box, &RichTextBox::pasteEnded);
        QVERIFY(refused.wait(5 * 60 * 1000));
        QVERIFY(!pastingWhenRefused);
        QCOMPARE(ended.size(), 1);
        QVERIFY(!w.f->pastingText());
        QVERIFY(!w.f->pastingPanel());
        QCOMPARE(w.t.dialogs.messages, QStringList{"El document té massa línies per mostrar-lo."});
        QCOMPARE(w.text()->toPlainText(), QStringLiteral("el meu text"));
        QVERIFY(!w.text()->document()->isModified());
        QVERIFY(w.f->closeQuestion().contains("conte.rtf"));
        w.type("x");
        QCOMPARE(w.text()->toPlainText(), QStringLiteral("xel meu text"));
        hold.reset(); // the thread let go ends, and nothing comes of it
        QTRY_VERIFY(!qApp->findChild<PasteAside*>());
        QCOMPARE(w.text()->toPlainText(), QStringLiteral("xel meu text"));
        QCOMPARE(ended.size(), 1);
        w.f->Label5_Click();
        QCOMPARE(w.text()->toPlainText(), QStringLiteral("el meu text"));
    }

    // Keys typed straight after a long document shows, while it is still laid out: all of it
    // selected and copied (in steps, the keys after it kept meanwhile), Ctrl+End (which waits for
    // the layout's end, and the keys after it with it) and Ctrl+V. The paste held that long still
    // pastes: the whole text a second time.
    void aHeldPasteStillPastes() {
        Window w;
        RichTextBox* const box = w.f->RichTextBox1;
        QDir().mkpath(w.documents());
        const QString path = QDir(w.documents()).filePath("novel·la.rtf");
        const QString text = prose(6'000'000, 400);
        {
            QTextDocument doc;
            doc.setPlainText(text);
            QVERIFY(rtf::save(path, doc));
        }
        w.t.dialogs.answerOpen(path);
        w.click(w.f->Label22);
        QVERIFY(box->layingOut());
        w.text()->setFocus();
        QTest::keyClick(w.text(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w.text(), Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(w.text(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(w.text(), Qt::Key_V, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(!box->copying() && !box->layingOut() && !w.f->pastingText(), 5 * 60 * 1000);
        w.waitForPasting();
        QTRY_VERIFY_WITH_TIMEOUT(!box->layingOut(), 5 * 60 * 1000);
        QVERIFY(w.t.dialogs.messages.isEmpty());
        const QString shown = w.text()->toPlainText().remove(QChar(0x200B));
        QCOMPARE(shown.size(), 2 * text.size());
        QVERIFY(shown == text + text);
    }

    // The window closed while the paste is made or put in: it closes at once, the thread let go
    // ends on its own, and nothing is left running or freed twice.
    void closingDuringAPaste_data() {
        QTest::addColumn<bool>("whileMade");
        QTest::newRow("while made") << true;
        QTest::newRow("while put in") << false;
    }
    void closingDuringAPaste() {
        QFETCH(bool, whileMade);
        auto w = std::make_unique<Window>();
        ownDocument(*w);
        auto hold = std::make_unique<PasteHold>();
        auto* mime = new QMimeData;
        mime->setText(prose(600'000, 300));
        QApplication::clipboard()->setMimeData(mime);
        w->text()->paste();
        QVERIFY(hold->reached());
        if (!whileMade) {
            hold.reset();
            QSignalSpy changed(w->text()->document(), &QTextDocument::contentsChanged);
            QVERIFY(changed.wait(5 * 60 * 1000));
        }
        w->t.dialogs.answerUnsaved(Dialogs::Unsaved::Discard);
        QVERIFY(w->f->close());
        QCOMPARE(w->t.dialogs.unsavedTexts.size(), 1);
        QPointer<Form18> form = w->f;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(form.isNull());
        w.reset();
        hold.reset(); // the thread, let go, ends now
        QTRY_VERIFY(!qApp->findChild<PasteAside*>());
    }
#endif
};

QTEST_MAIN(TestWordProcessorPaste)
#include "tst_wordprocessorpaste.moc"
