// The word processor's documents: saving and reopening, the question before changed work goes,
// and failures that keep the text and the old file. (Saves aside and their failures:
// tst_wordprocessorsaving.)
#include "hangguard.h"
#include "platform/composedtext.h"
#include "richtext/richtext.h"
#include "textwork/documentopening.h"
#include "textwork/documentsaving.h"
#include "wordprocessorwindow.h"
#include "workerhold.h"

#include <QPointer>
#include <QPushButton>
#include <QSemaphore>
#include <QSet>
#include <QTextBlock>
#include <QThread>
#include <atomic>

using namespace wordprocessortest;

namespace {
// The document saved under `name` and opened in `other`, with nothing to tell.
void savedAndOpenedAgain(Window& w, const QString& name, Window& other) {
    const QString saved = w.saveAs(name);
    QVERIFY2(!saved.isEmpty(), qPrintable(w.t.dialogs.messages.join('|')));
    other.t.dialogs.answerOpen(saved);
    other.click(other.f->Label22);
    QCOMPARE(other.t.dialogs.messages, QStringList());
}
} // namespace

class TestForm18Files : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void saveAndReopen() {
        Window w;
        QTextCursor c(w.text()->document());
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        c.insertText("negreta ", bold);
        QTextCharFormat mixed;
        mixed.setFontItalic(true);
        mixed.setFontUnderline(true);
        mixed.setFontFamilies({QStringLiteral("Arial")});
        mixed.setFontPointSize(28);
        mixed.setForeground(QColor(0xD0, 0x00, 0x31));
        c.insertText("cursiva", mixed);
        c.insertBlock();
        c.insertText("dreta", QTextCharFormat());
        c.insertBlock();
        c.insertText("centre");
        w.select(9, 15);
        w.click(w.f->Label15);
        w.select(17, 18);
        w.click(w.f->Label16);
        w.click(w.f->Label19);
        const QByteArray before = rtf::write(*w.text()->document());

        const QString path = QDir(w.documents()).filePath("carta.doc");
        w.t.dialogs.answerOpen(path);
        w.click(w.f->Label23);
        QVERIFY(w.t.dialogs.messages.isEmpty());
        QCOMPARE(w.t.dialogs.openRequests.last().filter, QString("*.RTF;*.doc"));
        QCOMPARE(w.t.dialogs.openRequests.last().initDir, w.documents());
        QVERIFY(w.t.dialogs.openRequests.last().save);
        QVERIFY(readFileBytes(path).startsWith("{\\rtf"));
        QVERIFY(!QFile::exists(path + ".rtf"));

        Window other;
        other.text()->setPlainText("res");
        other.t.dialogs.answerOpen(path);
        other.click(other.f->Label22);
        QVERIFY(other.t.dialogs.messages.isEmpty());
        QVERIFY(!other.t.dialogs.openRequests.last().save);
        QCOMPARE(other.text()->toPlainText(), w.text()->toPlainText());
        QCOMPARE(rtf::write(*other.text()->document()), before);

