// The word processor's pictures, the clipboard, links, printing the selection and handing the
// text to the office suite.
#include "noisephoto.h"
#include "platform/workcount.h"
#include "wordprocessorwindow.h"

using namespace wordprocessortest;

// Each slot builds its own Window, so no document passes from one slot to the next, but the
// application clipboard is shared by all of them.
class TestForm18Pictures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void printsTheSelectionOrAll() {
        Window w;
        w.text()->setPlainText("primera\nsegona");
        // "primera\n" takes positions 0 to 7, so the range 8 to 14 covers exactly the six letters
        // of "segona", and only those reach the printer.
        w.select(8, 14);
        w.click(w.f->Label24);
        QCOMPARE(w.t.printing.documents, QStringList{"segona"});
        // Putting the caret at 3 collapses the selection, so the next print takes the whole text.
        w.caretAt(3);
        w.click(w.f->Label24);
        QCOMPARE(w.t.printing.documents.last(), QString("primera\nsegona"));
        // Without a printer nothing reaches it, and the user is told where the document went.
        w.t.printing.present = false;
        // With no printer, the click leaves one message and still two printed documents, so this
        // third print never became a job.
        w.click(w.f->Label24);
        QCOMPARE(w.t.dialogs.messages.size(), 1);
        QCOMPARE(w.t.printing.documents.size(), 2);
    }

    // A selection printed from the middle of a paragraph keeps that paragraph's alignment and
    // indent, as the paragraphs after it keep theirs.
    void printedSelectionKeepsItsParagraphs() {
        Window w;
        w.text()->setPlainText("El títol\nla primera línia\nfi");
        // Positions 0 to 20 reach into the second paragraph, so Label16 and Label19 format both
        // paragraphs. The test then expects them to be centred with a left margin of 1200 / 15.0,
        // which is 80.
        w.select(0, 20);
        w.click(w.f->Label16);
        w.click(w.f->Label19);
        // "El " ends at 3 and the second paragraph starts at 9, so 3 to 15 gives "títol" plus the
        // six characters "la pri". The selection starts and ends inside paragraphs.
        w.select(3, 15);
        const std::unique_ptr<QTextDocument> printed = documentToPrint(w.text()->textCursor());
        QCOMPARE(printed->toPlainText(), QString("títol\nla pri"));
        for (int block = 0; block < 2; ++block) {
            const QTextBlockFormat format = printed->findBlockByNumber(block).blockFormat();
            QCOMPARE(format.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
            QCOMPARE(format.leftMargin(), 1200 / 15.0);
        }
        // From inside a numbered list: no empty item is printed before the selected ones.
        QTextDocument numbered;
        numbered.setHtml("<p>abans</p><ol><li>primer punt</li><li>segon punt</li></ol>");
        QTextCursor fromInside(&numbered);
        // "abans" and its block separator take positions 0 to 5, and the first item starts at 6.
        // Position 8 therefore falls after "pr", which is why the first printed item is "imer
        // punt".
        fromInside.setPosition(8);
        fromInside.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        const std::unique_ptr<QTextDocument> list = documentToPrint(fromInside);
        QStringList items;
        for (QTextBlock b = list->begin(); b.isValid(); b = b.next())
            if (b.textList()) items << b.text();
        QCOMPARE(items, QStringList({"imer punt", "segon punt"}));
    }

    // Pictures copied from one document are pasted as they were into the next one opened, whose
    // own pictures may carry the same names.
    void copiedPicturesPasteIntoAnotherDocument() {
        // Both documents name their picture "picture:1". A paste must keep the two apart even
        // though the names clash.
        const auto documentWith = [](QColor colour) {
            QTextDocument doc;
            QImage picture(6, 4, QImage::Format_RGB32);
            picture.fill(colour);
            doc.addResource(QTextDocument::ImageResource, QUrl("picture:1"), picture);
            QTextCursor c(&doc);
            c.insertText("x");
            QTextImageFormat image;
            image.setName("picture:1");
            image.setWidth(6);
            image.setHeight(4);
            c.insertImage(image);
            return rtf::write(doc);
        };
        // A cursor reports the format of the character before it, so `at` is the index of the
        // picture's own character. The function returns an invalid QColor when no image resource
        // matches the name.
        const auto colourOf = [](const QTextDocument& doc, int at) {
            // QTextCursor takes a non-const document, so the const is cast away. The cursor here
            // only reads.
            QTextCursor c(const_cast<QTextDocument*>(&doc));
            c.setPosition(at + 1);
            const QString name = c.charFormat().toImageFormat().name();
            const QImage picture =
                qvariant_cast<QImage>(doc.resource(QTextDocument::ImageResource, QUrl(name)));
            return picture.isNull() ? QColor() : picture.pixelColor(0, 0);
        };
        Window w;
        const QString red = QDir(w.documents()).filePath("vermell.rtf");
        const QString blue = QDir(w.documents()).filePath("blau.rtf");
        QDir().mkpath(w.documents());
        QVERIFY(writeFileBytes(red, documentWith(Qt::red)));
        QVERIFY(writeFileBytes(blue, documentWith(Qt::blue)));
        w.t.dialogs.answerOpen(red);
        // Label22 opens the file named by answerOpen. Here that is the red document.
        w.click(w.f->Label22);
        w.click(w.f->Label7); // all
        w.click(w.f->Label6); // copy
        w.t.dialogs.answerOpen(blue);
        w.click(w.f->Label22);
        QCOMPARE(colourOf(*w.text()->document(), 1), QColor(Qt::blue));
        // The document is "x" plus one picture character, so 2 is its end.
        w.caretAt(2);
        w.click(w.f->Label9); // paste
        QCOMPARE(w.text()->toPlainText(), QString("x%1x%1").arg(QChar(QChar::ObjectReplacementCharacter)));
        // The blue picture keeps its colour after the paste, and the red one at 3 shows its own.
        // The pasted picture is therefore looked up under a resource name different from the blue
        // one's.
        QCOMPARE(colourOf(*w.text()->document(), 1), QColor(Qt::blue));
        QCOMPARE(colourOf(*w.text()->document(), 3), QColor(Qt::red));
        // Printed and saved with both.
        w.click(w.f->Label7);
        // The document built for printing carries the red image under the same resource name the
        // editor gives the picture at position 3.
        QVERIFY(qvariant_cast<QImage>(
                    documentToPrint(w.text()->textCursor())
                        ->resource(QTextDocument::ImageResource, QUrl(w.formatAt(3).toImageFormat().name())))
                    .pixelColor(0, 0) == QColor(Qt::red));
        QTextDocument saved;
        // An RTF write and read round trip must keep both pictures and their colours apart.
        QVERIFY(rtf::read(rtf::write(*w.text()->document()), saved));
        QCOMPARE(colourOf(saved, 1), QColor(Qt::blue));
        QCOMPARE(colourOf(saved, 3), QColor(Qt::red));
    }

    // A selection is offered to other programs at every mouse release: its forms, a large
    // photo's above all, are made when a paste asks for them, not when the text is selected.
    void selectionFormsAreMadeWhenAsked() {
        Window w;
        // A large photo makes any early encoding of the picture form show up in the count.
        const QImage photo = noisePhoto();
        w.text()->setPlainText("a");
        w.text()->moveCursor(QTextCursor::End);
        w.f->RichTextBox1->insertPicture(photo);
        w.text()->selectAll();
        workcount::reset();
        w.text()->copy();
        const QMimeData* copied = QApplication::clipboard()->mimeData();
        QVERIFY(copied->formats().contains("application/x-taudrin-pictures"));
        // Only the list of formats has been read so far, and the picture form has not been made.
        QCOMPARE(workcount::value(workcount::Work::SelectionPicturesMade), 0);
        QVERIFY(copied->hasHtml());
        QCOMPARE(copied->text(), QString("a%1").arg(QChar(QChar::ObjectReplacementCharacter)));
        QVERIFY(!copied->data("application/x-taudrin-pictures").isEmpty());
        // After the html, text and picture data have been read, exactly one making has been
        // counted.
        QCOMPARE(workcount::value(workcount::Work::SelectionPicturesMade), 1);
    }

    // What a paste puts in when the clipboard holds a picture beside other forms.
    void pastedPictureOrText() {
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::green);
        const struct {
            const char* what;
            QString html;
            QString text;
            bool asPicture;
        } cases[] = {
            {"a picture alone", {}, {}, true},
            {"a picture with its file name", {}, "foto.png", true},
            {"a picture from a web page", "<img src=\"https://example.org/gat.png\">", {}, true},
            {"spreadsheet cells and their picture", "<table><tr><td>gat</td><td>gos</td></tr></table>",
             "gat\tgos", false},
        };
        // Only the case with table html plus tab-separated text pastes as text. A file name or an
        // image tag beside the picture still gives a picture.
        for (const auto& c : cases) {
            QMimeData data;
            data.setImageData(picture);
            if (!c.html.isEmpty()) data.setHtml(c.html);
            if (!c.text.isEmpty()) data.setText(c.text);
            QVERIFY2(RichTextBox::pastesAsPicture(&data) == c.asPicture, c.what);
        }
        Window w;
        // QClipboard::setMimeData takes ownership, so it is not deleted here.
        auto* cells = new QMimeData; // the clipboard takes it
        cells->setImageData(picture);
        cells->setHtml("<table><tr><td>gat</td><td>gos</td></tr></table>");
        QApplication::clipboard()->setMimeData(cells);
        w.click(w.f->Label9);
        QVERIFY(w.text()->toPlainText().contains("gat"));
        // Spreadsheet cells paste as their text, and the image that came with them is dropped.
        QVERIFY(picturesOf(*w.text()->document()).isEmpty());
    }

    // Text pasted with a size relative to the page (a heading) or in pixels takes the points it
    // shows at: the tools change it, and a save keeps it.
    void pastedSizesBecomePoints() {
        Window w;
        auto* web = new QMimeData; // the clipboard takes it
        // The h1 brings a relative size and the span a pixel size. Neither property may remain
        // after the paste.
        web->setHtml("<h1>Titol</h1><p><span style=\"font-size:16px\">petit</span></p>");
        QApplication::clipboard()->setMimeData(web);
        w.click(w.f->Label9);
        QCOMPARE(w.text()->toPlainText(), QString("Titol\npetit"));
        // "Titol" fills 0 to 4 and the newline is at 5, so 1 falls in the heading and 7 in
        // "petit".
        for (const int at : {1, 7}) {
            const QTextCharFormat f = w.formatAt(at);
            QVERIFY(!f.hasProperty(QTextFormat::FontSizeAdjustment) &&
                    !f.hasProperty(QTextFormat::FontPixelSize));
            QVERIFY(f.fontPointSize() > 0);
            // The font's own point size must match the stored one, so the size shown is the size
            // the tools report.
            QCOMPARE(f.font().pointSizeF(), f.fontPointSize()); // shown at what it says
        }
        QVERIFY(w.formatAt(1).fontPointSize() > w.formatAt(7).fontPointSize());
        // Saved and read again at the same size (to the half point the file keeps).
        QTextDocument again;
        QVERIFY(rtf::read(rtf::write(*w.text()->document()), again));
        QTextCursor c(&again);
        c.setPosition(2);
        // RTF stores sizes in half points, so a size read back may differ by rounding. A tolerance
        // of 0.25 accepts that rounding.
        QVERIFY(qAbs(c.charFormat().fontPointSize() - w.formatAt(1).fontPointSize()) <= 0.25);
        // A preset sets its size over the pasted one.
        w.select(0, 5);
        // Label10 sets 28 points on "Titol" (0 to 5), replacing the size that came from the paste.
        w.click(w.f->Label10);
        QCOMPARE(w.formatAt(1).font().pointSizeF(), 28.0);
    }

    // Links from a document made elsewhere open only when they lead to the web, to mail, or to
    // a plain file that exists and does not run.
    void linksThatOpen() {
        QTemporaryDir dir;
        const QString plain = dir.filePath("carta.ods");
        const QString script = dir.filePath("fes.sh");
        const QString launcher = dir.filePath("joc.desktop");
        for (const QString& f : {plain, script, launcher})
            QVERIFY(writeFileBytes(f, "x"));
        // Only the owner execute bit marks the script as runnable. The launcher stays
        // non-executable, yet it must be refused as well.
        QVERIFY(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const struct {
            QUrl url;
            bool opens;
        } cases[] = {
            {QUrl("https://example.org/conte"), true},
            {QUrl("HTTP://example.org"), true},
            {QUrl("mailto:mestra@example.org"), true},
            {QUrl::fromLocalFile(plain), true},
            {QUrl::fromLocalFile(script), false},
            {QUrl::fromLocalFile(launcher), false},
            {QUrl::fromLocalFile(dir.filePath("no.odt")), false},
            {QUrl::fromLocalFile(dir.path()), false},
            {QUrl("carta.ods"), false},
            {QUrl("smb://servidor/carpeta"), false},
            {QUrl("javascript:alert(1)"), false},
            {QUrl(), false},
        };
        // Refused cases include a missing file, a folder, a relative URL with no scheme, other
        // schemes and the empty URL. The URL text labels any failing case.
        for (const auto& c : cases)
            QVERIFY2(wordprocessing::opensAsLink(c.url) == c.opens, qPrintable(c.url.toString()));
    }

    void exportHandsThePlainText() {
        Window w;
        w.text()->setPlainText("u\ndos");
        // This is the path in the current folder. The export must not leave its temporary file
        // there.
        const QString current = QDir(w.t.services().currentFolder).filePath("temporal.rtf");
        w.f->ExportDocumentToWord();
        // The RTF goes to the scratch folder and starts with the RTF header.
        QVERIFY(readFileBytes(QDir(w.t.scratchFolder()).filePath("temporal.rtf")).startsWith("{\\rtf"));
        QVERIFY(!QFile::exists(current));
        QCOMPARE(w.t.office.documents.size(), 1);
        QVERIFY(w.t.dialogs.messages.isEmpty());
        // When the office suite refuses the document, the user sees a single "Error".
        w.t.office.answer = false;
        w.f->ExportDocumentToWord();
        QCOMPARE(w.t.dialogs.messages, QStringList{"Error"});
    }
    void ruledLinePictures_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("height");
        QTest::addColumn<QList<int>>("grey");
        QTest::addColumn<QList<int>>("cyan");
        using R = wordprocessorart::RuledLines;
        // Each row gives the height of a drawing and the rows that are grey or cyan. In Picture8,
        // 35 rows tall, row 6 is grey, row 22 is cyan and every other row is white.
        QTest::newRow("Picture8") << int(R::Picture8) << 35 << QList<int>{6} << QList<int>{22};
        QTest::newRow("Picture9") << int(R::Picture9) << 39 << QList<int>{6} << QList<int>{32};
        QTest::newRow("Picture4") << int(R::Picture4) << 86 << QList<int>{7, 28, 50, 73} << QList<int>{};
        QTest::newRow("Picture7") << int(R::Picture7) << 77 << QList<int>{6, 22, 44, 60} << QList<int>{};
    }
    void ruledLinePictures() {
        QFETCH(int, which);
        QFETCH(int, height);
        QFETCH(QList<int>, grey);
        QFETCH(QList<int>, cyan);
        const QImage image = wordprocessorart::drawRuledLines(wordprocessorart::RuledLines(which));
        // Every ruled drawing is 948 pixels wide, whatever its height.
        QCOMPARE(image.size(), QSize(948, height));
        for (int y = 0; y < height; ++y) {
            const QColor expected = grey.contains(y)   ? QColor(192, 192, 192)
                                    : cyan.contains(y) ? QColor(128, 255, 255)
                                                       : QColor(Qt::white);
            // The first, middle and last columns are sampled, so each listed row must run the full
            // width.
            for (int x : {0, 474, 947})
                QCOMPARE(image.pixelColor(x, y), expected);
        }
    }

    void ruledLinesGoInOnParagraphsOfTheirOwn() {
        Window w;
        w.text()->setPlainText("text");
        w.caretAt(4);
        // The picture inserted here is 948 by 35, the size of Picture8. The caret then sits in a
        // new empty paragraph, block 1.
        w.click(w.f->Label35);
        QCOMPARE(picturesOf(*w.text()->document()), (QList<Placed>{{0, QSize(948, 35)}}));
        QCOMPARE(w.text()->textCursor().block().blockNumber(), 1);
        QVERIFY(w.text()->textCursor().block().text().isEmpty());
        // The 77-row picture that follows matches Picture7's height.
        w.click(w.f->Label37);
        QCOMPARE(picturesOf(*w.text()->document()),
                 (QList<Placed>{{0, QSize(948, 35)}, {1, QSize(948, 77)}}));
        // Over a selection the picture takes its place.
        w.text()->setPlainText("abcd");
        w.select(1, 3);
        // "bc" (1 to 3) is replaced by the picture and a paragraph break, so "d" moves to its own
        // line. The picture, 39 rows tall like Picture9, is also left on the clipboard.
        w.click(w.f->Label26);
        QCOMPARE(w.text()->toPlainText(), QString("a") + QChar::ObjectReplacementCharacter + "\nd");
        QCOMPARE(QApplication::clipboard()->image().size(), QSize(948, 39));
    }

    void previewAndLargeBirdInsertTheFileAtItsOwnSize() {
        Window w;
        QVERIFY(pictureOfSize(QSize(1600, 1200)).save(w.inList("gran.jpg")));
        w.listAndClick("gran.jpg");
        QVERIFY(!w.f->Image1->Picture().isNull());
        // The preview has its single black border, over the picture too.
        const QImage shown = w.f->Image1->grab().toImage();
        // Both opposite corners are black, so the border is drawn over the picture's edge.
        for (const QPoint corner : {QPoint(0, 0), QPoint(shown.width() - 1, shown.height() - 1)})
            QCOMPARE(QColor(shown.pixel(corner)), QColor(Qt::black));
        QTest::mouseClick(w.f->Image1, Qt::LeftButton);
        w.click(w.f->Label28);
        // A click on the preview and Label28 each insert the file at its full 1600 by 1200, so two
        // pictures result.
        QCOMPARE(picturesOf(*w.text()->document()),
                 (QList<Placed>{{0, QSize(1600, 1200)}, {0, QSize(1600, 1200)}}));
        QCOMPARE(QApplication::clipboard()->image().size(), QSize(1600, 1200));
        // The picture left on the clipboard pastes as a third one.
        w.click(w.f->Label9);
        QCOMPARE(picturesOf(*w.text()->document()).size(), 3);
    }

    void scaledInsertion_data() {
        QTest::addColumn<int>("zone");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("quarter") << 30 << QSize(200, 150);
        QTest::newRow("eighth") << 29 << QSize(100, 75);
    }
    void scaledInsertion() {
        QFETCH(int, zone);
        QFETCH(QSize, expected);
        // Sizes are rounded, not truncated. 798 / 4 = 199.5 gives 200 and 598 / 4 = 149.5 gives
        // 150, while 798 / 8 = 99.75 gives 100 and 598 / 8 = 74.75 gives 75.
        QCOMPARE(wordprocessing::scaledPictureSize(QSize(798, 598), zone == 30 ? 4 : 8), expected);
        Window w;
        QVERIFY(pictureOfSize(QSize(798, 598)).save(w.inList("foto.bmp")));
        w.listAndClick("foto.bmp");
        // A document dialog elsewhere moves the current folder, not the list's.
        const QString elsewhere = QDir(w.t.programFolder()).filePath("altres/carta.rtf");
        QDir().mkpath(QFileInfo(elsewhere).path());
        w.t.dialogs.answerOpen(elsewhere);
        // Saving into another folder must leave the list's folder as it was, so the next click
        // still finds foto.bmp.
        w.click(w.f->Label23);
        QVERIFY(QFile::exists(elsewhere));
        w.click(zone == 30 ? w.f->Label30 : w.f->Label29);
        QCOMPARE(picturesOf(*w.text()->document()), (QList<Placed>{{0, expected}}));
        const QImage scaled = QApplication::clipboard()->image();
        QCOMPARE(scaled.size(), expected);
        // The centre pixel keeps the colour (30, 140, 90), so the scaled picture keeps its
        // content.
        QCOMPARE(scaled.pixelColor(expected.width() / 2, expected.height() / 2), QColor(30, 140, 90));
    }

    void aFileWithoutAPictureInsertsNothing() {
        Window w;
        // The file has an image extension but text content, so no picture loads and the preview
        // stays empty.
        QVERIFY(writeFileBytes(w.inList("notes.ico"), "no és cap dibuix"));
        w.listAndClick("notes.ico");
        QVERIFY(w.f->Image1->Picture().isNull());
        w.click(w.f->Label30);
        w.click(w.f->Label28);
        QTest::mouseClick(w.f->Image1, Qt::LeftButton);
        QVERIFY(picturesOf(*w.text()->document()).isEmpty());
        // Every insert path does nothing and stays silent when no picture is loaded.
        QVERIFY(w.t.dialogs.messages.isEmpty());
    }

    void objectsBringPicturesAndLinks() {
        Window w;
        const QString picture = QDir(w.t.programFolder()).filePath("dibuix.png");
        QVERIFY(pictureOfSize(QSize(40, 30)).save(picture));
        const QString other = QDir(w.t.programFolder()).filePath("full de càlcul.ods");
        QVERIFY(writeFileBytes(other, "PK"));
        w.t.dialogs.answerOpen(picture);
        // A picture file is inserted as a 40 by 30 picture. Another file becomes its name as link
        // text, and a cancelled dialog inserts nothing.
        w.f->OBRE_Click();
        w.t.dialogs.answerOpen(other);
        w.f->OBRE_Click();
        w.t.dialogs.cancelOpen();
        w.f->OBRE_Click();
        QCOMPARE(picturesOf(*w.text()->document()), (QList<Placed>{{0, QSize(40, 30)}}));
        QCOMPARE(w.text()->toPlainText(), QString(QChar::ObjectReplacementCharacter) + "full de càlcul.ods");
        const QString href = QUrl::fromLocalFile(other).toString();
        // Position 3 lies inside the file name after the picture character. Its link points to the
        // file's local URL.
        QCOMPARE(w.formatAt(3).anchorHref(), href);
        // What is typed next is no link.
        w.type("x");
        // The typed "x" comes right after the link but does not carry its anchor.
        QVERIFY(!w.formatAt(w.text()->toPlainText().size() - 1).isAnchor());

        // Saved and opened again, with the picture and the link; Ctrl+click opens the link.
        const QString path = QDir(w.documents()).filePath("objectes.rtf");
        w.t.dialogs.answerOpen(path);
        // The document is saved to objectes.rtf through Label23, and then a second Window opens
        // that file.
        w.click(w.f->Label23);
        Window again;
        again.t.dialogs.answerOpen(path);
        again.click(again.f->Label22);
        QCOMPARE(picturesOf(*again.text()->document()), (QList<Placed>{{0, QSize(40, 30)}}));
        QCOMPARE(again.formatAt(3).anchorHref(), href);
        QTextCursor c(again.text()->document());
        c.setPosition(4);
        const QRect at = again.text()->cursorRect(c);
        // Position 4 is inside the link text. A Ctrl+click at its cursor rectangle's centre sends
        // exactly one request to the launcher, for the link's URL.
        QTest::mouseClick(again.text()->viewport(), Qt::LeftButton, Qt::ControlModifier, at.center());
        QCOMPARE(again.t.launcher.requests, QStringList{"url: " + href});
    }
};

// QTEST_MAIN builds the application object that the clipboard and widgets need, then runs every
// slot in order.
QTEST_MAIN(TestForm18Pictures)
#include "tst_wordprocessorpictures.moc"
