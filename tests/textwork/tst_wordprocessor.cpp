// The word processor: its design, the formatting tools on the selection, the palette, the font
// list and the tools' keys.
#include "wordprocessorwindow.h"

using namespace wordprocessortest;

// Qt Test runs each private slot as one test, and fills each test that has a matching _data slot
// once per row, fetched by column name. Every test builds its own Window, so no text, selection or
// dialog answer carries from one test to the next.
class TestForm18 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void design() {
        Window w;
        Form18& f = *w.f;
        QCOMPARE(f.windowTitle(), QString("TAUDRIN'PROCESSADOR DE TEXT"));
        QCOMPARE(f.client->size(), QSize(1016, 709));
        QCOMPARE(f.RichTextBox1->geometry(), QRect(178, 4, 841, 687));
        QCOMPARE(f.RichTextBox1->font().family(), QString("Courier New"));
        // This 20.25-point start size is what the size tools step from when text has no size of
        // its own, so 20.25 + 5 gives the 25.25 in sizeStepsFromTheStartSize.
        QCOMPARE(f.RichTextBox1->font().pointSizeF(), 20.25);
        QCOMPARE(f.Picture2->Picture().size(), QSize(176, 772));
        QCOMPARE(f.Picture3->pos(), QPoint(36, 192));
        QCOMPARE(f.Picture3->size(), QSize(115, 36));
        // The font list shows an entry at load, yet design also checks below that nothing has been
        // applied to the empty text.
        QCOMPARE(f.Combo1->currentText(), QString("COURIER.NEW"));
        QVERIFY(f.Combo1->count() > 0);
        QCOMPARE(f.Label1->geometry(), QRect(13, 10, 34, 22));
        QCOMPARE(f.Label10->geometry(), QRect(13, 67, 34, 25));
        QCOMPARE(f.Label25->geometry(), QRect(121, 156, 34, 22));
        // Nothing applied at load.
        QVERIFY(f.RichTextBox1->toPlainText().isEmpty());
    }

    // The window shows the pictures the build painted: the same pixels the drawing gives.
    void builtPictures() {
        // Installed before anything is drawn, so the fresh drawings below use the same font
        // choices as the stored images they are compared with.
        installFontSubstitutions(); // as the program and the build paint
        QVERIFY(QFile::exists(QStringLiteral(":/textwork/wordprocessortools.rgb")));
        // Each stored image must equal a fresh drawing pixel for pixel, so a drawing change
        // without a rebuilt resource fails here first.
        QVERIFY(wordprocessorart::toolColumnImage() == wordprocessorart::drawToolColumn());
        QVERIFY(wordprocessorart::paletteImage() == wordprocessorart::drawPalette());
        Window w;
        QVERIFY(w.f->Picture2->Picture() == wordprocessorart::drawToolColumn());
        QVERIFY(w.f->Picture3->Picture() == wordprocessorart::drawPalette());
    }

    void paletteHoldsTheSwatches() {
        const QImage palette = wordprocessorart::drawPalette();
        const QList<QColor> colours = wordprocessorart::swatchColours();
        // 27 swatches are 3 rows of 9, indexed r * 9 + c; for example row 1, column 3 is index 12,
        // the swatch rightClickColoursTheBackground uses.
        QCOMPARE(colours.size(), 27);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 9; ++c) {
                const QRect s = wordprocessorart::swatchRect(r, c);
                // Each swatch is at least 9 by 9, so a click at its centre lands well inside it.
                QVERIFY(s.width() >= 9 && s.height() >= 9);
                QCOMPARE(palette.pixelColor(s.center()), colours[r * 9 + c]);
                // Matching colours at the centre and at both opposite corners shows each swatch is
                // filled solid up to its own edges.
                QCOMPARE(palette.pixelColor(s.topLeft()), colours[r * 9 + c]);
                QCOMPARE(palette.pixelColor(s.bottomRight()), colours[r * 9 + c]);
            }
        // (0, 0) and (114, 35) are the outermost pixels of a 115 by 36 image, the same size design
        // expects of Picture3, and both are black frame.
        QCOMPARE(palette.pixelColor(0, 0), QColor(Qt::black));
        QCOMPARE(palette.pixelColor(114, 35), QColor(Qt::black));
        QCOMPARE(colours[0], QColor(0x01, 0xA8, 0xDF));
        QCOMPARE(colours[26], QColor(0x01, 0x26, 0x50));
    }

    void unloadClearsActivityCode() {
        Window w;
        w.f->close();
        // Closing the form must leave the shared state held by w.t with activity code 0.
        QCOMPARE(w.t.state().ActivityCode(), 0);
    }

    void togglesOverMixedSelection_data() {
        QTest::addColumn<int>("zone");
        QTest::addColumn<int>("flag");
        QTest::newRow("bold") << 1 << int(wordprocessing::Flag::Bold);
        QTest::newRow("underline") << 3 << int(wordprocessing::Flag::Underline);
        QTest::newRow("italic") << 4 << int(wordprocessing::Flag::Italic);
    }
    void togglesOverMixedSelection() {
        QFETCH(int, zone);
        QFETCH(int, flag);
        Window w;
        // The zone number from the row picks the tool: 1 is Label1, 3 is Label3, and anything else
        // is Label4.
        ClickZone* tool = zone == 1 ? w.f->Label1 : zone == 3 ? w.f->Label3 : w.f->Label4;
        w.text()->setPlainText("una casa blava");
        w.select(4, 8);
        // Only characters 4 to 8 ("casa") get the flag, so the whole-line selection that follows
        // is mixed and selectionFlag reports no value.
        w.click(tool); // "casa" only
        w.select(0, 14);
        const auto which = wordprocessing::Flag(flag);
        QCOMPARE(wordprocessing::selectionFlag(w.text()->textCursor(), which), std::optional<bool>());
        // On a mixed selection the first click sets the flag everywhere and the second clears it
        // everywhere.
        w.click(tool);
        QCOMPARE(wordprocessing::selectionFlag(w.text()->textCursor(), which), std::optional<bool>(true));
        w.click(tool);
        QCOMPARE(wordprocessing::selectionFlag(w.text()->textCursor(), which), std::optional<bool>(false));
    }

    void presets_data() {
        QTest::addColumn<int>("zone");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<double>("points");
        QTest::newRow("yellow A") << 10 << "Arial" << QColor(255, 0, 0) << 28.0;
        QTest::newRow("green A") << 11 << "Courier New" << QColor(255, 0, 255) << 22.0;
        QTest::newRow("blue A") << 8 << "Cuagat" << QColor(0, 255, 0) << 22.0;
    }
    void presets() {
        QFETCH(int, zone);
        QFETCH(QString, family);
        QFETCH(QColor, colour);
        QFETCH(double, points);
        Window w;
        w.text()->setPlainText("hola");
        // Label7 selects everything, then bold, italic and underline are switched on, so each
        // preset is applied over all three.
        w.f->Label7_Click();
        w.click(w.f->Label1);
        w.click(w.f->Label4);
        w.click(w.f->Label3);
        w.click(zone == 10 ? w.f->Label10 : zone == 11 ? w.f->Label11 : w.f->Label8);
        const QTextCharFormat f = w.formatAt(1);
        QCOMPARE(f.fontFamilies().toStringList().value(0), family);
        QCOMPARE(f.foreground().color(), colour);
        QCOMPARE(f.fontPointSize(), points);
        // A preset replaces family, colour and size and clears bold and italic, but keeps the
        // underline.
        QVERIFY(f.fontWeight() < QFont::Bold);
        QVERIFY(!f.fontItalic());
        QVERIFY(f.fontUnderline());
    }

    void sizeSteps() {
        Window w;
        w.text()->setPlainText("mida");
        w.f->Label7_Click();
        QTextCharFormat twelve;
        twelve.setFontPointSize(12);
        w.text()->mergeCurrentCharFormat(twelve);
        // Label13 steps the size down by 5: 12 gives 7, 7 gives 2, and 2 stays at 2 because 2 - 5
        // is not above zero.
        w.click(w.f->Label13);
        QCOMPARE(w.formatAt(0).fontPointSize(), 7.0);
        w.click(w.f->Label13);
        QCOMPARE(w.formatAt(0).fontPointSize(), 2.0);
        w.click(w.f->Label13);
        QCOMPARE(w.formatAt(0).fontPointSize(), 2.0);
    }

    void sizeStepsFromTheStartSize() {
        // Without a size of its own the text grows from the start size.
        Window w;
        w.text()->setPlainText("nou");
        w.f->Label7_Click();
        // The text has no size of its own, so one step up from the 20.25 start size gives 25.25.
        w.click(w.f->Label17);
        QCOMPARE(w.formatAt(0).fontPointSize(), 25.25);
        // A mixed selection steps nothing.
        w.select(0, 1);
        // Only the first character is selected, so it alone grows to 30.25.
        w.click(w.f->Label17);
        w.f->Label7_Click();
        // All of the text is then selected, holding both 30.25 and 25.25, so the step down finds
        // no single size and changes nothing.
        w.click(w.f->Label13);
        QCOMPARE(w.formatAt(0).fontPointSize(), 30.25);
        QCOMPARE(w.formatAt(1).fontPointSize(), 25.25);
    }

    void steppedSizeStopsAtTheBounds_data() {
        QTest::addColumn<double>("size");
        QTest::addColumn<double>("delta");
        // A result of -1 comes from value_or(-1) and means steppedSize gave no size.
        QTest::addColumn<double>("expected"); // -1: no change
        QTest::newRow("down") << 12.0 << -5.0 << 7.0;
        QTest::newRow("to zero") << 5.0 << -5.0 << -1.0;
        QTest::newRow("below zero") << 2.0 << -5.0 << -1.0;
        QTest::newRow("up") << 20.25 << 5.0 << 25.25;
        // 398 + 5 is held at the 400 bound; at 400 no step up is made, yet a size already past the
        // bound may still step down, as 500 gives 495.
        QTest::newRow("up to the bound") << 398.0 << 5.0 << 400.0;
        QTest::newRow("at the bound") << 400.0 << 5.0 << -1.0;
        QTest::newRow("past the bound, up") << 500.0 << 5.0 << -1.0;
        QTest::newRow("past the bound, down") << 500.0 << -5.0 << 495.0;
    }
    void steppedSizeStopsAtTheBounds() {
        QFETCH(double, size);
        QFETCH(double, delta);
        QFETCH(double, expected);
        QCOMPARE(wordprocessing::steppedSize(size, delta).value_or(-1), expected);
        // With no size to start from there is never a step.
        QVERIFY(!wordprocessing::steppedSize(std::nullopt, delta));
    }

    void alignmentAndIndents() {
        Window w;
        w.text()->setPlainText("u\ndos\ntres");
        // In "u\ndos\ntres", positions 2 to 6 run from the "d" of "dos" to the "t" of "tres",
        // touching paragraphs 1 and 2 and leaving paragraph 0 alone.
        w.select(2, 6); // the second and third paragraphs
        w.click(w.f->Label15);
        const QTextDocument* doc = w.text()->document();
        // Paragraph 0 is checked only on its horizontal bits, since it was never aligned by a
        // tool.
        QCOMPARE(doc->findBlockByNumber(0).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
                 Qt::AlignLeft);
        QCOMPARE(doc->findBlockByNumber(1).blockFormat().alignment(), Qt::AlignRight);
        QCOMPARE(doc->findBlockByNumber(2).blockFormat().alignment(), Qt::AlignRight);
        w.click(w.f->Label16);
        QCOMPARE(doc->findBlockByNumber(2).blockFormat().alignment(), Qt::AlignHCenter);
        w.click(w.f->Label14);
        QCOMPARE(doc->findBlockByNumber(2).blockFormat().alignment(), Qt::AlignLeft);
        w.click(w.f->Label20);
        // Label20 gives the selected paragraphs a left margin of 2900 / 15, about 193.3 pixels;
        // Label18 then sets it to 20, and the unselected paragraph 0 keeps 0.
        QCOMPARE(doc->findBlockByNumber(1).blockFormat().leftMargin(), 2900 / 15.0);
        w.click(w.f->Label18);
        QCOMPARE(doc->findBlockByNumber(2).blockFormat().leftMargin(), 20.0);
        QCOMPARE(doc->findBlockByNumber(0).blockFormat().leftMargin(), 0.0);
        // A tool click hands the keyboard back to the text, unless no window is active at all, as
        // in runs without a screen.
        QVERIFY(w.text()->hasFocus() || !QApplication::activeWindow());
    }

    void selectAllAndKeystrokes() {
        Window w;
        w.f->Label7_Click();
        // Select-all on empty text leaves no selection.
        QVERIFY(!w.text()->textCursor().hasSelection());
        w.text()->setPlainText("abc");
        w.f->Label7_Click();
        QCOMPARE(w.text()->textCursor().selectedText(), QString("abc"));
        w.click(w.f->Label6); // copy
        QCOMPARE(QApplication::clipboard()->text(), QString("abc"));
        w.click(w.f->Label21);
        // Label21 moves the caret to the start, so the delete that follows removes "a" and leaves
        // "bc".
        QCOMPARE(w.text()->textCursor().position(), 0);
        w.click(w.f->Label12); // delete the character after the caret
        QCOMPARE(w.text()->toPlainText(), QString("bc"));
        w.click(w.f->Label25);
        // Label25 puts the caret after "bc", position 2, so the paste appends the copied "abc".
        QCOMPARE(w.text()->textCursor().position(), 2);
        w.click(w.f->Label9); // paste
        QCOMPARE(w.text()->toPlainText(), QString("bcabc"));
        // The paste is a single undo step, so one undo returns exactly to "bc".
        w.click(w.f->Label5); // undo the paste
        QCOMPARE(w.text()->toPlainText(), QString("bc"));
    }

    void swatchColoursWhatIsTypedNext() {
        Window w;
        w.text()->setPlainText("ab");
        // With the caret at the end and nothing selected, the swatch colour applies only to what
        // is typed next.
        w.caretAt(2);
        QTest::mouseClick(w.f->Picture3, Qt::LeftButton, {}, w.swatch(0, 0));
        w.type("cd");
        QCOMPARE(w.formatAt(2).foreground().color(), QColor(0x01, 0xA8, 0xDF));
        QCOMPARE(w.formatAt(3).foreground().color(), QColor(0x01, 0xA8, 0xDF));
        // The existing "a" gets no foreground property at all, not merely a different colour.
        QVERIFY(!w.formatAt(0).hasProperty(QTextFormat::ForegroundBrush));
    }

    void rightClickColoursTheBackground() {
        Window w;
        w.text()->setPlainText("ab");
        w.f->Label7_Click();
        // Swatch (1, 3) is index 12; a right click sets the text colour and also the text area's
        // base colour.
        QTest::mouseClick(w.f->Picture3, Qt::RightButton, {}, w.swatch(1, 3));
        const QColor swatch(0xCE, 0xB8, 0xA0);
        QCOMPARE(w.formatAt(0).foreground().color(), swatch);
        QCOMPARE(w.text()->palette().color(QPalette::Base), swatch);
        // The frame between the swatches is a colour too.
        QTest::mouseClick(w.f->Picture3, Qt::LeftButton, {}, QPoint(1, 0));
        QCOMPARE(w.formatAt(0).foreground().color(), QColor(Qt::black));
    }

    void fontListAppliesOnlyAChosenItem() {
        Window w;
        w.text()->setPlainText("ab");
        w.f->Label7_Click();
        QLineEdit* edit = w.f->Combo1->lineEdit();
        edit->clear();
        const QString item = w.f->Combo1->itemText(0);
        QTest::keyClicks(edit, item);
        // Typing an item's name and pressing Return applies nothing; only the activated signal
        // applies the chosen family.
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(!w.formatAt(0).hasProperty(QTextFormat::FontFamilies));
        emit w.f->Combo1->activated(0);
        QCOMPARE(w.formatAt(0).fontFamilies().toStringList().value(0), item);
    }

    // The tools' keys, pressed while the text has the keyboard, each do their tool's work once, and
    // the tool's hover text names its key. Undo and redo are told apart from a second press: the
    // text holds two steps, typing and then bold.
    void keysOfTheTools_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("zone"); // empty: no zone
        QTest::addColumn<QString>("hover");
        QTest::newRow("open") << int(Qt::Key_O) << "Label22"
                              << "Obrir (Ctrl+O)";
        QTest::newRow("save") << int(Qt::Key_S) << "Label23"
                              << "Desar (Ctrl+S)";
        QTest::newRow("print") << int(Qt::Key_P) << "Label24"
                               << "Imprimir (Ctrl+P)";
        QTest::newRow("bold") << int(Qt::Key_B) << "Label1"
                              << "Negreta (Ctrl+B)";
        QTest::newRow("italic") << int(Qt::Key_I) << "Label4"
                                << "Cursiva (Ctrl+I)";
        QTest::newRow("underline") << int(Qt::Key_U) << "Label3"
                                   << "Subratllat (Ctrl+U)";
        QTest::newRow("undo") << int(Qt::Key_Z) << "Label5"
                              << "Desfer (Ctrl+Z)";
        QTest::newRow("redo") << int(Qt::Key_Y) << ""
                              << "";
    }
    void keysOfTheTools() {
        QFETCH(int, key);
        QFETCH(QString, zone);
        QFETCH(QString, hover);
        Window w;
        Form18& f = *w.f;
        // The redo row names no zone, so there is no hover text to check.
        if (!zone.isEmpty()) QCOMPARE(f.findChild<ClickZone*>(zone)->toolTip(), hover);
        f.activateWindow();
        // The window must be active, and the text focused, for the Ctrl key presses to reach the
        // tools.
        QVERIFY(QTest::qWaitForWindowActive(&f));
        w.text()->setFocus();
        QVERIFY(w.text()->hasFocus());
        w.type("hola");
        w.select(0, 4);
        // For undo and redo, a bold click makes a second step after the typing, so the text holds
        // two undo steps.
        if (key == Qt::Key_Z || key == Qt::Key_Y) w.click(f.Label1);
        if (key == Qt::Key_Y) {
            // Two undos take away both bold and typing; Ctrl+Y must then redo only the typing,
            // leaving "hola" without bold, while Ctrl+Z on its own undoes only the bold.
            w.click(f.Label5);
            w.click(f.Label5);
            QVERIFY(w.text()->toPlainText().isEmpty());
            w.text()->setFocus();
        }
        // Discard is answered in advance in case a key asks about unsaved work, so no dialog can
        // stop the test.
        w.t.dialogs.answerUnsaved(Dialogs::Unsaved::Discard);
        QTest::keyClick(w.text(), Qt::Key(key), Qt::ControlModifier);

        const auto& requests = w.t.dialogs.openRequests;
        // Only open and save ask for a file, once each, and only save's request is marked as a
        // save.
        QCOMPARE(requests.size(), key == Qt::Key_O || key == Qt::Key_S ? 1 : 0);
        if (!requests.isEmpty()) QCOMPARE(requests.first().save, key == Qt::Key_S);
        // Only Ctrl+P prints, and printing records the document's plain text.
        QCOMPARE(w.t.printing.documents, key == Qt::Key_P ? QStringList{"hola"} : QStringList());
        QCOMPARE(w.text()->toPlainText(), QString("hola"));
        const QTextCharFormat format = w.formatAt(0);
        QCOMPARE(format.fontWeight() >= QFont::Bold, key == Qt::Key_B);
        QCOMPARE(format.fontItalic(), key == Qt::Key_I);
        QCOMPARE(format.fontUnderline(), key == Qt::Key_U);
        QVERIFY(w.t.dialogs.messages.isEmpty());
    }
};

// QTEST_MAIN builds the application object and runs every slot of TestForm18 in order.
QTEST_MAIN(TestForm18)
#include "tst_wordprocessor.moc"
