// A file opened into a document of its own is read on another thread while its document is built,
// a few thousand runs at a time: the document must be the one built once the whole file is read,
// format for format, whatever falls at the edge of a part.
#include "richtext/richtext.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

namespace {

// More runs than a part holds (4096), each of a format other than its neighbours'.
QByteArray switches(int runs, int from = 0) {
    const char* const formats[] = {"\\b", "\\i\\cf1", "\\f1\\fs30", "\\ul\\cf2", "\\strike", "\\super"};
    QByteArray out;
    for (int i = from; i < from + runs; ++i) {
        out += '{';
        out += formats[i % 6];
        out += " run" + QByteArray::number(i) + "} ";
        if (i % 40 == 39) out += "\\par\r\n";
    }
    return out;
}

const QByteArray Head = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}{\\f1 Arial;}}"
                        "{\\colortbl;\\red200\\green0\\blue0;\\red0\\green0\\blue200;}\r\n";

QByteArray picture() {
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return "{\\pict\\pngblip\\picw4\\pich3 " + png.toHex() + "}";
}

// Where two documents first differ: a paragraph, its format, a fragment's text or format.
QString difference(const QTextDocument& a, const QTextDocument& b) {
    if (a.blockCount() != b.blockCount())
        return QStringLiteral("%1 paragraphs, %2").arg(a.blockCount()).arg(b.blockCount());
    int n = 0;
    for (QTextBlock x = a.begin(), y = b.begin(); x.isValid(); x = x.next(), y = y.next(), ++n) {
        if (x.blockFormat() != y.blockFormat() || x.charFormat() != y.charFormat())
            return QStringLiteral("paragraph %1: its format").arg(n);
        auto i = x.begin(), j = y.begin();
        for (; !i.atEnd() && !j.atEnd(); ++i, ++j) {
            const QTextFragment f = i.fragment(), g = j.fragment();
            if (f.text() != g.text() || f.charFormat() != g.charFormat())
                return QStringLiteral("paragraph %1: \"%2\", \"%3\"").arg(n).arg(f.text(), g.text());
        }
        if (!i.atEnd() || !j.atEnd()) return QStringLiteral("paragraph %1: its runs").arg(n);
    }
    return {};
}

} // namespace

class TestRtfPipeline : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString written(const QByteArray& bytes) {
        const QString path = dir_.filePath(QStringLiteral("document.rtf"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
        return path;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void theDocumentIsTheOneReadWhole_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("many parts") << Head + switches(30000) + "}";
        QTest::newRow("a paragraph of more runs than one holds")
            << Head + switches(13000).replace("\\par\r\n", "") + "}";
        QTest::newRow("fonts named after the first part")
            << Head + switches(5000) + "{\\fonttbl{\\f2 Courier New;}}{\\f2 mono}" + switches(5000) + "}";
        QTest::newRow("the default font changed after the first part")
            << Head + switches(5000) + "\\deff1 " + switches(5000) + "}";
        QTest::newRow("colours given after the text that uses them")
            << "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}{\\f1 Arial;}}" + switches(9000) +
                   "{\\colortbl;\\red200\\green0\\blue0;\\red0\\green0\\blue200;}}";
        QByteArray links;
        for (int i = 0; i < 600; ++i) // a link among runs of few formats, so the parts carry them
            links += "{\\field{\\*\\fldinst HYPERLINK \"https://example.org/" + QByteArray::number(i) +
                     "\"}{\\fldrslt link}} " + switches(10, i * 10);
        QTest::newRow("links in every part") << Head + links + "}";
        QTest::newRow("a footnote after the first part")
            << Head + switches(5000) + "{\\super\\chftn}{\\footnote {\\super\\chftn} la nota}" +
                   switches(5000) + "}";
        QTest::newRow("an endnote after the first part")
            << Head + "\\enddoc " + switches(5000) +
                   "{\\super\\chftn}{\\footnote\\ftnalt {\\super\\chftn} nota}" + switches(200) + "}";
        QTest::newRow("a picture after the first part")
            << Head + switches(5000) + picture() + switches(200) + "}";
        QTest::newRow("accents written apart") << Head + switches(5000).replace("run", "a\\u769?") + "}";
    }
    void theDocumentIsTheOneReadWhole() {
        QFETCH(QByteArray, bytes);
        const QString path = written(bytes);
        QTextDocument whole;
        whole.setPlainText(QStringLiteral("un document que no és buit: llegit sencer abans de fer-lo"));
        QVERIFY(rtf::read(bytes, whole));
        QTextDocument pipelined;
        QList<int> told;
        QVERIFY(rtf::load(path, pipelined, [&told](int permille) {
            told << permille;
            return true;
        }));
        QCOMPARE(difference(pipelined, whole), QString());
        QVERIFY(std::is_sorted(told.begin(), told.end()));
        QVERIFY(!told.isEmpty() && told.first() >= 0 && told.last() <= 1000);
    }

    // Refused once parts of it are built: the document is left empty.
    void aRefusalLeavesTheDocumentEmpty() {
        QByteArray tall;
        for (int i = 0; i < 3500; ++i)
            tall += "\\fs3276 alt\\par\r\n";
        QTextDocument doc;
        const rtf::Outcome outcome = rtf::load(written(Head + switches(9000) + tall + "}"), doc);
        QCOMPARE(outcome.refusal, rtf::Refusal::Lines);
        QVERIFY(doc.isEmpty());
    }

    // The first no stops the reading and the building: nothing is asked after it, and no thread
    // is left reading.
    void aCancelStops_data() {
        QTest::addColumn<int>("from"); // the first thousandth said no to
        QTest::newRow("at the first report") << 0;
        QTest::newRow("while reading") << 250;
        QTest::newRow("while building") << 700;
    }
    void aCancelStops() {
        QFETCH(int, from);
        const QString path = written(Head + switches(60000) + "}");
        int afterNo = 0;
        bool said = false;
        QTextDocument doc;
        const rtf::Outcome outcome = rtf::load(path, doc, [&](int permille) {
            if (said) ++afterNo;
            said = said || permille >= from;
            return !said;
        });
        QCOMPARE(outcome.refusal, rtf::Refusal::Cancelled);
        QCOMPARE(afterNo, 0);
    }
};

QTEST_MAIN(TestRtfPipeline)
#include "tst_rtfpipeline.moc"
