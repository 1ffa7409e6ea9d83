// Rich text from anywhere: every fixture, mutated many times with a fixed seed, and hand-made
// hostile inputs. Each case must return (the test's timeout guards hangs), and whatever it read
// must write, read again and write the same bytes.
#include "files.h"
#include "richtext/richtext.h"
#include "richtextdescribe.h"

#include <QDirIterator>
#include <QHash>
#include <QTest>
#include <random>

namespace {

// Each fixture gets this many mutated versions besides its own unchanged check.
constexpr int MutationsPerFixture = 120;

// Fragments inserted at random places: unbalanced braces, cut escapes, numbers negative or out of
// range, picture, note and shape destinations, and raw bytes.
const char* const Tokens[] = {
    "{",
    "}",
    "\\",
    "\\'",
    "\\'g",
    "\\'4",
    "{\\*\\x ",
    "\\*",
    "\\pict\\pngblip ",
    "\\pict\\jpegblip ",
    "\\pict\\dibitmap0 ",
    "\\bin99999999 ",
    "\\bin-4 ",
    "\\bin2 ",
    "\\u-99999999999 ",
    "\\u65535 ",
    "\\u-10179 ",
    "\\uc99 ",
    "\\uc-3 ",
    "\\fs-5 ",
    "\\fs99999999999 ",
    "\\li-2147483648 ",
    "\\f2147483647 ",
    "\\cf-1 ",
    "\\par ",
    "\\line ",
    "\\field",
    "{\\fldinst HYPERLINK \"",
    "\\fldrslt ",
    "\\object",
    "\\result ",
    "\\fonttbl ",
    "\\colortbl ",
    "\\red300 ",
    ";",
    "\\plain ",
    "\\pard ",
    "\\v ",
    "\\super ",
    "\\up-3 ",
    "\\strike ",
    "\\scaps ",
    "{\\footnote ",
    "{\\*\\footnote\\ftnalt ",
    "\\chftn ",
    "\\f3 ",
    "\\u-3913 ",
    "\\shp",
    "\\shprslt ",
    "\\nonshppict ",
    "\\picwgoal-1 ",
    "\\picscalex0 ",
    "\\picw99999 ",
    "\x01",
    "\xff",
    "\r\n",
};

// Applies 1 to 4 edits in turn, each at a position from 0 to the current size, all drawn from rng,
// so the same seed gives the same edits.
QByteArray mutate(QByteArray bytes, std::mt19937& rng) {
    // A value from 0 to n - 1, or 0 when n is 0 or less, so an empty array still gets a position.
    const auto below = [&rng](qsizetype n) { return n <= 0 ? 0 : qsizetype(rng() % quint64(n)); };
    const int edits = 1 + int(rng() % 4);
    for (int e = 0; e < edits; ++e) {
        const qsizetype at = below(bytes.size() + 1);
        switch (rng() % 6) {
        case 0: // a byte changed
            // at may equal the size, so it is clamped to the last byte.
            if (!bytes.isEmpty()) bytes[std::min(at, bytes.size() - 1)] = char(rng());
            break;
        case 1: // a token put in
            bytes.insert(at, Tokens[rng() % std::size(Tokens)]);
            break;
        case 2: // a stretch taken out
            // Up to 63 bytes from at.
            bytes.remove(at, below(64));
            break;
        case 3: // cut short
            // Never cut below 6 bytes, the length of "{\rtf1", so the start of the header
            // survives.
            bytes.truncate(std::max<qsizetype>(at, 6));
            break;
        case 4: { // a stretch repeated
            const qsizetype n = below(200);
            // Up to 199 bytes copied from a random place, which may overlap at.
            bytes.insert(at, bytes.mid(below(bytes.size()), n));
            break;
        }
        default: // hex digits turned into others, as a damaged picture
            // Within 40 bytes only hex digits change, and they stay hex, so picture data still
            // parses as hex but decodes to something else.
            for (qsizetype i = at; i < std::min(bytes.size(), at + 40); ++i)
                if (std::isxdigit(uchar(bytes[i]))) bytes[i] = "0123456789abcdef"[rng() % 16];
            break;
        }
    }
    return bytes;
}

// Standard CRC-32, reflected, starting from all ones and inverted at the end, the check each PNG
// chunk carries.
quint32 crc32(const QByteArray& bytes) {
    quint32 crc = 0xffffffffu;
    for (const char b : bytes) {
        crc ^= uchar(b);
        for (int k = 0; k < 8; ++k)
            crc = crc & 1 ? (crc >> 1) ^ 0xedb88320u : crc >> 1;
    }
    return ~crc;
}

// Most significant byte first, as PNG stores its numbers.
void appendBigEndian(QByteArray& out, quint32 v) {
    for (int s = 24; s >= 0; s -= 8)
        out.append(char(v >> s));
}

// A well-formed PNG header promising the size, and no picture data.
QByteArray pngHeader(quint32 width, quint32 height) {
    // The CRC covers the chunk type and its data but not the length, so it is taken over "IHDR"
    // and its fields only.
    QByteArray chunk = "IHDR";
    appendBigEndian(chunk, width);
    appendBigEndian(chunk, height);
    chunk += QByteArray::fromHex("0802000000");
    QByteArray out = QByteArray::fromHex("89504e470d0a1a0a0000000d") + chunk;
    appendBigEndian(out, crc32(chunk));
    // IDAT and IEND have length 0, so their CRC covers the type alone; the result is a valid frame
    // promising a size with no pixels for it.
    for (const char* kind : {"IDAT", "IEND"}) {
        appendBigEndian(out, 0);
        out += kind;
        appendBigEndian(out, crc32(kind));
    }
    return out;
}

// A 40-byte device-independent bitmap info header, little endian, followed by dataBytes bytes of
// 0x7f as pixels.
QByteArray dibHeader(qint32 width, qint32 height, int bits, quint32 colours, int dataBytes) {
    QByteArray out;
    const auto le = [&out](quint32 v, int n) {
        for (int i = 0; i < n; ++i)
            out.append(char(v >> (8 * i)));
    };
    // 4 + 4 + 4 + 2 + 2 + 4 + 4 plus the 4 x 4 of the next line gives the 40 the first field
    // declares.
    le(40, 4), le(quint32(width), 4), le(quint32(height), 4), le(1, 2), le(quint32(bits), 2), le(0, 4),
        le(0, 4);
    le(0, 4), le(0, 4), le(colours, 4), le(0, 4);
    return out + QByteArray(dataBytes, '\x7f');
}

// The data goes in as hex between "a" and "b", so text surrounds even a refused picture.
QByteArray picture(const char* kind, const QByteArray& data) {
    return QByteArray("{\\rtf1 a{\\pict") + kind + ' ' + data.toHex() + "}b}";
}

// Reads, writes, reads the writing and writes again: the two writings must agree.
void checkCase(const QByteArray& input, const QString& label) {
    QTextDocument doc;
    // A refused input passes; the case only has to return.
    if (!rtf::read(input, doc)) return;
    const QByteArray written = rtf::write(doc);
    QTextDocument back;
    // Whatever the writer produced must always read again.
    QVERIFY2(rtf::read(written, back), qPrintable(label));
    const QByteArray again = rtf::write(back);
    if (again == written) return;
    // On a mismatch, finds the first differing byte and shows up to 60 bytes before it and 120 in
    // all from each writing.
    qsizetype at = 0;
    while (at < again.size() && at < written.size() && again[at] == written[at])
        ++at;
    const qsizetype from = std::max<qsizetype>(0, at - 60);
    // QFAIL and QVERIFY2 return from this helper only, so callers check QTest::currentTestFailed.
    QFAIL(qPrintable(label + QStringLiteral(": second writing differs at %1:\n  first:  %2\n  second: %3")
                                 .arg(at)
                                 .arg(QString::fromLatin1(written.mid(from, 120)),
                                      QString::fromLatin1(again.mid(from, 120)))));
}

} // namespace

