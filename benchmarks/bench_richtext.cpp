// Reading and writing a 2 MB formatted word-processor document as rich text, next to Qt's own
// HTML import and export of the same document in the same run. Our reader and writer should take
// at most twice as long as Qt's HTML.
#include "richtext/richtext.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace {

// A document like a long class handout: paragraphs of every alignment and indent, runs in
// several fonts, sizes and colours, bold, italic, underline, links, tabs and line breaks.
void buildDocument(QTextDocument& doc, qsizetype rtfBytes) {
    // The reader and the HTML importer below are given this same default font, so runs without a
    // font of their own resolve to the same face and size on every side of the comparison.
    QFont editor(QStringLiteral("Courier New"));
    editor.setPointSizeF(20.25);
    doc.setDefaultFont(editor);
    const QStringList words =
        QString::fromUtf8(
            "la el escola col·legi pingüí l’àvia eriçó cançó paraula mestra classe muntanya riu "
            "plaça mercat fruita préssec maduixa 5 € «cita» què així també però això")
            .split(u' ');
    const QStringList fonts = {QStringLiteral("Arial"), QStringLiteral("Courier New"),
                               QStringLiteral("Cuagat")};
    const QList<QColor> colours = {QColor(255, 0, 0), QColor(0, 128, 0), QColor(1, 168, 223),
                                   QColor(255, 0, 255)};
    // A fixed seed builds the same document on every run, so sizes and timings can be compared
    // between runs.
    std::mt19937 rng(20261210);
    QTextCursor c(&doc);
    // The edit block groups the thousands of insertions into one undo step, kept open until the
    // whole document is built.
    c.beginEditBlock();
    qsizetype estimate = 0;
    bool first = true;
    // The estimate counts each run's text plus 30 bytes for its formatting, so the rich text comes
    // out near rtfBytes, not exactly; the real size is printed in main.
    while (estimate < rtfBytes) {
        QTextBlockFormat bf;
        bf.setAlignment(
            std::array{Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter, Qt::AlignJustify}[rng() % 4]);
        bf.setLeftMargin(std::array{0, 20, 80, 193}[rng() % 4]);
        // An empty document already holds one block, so the first paragraph formats it instead of
        // inserting an empty block before it.
        if (first)
            c.setBlockFormat(bf);
        else
            c.insertBlock(bf);
        first = false;
        // Three to ten runs per paragraph, each with its own random mix of formats.
        const int runs = 3 + int(rng() % 8);
        for (int r = 0; r < runs; ++r) {
            QTextCharFormat f;
            if (rng() % 3 == 0) f.setFontFamilies({fonts[rng() % fonts.size()]});
            // The modulo binds before the division, so sizes go from 8 to 27.5 in half points:
            // rng() % 40 giving 25 makes 8 + 12.5 = 20.5 pt.
            if (rng() % 3 == 0) f.setFontPointSize(8 + rng() % 40 / 2.0);
            if (rng() % 4 == 0) f.setFontWeight(QFont::Bold);
            if (rng() % 5 == 0) f.setFontItalic(true);
            if (rng() % 6 == 0) f.setFontUnderline(true);
            if (rng() % 4 == 0) f.setForeground(colours[rng() % colours.size()]);
            if (rng() % 40 == 0) {
                f.setAnchor(true);
                f.setAnchorHref(QStringLiteral("https://example.org/%1").arg(rng() % 100));
            }
            QString text;
            const int n = 3 + int(rng() % 12);
            for (int w = 0; w < n; ++w) {
                text += words[rng() % words.size()];
                // Each test draws a new number: a tab about one time in 30, otherwise a line
                // separator about one in 50, otherwise a space.
                text += rng() % 30 == 0   ? QStringLiteral("\t")
                        : rng() % 50 == 0 ? QStringLiteral("\u2028")
                                          : QStringLiteral(" ");
            }
            c.insertText(text, f);
            estimate += text.size() + 30;
        }
    }
    c.endEditBlock();
}

// Runs work the given number of times and returns the middle of the sorted times: with 5 runs, the
// third fastest.
template <typename F> double medianMs(F&& work, int runs = 5) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    // Offscreen unless a platform is already chosen, so the benchmark runs without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextDocument doc;
    buildDocument(doc, 2 * 1000 * 1000);

    QByteArray rtfBytes;
    QString html;
    // The order matters: reading uses the bytes this write leaves, and the HTML import uses the
    // HTML the export leaves.
    const double write = medianMs([&] { rtfBytes = rtf::write(doc); });
    const double exportHtml = medianMs([&] { html = doc.toHtml(); });
    bool readOk = true;
    const double read = medianMs([&] {
        // A new document each run, so a read never adds to what an earlier run read.
        QTextDocument d;
        d.setDefaultFont(doc.defaultFont());
        // Once any of the five reads fails, readOk stays false.
        readOk = rtf::read(rtfBytes, d) && readOk;
    });
    const double importHtml = medianMs([&] {
        QTextDocument d;
        d.setDefaultFont(doc.defaultFont());
        d.setHtml(html);
    });

    std::printf("document: %lld paragraphs, %lld characters; rich text %lld bytes, HTML %lld characters\n",
                static_cast<long long>(doc.blockCount()), static_cast<long long>(doc.characterCount()),
                static_cast<long long>(rtfBytes.size()), static_cast<long long>(html.size()));
    std::printf("write: %.1f ms   HTML export: %.1f ms   ratio %.2f\n", write, exportHtml,
                write / exportHtml);
    std::printf("read:  %.1f ms   HTML import: %.1f ms   ratio %.2f\n", read, importHtml, read / importHtml);
    if (!readOk) {
        std::puts("FAIL: the document was not read back");
        return 1;
    }
    // Either direction past twice Qt's time fails the benchmark.
    if (write > 2 * exportHtml || read > 2 * importHtml) {
        std::puts("FAIL: more than twice the time of Qt's HTML");
        return 1;
    }
    std::puts("ok: within twice the time of Qt's HTML");
    return 0;
}
