// Reading and writing word-processor documents as rich text.
#include "files.h"
#include "platform/workcount.h"
#include "richtext/richtext.h"
#include "richtext/rtfpictures.h"
#include "richtext/shownheight.h"
#include "richtextdescribe.h"
#include "richtextsamples.h"

#include <QBuffer>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <sys/resource.h>

namespace {

// The first ruled-line picture: white, a grey line on row 6 and a light cyan one on row 22.
QImage ruledLines() {
    // RGB32 matches the format the read-back pictures are converted to before they are compared,
    // so a pixel-exact comparison with this image is possible.
    QImage image(948, 35, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Both lines run the full width, one pixel high, on every column from 0 to 947.
    for (int x = 0; x < image.width(); ++x) {
        image.setPixel(x, 6, qRgb(192, 192, 192));
        image.setPixel(x, 22, qRgb(128, 255, 255));
    }
    return image;
}

// A small picture with every pixel different, so any shift or swap of channels shows.
QImage colourful(int w, int h) {
    // RGB32 with no alpha, so a read-back picture converted to the same format compares equal only
    // if every channel survived.
    QImage image(w, h, QImage::Format_RGB32);
    // Red follows the column, green the row and blue their sum; for 5×3 the pixel at (4, 2) is
    // (160, 120, 150). No value wraps, so all 15 pixels differ.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x * 40 % 256, y * 60 % 256, (x + y) * 25 % 256));
    return image;
}

// A device-independent bitmap of 8, 24 or 32 bits, bottom-up, as \dibitmap0 carries it.
QByteArray dib(const QImage& image, int bits) {
    // Only the 8-bit form needs a palette. It holds each distinct colour in the order it is first
    // met, scanning rows top-down, so each index fits in one byte while there are at most 256
    // colours.
    QList<QRgb> palette;
    if (bits == 8)
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!palette.contains(image.pixel(x, y))) palette << image.pixel(x, y);
    QByteArray out;
    // Appends the n low bytes of v, least significant first.
    const auto le = [&out](quint32 v, int n) {
        for (int i = 0; i < n; ++i)
            out.append(char(v >> (8 * i)));
    };
    // The header's eleven fields, little-endian: its own size, width, a positive height (so rows
    // run bottom-up), one plane, the bit depth and no compression. The other fields follow on the
    // next line, including the palette's length (zero for 24 and 32 bits).
    le(40, 4), le(image.width(), 4), le(image.height(), 4), le(1, 2), le(bits, 2), le(0, 4), le(0, 4);
    le(2835, 4), le(2835, 4), le(palette.size(), 4), le(0, 4);
    // Each entry is one 32-bit word: blue, green and red bytes, then a zero byte.
    for (QRgb c : palette)
        le(qBlue(c) | qGreen(c) << 8 | qRed(c) << 16, 4);
    // Rows are written from the last one up, matching the positive height in the header.
    for (int y = image.height() - 1; y >= 0; --y) {
        QByteArray row;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            // In 8 bits a pixel is its palette index. Otherwise it is three bytes in blue, green,
            // red order.
            if (bits == 8)
                row.append(char(palette.indexOf(c)));
            else
                row.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c)));
            // The 32-bit form pads each pixel with a fourth zero byte.
            if (bits == 32) row.append('\0');
        }
        // Every row is padded to a multiple of 4 bytes. For 5 pixels that is 15 → 16 bytes at 24
        // bits and 5 → 8 at 8 bits; 20 bytes at 32 bits need none.
        while (row.size() % 4)
            row.append('\0');
        out += row;
    }
    return out;
}

// Builds the four-paragraph document that roundTrip, readReplacesEverything and files write and
// read back, and that roundTripDescription describes.
void buildDocument(QTextDocument& doc) {
    // Plain runs take this default. Its 20.25 points are written as 41 half points and come back
    // as 20.5, which is why every expected run shows 20.5.
    doc.setDefaultFont(editorFont());
    QTextCursor c(&doc);
    QTextBlockFormat first;
    first.setAlignment(Qt::AlignHCenter);
    first.setLeftMargin(20); // 300 twips
    c.setBlockFormat(first);
    // No character format is set, so this run has only the default font. Read back, it carries the
    // size and family explicitly.
    c.insertText(QStringLiteral("Hola "));
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    // A middle dot and an accented letter inside a bold run.
    c.insertText(QStringLiteral("col·legi"), bold);
    QTextCharFormat arial;
    arial.setFontItalic(true);
    arial.setFontFamilies({QStringLiteral("Arial")});
    arial.setFontPointSize(28);
    // Its own family and size: the expected description shows 28 and the family, not the editor's
    // font.
    c.insertText(QStringLiteral(" i l’àvia "), arial);
    QTextCharFormat red;
    red.setFontUnderline(true);
    red.setForeground(QColor(255, 0, 0));
    c.insertText(QStringLiteral("€ 😀"), red);
    // The empty format resets to the default font. The tab, the U+2028 line separator, braces and
    // backslash all need escaping or a control word in the file. blockText keeps the U+2028.
    c.insertText(QStringLiteral("\tfi\u2028segona línia {\\}"), QTextCharFormat());

    QTextBlockFormat second;
    second.setAlignment(Qt::AlignRight);
    second.setLeftMargin(80); // 1200 twips
    // The new paragraph starts with an empty character format, so the picture and link are not
    // formatted as the runs above.
    c.insertBlock(second, QTextCharFormat());
    // The picture is registered under a resource name before the image format refers to it.
    // documentPicture looks it up by that name.
    doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("ruled")), ruledLines());
    QTextImageFormat picture;
    picture.setName(QStringLiteral("ruled"));
    // The format gives no width or height. Read back it is shown at its own 948×35 pixels, per the
    // expected description.
    c.insertImage(picture);
    QTextCharFormat link;
    link.setAnchor(true);
    // A link with a non-ASCII letter and quotes. In the expected description the quotes come back
    // as %22 while the accented letter stays as it is.
    link.setAnchorHref(QStringLiteral("https://example.org/àpat?a=\"1\""));
    link.setFontUnderline(true);
    link.setForeground(QColor(0, 0, 255));
    c.insertText(QStringLiteral("enllaç"), link);
    c.insertText(QStringLiteral(" després"), QTextCharFormat());

    QTextCharFormat big;
    big.setFontPointSize(28);
    big.setFontFamilies({QStringLiteral("Cuagat")});
    // An empty paragraph whose character format carries a size and family. roundTrip checks that
    // block 2 still has 28 points after reading, though describe shows only "L:" for it.
    c.insertBlock(QTextBlockFormat(), big);

    QTextBlockFormat last;
    last.setAlignment(Qt::AlignJustify);
    // Chosen so describe's qRound(margin × 15) gives exactly 2900 twips, not a value off by
    // rounding.
    last.setLeftMargin(2900 / 15.0);
    c.insertBlock(last, QTextCharFormat());
    QTextCharFormat small;
    // 7.5 points is 15 half points, so the size survives the file's half-point units.
    small.setFontPointSize(7.5);
    small.setForeground(QColor(255, 0, 255));
    c.insertText(QStringLiteral("Últim paràgraf"), small);
}

// What buildDocument's document reads back as. Each run gains the editor's 20.5 points and family,
// the margins appear in twips (20 → 300, 80 → 1200), the link run keeps its underline, colour and
// href, and the empty paragraph shows as "L:".
QString roundTripDescription() {
    return QStringLiteral(
        "C300:[Hola |20.5 Courier New][col·legi|20.5 b Courier New][ i l’àvia |28 i Arial][€ 😀|20.5 u "
        "Courier New #ff0000][\tfi\u2028segona línia {\\}|20.5 Courier New]"
        " / R1200:[picture 948x35 at 948x35][enllaç|20.5 u Courier New #0000ff >https://example.org/"
        "àpat?a=%221%22][ després|20.5 Courier New]"
        " / L: / J2900:[Últim paràgraf|7.5 Courier New #ff00ff]");
}

} // namespace

// The most memory the test has taken at once so far, in bytes.
static qint64 peakMemory() {
    // ru_maxrss is the process's high-water mark, so it never goes down. Memory taken by an
    // earlier test would hide growth in this one.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // getrusage reports this in kilobytes on Linux, hence the × 1024.
    return qint64(usage.ru_maxrss) * 1024;
}