class TestRichTextFuzz : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void mutatedFixtures() {
        // Every .rtf below the fixtures folder, sorted so each index, and therefore each seed,
        // always meets the same file and a label can be reproduced.
        QDirIterator it(QStringLiteral(TAUDRIN_FIXTURES), {QStringLiteral("*.rtf")}, QDir::Files,
                        QDirIterator::Subdirectories);
        QStringList files;
        while (it.hasNext())
            files << it.next();
        files.sort();
        // An empty or wrong fixtures path would otherwise pass without checking anything.
        QVERIFY(files.size() >= 3);
        for (qsizetype f = 0; f < files.size(); ++f) {
            const QByteArray unmutated = readFileBytes(files[f]);
            QVERIFY(!unmutated.isEmpty());
            checkCase(unmutated, files[f]);
            // One generator per file, seeded by its index, so mutation m depends on the draws of
            // those before it.
            std::mt19937 rng(20261210u + quint32(f));
            for (int m = 0; m < MutationsPerFixture; ++m) {
                checkCase(mutate(unmutated, rng), QStringLiteral("%1, mutation %2").arg(files[f]).arg(m));
                // Stops at the first failure instead of reporting every mutation after it.
                if (QTest::currentTestFailed()) return;
            }
        }
    }

    void hostile_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("pictureCount");
        // 100,000 levels, used by several rows below.
        const int deep = 100000;
        QTest::newRow("deep nesting")
            << "{\\rtf1 " + QByteArray(deep, '{') + "a" + QByteArray(deep, '}') + "}" << 0;
        QTest::newRow("deep nesting never closed") << "{\\rtf1 " + QByteArray(deep, '{') << 0;
        QTest::newRow("deep skipped destinations") << "{\\rtf1 " + QByteArray("{\\*\\x ").repeated(deep) << 0;
        QTest::newRow("deep fields") << "{\\rtf1 " + QByteArray("{\\field{\\fldrslt ").repeated(5000) + "x"
                                     << 0;
        QTest::newRow("huge numbers")
            << QByteArray("{\\rtf1\\fs99999999999999999999 a\\li-99999999999999999 \\u99999999999999 "
                          "\\uc2147483648 b\\f-2147483649 \\cf4294967296 c\\picw99999999999999}")
            << 0;
        QTest::newRow("long control word") << "{\\rtf1 \\" + QByteArray(100000, 'a') + "1 x}" << 0;
        QTest::newRow("cut hex at the end") << QByteArray("{\\rtf1 a\\'") << 0;
        QTest::newRow("cut picture") << QByteArray("{\\rtf1 {\\pict\\pngblip 89504e470d0a1a0a0000000d4948")
                                     << 0;
        // 60000 x 60000 promises 3.6 billion pixels from a header with no data.
        QTest::newRow("png promising a giant") << picture("\\pngblip", pngHeader(60000, 60000)) << 0;
        QTest::newRow("png promising a long strip") << picture("\\pngblip", pngHeader(1, 4000000)) << 0;
        QTest::newRow("jpeg promising a giant")
            << picture("\\jpegblip", QByteArray::fromHex("ffd8ffc0001108ffffffff03012200021101031101ffd9"))
            << 0;
        // 30000 rows of 30000 24-bit pixels promised, 10 bytes given.
        QTest::newRow("bitmap promising more rows than it has")
            << picture("\\dibitmap0", dibHeader(30000, 30000, 24, 0, 10)) << 0;
        QTest::newRow("bitmap with a negative width")
            << picture("\\dibitmap0", dibHeader(-5, 5, 24, 0, 100)) << 0;
        // The smallest 32-bit height, whose negation does not fit in 32 bits.
        QTest::newRow("bitmap with the smallest height")
            << picture("\\dibitmap0", dibHeader(5, std::numeric_limits<qint32>::min(), 24, 0, 100)) << 0;
        QTest::newRow("bitmap with a huge palette")
            << picture("\\dibitmap0", dibHeader(2, 2, 8, 0xffffffffu, 100)) << 0;
        QTest::newRow("bitmap of an unknown depth")
            << picture("\\dibitmap0", dibHeader(2, 2, 13, 0, 100)) << 0;
        QTest::newRow("bitmap header alone")
            << picture("\\dibitmap0", dibHeader(2, 2, 24, 0, 0).left(30)) << 0;
        // The one picture expected to decode: height -2 marks top-down rows, and 2 pixels of 3
        // bytes pad to 8 bytes a row, so 16 bytes hold both rows.
        QTest::newRow("top-down bitmap") << picture("\\dibitmap0", dibHeader(2, -2, 24, 0, 16)) << 1;
        QTest::newRow("binary data past the end")
            << QByteArray("{\\rtf1 {\\pict\\pngblip\\bin2147483647 abc") << 0;
        QTest::newRow("negative binary length") << QByteArray("{\\rtf1 a\\bin-5 b}") << 0;
        // -10179 + 65536 = 55357 and -8704 + 65536 = 56832, each half of a surrogate pair with its
        // partner missing.
        QTest::newRow("lone half of a pair") << QByteArray("{\\rtf1 \\u-10179?x\\u-8704?}") << 0;
        QTest::newRow("trailing backslash") << QByteArray("{\\rtf1 a\\") << 0;
        QTest::newRow("header only") << QByteArray("{\\rtf") << 0;
        QTest::newRow("many paragraphs") << "{\\rtf1 " + QByteArray("\\par ").repeated(20000) + "}" << 0;
        QTest::newRow("control characters and nulls") << QByteArray("{\\rtf1 a\x01\x00\x1f\x7f b}", 15) << 0;
        QTest::newRow("skip count across binary")
            << QByteArray("{\\rtf1\\uc5 \\u8364\\bin3 }}}abcdefg}") << 0;
        QTest::newRow("font table never ended")
            << QByteArray("{\\rtf1{\\fonttbl{\\f0 ") + QByteArray(100000, 'x') << 0;
        QTest::newRow("double-byte text cut anywhere")
            << QByteArray("{\\rtf1\\ansicpg932{\\fonttbl{\\f0\\fcharset128 \\'82;}{\\f1\\cpg-5 "
                          "x;}}\\f0\\'82{\\'82}\\'82\\par"
                          "\\'82\\bin1 \x82\\'82\\u12354\\'82 \\'ff\\'fd\\'80 \x81\x81\x81\\f1\\'82\\f0\\'82")
            << 0;
        QTest::newRow("deep groups, each with a format of its own")
            << "{\\rtf1 " + QByteArray("{\\b0 ").repeated(deep) + "a" << 0;
        QTest::newRow("a note in a note") << QByteArray("{\\rtf1 a{\\footnote b{\\footnote c}d}e}") << 0;
        QTest::newRow("a note never closed")
            << QByteArray("{\\rtf1 a{\\footnote b\\par c{\\pict\\pngblip 89") << 0;
        QTest::newRow("note numbers without notes")
            << QByteArray("{\\rtf1 \\chftn\\chftn{\\footnote x\\chftn}\\chftn{\\fonttbl\\chftn}}") << 0;
        // The one row the reader may refuse; the 1800 notes of the next row must be read.
        QTest::newRow("many notes") << "{\\rtf1 " + QByteArray("a{\\footnote b\\par}").repeated(20000) + "}"
                                    << 0;
        QTest::newRow("many notes, each in a paragraph")
            << "{\\rtf1 " + QByteArray("a{\\footnote b\\par}\\par ").repeated(1800) + "}" << 0;
        QTest::newRow("colour table out of range")
            << QByteArray("{\\rtf1{\\colortbl;\\red999\\green-5;}\\cf1 a}") << 0;
    }
    void hostile() {
        QFETCH(QByteArray, input);
        QFETCH(int, pictureCount);
        QTextDocument doc;
        // 20,000 notes in 380 kB take more than a file of that size may: refused, for its notes.
        const rtf::Outcome outcome = rtf::read(input, doc);
        // A refusal is allowed only for "many notes", only because of its notes, and it must leave
        // the document empty.
        if (!outcome) {
            QCOMPARE(QTest::currentDataTag(), "many notes");
            QCOMPARE(outcome.refusal, rtf::Refusal::Notes);
            QVERIFY(doc.isEmpty());
            return;
        }
        // Only the top-down bitmap row expects a decoded picture.
        QCOMPARE(pictures(doc).size(), pictureCount);
        // checkCase reads the input again into a new document and checks that the writing stays
        // the same.
        checkCase(input, QString::fromLatin1(QTest::currentDataTag()));
    }
};

QTEST_MAIN(TestRichTextFuzz)
#include "tst_richtextfuzz.moc"
