// What documents from other word processors say besides plain formats: each read into the text
// area's formats, written, and read back the same.
#include "richtext/richtext.h"
#include "richtext/rtfpictures.h"
#include "richtext/rtfwriting.h"
#include "richtextdescribe.h"
#include "richtextsamples.h"

#include <QTest>
#include <QTextCursor>

// Each test reads RTF bytes into a QTextDocument with rtf::read and flattens it with describe()
// into one string. It then writes with rtf::write and reads that writing back, so a property
// passes only if reading and writing both keep it.
class TestRichTextFeatures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each read from a small file written by hand.
    void features_data() {
        // Each row gives the RTF bytes and the description expected from them and from their own
        // writing.
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("description");
        // Shared header: \deff0 makes f0 Arial the default, f1 is Symbol under \fcharset2 and f2
        // is Verdana. No \fs is given, so runs read at RTF's default of 24 half points and
        // describe as 12.
        const QByteArray head =
            "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}{\\f2 Verdana;}}";
        // Each \super or \sub sits in its own group, so closing the group returns the next run to
        // the baseline.
        QTest::newRow("raised and lowered")
            << head + "10{\\super 3} m{\\super 2} H{\\sub 2}O}"
            << "L:[10|12 Arial][3|12 super Arial][ m|12 Arial][2|12 super Arial][ H|12 Arial][2|12 sub "
               "Arial][O|12 Arial]";
        QTest::newRow("raised and lowered by half points, and back")
            << head + "a\\up6 b\\dn4 c\\nosupersub d\\super e\\super0 f\\sub g\\up0 h}"
            << "L:[a|12 Arial][b|12 super Arial][c|12 sub Arial][d|12 Arial][e|12 super Arial][f|12 Arial]"
               "[g|12 sub Arial][h|12 Arial]";
        // \striked1 reads as the same single strike-out "s" as \strike, and \striked0 ends it as
        // \strike0 does.
        QTest::newRow("struck out, once and twice")
            << head + "a\\strike b\\strike0 c\\striked1 d\\striked0 e{\\b\\strike f}g}"
            << "L:[a|12 Arial][b|12 s Arial][c|12 Arial][d|12 s Arial][e|12 Arial][f|12 b s Arial][g|12 "
               "Arial]";
        // The letters stay as typed ("Barcelona", not upper case), with capitals kept as a format.
        // Of the two spaces after \caps0 one survives, because the first ends the control word.
        // \plain in the last group clears \caps before "x".
        QTest::newRow("capitals, the letters as typed")
            << head + "\\caps Barcelona\\caps0  i {\\scaps Girona} {\\caps\\plain x}}"
            << "L:[Barcelona|12 caps Arial][ i |12 Arial][Girona|12 smallcaps Arial][ x|12 Arial]";
        // The \chftn in the body becomes the anchor "1" and the one in the note becomes its mark.
        // The note's text leaves the paragraph and follows the body as its own block, tagged
        // note1, where \plain drops the \super after the mark.
        QTest::newRow("a footnote as Word writes it")
            << head + "Text{\\super\\chftn}{\\footnote\\pard\\plain {\\super\\chftn} La nota.}, fi.\\par}"
            << "L:[Text|12 Arial][1|12 super anchor1 Arial][, fi.|12 Arial]"
               " / L note1:[1|12 super mark1 Arial][ La nota.|12 Arial]";
        // Notes follow all body paragraphs in the order they appear, and the first note keeps both
        // of its paragraphs, the second centred by \qc. The \ftnalt note is an endnote numbered
        // "i", apart from the footnote count, while the anchor and note tags share one running
        // count (anchor2, endnote2).
        QTest::newRow("notes in their order, one of two paragraphs, an endnote")
            << head +
                   "a{\\super\\chftn}{\\footnote{\\super\\chftn} u\\par\\qc dos}b{\\super\\chftn}{\\footnote"
                   "\\ftnalt{\\super\\chftn} tres}c\\par d\\par}"
            << "L:[a|12 Arial][1|12 super anchor1 Arial][b|12 Arial][i|12 super anchor2 Arial][c|12 Arial]"
               " / L:[d|12 Arial]"
               " / L note1:[1|12 super mark1 Arial][ u|12 Arial] / C note1:[dos|12 Arial]"
               " / L endnote2:[i|12 super mark2 Arial][ tres|12 Arial]";
        // A note with no \chftn still gets a raised "1" as its anchor and as its mark.
        QTest::newRow("a note the file does not number")
            << head + "a{\\footnote nota}b}"
            << "L:[a|12 Arial][1|12 super anchor1 Arial][b|12 Arial] / L note1:[1|12 super mark1 Arial][ "
               "nota|12 Arial]";
        // Under \* the note is still read; the anchor keeps the bold of the run around it, while
        // the note's text after \pard\plain does not.
        QTest::newRow("a note in a destination of its own, within a bold run")
            << head + "{\\b a{\\super\\chftn}{\\*\\footnote\\pard\\plain{\\super\\chftn} n}b}}"
            << "L:[a|12 b Arial][1|12 b super anchor1 Arial][b|12 b Arial] / L note1:[1|12 super mark1 "
               "Arial][ n|12 Arial]";
        QTest::newRow("the Symbol font's characters")
            << head + "{\\f1 \\'b7\\tab a\\'ae b \\'e5\\'d6 p\\'b3q \\'a5\\'b9\\u-3913?}x}"
            << QStringLiteral("L:[•\tα→ β ∑√ π≥θ ∞≠•x|12 Arial]");
        // \aftnnar numbers endnotes in Arabic, so the endnote is "1" while the footnotes count 1
        // and 2 on their own. \chftn stands in these notes without \super, so the marks describe
        // without "super" while the anchors are raised.
        QTest::newRow("footnotes and endnotes numbered apart, endnotes as the file says")
            << head + "\\aftnnar a{\\super\\chftn}{\\*\\footnote\\chftn "
                      "u}b{\\super\\chftn}{\\*\\footnote\\ftnalt"
                      "\\chftn e}c{\\super\\chftn}{\\*\\footnote\\chftn d}}"
            << "L:[a|12 Arial][1|12 super anchor1 Arial][b|12 Arial][1|12 super anchor2 Arial][c|12 Arial]"
               "[2|12 super anchor3 Arial] / L note1:[1|12 mark1 Arial][u|12 Arial]"
               " / L endnote2:[1|12 mark2 Arial][e|12 Arial] / L note3:[2|12 mark3 Arial][d|12 Arial]";
        // Without \aftnnar endnotes count in lower-case Roman numerals: i, then ii.
        QTest::newRow("endnotes in small Roman numerals when the file does not say")
            << head + "a{\\footnote\\ftnalt x}b{\\footnote\\ftnalt y}}"
            << "L:[a|12 Arial][i|12 super anchor1 Arial][b|12 Arial][ii|12 super anchor2 Arial]"
               " / L endnote1:[i|12 super mark1 Arial][ x|12 Arial] / L endnote2:[ii|12 super mark2 Arial][ "
               "y|12 Arial]";
        // A text box as Word writes it: the shape with its text, and the same text again in the
        // older form for readers without shapes, read once. Alone, the older form is read.
        QTest::newRow("a text box, in both forms")
            << head + "Abans {\\shp{\\*\\shpinst\\shpleft0\\shptop0\\shpright2000\\shpbottom500{\\sp{\\sn "
                      "shapeType}{\\sv 202}}{\\shptxt \\pard\\plain Dins la caixa\\par\\qc segona\\par}}"
                      "{\\shprslt{\\*\\do\\dobxcolumn\\dptxbx{\\dptxbxtext\\pard\\plain Dins la caixa\\par"
                      "\\qc segona\\par}\\dpx0\\dpy0\\dpxsize2000\\dpysize500}}}despr\\'e9s\\par}"
            << "L:[Abans |12 Arial] / L:[Dins la caixa|12 Arial] / C:[segona|12 Arial] / L:[després|12 "
               "Arial]";
        // With a shape instance but no \shptxt, the text is taken from \shprslt, its \b kept, as a
        // paragraph of its own between "a" and "b".
        QTest::newRow("a text box in the older form only")
            << head + "a{\\shp{\\*\\shpinst{\\sp{\\sn shapeType}{\\sv 202}}}{\\shprslt{\\*\\do\\dptxbx"
                      "{\\dptxbxtext\\pard\\plain\\b caixa}}}}b\\par}"
            << "L:[a|12 Arial] / L:[caixa|12 b Arial] / L:[b|12 Arial]";
        // Bullets: Word's in the fonts of its list, LibreOffice's without a font after \plain,
        // each as the character it draws.
        QTest::newRow("bullets in the Symbol and Wingdings fonts, and without their font")
            << QByteArray("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 "
                          "Symbol;}{\\f2\\fcharset2 Wingdings;}}"
                          "{\\listtext\\pard\\plain\\f1 \\'b7\\tab}u\\par{\\listtext\\pard\\plain\\f2 "
                          "\\'a7\\tab}dos\\par"
                          "{\\listtext\\pard\\plain\\f2 \\'d8\\tab}tres\\par{\\listtext\\pard\\plain\\f2 "
                          "\\u-3844?\\tab}quatre\\par"
                          "{\\listtext\\pard\\plain \\u61623\\'3f\\tab}cinc\\par{\\listtext\\pard\\plain "
                          "\\u61692\\'3f\\tab}sis"
                          "\\par{\\listtext\\pard\\plain \\u61607\\'3f\\tab}set\\par \\u61537?}")
            << QStringLiteral(
                   "L:[•\tu|12 Arial] / L:[▪\tdos|12 Arial] / L:[➢\ttres|12 Arial] / L:[✔\tquatre|12 "
                   "Arial] / L:[•\tcinc|12 Arial] / L:[✔\tsis|12 Arial] / L:[▪\tset|12 Arial] / L:[α|12 "
                   "Arial]");
        // Runs split only by \insrsid, \lang or the \rtlch and \ltrch switches merge into one
        // ("plaça "), while \b and \fs28 (28 / 2 = 14 points) still split. \rquote reads as a
        // right single quote.
        QTest::newRow("short runs as Word writes them, each with its revision number")
            << head + "\\pard\\plain \\ql \\rtlch\\fcs1 \\af0 \\ltrch\\fcs0 \\f0\\fs24\\lang1027 "
                      "{\\rtlch\\fcs1 \\af0 \\ltrch\\fcs0 \\f0\\fs24\\lang1027\\insrsid1 pla}"
                      "{\\rtlch\\fcs1 \\af0 \\ltrch\\fcs0 \\f0\\fs24\\lang1027\\insrsid2 \\'e7a }"
                      "{\\rtlch\\fcs1 \\ab\\af0 \\ltrch\\fcs0 \\b\\f0\\fs24\\lang1027\\insrsid3 gran}"
                      "{\\rtlch\\fcs1 \\af0 \\ltrch\\fcs0 \\f0\\fs24\\lang1027\\insrsid4 , i }"
                      "{\\rtlch\\fcs1 \\af0 \\ltrch\\fcs0 \\f0\\fs28\\lang1027\\insrsid5 l\\rquote \\'e0via}"
                      "{\\rtlch\\fcs1 \\af0 \\ltrch\\fcs0 \\f0\\fs24\\lang1027\\insrsid6 \\par }"
                      "\\pard\\plain \\qc {\\rtlch\\fcs1 \\af0 \\ltrch\\fcs0 \\i\\f0\\fs24\\insrsid7 fi}"
                      "{\\rtlch\\fcs1 \\af0 \\ltrch\\fcs0 \\i\\f0\\fs24\\insrsid8 .\\par }}"
            << "L:[plaça |12 Arial][gran|12 b Arial][, i |12 Arial][l’àvia|14 Arial] / C:[fi.|12 i Arial]";
        // Formats are looked up by a quick hash and made once each: neighbours that differ in one
        // property, back and forth, each keep their own.
        const QByteArray colours = "{\\colortbl;\\red255\\green0\\blue0;\\red255\\green0\\blue1;}";
        // Colours 1 and 2 differ by one in blue, and \fs25 gives 12.5 against 12, so each pair
        // must end up with different formats. Returning to a format already made ("c", "q", "s",
        // "v") must give the same one as before.
        QTest::newRow("runs that differ in one property, back and forth")
            << head + colours +
                   "a{\\fs25 b}c{\\fs25 d}{\\b e}f{\\b g}{\\i h}{\\ul i}{\\strike j}{\\super k}{\\sub l}"
                   "{\\caps m}{\\scaps n}{\\cf1 o}{\\cf2 p}{\\cf1 q}{\\f2 r}s{\\f2 t}{\\b u}v\\par}"
            << "L:[a|12 Arial][b|12.5 Arial][c|12 Arial][d|12.5 Arial][e|12 b Arial][f|12 Arial][g|12 b "
               "Arial]"
               "[h|12 i Arial][i|12 u Arial][j|12 s Arial][k|12 super Arial][l|12 sub Arial][m|12 caps Arial]"
               "[n|12 smallcaps Arial][o|12 Arial #ff0000][p|12 Arial #ff0001][q|12 Arial #ff0000][r|12 "
               "Verdana]"
               "[s|12 Arial][t|12 Verdana][u|12 b Arial][v|12 Arial]";
        // The same holds for block formats: \li100 and \li101 differ by one, "f" returns to an
        // indent already used, and a bare \pard gives left alignment with no indent.
        QTest::newRow("paragraphs that differ in one property, back and forth")
            << head + "\\pard\\qc a\\par\\pard\\qr b\\par\\pard\\qc c\\par\\pard\\li100 d\\par"
                      "\\pard\\li101 e\\par\\pard\\li100 f\\par\\pard g\\par\\pard\\qj h\\par}"
            << "C:[a|12 Arial] / R:[b|12 Arial] / C:[c|12 Arial] / L100:[d|12 Arial] / L101:[e|12 Arial]"
               " / L100:[f|12 Arial] / L:[g|12 Arial] / J:[h|12 Arial]";
        // 300 nested groups, each with \i0, which changes nothing, so the text stays one run
        // "abc"; the 300 closing braces bring the reader back out for "c".
        QTest::newRow("text in groups deeper than two hundred")
            << head + "a" + QByteArray("{\\i0 ").repeated(300) + "b" + QByteArray(300, '}') + "c}"
            << "L:[abc|12 Arial]";
        // 3000 levels each set \b again, keeping y and z bold (z italic too), and the 3000 closing
        // braces restore plain text for "w".
        QTest::newRow("text in thousands of groups, each with a format of its own")
            << head + "x" + QByteArray("{\\b ").repeated(3000) + "y{\\i z}" + QByteArray(3000, '}') + "w}"
            << "L:[x|12 Arial][y|12 b Arial][z|12 b i Arial][w|12 Arial]";
    }
    // Besides both descriptions, the second writing must equal the first byte for byte, so a
    // writing read back does not drift.
    void features() {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, description);
        QTextDocument doc;
        doc.setDefaultFont(editorFont());
        QVERIFY(rtf::read(rtf, doc));
        QCOMPARE(describe(doc), description);
        const QByteArray written = rtf::write(doc);
        QTextDocument back;
        back.setDefaultFont(editorFont());
        QVERIFY(rtf::read(written, back));
        QCOMPARE(describe(back), description);
        QCOMPARE(rtf::write(back), written);
    }

    // The same made in the text area, as the user's own, written as other word processors read it.
    void writtenFeatures_data() {
        // Each row: a character format made in the editor, the group rtf::write must produce for a
        // run in it, and the word describe() gives for it.
        QTest::addColumn<QTextFormat>("format");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QString>("attribute");
        // One format is reused across rows: a new vertical alignment or capitalisation overwrites
        // the previous one, and it is reset before strike-out so no earlier property carries over.
        QTextCharFormat f;
        f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        // \fs counts half points: 41 / 2 = 20.5, the size describe() reports for every run after
        // reading back.
        QTest::newRow("lowered") << QTextFormat(f) << QByteArray("{\\fs41\\sub 2}") << "sub";
        f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        QTest::newRow("raised") << QTextFormat(f) << QByteArray("{\\fs41\\super 2}") << "super";
        f = QTextCharFormat();
        f.setFontStrikeOut(true);
        QTest::newRow("struck out") << QTextFormat(f) << QByteArray("{\\fs41\\strike 2}") << "s";
        f = QTextCharFormat();
        f.setFontCapitalization(QFont::AllUppercase);
        QTest::newRow("capitals") << QTextFormat(f) << QByteArray("{\\fs41\\caps 2}") << "caps";
        f.setFontCapitalization(QFont::SmallCaps);
        QTest::newRow("small capitals") << QTextFormat(f) << QByteArray("{\\fs41\\scaps 2}") << "smallcaps";
    }
    // "H" takes the cursor's current format, "2" the row's format and "O" an empty one, so only
    // the middle run carries the property.
    void writtenFeatures() {
        QFETCH(QTextFormat, format);
        QFETCH(QByteArray, written);
        QFETCH(QString, attribute);
        QTextDocument doc;
        doc.setDefaultFont(editorFont());
        QTextCursor c(&doc);
        c.insertText(QStringLiteral("H"));
        c.insertText(QStringLiteral("2"), format.toCharFormat());
        c.insertText(QStringLiteral("O"), QTextCharFormat());
        const QByteArray bytes = rtf::write(doc);
        // Each run is written as its own group with its size, so the property must sit in the
        // middle group alone; the whole writing is printed if it does not.
        QVERIFY2(bytes.contains(QByteArray("{\\fs41 H}" + written + "{\\fs41 O}")), bytes.constData());
        QTextDocument back;
        back.setDefaultFont(editorFont());
        QVERIFY(rtf::read(bytes, back));
        QCOMPARE(describe(back),
                 QStringLiteral("L:[H|20.5 Courier New][2|20.5 %1 Courier New][O|20.5 Courier New]")
                     .arg(attribute));
    }

    // A note whose number the user has typed over, or whose text was deleted, is written as the
    // text it now is: nothing of it is lost.
    void notesChangedByTheUser_data() {
        // anchorText replaces the anchor character; a false keepNoteText also deletes the note's
        // text.
        QTest::addColumn<QString>("anchorText");
        QTest::addColumn<bool>("keepNoteText");
        QTest::addColumn<QString>("description");
        // The "1" typed back unchanged keeps the note: the anchor and the note read again.
        QTest::newRow("as read") << "1" << true
                                 << "L:[a|12 Arial][1|12 super anchor1 Arial][b|12 Arial] / L note1:[1|12 "
                                    "super mark1 Arial][ nota|12 Arial]";
        // Text added after the number keeps the anchor, and the added "x" is plain raised text.
        QTest::newRow("a letter typed after the number")
            << "1x" << true
            << "L:[a|12 Arial][1|12 super anchor1 Arial][x|12 super Arial][b|12 Arial] / L note1:[1|12 super "
               "mark1 Arial][ nota|12 Arial]";
        // Once the number is replaced no anchor remains, and the note is written as an ordinary
        // paragraph holding its former mark and text.
        QTest::newRow("the number typed over") << "*" << true
                                               << "L:[a|12 Arial][*|12 super Arial][b|12 Arial] / L:[1|12 "
                                                  "super Arial][ nota|12 Arial]";
        // With the note's text and block format gone, the former anchor is written as a raised "1"
        // and the last paragraph is empty.
        QTest::newRow("the note's text deleted")
            << "1" << false << "L:[a|12 Arial][1|12 super Arial][b|12 Arial] / L:";
    }
    void notesChangedByTheUser() {
        QFETCH(QString, anchorText);
        QFETCH(bool, keepNoteText);
        QFETCH(QString, description);
        QTextDocument doc;
        doc.setDefaultFont(editorFont());
        // The note ends up as the document's last block.
        QVERIFY(rtf::read("{\\rtf1\\deff0{\\fonttbl{\\f0 Arial;}}a{\\footnote nota}b}", doc));
        QTextCursor c(&doc);
        // Positions 1 to 2 select the anchor, the one character after "a".
        c.setPosition(1);
        c.setPosition(2, QTextCursor::KeepAnchor);
        // With a selection, charFormat() is the format of the character before the position, here
        // the anchor's, so the typed text takes the anchor's format.
        c.insertText(anchorText, c.charFormat());
        if (!keepNoteText) {
            // Selects from the start of the last block, the note, to the end of the document.
            c.setPosition(doc.lastBlock().position());
            c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
            c.removeSelectedText();
            // Clearing the block format as well leaves an empty ordinary paragraph in place of the
            // note.
            c.setBlockFormat(QTextBlockFormat());
        }
        QTextDocument back;
        back.setDefaultFont(editorFont());
        // The check is made after a write and a read, so the description shows what a reader gets
        // from the edited notes.
        QVERIFY(rtf::read(rtf::write(doc), back));
        QCOMPARE(describe(back), description);
    }

    // A photo from a file is written back as the JPEG it was, not as a picture several times
    // larger; once the picture in the document is another, it is written as that one.
    void aPhotoStaysJpegUntilChanged() {
        // Each pixel is made from x * 4, y * 5 and (x * y) % 256, so the photo is not a flat fill.
        QImage photo(64, 48, QImage::Format_RGB32);
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x)
                photo.setPixel(x, y, qRgb(x * 4, y * 5, (x * y) % 256));
        const QByteArray jpeg = encoded(photo, "jpeg");
        QTextDocument doc;
        doc.setDefaultFont(editorFont());
        // \picwgoal and \pichgoal are in twips: 1440 / 15 = 96 and 1080 / 15 = 72 pixels at 15
        // twips a pixel, hence "at 96x72" for a 64x48 photo.
        QVERIFY(rtf::read("{\\rtf1 a" + pict("\\jpegblip\\picwgoal1440\\pichgoal1080", jpeg) + "b}", doc));
        const QByteArray written = rtf::write(doc);
        // The writing keeps the source kind and goal sizes and adds picw64 and pich48 from the
        // decoded picture.
        QVERIFY2(written.contains("{\\pict\\jpegblip\\picw64\\pich48\\picwgoal1440\\pichgoal1080\n"),
                 written.left(300));
        // The hex may be broken into lines, so newlines are removed before looking for the exact
        // JPEG bytes.
        QVERIFY(QByteArray(written).replace('\n', "").contains(jpeg.toHex()));
        QVERIFY(!written.contains("pngblip"));
        QTextDocument back;
        back.setDefaultFont(editorFont());
        QVERIFY(rtf::read(written, back));
        QCOMPARE(describe(back),
                 QStringLiteral("L:[a|12 Courier New][picture 64x48 at 96x72][b|12 Courier New]"));
        // The reread document writes the same bytes, so the JPEG survives repeated saves.
        QCOMPARE(rtf::write(back), written);

        // The picture changed in the document: written as it now is.
        QString pictureName;
        // Only the first block's fragments are walked; the picture lies between "a" and "b" in
        // that block.
        for (auto it = doc.begin().begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                pictureName = it.fragment().charFormat().toImageFormat().name();
        QVERIFY(!pictureName.isEmpty());
        // Replacing the resource under the same name changes the pixels the document shows while
        // the image format stays as it was read.
        doc.addResource(QTextDocument::ImageResource, QUrl(pictureName), photo.mirrored());
        const QByteArray rewritten = rtf::write(doc);
        QVERIFY(rewritten.contains("{\\pict\\pngblip\\picw64\\pich48"));
        QVERIFY(!rewritten.contains("jpegblip"));
    }

    // A camera photo above the pixels of one picture comes in with fewer, shown at its own size
    // (up to the widest a picture is shown), and opens again the same once saved; only a picture
    // that can't be decoded is left out.
    void aLargePhotoComesInSmaller_data() {
        // kind is the RTF picture keyword, format the Qt encoder, size the photo's pixels, kept
        // the pixels expected after reading.
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("kept");
        // 5016 x 3344 keeps the 3 to 2 ratio of 6000 x 4000, each side times 0.836: 16,773,504
        // pixels against 24,000,000.
        QTest::newRow("6000 x 4000 JPEG")
            << QByteArray("\\jpegblip") << "jpeg" << QSize(6000, 4000) << QSize(5016, 3344);
        // 16384 / 20000 = 0.8192, and 30 x 0.8192 = 24.576, kept as 24.
        QTest::newRow("PNG wider than a picture may be")
            << QByteArray("\\pngblip") << "png" << QSize(20000, 30) << QSize(16384, 24);
    }
    void aLargePhotoComesInSmaller() {
        QFETCH(QByteArray, kind);
        QFETCH(QString, format);
        QFETCH(QSize, size);
        QFETCH(QSize, kept);
        // A flat fill, so the blue of the centre pixel, 220, shows whether the picture survived
        // scaling.
        QImage photo(size, QImage::Format_RGB32);
        photo.fill(QColor(40, 120, 220));
        const QByteArray data = encoded(photo, qPrintable(format));
        QTextDocument doc;
        doc.setDefaultFont(editorFont());
        // A second \pict of undecodable bytes follows; the description has no entry for it, so it
        // is dropped without failing the read.
        QVERIFY(rtf::read("{\\rtf1 a" + pict(kind, data) + pict("\\pngblip", "nonsense") + "b}", doc));
        // The size shown is the photo's width capped at rtf::MaxPictureSide with its full height,
        // while the pixels are the reduced count.
        const QString description = QStringLiteral("L:[a|12][picture %1x%2 at %3x%4][b|12]")
                                        .arg(kept.width())
                                        .arg(kept.height())
                                        .arg(qMin(size.width(), rtf::MaxPictureSide))
                                        .arg(size.height());
        QCOMPARE(describe(doc), description);
        const QImage read = pictures(doc).value(0);
        // JPEG is lossy, so blue may differ from 220 by up to 3.
        QVERIFY(qAbs(read.pixelColor(kept.width() / 2, kept.height() / 2).blue() - 220) < 4);
        QTextDocument back;
        QVERIFY(rtf::read(rtf::write(doc), back));
        // The font name is removed from the reread description before comparing, since doc's
        // expected description names none.
        QCOMPARE(describe(back).remove(QStringLiteral(" Courier New")), description);
    }

    // A save copies the document in steps, between which the window goes on: the copy is the
    // document as it stands when the copy ends, an edit between two steps included, and it writes
    // as the document does, pictures and all.
    void aCopyInStepsWritesAsTheDocument() {
        QTextDocument doc;
        // An 8x6 picture under "picture:1", shown by every inserted image.
        doc.addResource(QTextDocument::ImageResource, QUrl("picture:1"), QImage(8, 6, QImage::Format_RGB32));
        QTextCursor c(&doc);
        QTextImageFormat image;
        image.setName("picture:1");
        // 3000 paragraphs, every third bold (i = 0, 3, 6, …), with a picture at i = 0, 500, …,
        // 2500, six in all.
        for (int i = 0; i < 3000; ++i) {
            QTextCharFormat bold;
            bold.setFontWeight(i % 3 ? QFont::Normal : QFont::Bold);
            c.insertText(QString("paraula %1 ").arg(i), bold);
            if (i % 500 == 0) c.insertImage(image);
            c.insertBlock();
        }
        // Each copySome call is one step; it returns false while there is more to copy.
        rtf::DocumentCopier copier(doc);
        int steps = 1;
        QVERIFY(!copier.copySome(0)); // a step of no time copies a few hundred paragraphs
        // c is at the end after the last insertBlock and appends there; a new cursor at position 0
        // inserts into text the copier has already passed.
        c.insertText("afegit");
        QTextCursor(&doc).insertText("al principi ");
        // steps starts at 1 for the step taken before the edits, and each further false return
        // counts one more.
        while (!copier.copySome(0))
            ++steps;
        QVERIFY(steps > 2);
        // write with {} returns an optional; if it fails, value_or gives an empty array, which
        // cannot equal the document's writing.
        QCOMPARE(rtf::write(*copier.copy(), {}).value_or(QByteArray()), rtf::write(doc));
    }
};

QTEST_MAIN(TestRichTextFeatures)
#include "tst_richtextfeatures.moc"