// Qt Test runs the private slots in the order they are declared. refusesBeforeReading depends on
// coming first so the peak-memory reading reflects only its own load.
class TestRichText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // First, while the test has used little memory: a file is looked at before it is read. One
    // that does not start as rich text is refused without being read, however large; a document
    // that would take more memory than is free is refused from its file's size.
    void refusesBeforeReading() {
        // The temporary directory and the large file in it are removed when dir goes out of scope.
        QTemporaryDir dir;
        const QString big = dir.filePath(QStringLiteral("gran.rtf"));
        {
            QFile f(big);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The first four bytes are not a rich-text header, so the file is refused from its
            // start alone.
            QVERIFY(f.write("PK\x03\x04") == 4);
            QVERIFY(f.resize(qint64(500) * 1024 * 1024)); // sparse: no room taken on the disk
        }
        // The document holds text beforehand so the test can check that a refused load leaves it
        // as it was.
        QTextDocument doc;
        doc.setPlainText(QStringLiteral("el text de l'usuari"));
        const qint64 peakBefore = peakMemory();
        QVERIFY(!rtf::load(big, doc));
        // If load read the 500 MiB file into memory, the peak would grow by far more than the 100
        // MiB allowed here.
        QVERIFY2(peakMemory() - peakBefore < 100 * 1024 * 1024,
                 qPrintable(QString::number(peakMemory() - peakBefore)));
        QCOMPARE(doc.toPlainText(), QStringLiteral("el text de l'usuari"));

        const qint64 megabyte = 1024 * 1024;
        // For a 200 MiB file the limit lies between 3000 and 4096 MiB free: the first is accepted,
        // the second refused.
        QVERIFY(rtf::fitsInMemory(200 * megabyte, 4096 * megabyte));
        QVERIFY(!rtf::fitsInMemory(200 * megabyte, 3000 * megabyte));
        QVERIFY(rtf::fitsInMemory(200 * megabyte, -1)); // the system does not say
    }
    // A document opens whatever it holds, but for the memory: a paragraph that holds more than
    // is laid out in time goes on as paragraphs of its own, every character kept but a letter's
    // marks past the first MaxMarksOnALetter. (Before: many paragraphs or notes for the file's
    // size, a paragraph of 100,001 characters or 2,001 runs were refused.)
    void readsWhatItHolds_data() {
        // Each row is a file's bytes, the free memory passed to read, the refusal expected, and
        // for a document that is read, its paragraph count and text length.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("available");  // memory free, bytes; -1 when unknown
        QTest::addColumn<int>("refusalNumber"); // an rtf::Refusal
        QTest::addColumn<int>("paragraphs");    // when read
        QTest::addColumn<int>("length"); // of the text, paragraph and line ends left out; -2: not looked at
        const QByteArray head = "{\\rtf1\\ansi ";
        // n empty footnote groups. 2100 of them read as 2101 paragraphs: the body's one, plus one
        // per note.
        const auto notes = [&](int n) -> QByteArray {
            return head + QByteArray("{\\footnote a}").repeated(n) + '}';
        };
        // n paragraphs of `letters` each. The final \par ends the text without an extra empty
        // paragraph, so pars(45000, 0) gives 45,000.
        const auto pars = [&](int n, int letters) -> QByteArray {
            return head + QByteArray(QByteArray(letters, 'a') + "\\par ").repeated(n) + '}';
        };
        // Each word with its space is 8 characters, so MaxParagraphLength / 8 words fill a
        // paragraph exactly. One word more splits it after a space into 2 paragraphs, 8 characters
        // longer.
        const auto words = [&](int n) -> QByteArray {
            return head + QByteArray("paraula ").repeated(n) + '}';
        };
        // Each pair is two runs, a bold "a" and an italic "b". maxRuns / 2 pairs give exactly
        // maxRuns runs, and one pair more gives maxRuns + 2 over two paragraphs.
        const auto runs = [&](int pairs) -> QByteArray {
            return head + QByteArray("{\\b a}{\\i b}").repeated(pairs) + '}';
        };
        const auto lines = [&](int n) -> QByteArray {
            // n + 1 letters parted by n line breaks. toPlainText turns line separators into "\n",
            // which the test removes, so the expected length counts the letters only.
            return head + "x" + QByteArray("\\line x").repeated(n) + '}';
        };
        const auto marks = [&](int n) -> QByteArray {
            // An "e" followed by n combining acute accents (decimal 769), each with a "?" fallback
            // that is skipped.
            return head + "e" + QByteArray("\\u769?").repeated(n) + '}';
        };
        // n paragraphs of `each` lines, the lines parted by line breaks, in letters of so many
        // half points.
        const auto tall = [&](int n, int each, int halfPoints) -> QByteArray {
            // One paragraph of `each` letters parted by each − 1 line breaks. \fs sets the size in
            // half points, so 24 is 12 points.
            const QByteArray one = "x" + QByteArray("\\line x").repeated(each - 1) + "\\par ";
            return head + "\\fs" + QByteArray::number(halfPoints) + ' ' + one.repeated(n) + '}';
        };
        const qint64 unknown = -1;
        const int ok = int(rtf::Refusal::None);
        const int maxRuns = int(rtf::MaxParagraphRuns);
        // A length of -2 skips the text check. The notes' paragraphs add their number text, which
        // this row does not count.
        QTest::newRow("2,100 empty notes") << notes(2100) << unknown << ok << 2101 << -2;
        QTest::newRow("45,000 empty paragraphs") << pars(45000, 0) << unknown << ok << 45000 << 0;
        QTest::newRow("paragraph at the length limit")
            << words(int(rtf::MaxParagraphLength / 8)) << unknown << ok << 1 << int(rtf::MaxParagraphLength);
        QTest::newRow("paragraph past the length limit: cut after a space")
            << words(int(rtf::MaxParagraphLength / 8) + 1) << unknown << ok << 2
            << int(rtf::MaxParagraphLength) + 8;
        QTest::newRow("runs at the limit") << runs(maxRuns / 2) << unknown << ok << 1 << maxRuns;
        QTest::newRow("runs past the limit") << runs(maxRuns / 2 + 1) << unknown << ok << 2 << maxRuns + 2;
        QTest::newRow("line breaks at the limit")
            << lines(rtf::MaxLineBreaks) << unknown << ok << 1 << rtf::MaxLineBreaks + 1;
        // The line break past the limit ends the paragraph, in place of its own character.
        QTest::newRow("line breaks past the limit")
            << lines(rtf::MaxLineBreaks + 3) << unknown << ok << 2 << rtf::MaxLineBreaks + 4;
        QTest::newRow("a letter with marks past those kept") << marks(5000) << unknown << ok << 1 << -1;
        // Lines, of paragraphs or line breaks, whose height alone passes what the text area shows,
        // each line reckoned at its least, are refused before the document is built; below it
        // they are read (the word processor then measures them laid out). At 12, 40 and 80
        // points. (Before, 300,000 lines at 12 points held the window for good once shown.)
        QTest::newRow("250,000 lines at 12 points") << tall(50, 5000, 24) << unknown << ok << 50 << 250000;
        QTest::newRow("450,000 lines at 12 points")
            << tall(90, 5000, 24) << unknown << int(rtf::Refusal::Lines) << 0 << 0;
        QTest::newRow("100,000 lines at 40 points") << tall(20, 5000, 80) << unknown << ok << 20 << 100000;
        QTest::newRow("135,000 lines at 40 points")
            << tall(27, 5000, 80) << unknown << int(rtf::Refusal::Lines) << 0 << 0;
        QTest::newRow("50,000 paragraphs at 80 points")
            << tall(50000, 1, 160) << unknown << ok << 50000 << 50000;
        QTest::newRow("67,000 paragraphs at 80 points")
            << tall(67000, 1, 160) << unknown << int(rtf::Refusal::Lines) << 0 << 0;
        // Paragraphs and notes past what a file of its size may take, at least 64 MiB.
        QTest::newRow("120,000 empty paragraphs")
            << pars(120000, 0) << unknown << int(rtf::Refusal::Paragraphs) << 0 << 0;
        QTest::newRow("25,000 empty notes") << notes(25000) << unknown << int(rtf::Refusal::Notes) << 0 << 0;
        // 10,000 paragraphs in 40 kB: the file alone would fit in 4 MB, its paragraphs do not.
        const qint64 megabyte = 1024 * 1024;
        // The same 10,000 paragraphs are refused with 4 MiB free and read with 16 MiB free, so
        // what decides is the memory estimate from the paragraph count, not the bytes.
        QTest::newRow("paragraphs beyond the memory free")
            << pars(10000, 0) << 4 * megabyte << int(rtf::Refusal::Memory) << 0 << 0;
        QTest::newRow("paragraphs within the memory free")
            << pars(10000, 0) << 16 * megabyte << ok << 10000 << 0;
        // A picture of 9 million pixels in a file of 40 kB: its pixels take the memory.
        const QByteArray picture = [&]() -> QByteArray {
            QImage image(3000, 3000, QImage::Format_RGB32);
            image.fill(QColor(1, 168, 223));
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            // \picw and \pich give the picture's size in pixels ahead of its hexadecimal PNG data.
            return head + "{\\pict\\pngblip\\picw3000\\pich3000 " + png.toHex() + "}}";
        }();
        QTest::newRow("a picture beyond the memory free")
            << picture << 32 * megabyte << int(rtf::Refusal::Memory) << 0 << 0;
        // The picture's object-replacement character is not compared as text, hence -2.
        QTest::newRow("a picture within the memory free") << picture << 256 * megabyte << ok << 1 << -2;
        // 1000 notes are allowed by count, yet refused here for 3 MiB of free memory.
        QTest::newRow("notes beyond the memory free")
            << notes(1000) << 3 * megabyte << int(rtf::Refusal::Memory) << 0 << 0;
    }
    void readsWhatItHolds() {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, available);
        QFETCH(int, refusalNumber);
        QFETCH(int, paragraphs);
        QFETCH(int, length);
        // The column holds the enum as an int, since an int column needs no metatype registration.
        const auto refusal = rtf::Refusal(refusalNumber);
        QTextDocument doc;
        // Text set beforehand lets a refusal be checked to leave the document untouched.
        doc.setPlainText(QStringLiteral("el text de l'usuari"));
        const rtf::Outcome outcome = rtf::read(bytes, doc, available);
        QCOMPARE(outcome.refusal, refusal);
        if (refusal != rtf::Refusal::None) {
            QCOMPARE(doc.toPlainText(), QStringLiteral("el text de l'usuari"));
            // Each refusal the rows expect has a message for the user.
            QVERIFY(!rtf::refusalText(refusal).isEmpty());
            return;
        }
        QCOMPARE(doc.blockCount(), paragraphs);
        // Each paragraph within what is laid out in time.
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
            // A block's length counts its paragraph separator, hence the − 1.
            QVERIFY(b.length() - 1 <= rtf::MaxParagraphLength);
            int fragments = 0;
            // The file's runs: the breaks put into long stretches for the layout are not.
            for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it)
                fragments += !it.fragment().charFormat().boolProperty(rtf::LayoutBreak);
            QVERIFY(fragments <= rtf::MaxParagraphRuns);
            QVERIFY(b.text().count(QChar::LineSeparator) <= rtf::MaxLineBreaks);
        }
        // Paragraph and line ends (toPlainText gives both as "\n") and the added zero-width spaces
        // are removed, so the length counts only the file's characters.
        const QString text = doc.toPlainText().remove(u'\n').remove(QChar(0x200B));
        if (length >= 0) {
            QCOMPARE(text.size(), length);
        } else if (length == -1) {
            // Composed: the letter with its first mark, then the other marks it keeps, cut every
            // 30 by a grapheme joiner.
            QVERIFY(text.startsWith(QStringLiteral("\u00e9")));
            QCOMPARE(text.count(QChar(0x0301)), rtf::MaxMarksOnALetter - 1);
            // Besides é, the remaining marks plus one grapheme joiner per 30 of them; 61 marks
            // would bring 2 joiners.
            QCOMPARE(text.size(), 1 + rtf::MaxMarksOnALetter - 1 + (rtf::MaxMarksOnALetter - 1) / 30);
        }
    }

    // A document in many fonts shows the first MaxShownFamilies of them, the others in the default
    // font, and the runs of the next MaxKeptFamilies keep their family's name, which a save
    // writes again. (Before, each family
    // showed and Qt compared every family with every other one as they were added: 10,000 fonts
    // took 11 s.) Formats of different families are told apart by a name Qt hashes.
    void manyFontsShowFewAndSaveTheirNames() {
        // The extra 50 families plus the default font mean 51 families get neither shown nor kept:
        // fonts − kept = 51.
        const int fonts = rtf::MaxShownFamilies + rtf::MaxKeptFamilies + 50;
        const int kept = rtf::MaxShownFamilies - 1 + rtf::MaxKeptFamilies; // the default font is shown
        // \deff0 makes the family with number 0 the document's default. Each added family gets its
        // own number from 1.
        QByteArray table = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}";
        QByteArray body;
        for (int i = 1; i <= fonts; ++i) {
            table += "{\\f" + QByteArray::number(i) + " Lletra " + QByteArray::number(i) + ";}";
            // Each body run is set in a different family, all in one paragraph.
            body += "{\\f" + QByteArray::number(i) + " mot}";
        }
        QTextDocument doc;
        QVERIFY(rtf::read(table + "}" + body + "}", doc));
        QSet<QString> shown, named;
        // Only the first block's fragments are checked, since the whole body is one paragraph.
        for (QTextBlock::iterator it = doc.begin().begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            // Only runs given an explicit family count as shown. Runs beyond the shown limit carry
            // no FontFamilies and fall back to the default font.
            if (f.hasProperty(QTextFormat::FontFamilies)) shown << f.fontFamilies().toStringList().value(0);
            // Runs without a kept name add an empty string, removed below.
            named << f.stringProperty(rtf::FamilyName);
        }
        // The document's own font, that of the paragraph's end, is one of those shown.
        QCOMPARE(shown.size(), rtf::MaxShownFamilies - 1);
        named.remove(QString());
        QCOMPARE(named.size(), kept);
        QTextDocument back;
        // Written, read and written again: the second write equals the first, so a reread neither
        // gains nor loses families.
        QVERIFY(rtf::read(rtf::write(doc), back));
        QCOMPARE(rtf::write(back), rtf::write(doc));
        // Each kept family appears once in the saved font table; the runs refer to it by number.
        QCOMPARE(rtf::write(back).count("Lletra "), kept);
    }

    void roundTrip() {
        QTextDocument doc;
        buildDocument(doc);
        const QByteArray bytes = rtf::write(doc);
        QTextDocument back;
        // Same default font as the writer's document, so both are read and written under the same
        // default.
        back.setDefaultFont(editorFont());
        QVERIFY(rtf::read(bytes, back));
        // blockText keeps tabs and U+2028, so this compares the text including the line separator
        // inside the first paragraph.
        QCOMPARE(blockText(back), blockText(doc));
        QCOMPARE(describe(back), roundTripDescription());
        // The empty paragraph keeps its own size and font.
        QCOMPARE(back.findBlockByNumber(2).charFormat().fontPointSize(), 28.0);
        const QList<QImage> read = pictures(back);
        QCOMPARE(read.size(), 1);
        // The reader may give the picture another pixel format, so it is converted before the
        // exact comparison.
        QCOMPARE(read[0].convertToFormat(QImage::Format_RGB32), ruledLines());
        // Writing what was read reproduces the same bytes, so the round trip is stable.
        QCOMPARE(rtf::write(back), bytes);
    }

    // Pictures are stored within what a reader decodes, one picture and all of a document's
    // together, so a document with a large photo or many photos opens again with all of them.
    void storedPictureSizes_data() {
        // Each row is one picture's size, the pixels of all the document's pictures together, and
        // the size the picture is stored at.
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<qint64>("documentPixels");
        QTest::addColumn<QSize>("stored");
        QTest::newRow("within every limit") << QSize(4000, 3000) << qint64(12'000'000) << QSize(4000, 3000);
        // 4200×4100 is 17.22 million pixels. Both sides shrink by the same factor of about 0.987,
        // keeping their proportion.
        QTest::newRow("past the pixels of one picture")
            << QSize(4200, 4100) << qint64(17'220'000) << QSize(4145, 4046);
        // The width is limited to 16384 and the height scaled with it: 10 × 16384 / 20000 = 8.19,
        // stored as 8.
        QTest::newRow("past the side of one picture")
            << QSize(20000, 10) << qint64(200'000) << QSize(16384, 8);
        // Six photos of 12 million pixels: each side shrinks by 3861 / 4000 ≈ 0.965.
        QTest::newRow("six photos past the document's pixels")
            << QSize(4000, 3000) << qint64(72'000'000) << QSize(3861, 2896);
        // Five photos of 12 million and one of 17.22 million make 77.22 million. The larger
        // picture's sides shrink by about 0.932 (3915 / 4200 and 3822 / 4100).
        QTest::newRow("a large one among them")
            << QSize(4200, 4100) << qint64(77'220'000) << QSize(3915, 3822);
    }
    void storedPictureSizes() {
        QFETCH(QSize, picture);
        QFETCH(qint64, documentPixels);
        QFETCH(QSize, stored);
        // pictureShare depends only on the document's total pixels. storedPictureSize applies that
        // share and the per-picture limits to one size.
        QCOMPARE(rtf::storedPictureSize(picture, rtf::pictureShare(documentPixels)), stored);
    }

    void storedPicturesStayWithinTheBudget() {
        // Six 12-million-pixel photos pass the budget, so the share must be below 1.
        const double share = rtf::pictureShare(6 * qint64(12'000'000));
        QVERIFY(share < 1);
        const QSize photo = rtf::storedPictureSize(QSize(4000, 3000), share);
        // The six pictures at their stored size fit under PictureBudget.
        QVERIFY(6 * qint64(photo.width()) * photo.height() < rtf::PictureBudget);
        // A document just under the budget keeps its pictures whole.
        QCOMPARE(rtf::pictureShare(rtf::PictureBudget - 1), 1.0);
    }

    // A picture wider than a reader decodes comes back, at the size it was shown.
    void aWidePictureOpensAgain() {
        QTextDocument doc;
        doc.setDefaultFont(editorFont());
        // 16400 pixels is wider than the 16384 a stored picture may be.
        QImage wide(16400, 20, QImage::Format_RGB32);
        wide.fill(QColor(200, 30, 40));
        doc.addResource(QTextDocument::ImageResource, QUrl("wide"), wide);
        QTextImageFormat f;
        f.setName("wide");
        // Shown at half its pixel size: 8200×10.
        f.setWidth(8200);
        f.setHeight(10);
        QTextCursor(&doc).insertImage(f);
        QTextDocument back;
        QVERIFY(rtf::read(rtf::write(doc), back));
        const QList<QImage> read = pictures(back);
        QCOMPARE(read.size(), 1);
        // Width cut to 16384 and the height scaled with it: 20 × 16384 / 16400 = 19.98, stored as
        // 19, not rounded up.
        QCOMPARE(read[0].size(), QSize(16384, 19));
        // A pixel well inside the picture checks that the colour survived the scaling.
        QCOMPARE(read[0].pixelColor(8000, 10), QColor(200, 30, 40));
        const QTextImageFormat shown = back.begin().begin().fragment().charFormat().toImageFormat();
        // The shown size does not follow the stored pixels: it stays 8200×10.
        QCOMPARE(QSizeF(shown.width(), shown.height()), QSizeF(8200, 10));
    }

    void writerEscapes() {
        QTextDocument doc;
        doc.setDefaultFont(editorFont());
        // A backslash, braces, a tab, é, €, a no-break space and an emoji: each needs its own
        // escape.
        doc.setPlainText(QStringLiteral("a\\b{c}\té€\u00a0😀"));
        const QByteArray bytes = rtf::write(doc);
        QVERIFY2(bytes.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0"), bytes.constData());
        // Backslash and braces get a backslash, the tab becomes \tab, é and € their code-page
        // bytes, the no-break space \~. The emoji becomes its UTF-16 halves as signed numbers:
        // 0xD83D − 65536 = −10179 and 0xDE00 − 65536 = −8704, each with a "?" fallback.
        QVERIFY2(bytes.contains("a\\\\b\\{c\\}\\tab \\'e9\\'80\\~\\u-10179?\\u-8704?"), bytes.constData());
        QVERIFY2(bytes.contains("{\\f0\\fnil\\fcharset0 Courier New;}"), bytes.constData());
        // 20.25 points is 40.5 half points, written as 41.
        QVERIFY2(bytes.contains("\\fs41 "), bytes.constData());
    }

    void emptyDocument() {
        QTextDocument doc;
        doc.setDefaultFont(editorFont());
        const QByteArray bytes = rtf::write(doc);
        QTextDocument back;
        back.setDefaultFont(editorFont());
        // Old text that a successful read must replace.
        back.setPlainText(QStringLiteral("old"));
        QVERIFY(rtf::read(bytes, back));
        // Even an empty document has one block.
        QCOMPARE(back.blockCount(), 1);
        QCOMPARE(back.toPlainText(), QString());
        // The empty document's bytes survive a read and a write unchanged.
        QCOMPARE(rtf::write(back), bytes);
    }

    // Reading replaces the whole document, its pictures included, and can't be undone.
    void readReplacesEverything() {
        QTextDocument doc;
        buildDocument(doc);
        QTextDocument back;
        QVERIFY(rtf::read(rtf::write(doc), back));
        // The first read brings in one picture.
        QCOMPARE(pictures(back).size(), 1);
        // The second read holds only text.
        QVERIFY(rtf::read("{\\rtf1 nou}", back));
        QCOMPARE(back.toPlainText(), QStringLiteral("nou"));
        // The picture resource from the first read no longer resolves in the document.
        QVERIFY(
            !back.resource(QTextDocument::ImageResource, QUrl(QStringLiteral("rtf-picture-1"))).isValid());
        // Reading clears the undo stack, so the old content can't be restored with undo.
        QVERIFY(!back.isUndoAvailable());
    }

    void readText_data() {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");
        QTest::newRow("unicode with its fallback")
            << QByteArray("{\\rtf1 \\u233\\'e9}") << QStringLiteral("é");
        QTest::newRow("unknown destination") << QByteArray("{\\rtf1 a{\\*\\foo b}c}") << QStringLiteral("ac");
        QTest::newRow("two fallback characters")
            << QByteArray("{\\rtf1\\uc2 \\u8364\\'80\\'80x}") << QStringLiteral("€x");
        QTest::newRow("skip count ends with the group")
            << QByteArray("{\\rtf1\\uc3 {\\u8364 a}b}") << QStringLiteral("€b");
        QTest::newRow("no fallback") << QByteArray("{\\rtf1\\uc0 \\u8364 x}") << QStringLiteral("€x");
        QTest::newRow("negative unicode, two halves")
            << QByteArray("{\\rtf1 \\u-10179?\\u-8704?}") << QStringLiteral("😀");
        // \~ gives a no-break space, \_ a non-breaking hyphen (U+2011) and \- a soft hyphen
        // (U+00AD).
        QTest::newRow("named characters")
            << QByteArray("{\\rtf1 \\lquote\\rquote\\ldblquote\\rdblquote\\emdash\\endash\\bullet\\~\\_\\-}")
            << QStringLiteral("‘’“”—–•\u00a0\u2011\u00ad");
        QTest::newRow("code page 1252")
            << QByteArray("{\\rtf1 l\\'92\\'e0via \\'b7 \\'80}") << QStringLiteral("l’àvia · €");
        QTest::newRow("escaped braces and backslash")
            << QByteArray("{\\rtf1 \\{\\}\\\\}") << QStringLiteral("{}\\");
        // Raw CR and LF bytes in the file are not text.
        QTest::newRow("line breaks in the file are nothing")
            << QByteArray("{\\rtf1 a\r\nb\nc}") << QStringLiteral("abc");
        // \par starts a paragraph ("\n" in blockText), \tab gives a tab and \line gives U+2028.
        QTest::newRow("paragraphs, tab and line")
            << QByteArray("{\\rtf1 a\\par b\\tab c\\line d}") << QStringLiteral("a\nb\tc\u2028d");
        // A \par right before the end adds no empty paragraph.
        QTest::newRow("last paragraph mark ends the text")
            << QByteArray("{\\rtf1 a\\par}") << QStringLiteral("a");
        // A second \par does leave one empty paragraph.
        QTest::newRow("an empty last paragraph")
            << QByteArray("{\\rtf1 a\\par\\par}") << QStringLiteral("a\n");
        // Document information, style sheet, header, footer, bookmarks and the generator group add
        // no text.
        QTest::newRow("skipped destinations")
            << QByteArray("{\\rtf1{\\info{\\title T}}{\\stylesheet{\\s0 Normal;}}{\\header H}{\\footer F}"
                          "a{\\*\\bkmkstart x}b{\\*\\generator G;}}")
            << QStringLiteral("ab");
        // The field's instruction is dropped and only its result, "3", is kept.
        QTest::newRow("field keeps its result")
            << QByteArray("{\\rtf1 p{\\field{\\*\\fldinst PAGE}{\\fldrslt 3}}}") << QStringLiteral("p3");
        // \bin3 takes the next three bytes "x}y" as data, so that brace closes nothing and "b"
        // follows "a".
        QTest::newRow("binary data skipped") << QByteArray("{\\rtf1 a\\bin3 x}yb}") << QStringLiteral("ab");
        // An embedded object is read only through its \result group.
        QTest::newRow("object through its result")
            << QByteArray("{\\rtf1 a{\\object\\objemb{\\*\\objclass Paint}{\\*\\objdata 0102}{\\result R}}b}")
            << QStringLiteral("aRb");
        // A metafile picture is skipped entirely: no picture character is left, so the text reads
        // "ab".
        QTest::newRow("metafile skipped, text kept")
            << QByteArray("{\\rtf1 a{\\pict\\wmetafile8\\picw10\\pich10 0100090000}b}")
            << QStringLiteral("ab");
        // \v text is hidden and left out.
        QTest::newRow("hidden text") << QByteArray("{\\rtf1 a{\\v hidden}b}") << QStringLiteral("ab");
        // A file cut off mid-group still gives the text read so far.
        QTest::newRow("unterminated") << QByteArray("{\\rtf1 a{\\b b") << QStringLiteral("ab");
        // Text after the outer group closes is not read, so "b" is lost.
        QTest::newRow("stray closing braces") << QByteArray("{\\rtf1 a}}}b") << QStringLiteral("a");
        // A hex escape missing its second digit is dropped.
        QTest::newRow("cut hex") << QByteArray("{\\rtf1 a\\'e") << QStringLiteral("a");
        // Font-table contents, including \falt alternative names, add no text.
        QTest::newRow("font table with alternative names")
            << QByteArray("{\\rtf1{\\fonttbl{\\f0\\fswiss Arial{\\*\\falt Helvetica};}{\\f1 Times;}}x}")
            << QStringLiteral("x");
        // Page and section breaks each start a new paragraph.
        QTest::newRow("section and page breaks")
            << QByteArray("{\\rtf1 a\\page b\\sect c}") << QStringLiteral("a\nb\nc");
    }
    void readText() {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, text);
        QTextDocument doc;
        QVERIFY(rtf::read(rtf, doc));
        // blockText keeps line separators and tabs, so the rows can state them exactly.
        QCOMPARE(blockText(doc), text);
    }

    // Word processors write a letter outside code page 1252 as a byte of the code page of its
    // font's character set (WordPad's Greek or Russian), or of the document's code page.
    void readCodePages_data() {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");
        // Families 0 to 10, each with its own \fcharset, \cpg or neither. The document's code page
        // is set by \ansicpg1252.
        const QByteArray fonts =
            "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Calibri;}"
            "{\\f1\\fnil\\fcharset161 Calibri;}{\\f2\\fnil\\fcharset204 Calibri;}"
            "{\\f3\\fnil\\fcharset238 Calibri;}{\\f4\\fnil\\fcharset0\\cpg1251 Arial;}"
            "{\\f5\\fnil\\fcharset2 Symbol;}{\\f6\\fnil Arial;}{\\f7\\fnil\\fcharset128 MS Gothic;}"
            "{\\f8\\fnil\\fcharset134 SimSun;}{\\f9\\fnil\\fcharset136 MingLiU;}"
            "{\\f10\\fnil\\fcharset129 Gulim;}}";
        // Switching back to family 0 returns to \ansicpg1252 for the last byte. The final \par
        // adds no paragraph.
        QTest::newRow("Greek font") << fonts + "\\f0 \\'e0 \\f1\\'e1\\'e2\\'e3\\f0  \\'e0\\par}"
                                    << QStringLiteral("à αβγ à");
        // In the family with \fcharset204, byte 80 gives Ђ, not €.
        QTest::newRow("Cyrillic font")
            << fonts + "\\f2\\'cf\\'f0\\'e8\\'e2\\'b3\\'f2 \\'80}" << QStringLiteral("Привіт Ђ");
        QTest::newRow("Central European font")
            << fonts + "\\f3 \\'b9\\'e6\\'9c\\'bf}" << QStringLiteral("ąćśż");
        // The group's family applies only inside it. The same byte after the group is read in the
        // document's code page.
        QTest::newRow("a group keeps its font") << fonts + "{\\f1 \\'e1}\\'e1}" << QStringLiteral("αá");
        // Raw bytes above 127 are decoded by the current family like \'hh escapes.
        QTest::newRow("bytes written as they are")
            << fonts + "\\f1 \xe1\xe2 \\f0 \xe1}" << QStringLiteral("αβ á");
        // \cpg1251 on a family decides its code page even though its \fcharset is 0.
        QTest::newRow("the font's own code page") << fonts + "\\f4 \\'e0}" << QStringLiteral("а");
        // Each letter here is two bytes in the family's code page.
        QTest::newRow("Japanese, two bytes a letter")
            << fonts + "\\f7\\'82\\'b1\\'82\\'f1\\'82\\'c9\\'82\\'bf\\'82\\'cd}"
            << QStringLiteral("こんにちは");
        // A single-byte letter, ASCII letters and two-byte letters mixed in one run.
        QTest::newRow("Japanese with one-byte letters")
            << fonts + "\\f7 a\\'b1b\\'82\\'a0\\'93\\'fa}" << QStringLiteral("aｱbあ日");
        QTest::newRow("Chinese") << fonts + "\\f8\\'c4\\'e3\\'ba\\'c3}" << QStringLiteral("你好");
        // A letter's second byte may be a plain ASCII character in the file, "A" or "n" here, and
        // is still joined to the first.
        QTest::newRow("a second byte written as it is")
            << fonts + "\\f9\\'a7A\\'a6n}" << QStringLiteral("你好");
        QTest::newRow("Korean") << fonts + "\\f10\\'be\\'c8\\'b3\\'e7}" << QStringLiteral("안녕");
        // A first byte with no second before \par or the end is dropped, leaving "a" and "b"
        // across two paragraphs.
        QTest::newRow("a first byte alone") << fonts + "\\f8 a\\'c4\\par b\\'c4}" << QStringLiteral("ab");
        // In the Symbol family, byte b7 is a bullet.
        QTest::newRow("the Symbol font's bullet") << fonts + "\\f5 \\'b7}" << QStringLiteral("•");
        // A family with no \fcharset takes the document's \ansicpg.
        QTest::newRow("a font without a set takes the document's")
            << QByteArray("{\\rtf1\\ansi\\ansicpg1253{\\fonttbl{\\f0 Arial;}}\\f0 \\'e1}")
            << QStringLiteral("α");
        // No \f in the body: the \deff family and its character set apply.
        QTest::newRow("the default font")
            << QByteArray("{\\rtf1\\deff1{\\fonttbl{\\f1\\fcharset161 Arial;}}\\'e1}") << QStringLiteral("α");
        QTest::newRow("euro and accents stay code page 1252")
            << QByteArray("{\\rtf1\\ansi\\ansicpg1252 \\'80\\'e0\\'b7}") << QStringLiteral("€à·");
        QTest::newRow("unicode still wins") << fonts + "\\f1\\u948\\'e4\\u8364\\'80}" << QStringLiteral("δ€");
    }
    void readCodePages() {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, text);
        QTextDocument doc;
        QVERIFY(rtf::read(rtf, doc));
        // Paragraph ends are removed, since some rows span two paragraphs.
        QCOMPARE(blockText(doc).remove(u'\n'), text);
    }

    // A font's name is written in its own character set.
    void fontNameInItsCodePage() {
        QTextDocument doc;
        // The family's name is given in escaped bytes of its \fcharset204 code page.
        QVERIFY(rtf::read("{\\rtf1{\\fonttbl{\\f0\\fcharset204 \\'c0\\'f0\\'e8\\'e0\\'eb;}}\\f0 x}", doc));
        // The run has size 12 by default and the family's name decoded from those bytes.
        QCOMPARE(describe(doc), QStringLiteral("L:[x|12 Ариал]"));
    }

    void readFormats_data() {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("description");
        // \deff1 makes family 1 the default. The colour table's first entry is empty (automatic),
        // entry 1 is red and entry 2 is green.
        const QByteArray tables =
            "{\\rtf1\\ansi\\deff1{\\fonttbl{\\f0 Arial;}{\\f1\\fnil Courier New{\\*\\falt "
            "Courier};}}{\\colortbl;\\red255\\green0\\blue0;\\red0\\green128\\blue0;}";
        QTest::newRow("default size 12 and the default font") << tables + "a}"
                                                              << "L:[a|12 Courier New]";
        QTest::newRow("bold, italic, underline and off again")
            << tables + "\\b\\i\\ul a\\b0\\i0\\ulnone b\\ul c\\ul0 d}"
            << "L:[a|12 b i u Courier New][b|12 Courier New][c|12 u Courier New][d|12 Courier New]";
        // \fs40 is 20 points. \plain returns to the default family, 12 points, no bold and no
        // colour.
        QTest::newRow("plain resets characters") << tables + "\\f0\\fs40\\b\\cf1 a\\plain b}"
                                                 << "L:[a|20 b Arial #ff0000][b|12 Courier New]";
        QTest::newRow("groups restore") << tables + "{\\b a}b}"
                                        << "L:[a|12 b Courier New][b|12 Courier New]";
        // \cf0 (automatic) and \cf9 (past the table's end) both leave no colour, so "b" and "c"
        // merge into one run.
        QTest::newRow("colours, automatic and out of the table")
            << tables + "\\cf2 a\\cf0 b\\cf9 c}"
            << "L:[a|12 Courier New #008000][bc|12 Courier New]";
        // Sizes are clamped between 1 and 1638 points; \fs41 gives 20.5.
        QTest::newRow("sizes clamped") << tables + "\\fs0 a\\fs99999 b\\fs41 c}"
                                       << "L:[a|1 Courier New][b|1638 Courier New][c|20.5 Courier New]";
        // \pard resets alignment and indent. Without it, \qr keeps the 300-twip indent of the
        // paragraph before.
        QTest::newRow("paragraph alignment and indent")
            << tables + "\\pard\\qc\\li300 a\\par\\qr b\\par\\pard\\qj\\li2900 c\\par\\pard d}"
            << "C300:[a|12 Courier New] / R300:[b|12 Courier New] / J2900:[c|12 Courier New] / L:[d|12 "
               "Courier New]";
        // The href is decoded from the instruction, \'e0 becoming à, and the result's underline
        // and colour are kept.
        QTest::newRow("link keeps its result's formats")
            << tables +
                   "{\\field{\\*\\fldinst {HYPERLINK \"https://example.org/\\'e0\" }}{\\fldrslt {\\ul\\cf1 "
                   "web}}} x}"
            << "L:[web|12 u Courier New #ff0000 >https://example.org/à][ x|12 Courier New]";
        // \l makes the target a bookmark, given as "#cap".
        QTest::newRow("link to a bookmark")
            << tables + "{\\field{\\*\\fldinst HYPERLINK \\\\l \"cap\"}{\\fldrslt c}}}"
            << "L:[c|12 Courier New >#cap]";
        // A document background, \highlight and \cb are all dropped: the editor draws its own.
        QTest::newRow("highlight and background are the editor's")
            << tables + "{\\*\\background{\\shp{\\*\\shpinst{\\sp{\\sn fillColor}{\\sv "
                        "255}}}}}\\highlight2\\cb1 a}"
            << "L:[a|12 Courier New]";
        // Without a font table, \f3 sets no family and the run shows only its size and bold.
        QTest::newRow("no font table") << QByteArray("{\\rtf1 \\f3\\b a}") << "L:[a|12 b]";
    }
    void readFormats() {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, description);
        QTextDocument doc;
        QVERIFY(rtf::read(rtf, doc));
        QCOMPARE(describe(doc), description);
    }

    void readPictures_data() {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QImage>("expected");
        // The same 5×3 picture goes into every encoding below. Rows that compare pixels expect it
        // back exactly.
        const QImage image = colourful(5, 3);
        const QByteArray png = encoded(image, "png");
        // The goal is in twips, 15 to a pixel: 150 / 15 = 10 and 90 / 15 = 6.
        QTest::newRow("png at its goal size")
            << "{\\rtf1 " + pict("\\pngblip\\picw5\\pich3\\picwgoal150\\pichgoal90", png) + "}"
            << "L:[picture 5x3 at 10x6]" << image;
        // Scaling applies to the goal: 50% of 150 is 75 twips = 5 pixels, 200% of 90 is 180 = 12.
        QTest::newRow("scaled goal")
            << "{\\rtf1 " + pict("\\pngblip\\picwgoal150\\pichgoal90\\picscalex50\\picscaley200", png) + "}"
            << "L:[picture 5x3 at 5x12]" << image;
        QTest::newRow("own size without a goal") << "{\\rtf1 " + pict("\\pngblip", png) + "}"
                                                 << "L:[picture 5x3 at 5x3]" << image;
        // Goal 75×45 twips is 5×3. The expected image is null because JPEG does not keep exact
        // pixels.
        QTest::newRow("jpeg") << "{\\rtf1 " +
                                     pict("\\jpegblip\\picwgoal75\\pichgoal45", encoded(image, "jpeg")) + "}"
                              << "L:[picture 5x3 at 5x3]" << QImage();
        QTest::newRow("24-bit bitmap") << "{\\rtf1 " + pict("\\dibitmap0\\picw5\\pich3", dib(image, 24)) + "}"
                                       << "L:[picture 5x3 at 5x3]" << image;
        QTest::newRow("32-bit bitmap") << "{\\rtf1 " + pict("\\dibitmap0\\picw5\\pich3", dib(image, 32)) + "}"
                                       << "L:[picture 5x3 at 5x3]" << image;
        QTest::newRow("8-bit bitmap with a palette")
            << "{\\rtf1 " + pict("\\dibitmap0\\picw5\\pich3", dib(image, 8)) + "}"
            << "L:[picture 5x3 at 5x3]" << image;
        // \bin gives the PNG's byte count, so its raw bytes follow without hexadecimal.
        QTest::newRow("binary picture data")
            << "{\\rtf1 {\\pict\\pngblip\\bin" + QByteArray::number(png.size()) + ' ' + png + "}}"
            << "L:[picture 5x3 at 5x3]" << image;
        // The \shppict picture is read, and its \blipuid is not taken as data. The \nonshppict
        // copy is skipped, so the picture shows once. Without a font table, runs show only their
        // size.
        QTest::newRow("shape picture taken once, its fallback skipped")
            << "{\\rtf1 a{\\*\\shppict{\\pict{\\*\\blipuid 0123456789abcdef0123456789abcdef}\\pngblip " +
                   png.toHex() + "}}{\\nonshppict{\\pict\\wmetafile8 0100}}b}"
            << "L:[a|12][picture 5x3 at 5x3][b|12]" << image;
        // The frame is 249 − 100 = 149 twips wide and −211 − (−300) = 89 high. Divided by 15 these
        // give 9.93 and 5.93, shown as 10×6. The fill picture and \shprslt copy are skipped.
        QTest::newRow("floating shape: its picture at the frame's size, fill and fallback skipped")
            << "{\\rtf1 {\\shp{\\*\\shpinst\\shpleft100\\shptop-300\\shpright249\\shpbottom-211{\\sp{\\sn "
               "pib}{\\sv {\\pict\\pngblip " +
                   png.toHex() + "}}}{\\sp{\\sn fillBlip}{\\sv {\\pict\\pngblip " + png.toHex() +
                   "}}}}{\\shprslt{\\pict\\pngblip " + png.toHex() + "}}}}"
            << "L:[picture 5x3 at 10x6]" << image;
        // The shape's own picture is a metafile, which is not read, so the \shprslt picture is
        // used.
        QTest::newRow("shape without a picture of its own: its fallback")
            << "{\\rtf1 {\\shp{\\*\\shpinst{\\sp{\\sn pib}{\\sv {\\pict\\wmetafile8 0100}}}}{\\shprslt "
               "{\\pict\\pngblip " +
                   png.toHex() + "}}}}"
            << "L:[picture 5x3 at 5x3]" << image;
        // The object's \objdata is not read. The bitmap in its \result is the one shown.
        QTest::newRow("object's result picture")
            << "{\\rtf1 {\\object\\objemb{\\*\\objdata 01050000}{\\result{\\pict\\dibitmap0 " +
                   dib(image, 24).toHex() + "}}}}"
            << "L:[picture 5x3 at 5x3]" << image;
    }
    // A cancel said once the file is read stops the reader before it decodes the document's
    // pictures, not after. (Before, every picture was decoded, the document built and then
    // dropped: 2.9 s for a document of many photos.)
    void aCancelStopsBeforeThePictures() {
        const QByteArray png = encoded(colourful(5, 3), "png");
        // Twenty copies of the same small PNG.
        const QByteArray bytes = "{\\rtf1 " + pict("\\pngblip", png).repeated(20) + "}";
        QTextDocument doc;
        doc.setPlainText(QStringLiteral("el text de l'usuari"));
        // Resets the counters so the decoded-pictures count below covers this read only.
        workcount::reset();
        bool asked = false;
        // The callback gets progress in thousandths and returns whether to go on. It agrees below
        // 500 and cancels at 500 or more.
        const rtf::Outcome outcome = rtf::read(bytes, doc, -1, [&asked](int permille) {
            if (permille < 500) return true;
            asked = true;
            return false;
        });
        QCOMPARE(outcome.refusal, rtf::Refusal::Cancelled);
        QVERIFY(asked);
        // No picture was decoded before the cancel took effect.
        QCOMPARE(workcount::value(workcount::Work::PicturesDecoded), 0);
        // A cancelled read leaves the document untouched.
        QCOMPARE(doc.toPlainText(), QStringLiteral("el text de l'usuari"));
    }

    // A stretch without a place to break gets one the layout may use every MaxUnbrokenRun
    // characters, so that Qt lays it out in a time that grows with its length, and a save leaves
    // them out: the text read again is the file's. Text with spaces gets none. (Before, 200,000
    // letters without a space held the window 8 s: Qt measures the rest of a word longer than
    // the line for each line it makes.)
    void longUnbrokenStretchesGetBreaks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("breaks");
        const QString letters = QString(200000, u'a');
        // In every row, a stretch of L letters gets (L − 1) / MaxUnbrokenRun breaks in integer
        // division: 200,000 letters give one fewer than 200,000 / MaxUnbrokenRun when that
        // division is exact, since the last piece needs none.
        QTest::newRow("200,000 letters") << letters << 200000 / rtf::MaxUnbrokenRun - 1;
        QTest::newRow("just past the stretch") << QString(rtf::MaxUnbrokenRun + 1, u'g') << 1;
        QTest::newRow("at the stretch") << QString(rtf::MaxUnbrokenRun, u'g') << 0;
        QTest::newRow("words") << QStringLiteral("la paraula ").repeated(10000) << 0;
        // 2100 letters, each one UTF-16 unit, so they are counted like plain letters.
        QTest::newRow("accented letters")
            << QStringLiteral("àèéíòóú").repeated(300) << 2100 / rtf::MaxUnbrokenRun;
    }
    void longUnbrokenStretchesGetBreaks() {
        QFETCH(QString, text);
        QFETCH(int, breaks);
        QTextDocument written;
        // Written straight into a document, with no breaks, so the writer sees only the text.
        QTextCursor(&written).insertText(text);
        QTextDocument doc;
        // Breaks are added when reading, not writing.
        QVERIFY(rtf::read(rtf::write(written), doc));
        const QString shown = doc.toPlainText();
        QCOMPARE(shown.count(QChar(0x200B)), breaks);
        int unbroken = 0, longest = 0;
        for (const QChar c : shown) {
            // Any space or added break ends a stretch; the longest is tracked.
            unbroken = c == QChar(0x200B) || c.isSpace() ? 0 : unbroken + 1;
            longest = std::max(longest, unbroken);
        }
        QVERIFY(longest <= rtf::MaxUnbrokenRun);
        const QByteArray saved = rtf::write(doc);
        // 8203 is the zero-width space in decimal: the save leaves the breaks out.
        QVERIFY(!saved.contains("\\u8203"));
        QTextDocument again;
        QVERIFY(rtf::read(saved, again));
        // Without the added breaks the text is the original.
        QCOMPARE(again.toPlainText().remove(QChar(0x200B)), text);
        // Reading the saved file again gives the same bytes, so breaks never build up.
        QCOMPARE(rtf::write(again), saved);
    }

    // What the height is reckoned at without a layout is never below the height laid out, so a
    // document it lets through is never taller than the text area shows.
    void reckonedHeightIsAtLeastTheLaidOut_data() {
        QTest::addColumn<QByteArray>("bytes");
        // Two families, so rows can mix letter widths.
        const QByteArray head = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}";
        QTest::newRow("words") << head + QByteArray("la paraula escola ").repeated(3000) + "}";
        QTest::newRow("short paragraphs") << head + QByteArray("una frase curta\\par ").repeated(500) + "}";
        QTest::newRow("big print")
            << head + QByteArray("\\fs144 La Laia llegeix un conte.\\par ").repeated(200) + "}";
        QTest::newRow("mixed sizes") << head + QByteArray("petit {\\fs96 gran} {\\f1 mitja} ").repeated(800) +
                                            "}";
        // 3000 letters in one word, much wider than the 600-wide page, then a short one and a
        // 70-letter one.
        QTest::newRow("long words") << head + QByteArray("a").repeated(3000) + " b " +
                                           QByteArray("c").repeated(70) + "}";
        QTest::newRow("tabs and breaks") << head + QByteArray("a\\tab b\\tab c\\line ").repeated(400) + "}";
        QTest::newRow("indented")
            << head + QByteArray("\\li4000\\ri2000 un text sagnat i llarg\\par ").repeated(300) + "}";
        QTest::newRow("accents and more")
            << head + QByteArray("\\u8364? \\u1488?\\u1489? caf\\'e9 ").repeated(1000) + "}";
    }
    void reckonedHeightIsAtLeastTheLaidOut() {
        QFETCH(QByteArray, bytes);
        QTextDocument doc;
        QVERIFY(rtf::read(bytes, doc));
        // The same width goes to the estimate and to the layout.
        const qreal width = 600;
        // An estimate of the height without laying the document out.
        const qreal reckoned = rtf::shownHeightAtMost(doc, width);
        QVERIFY(reckoned > 0);
        // A width with height -1, as setTextWidth sets, gives one page as tall as the text, so
        // size() is the whole laid-out height.
        doc.setPageSize(QSizeF(width, -1));
        const qreal laidOut = doc.size().height();
        QVERIFY2(reckoned >= laidOut, qPrintable(QStringLiteral("%1 < %2").arg(reckoned).arg(laidOut)));
    }

    void readPictures() {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, description);
        QFETCH(QImage, expected);
        QTextDocument doc;
        QVERIFY(rtf::read(rtf, doc));
        QCOMPARE(describe(doc), description);
        // A null expected image skips the pixel comparison, as for the JPEG row.
        if (!expected.isNull())
            QCOMPARE(pictures(doc).value(0).convertToFormat(QImage::Format_RGB32), expected);
    }

    void refusesWhatIsNotRichText_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("binary word document")
            << QByteArray::fromHex("d0cf11e0a1b11ae1000000000000000000000000");
        QTest::newRow("empty") << QByteArray();
        // The header must come first; a valid group later in the bytes doesn't count.
        QTest::newRow("plain text") << QByteArray("hola {\\rtf1 a}");
        // A header cut off before it is complete is refused.
        QTest::newRow("half a header") << QByteArray("{\\rt");
    }
    void refusesWhatIsNotRichText() {
        QFETCH(QByteArray, bytes);
        QTextDocument doc;
        doc.setPlainText(QStringLiteral("el text de l'usuari"));
        // Each refusal leaves the document's text as it was.
        QVERIFY(!rtf::read(bytes, doc));
        QCOMPARE(doc.toPlainText(), QStringLiteral("el text de l'usuari"));
    }

    // Documents from other word processors read with their exact text, formats and pictures,
    // each picture once at its shown size.
    void fixtures_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QList<QImage>>("expected"); // a null image: pixels not compared (a JPEG)
        // Builds an RGB32 picture from a function of (x, y), so the expected pictures are written
        // as formulas.
        const auto image = [](int w, int h, auto colour) {
            QImage out(w, h, QImage::Format_RGB32);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    out.setPixel(x, y, colour(x, y));
            return out;
        };
        // A gradient with a black 10×10 square at columns 20–29 and rows 10–19.
        const QImage drawing = image(96, 48, [](int x, int y) {
            return x >= 20 && x < 30 && y >= 10 && y < 20 ? qRgb(0, 0, 0)
                                                          : qRgb(x * 2 % 256, y * 5 % 256, 160);
        });
        QTest::newRow("LibreOffice")
            << "libreoffice/catala.rtf"
            << QStringLiteral(
                   "C:[Hola, |12 Liberation Serif][col·legi|12 b Liberation Serif][ de l’àvia|14 i "
                   "Liberation "
                   "Sans][: |12 Liberation Serif][5 €|12 u Liberation Serif #c00000][.|12 Liberation Serif]"
                   " / R720:[Pingüí\ti eriçó\u2028segona línia |12 Liberation Serif][Ç·ü|20.5 Liberation "
                   "Mono "
                   "#0070c0]"
                   " / L:[Un dibuix |12 Liberation Serif][picture 96x48 at 96x48][ i una foto |12 Liberation "
                   "Serif][picture 48x36 at 48x36][.|12 Liberation Serif]"
                   " / J2880:[Visiteu la |12 Liberation Serif][Xarxa Telemàtica|12 u Liberation Serif "
                   "#000080 "
                   ">https://www.xtec.cat/][ avui.|12 Liberation Serif]")
            << QList<QImage>{drawing, QImage()};
        // Footnotes 1 and 2 and endnote i, a frame's text where it is anchored, bullets in the
        // Symbol and Wingdings fonts that LibreOffice writes without their font.
        QTest::newRow("LibreOffice: notes, a frame, bullets")
            << "libreoffice/notes.rtf"
            << QStringLiteral(
                   "L:[Primer|12 Liberation Serif][1|12 super anchor1 Liberation Serif][, segon|12 "
                   "Liberation "
                   "Serif][2|12 super anchor2 Liberation Serif][ i final|12 Liberation Serif][i|12 super "
                   "anchor3 "
                   "Liberation Serif][.|12 Liberation Serif]"
                   " / L:[Text del marc|12 Liberation Serif] / L:[Al costat del marc.|12 Liberation Serif]"
                   " / L720:[ •\tPomes|12 Liberation Serif] / L720:[ •\tPeres|12 Liberation Serif]"
                   " / L720:[ ✔\tFet|12 Liberation Serif] / L:[Fi.|12 Liberation Serif]"
                   " / L340 note1:[1|12 super mark1 Liberation Serif][\tNota u.|10 Liberation Serif]"
                   " / L340 note2:[2|12 super mark2 Liberation Serif][\tNota dos.|10 Liberation Serif]"
                   " / L340 endnote3:[i|12 super mark3 Liberation Serif][\tNota final.|10 Liberation Serif]")
            << QList<QImage>{};
        // Red grows by 5 a column and green by 8 a row; blue is fixed.
        const QImage png = image(50, 30, [](int x, int y) { return qRgb(x * 5, y * 8, 100); });
        QTest::newRow("shape picture, header, styles, smart quotes")
            << "word-shppict.rtf"
            << QStringLiteral("C:[L’escola de l’avi|16 b Arial]"
                              " / J567:[El col·legi costa 5 €, i la plaça “gran” – té |12 Arial][arbres|12 i "
                              "Arial][.|12 u Arial #800080]"
                              " / L:[picture 50x30 at 50x30]"
                              " / L:[Xarxa Telemàtica|12 u Arial #0000ff >https://www.xtec.cat/]")
            << QList<QImage>{png};
        const QImage bits24 = image(40, 30, [](int x, int y) { return qRgb(x * 6, 255 - y * 8, 50); });
        // Four bands of 4 columns each in red, green, blue and yellow. The picture is read at 16×8
        // and shown at double size, 32×16.
        const QImage bits8 = image(16, 8, [](int x, int) {
            return std::array{qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 0)}[x / 4];
        });
        // Read at 8×8, shown at 16×16.
        const QImage bits32 = image(8, 8, [](int x, int y) { return qRgb(x * 30, y * 30, 200); });
        QTest::newRow("bitmaps and an object")
            << "wordpad-dibitmap.rtf"
            << QStringLiteral("L:[Tres dibuixos:|11 Calibri]"
                              " / L:[picture 40x30 at 40x30][picture 16x8 at 32x16][picture 8x8 at 16x16]"
                              " / C:[Un objecte:|11 b Calibri #ff0000] / C:[picture 40x30 at 40x30]"
                              " / R:[Fi|14 i Calibri #00b050]")
            << QList<QImage>{bits24, bits8, bits32, bits24};
        QTest::newRow("skip counts, resets, binary data, stray braces")
            << "quirks.rtf"
            << QStringLiteral(
                   "L:[Naï veï 😀 ’s|12 Times New Roman]"
                   " / J:[Tot|12 b i u Times New Roman][ sense|12 i u Times New Roman][ negreta|12 u "
                   "Times New Roman][ ni res|12 Times New Roman][ i ara pla|12 Arial]"
                   " / C-300:[aaabbbc|12 Arial] / L:[final\u00a0punt\u00ads\u2011x|12 Arial]")
            << QList<QImage>{};
        QTest::newRow("notes, raised and lowered, struck out, capitals, Symbol bullets")
            << "word-notes.rtf"
            << QStringLiteral(
                   "L:[L’aigua és H|12 Arial][2|12 sub Arial][O i ocupa 1 m|12 Arial][3|12 super Arial][.|12 "
                   "Arial][1|12 super anchor1 Arial]"
                   " / L:[10 €|12 s Arial][ |12 Arial][Rebaixat|12 caps Arial][ a 8 € a |12 "
                   "Arial][Barcelona|12 "
                   "smallcaps Arial][i|12 super anchor2 Arial]"
                   " / L720:[•\tπ|12 Times New Roman][ · r|12 Arial][2|12 super Arial]"
                   " / L note1:[1|10 super mark1 Times New Roman][ A 4 ºC.|10 Times New Roman]"
                   " / L endnote2:[i|10 super mark2 Times New Roman][ Fins diumenge.|10 Times New Roman]")
            << QList<QImage>{};
        // The text of \nonesttables is for readers that cannot read a nested table.
        // Cells are tabs, rows (nested ones too) end their paragraph.
        QTest::newRow("nested table")
            << "word-nested-table.rtf"
            << QStringLiteral(
                   "L:[Abans de la taula|12 Arial] / L:[Exterior A\tNiu 1\tNiu 2\t|12 Arial]"
                   " / L:[Niu 3\tNiu 4\t|12 Arial] / L:[Exterior B\t|12 Arial] / L:[Després|12 Arial]")
            << QList<QImage>{};
    }
    void fixtures() {
        QFETCH(QString, file);
        QFETCH(QString, description);
        QFETCH(QList<QImage>, expected);
        QTextDocument doc;
        // Files are read from the directory TAUDRIN_FIXTURES names, through load, as a user would
        // open them.
        QVERIFY(rtf::load(QStringLiteral(TAUDRIN_FIXTURES "/") + file, doc));
        QCOMPARE(describe(doc), description);
        const QList<QImage> read = pictures(doc);
        // Each picture in order, once, so a shape shown through two copies would fail this count.
        QCOMPARE(read.size(), expected.size());
        for (qsizetype i = 0; i < read.size(); ++i)
            if (!expected[i].isNull()) QCOMPARE(read[i].convertToFormat(QImage::Format_RGB32), expected[i]);
    }

    void files() {
        QTemporaryDir dir;
        QTextDocument doc;
        buildDocument(doc);
        // The ".doc" name doesn't change what is saved: the file's bytes equal write's rich text.
        const QString path = dir.filePath(QStringLiteral("carta.doc"));
        QVERIFY(rtf::save(path, doc));
        QCOMPARE(readFileBytes(path), rtf::write(doc));

        QTextDocument back;
        back.setDefaultFont(editorFont());
        // Loading the saved file gives the same description as reading write's bytes.
        QVERIFY(rtf::load(path, back));
        QCOMPARE(describe(back), roundTripDescription());

        // Failures say so and change nothing.
        QVERIFY(!rtf::save(dir.filePath(QStringLiteral("no/such/folder/x.rtf")), doc));
        // A missing file, a directory and a binary file are each refused by load.
        QVERIFY(!rtf::load(dir.filePath(QStringLiteral("missing.rtf")), back));
        QVERIFY(!rtf::load(dir.path(), back));
        const QString binary = dir.filePath(QStringLiteral("binary.doc"));
        // A binary header padded with 600 zero bytes, so the file is larger than its header alone.
        QVERIFY(writeFileBytes(binary, QByteArray::fromHex("d0cf11e0a1b11ae1") + QByteArray(600, '\0')));
        QVERIFY(!rtf::load(binary, back));
        // After the three failed loads, back still holds the document loaded before.
        QCOMPARE(describe(back), roundTripDescription());
    }
};

// Creates the application object Qt's text and image classes need, then runs the slots in
// declaration order.
QTEST_MAIN(TestRichText)
#include "tst_richtext.moc"