        // Cancel does nothing.
        other.t.dialogs.cancelOpen();
        other.click(other.f->Label22);
        other.t.dialogs.cancelOpen();
        other.click(other.f->Label23);
        QVERIFY(other.t.dialogs.messages.isEmpty());
        QCOMPARE(rtf::write(*other.text()->document()), before);
    }

    // Opening shows the busy cursor while the document is read, and then the document in the
    // text area with its raised text and notes, with nothing to undo.
    void openingShowsItIsBusy() {
        Window w;
        const QString path = QDir(w.documents()).filePath("aigua.rtf");
        QVERIFY(QDir().mkpath(w.documents()));
        QVERIFY(writeFileBytes(path, "{\\rtf1 H{\\sub 2}O{\\footnote L'aigua.}}"));
        bool busy = false;
        QObject::connect(w.text(), &QTextEdit::textChanged, w.f, [&busy] {
            busy = QGuiApplication::overrideCursor() &&
                   QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
        });
        w.t.dialogs.answerOpen(path);
        w.click(w.f->Label22);
        QVERIFY(busy);
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(w.t.dialogs.messages.isEmpty());
        QCOMPARE(w.text()->toPlainText(), QString("H2O1\n1 L'aigua."));
        QCOMPARE(w.formatAt(1).verticalAlignment(), QTextCharFormat::AlignSubScript);
        QCOMPARE(w.formatAt(3).verticalAlignment(), QTextCharFormat::AlignSuperScript);
        QVERIFY(!w.text()->document()->isUndoAvailable());
        QVERIFY(!w.text()->document()->isModified());
        // Typed into and opened again: the other document goes.
        w.type("x");
        QVERIFY(w.text()->document()->isUndoAvailable());
        w.t.dialogs.answerUnsaved(Dialogs::Unsaved::Discard);
        w.t.dialogs.answerOpen(path);
        w.click(w.f->Label22);
        QCOMPARE(w.text()->toPlainText(), QString("H2O1\n1 L'aigua."));
        QVERIFY(!w.text()->document()->isUndoAvailable());
    }

    // A line added after the notes of a document from elsewhere (to the end, Enter, typed) is
    // saved as the document's own text, though the caret stood in the last note; a note split
    // in its middle keeps both halves, and an undo takes the new paragraph away with its format.
    void aLineAddedAfterTheNotesIsTheDocuments() {
        Window w;
        QVERIFY(QDir().mkpath(w.documents()));
        const QString path = QDir(w.documents()).filePath("notes.rtf");
        QVERIFY(writeFileBytes(path,
                               "{\\rtf1 Text{\\super\\chftn}{\\*\\footnote\\chftn\\pard\\plain "
                               "Nota u.}, final{\\super\\chftn}{\\*\\footnote\\ftnalt\\chftn\\pard\\plain "
                               "Nota final.}.\\par}"));
        w.t.dialogs.answerOpen(path);
        w.click(w.f->Label22);
        QCOMPARE(w.text()->toPlainText(), QString("Text1, finali.\n1Nota u.\niNota final."));
        const auto noteOfLastParagraph = [&w] {
            return w.text()->document()->lastBlock().blockFormat().intProperty(rtf::NoteParagraph);
        };

        QTest::keyClick(w.text(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(w.text(), Qt::Key_Return);
        QCOMPARE(noteOfLastParagraph(), 0);
        QTest::keyClick(w.text(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.text()->toPlainText(), QString("Text1, finali.\n1Nota u.\niNota final."));
        QCOMPARE(noteOfLastParagraph(), 2);
        w.text()->redo();
        QCOMPARE(noteOfLastParagraph(), 0);
        QTest::keyClick(w.text(), Qt::Key_End, Qt::ControlModifier);
        w.type("Una linia nova");
        // Split in its middle, the last note keeps both halves.
        const int middle = int(w.text()->toPlainText().indexOf("final.") + 3);
        w.caretAt(middle);
        QTest::keyClick(w.text(), Qt::Key_Return);

        const QString saved = w.saveAs("desat.rtf");
        QVERIFY2(!saved.isEmpty(), qPrintable(w.t.dialogs.messages.join('|')));
        QTextDocument back;
        QVERIFY(rtf::load(saved, back));
        QCOMPARE(back.toPlainText(), QString("Text1, finali.\nUna linia nova\n1Nota u.\niNota fin\nal."));
        QStringList notes;
        for (QTextBlock b = back.begin(); b.isValid(); b = b.next())
            notes << QString::number(b.blockFormat().intProperty(rtf::NoteParagraph));
        QCOMPARE(notes, QStringList({"0", "0", "1", "2", "2"}));
    }

    // The line added after the notes takes the look of the body's last paragraph, not the note's
    // hanging indent and small letters; the note keeps its own.
    void aLineAddedAfterTheNotesLooksLikeTheBody() {
        Window w;
        QVERIFY(QDir().mkpath(w.documents()));
        const QString path = QDir(w.documents()).filePath("nota.rtf");
        QVERIFY(writeFileBytes(
            path, "{\\rtf1 \\pard\\qj\\li720\\fs28 Cos{\\super\\chftn}{\\*\\footnote\\pard\\plain"
                  "\\li340\\fi-340\\fs20{\\super\\chftn} La nota.}.\\par}"));
        w.t.dialogs.answerOpen(path);
        w.click(w.f->Label22);
        QCOMPARE(w.text()->toPlainText(), QString("Cos1.\n1 La nota."));

        QTest::keyClick(w.text(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(w.text(), Qt::Key_Return);
        w.type("Nova");
        const QString saved = w.saveAs("desat.rtf");
        QVERIFY2(!saved.isEmpty(), qPrintable(w.t.dialogs.messages.join('|')));
        QTextDocument back;
        QVERIFY(rtf::load(saved, back));
        QCOMPARE(back.toPlainText(), QString("Cos1.\nNova\n1 La nota."));
        // Each paragraph: its alignment, left margin and first-line indent (pixels), and the size of
        // its first and last letters.
        const auto look = [](const QTextBlock& b) {
            QTextCursor c(b);
            c.movePosition(QTextCursor::NextCharacter);
            const double first = c.charFormat().fontPointSize();
            c.movePosition(QTextCursor::EndOfBlock);
            return QStringList{QString::number(int(b.blockFormat().alignment())),
                               QString::number(b.blockFormat().leftMargin()),
                               QString::number(b.blockFormat().textIndent()), QString::number(first),
                               QString::number(c.charFormat().fontPointSize())};
        };
        const QStringList body = look(back.findBlockByNumber(0));
        QCOMPARE(body, (QStringList{QString::number(int(Qt::AlignJustify)), "48", "0", "14", "14"}));
        QCOMPARE(look(back.findBlockByNumber(1)), body);
        QCOMPARE(back.findBlockByNumber(1).blockFormat().intProperty(rtf::NoteParagraph), 0);
        QCOMPARE(look(back.findBlockByNumber(2)),
                 (QStringList{QString::number(int(Qt::AlignLeft)), QString::number(340 / 15.0),
                              QString::number(-340 / 15.0), "10", "10"}));
    }

    // A changed document goes only when the user says so, or once it is saved.
    void changedDocumentIsNotLostUnasked() {
        Window w;
        auto& d = w.t.dialogs;
        const QString path = QDir(w.documents()).filePath("conte.rtf");
        // Empty, or unchanged since it was opened or saved: nothing to ask.
        w.f->close();
        QVERIFY(d.unsavedTexts.isEmpty());
        QVERIFY(!w.t.forms().isLoaded("Form18"));

        w.f = &w.t.forms().show<Form18>();
        w.type("Hi havia una vegada");
        // Cancel keeps the window and the work, and saves nothing.
        d.answerUnsaved(Dialogs::Unsaved::Cancel);
        QVERIFY(!w.f->close());
        QVERIFY(w.t.forms().isLoaded("Form18"));
        // Save, but the save is cancelled: the window and the text stay.
        d.answerUnsaved(Dialogs::Unsaved::Save);
        d.cancelOpen();
        w.f->close();
        QCOMPARE(d.unsavedTexts, (QStringList{w.f->closeQuestion(), w.f->closeQuestion()}));
        QVERIFY(w.t.forms().isLoaded("Form18"));
        QCOMPARE(w.text()->toPlainText(), QString("Hi havia una vegada"));
        // Opening another asks as well; a cancelled save opens nothing.
        d.answerUnsaved(Dialogs::Unsaved::Save);
        d.cancelOpen();
        const int requests = d.openRequests.size();
        w.click(w.f->Label22);
        QCOMPARE(d.unsavedTexts.last(), w.f->openQuestion());
        QCOMPARE(d.openRequests.size(), requests + 1);
        QVERIFY(d.openRequests.last().save);
        QCOMPARE(w.text()->toPlainText(), QString("Hi havia una vegada"));
        // Save and a name: saved, then closed.
        d.answerUnsaved(Dialogs::Unsaved::Save);
        d.answerOpen(path);
        w.f->close();
        w.settle();
        QVERIFY(!w.t.forms().isLoaded("Form18"));
        QTextDocument saved;
        QVERIFY(rtf::load(path, saved));
        QCOMPARE(saved.toPlainText(), QString("Hi havia una vegada"));

        // Opened, not changed: no question. Changed, and the user discards it: it goes unsaved.
        w.f = &w.t.forms().show<Form18>();
        d.answerOpen(path);
        w.click(w.f->Label22);
        const int asked = d.unsavedTexts.size();
        w.f->close();
        QCOMPARE(d.unsavedTexts.size(), asked);
        w.f = &w.t.forms().show<Form18>();
        w.type("x");
        d.answerUnsaved(Dialogs::Unsaved::Discard);
        w.f->close();
        QCOMPARE(d.unsavedTexts.size(), asked + 1);
        QVERIFY(!w.t.forms().isLoaded("Form18"));
        QVERIFY(rtf::load(path, saved));
        QCOMPARE(saved.toPlainText(), QString("Hi havia una vegada"));
    }

    // Save in the question writes the document that was opened, unasked, and the question names
    // it: on closing and before opening another.
    void questionSavesTheDocumentOpened_data() {
        QTest::addColumn<QString>("when");
        QTest::newRow("closing") << "de tancar";
        QTest::newRow("opening another") << "d'obrir-ne un altre";
    }
    void questionSavesTheDocumentOpened() {
        QFETCH(QString, when);
        Window w;
        auto& d = w.t.dialogs;
        QDir().mkpath(w.documents());
        const QString path = QDir(w.documents()).filePath("conte.rtf");
        const QString other = QDir(w.documents()).filePath("altre.rtf");
        QTextDocument start;
        start.setPlainText("Hi havia una vegada");
        QVERIFY(rtf::save(path, start));
        QVERIFY(rtf::save(other, start));
        const QByteArray before = readFileBytes(other);
        d.answerOpen(path);
        w.click(w.f->Label22);
        w.text()->moveCursor(QTextCursor::End);
        w.type(" un gat");
        d.answerUnsaved(Dialogs::Unsaved::Save);
        const int requests = d.openRequests.size();
        if (when == "de tancar") {
            w.f->close();
            w.settle();
        } else {
            d.answerOpen(other);
            w.click(w.f->Label22);
        }
        QTextDocument saved;
        QVERIFY(rtf::load(path, saved));
        QCOMPARE(saved.toPlainText(), QString("Hi havia una vegada un gat"));
        QCOMPARE(readFileBytes(other), before);
        QCOMPARE(w.t.forms().isLoaded("Form18"), when != "de tancar");
        for (int i = requests; i < d.openRequests.size(); ++i)
            QVERIFY(!d.openRequests[i].save);
        QVERIFY(d.messages.isEmpty());
        QCOMPARE(d.unsavedTexts,
                 QStringList{questionBeforeUnsavedWorkGoes("El document", "lo", "conte.rtf", when)});
    }

    // A file that is no rich text says "Error", and the text shown stays.
    void openFailureKeepsTheText_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("binary Word document")
            << QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0\0\0", 11) << "Error";
        QTest::newRow("empty") << QByteArray() << "Error";
        QTest::newRow("plain text") << QByteArray("una carta\r\n") << "Error";
    }
    void openFailureKeepsTheText() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        Window w;
        w.text()->setPlainText("el meu text");
        QDir().mkpath(w.documents());
        const QString path = QDir(w.documents()).filePath("vell.doc");
        QVERIFY(writeFileBytes(path, bytes));
        w.t.dialogs.answerOpen(path);
        w.click(w.f->Label22);
        QCOMPARE(w.t.dialogs.messages, QStringList{message});
        QCOMPARE(w.text()->toPlainText(), QString("el meu text"));
    }

    // What the word processor saves, it opens again, whatever the box holds: a long list, a long
    // paragraph, a paragraph of many changes of format or line breaks, many fonts, a letter with
    // many marks. Where a paragraph holds more than is shown as one, the rest follows as
    // paragraphs of its own: the text is the same but for those paragraph ends. (Before, a list
    // of 40,001 lines, a paragraph of 100,001 characters or 2,001 runs were refused.)
    void whatItSavesItOpens_data() {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<int>("paragraphs"); // when read again
        QTest::newRow("45,000-line list") << "list" << 45000;
        QTest::newRow("paragraph at the length limit") << "long" << 1;
        QTest::newRow("paragraph past the length limit") << "longer" << 2;
        QTest::newRow("runs at the limit") << "runs" << 1;
        QTest::newRow("runs past the limit") << "more runs" << 2;
        QTest::newRow("line breaks at the limit") << "lines" << 1;
        QTest::newRow("line breaks past the limit") << "more lines" << 2;
        QTest::newRow("fonts past those shown") << "fonts" << 1;
        QTest::newRow("a letter with many marks") << "marks" << 1;
    }
    void whatItSavesItOpens() {
        QFETCH(QString, shape);
        QFETCH(int, paragraphs);
        Window w;
        QTextDocument& doc = *w.text()->document();
        QTextCursor c(&doc);
        c.beginEditBlock();
        QString expected;
        const auto runs = [&](int n) {
            for (int i = 0; i < n; ++i) {
                QTextCharFormat f;
                f.setFontWeight(i % 2 ? QFont::Bold : QFont::Normal);
                c.insertText(QStringLiteral("a"), f);
            }
            expected = QString(n, u'a');
        };
        const auto lines = [&](int n) {
            expected = QStringLiteral("x") + QString(QChar(QChar::LineSeparator) + u'x').repeated(n);
            c.insertText(expected);
        };
        if (shape == "list") {
            QStringList list;
            for (int i = 0; i < 45000; ++i)
                list << QStringLiteral("paraula %1").arg(i);
            expected = list.join(u'\n');
            c.insertText(expected);
        } else if (shape == "long" || shape == "longer") {
            const int words = int(rtf::MaxParagraphLength / 8) + (shape == "longer" ? 1 : 0);
            expected = QStringLiteral("paraula ").repeated(words);
            expected.chop(1);
            c.insertText(expected);
        } else if (shape == "runs" || shape == "more runs") {
            runs(int(rtf::MaxParagraphRuns) + (shape == "more runs" ? 1 : 0));
        } else if (shape == "lines" || shape == "more lines") {
            lines(rtf::MaxLineBreaks + (shape == "more lines" ? 2 : 0));
        } else if (shape == "fonts") {
            for (int i = 0; i < rtf::MaxShownFamilies + 50; ++i) {
                QTextCharFormat f;
                f.setFontFamilies({QStringLiteral("Lletra %1").arg(i)});
                c.insertText(QStringLiteral("m"), f);
            }
            expected = QString(rtf::MaxShownFamilies + 50, u'm');
        } else if (shape == "marks") {
            expected = QStringLiteral("a") + QString(QChar(0x0301)).repeated(rtf::MaxMarksOnALetter);
            c.insertText(expected + QString(QChar(0x0301)).repeated(50));
        }
        c.endEditBlock();
        Window other;
        savedAndOpenedAgain(w, "llarg.rtf", other);
        if (QTest::currentTestFailed()) return;
        const QTextDocument& back = *other.text()->document();
        QCOMPARE(back.blockCount(), paragraphs);
        QString text = back.toPlainText();
        // A paragraph cut by the reader ends after a space, and a line break past the limit ends
        // a paragraph; the plain text shows line breaks as paragraph ends.
        if (shape == "longer") {
            QVERIFY(text.contains(QStringLiteral(" \n")));
            text.replace(QStringLiteral(" \n"), QStringLiteral(" "));
        } else if (shape == "lines" || shape == "more lines") {
            text.replace(u'\n', QChar(QChar::LineSeparator));
        } else if (shape == "more runs") {
            text.remove(u'\n');
        }
        // Runs of letters without a space hold breaks for the layout, which a save leaves out.
        if (shape == "runs" || shape == "more runs") {
            QVERIFY(text.contains(QChar(0x200B)));
            text.remove(QChar(0x200B));
        } else if (shape == "marks") {
            expected = toNfc(expected); // composed, and cut every 30 marks as all text that comes in
        }
        QCOMPARE(text.size(), expected.size());
        QVERIFY(text == expected);
        if (shape == "fonts") {
            // Every font is saved again, though only some show.
            QSet<QString> families;
            for (QTextBlock::iterator it = back.begin().begin(); !it.atEnd(); ++it)
                families << it.fragment().charFormat().stringProperty(rtf::FamilyName);
            QCOMPARE(families.size(), rtf::MaxShownFamilies + 50);
            QCOMPARE(rtf::write(back).count("Lletra "), rtf::MaxShownFamilies + 50);
        }
    }

    // A paste is measured laid out before it goes in: within the height the text area shows it
    // is pasted, saved and opened again; past it it is refused with its cause and the text stays
    // as it was. Lines of letters of 80 points take 122 pixels, some 65,000 of them in all.
    // (Before, a paste past it was taken, and the document saved with it did not open again.)
    void aPasteKeepsTheDocumentOpenable_data() {
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("pasted");
        QTest::newRow("within the height") << 60000 << true;
        QTest::newRow("past the height") << 68000 << false;
    }
    void aPasteKeepsTheDocumentOpenable() {
        QFETCH(int, lines);
        QFETCH(bool, pasted);
        Window w;
        QFont big = w.text()->document()->defaultFont();
        big.setPointSizeF(80);
        w.text()->document()->setDefaultFont(big);
        w.text()->setPlainText(QStringLiteral("el text de l'alumne"));
        w.text()->moveCursor(QTextCursor::End);
        QApplication::clipboard()->setText(QStringLiteral("\nmot").repeated(lines - 1));
        w.text()->paste();
        w.waitForPasting(); // large: made aside
        if (!pasted) {
            QCOMPARE(w.t.dialogs.messages, QStringList{"El text té massa línies per enganxar-lo aquí."});
            QCOMPARE(w.text()->toPlainText(), QStringLiteral("el text de l'alumne"));
            return;
        }
        QCOMPARE(w.text()->document()->blockCount(), lines);
        Window other;
        savedAndOpenedAgain(w, "llista.rtf", other);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(other.text()->document()->blockCount(), lines);
    }

    // Pasted text without a place to break gets the layout's breaks as a document read does, in
    // the same step to undo; a copy and a save leave them out. (Before, 200,000 pasted letters held the
    // window for seconds.)
    void aPastedLongWordGetsBreaks() {
        Window w;
        w.text()->setPlainText(QStringLiteral("el text "));
        w.text()->moveCursor(QTextCursor::End);
        const QString word(3 * rtf::MaxUnbrokenRun + 1, u'g');
        QApplication::clipboard()->setText(word);
        w.text()->paste();
        QCOMPARE(w.text()->toPlainText().count(QChar(0x200B)), 3);
        QCOMPARE(w.text()->toPlainText().remove(QChar(0x200B)), QStringLiteral("el text ") + word);
        // A copy takes the text without them.
        w.text()->selectAll();
        w.text()->copy();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("el text ") + word);
        QVERIFY(!QApplication::clipboard()->mimeData()->html().contains(QChar(0x200B)));
        w.text()->moveCursor(QTextCursor::End);
        Window other;
        savedAndOpenedAgain(w, "paraula.rtf", other);
        if (QTest::currentTestFailed()) return;
        QVERIFY(!readFileBytes(QDir(w.documents()).filePath("paraula.rtf")).contains("\\u8203"));
        QCOMPARE(other.text()->toPlainText().remove(QChar(0x200B)), QStringLiteral("el text ") + word);
        w.text()->undo();
        QCOMPARE(w.text()->toPlainText(), QStringLiteral("el text "));
    }

    // Near the height Qt's text area lays out, keys that add text do nothing (one more line past
    // it would hold the window for good); others go on working. A picture makes the document that
    // tall at once.
    void typingStopsShortOfTheHeightLimit() {
        Window w;
        QTextDocument* doc = w.text()->document();
        doc->addResource(QTextDocument::ImageResource, QUrl("picture:tall"), pictureOfSize(QSize(10, 10)));
        QTextImageFormat tall;
        tall.setName("picture:tall");
        tall.setWidth(10);
        tall.setHeight(rtf::MaxTypedHeight + 50'000);
        QTextCursor(doc).insertImage(tall);
        QTRY_VERIFY(doc->size().height() > rtf::MaxTypedHeight);
        QTest::qWait(50); // the text area is told the new size
        w.text()->moveCursor(QTextCursor::End);
        w.type("xy");
        QTest::keyClick(w.text(), Qt::Key_Return);
        QCOMPARE(doc->toPlainText(), QString(QChar::ObjectReplacementCharacter));
        QTest::keyClick(w.text(), Qt::Key_Backspace);
        QCOMPARE(doc->toPlainText(), QString());
    }

#ifdef TAUDRIN_TEST_SEAMS
    // Closing the window while a document opens lets the reader go: the window goes at once,
    // while the reader is still held, and the reader ends and goes on its own once let go.
    void closingDoesNotWaitForTheReader() {
        WorkerHold hold(&setOpeningProgressSeam);
        auto w = std::make_unique<Window>();
        QDir().mkpath(w->documents());
        const QString path = QDir(w->documents()).filePath("llarg.rtf");
        QVERIFY(writeFileBytes(path, "{\\rtf1 " + QByteArray("una paraula\\par\r\n").repeated(3000) + '}'));
        w->t.dialogs.answerOpen(path);
        QTest::mouseClick(w->f->Label22, Qt::LeftButton);
        QVERIFY(hold.reached());
        const QPointer<DocumentOpening> opening = w->f->findChild<DocumentOpening*>();
        QVERIFY(opening);
        QSignalSpy gone(opening.data(), &QObject::destroyed);
        QVERIFY(w->f->close());
        QVERIFY(closedWindowGone(w->f));
        QVERIFY(!hold.lapsed());
        w.reset();
        QVERIFY(opening);
        hold.release();
        QVERIFY(gone.wait(5 * 60 * 1000));
        QVERIFY(!hold.lapsed());
    }
#endif
};

QTEST_MAIN(TestForm18Files)
#include "tst_wordprocessorfiles.moc"
