// Opening a long document in the word processor's text area: a 20 MB rich-text file of about
// 160,000 formatted paragraphs (made here from a fixed seed), from the file to the end of the text
// area's first paint. Set against Qt's own import of the same document written as HTML
// (QTextDocument::setHtml) into the same text area, from its file, in the same run. Ours should
// take at most 0.6 of Qt's time: it reads the file in one pass into a document of its own and lays
// out only what is shown; laying out the whole document at once, as the text area does with a
// change to the document it shows, takes about as long as Qt's import. A file name as argument
// keeps a copy of the rich-text file there, to open in the program.
#include "benchsetup.h"
#include "median.h"
#include "richtext/richtext.h"
#include "textwork/richtextbox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <array>
#include <cstdio>
#include <random>

namespace {

constexpr double Limit = 0.6;
constexpr qint64 FileBytes = 17 * 1000 * 1000; // as estimated: the file comes to about 20 MB

// A long class reader: short paragraphs of every alignment, their runs in a few fonts, sizes and
// colours, bold, italic, underline, and now and then a link, a raised number or a tab.
void buildDocument(QTextDocument& doc) {
    const QStringList words =
        QString::fromUtf8("la el escola col·legi pingüí l’àvia eriçó cançó paraula mestra classe muntanya "
                          "riu plaça mercat fruita préssec maduixa 5 € «cita» què així també però això")
            .split(u' ');
    const QStringList fonts = {QStringLiteral("Arial"), QStringLiteral("Times New Roman")};
    const QList<QColor> colours = {QColor(255, 0, 0), QColor(0, 128, 0), QColor(1, 168, 223)};
    std::mt19937 rng(20261212);
    QTextCursor c(&doc);
    c.beginEditBlock();
    qint64 estimate = 0;
    bool first = true;
    while (estimate < FileBytes) {
        QTextBlockFormat bf;
        bf.setAlignment(rng() % 5 == 0   ? Qt::AlignHCenter
                        : rng() % 4 == 0 ? Qt::AlignJustify
                                         : Qt::AlignLeft);
        bf.setLeftMargin(std::array{0, 0, 20, 80}[rng() % 4]);
        if (first)
            c.setBlockFormat(bf);
        else
            c.insertBlock(bf);
        first = false;
        estimate += 30;
        const int runs = 1 + int(rng() % 3);
        for (int r = 0; r < runs; ++r) {
            QTextCharFormat f;
            if (rng() % 4 == 0) f.setFontFamilies({fonts[rng() % fonts.size()]});
            if (rng() % 4 == 0) f.setFontPointSize(10 + rng() % 8);
            if (rng() % 4 == 0) f.setFontWeight(QFont::Bold);
            if (rng() % 6 == 0) f.setFontItalic(true);
            if (rng() % 8 == 0) f.setFontUnderline(true);
            if (rng() % 5 == 0) f.setForeground(colours[rng() % colours.size()]);
            if (rng() % 60 == 0) f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
            if (rng() % 80 == 0) {
                f.setAnchor(true);
                f.setAnchorHref(QStringLiteral("https://example.org/%1").arg(rng() % 100));
            }
            QString text;
            const int n = 2 + int(rng() % 6);
            for (int w = 0; w < n; ++w) {
                text += words[rng() % words.size()];
                text += rng() % 40 == 0 ? QStringLiteral("\t") : QStringLiteral(" ");
            }
            c.insertText(text, f);
            estimate += text.size() + 12;
        }
    }
    c.endEditBlock();
}

// A text area of the word processor's size, shown, and how long a document takes to open in it:
// from the file to the end of its first paint.
class TextArea : public QObject {
public:
    TextArea() {
        box.resize(841, 687);
        QFont font(QStringLiteral("Courier New"));
        font.setPointSizeF(20.25);
        box.setFont(font);
        box.document()->setDefaultFont(font);
        box.show();
        box.viewport()->installEventFilter(this);
        settle();
    }

    template <typename Open> double open(Open&& openFile) {
        painted_ = false;
        QElapsedTimer t;
        t.start();
        if (!openFile(box)) return -1;
        box.viewport()->update();
        while (!painted_)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const double ms = t.nsecsElapsed() / 1e6;
        settle();
        return ms;
    }

    RichTextBox box;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && !painted_) {
            // Over once the paint has been made and flushed.
            QTimer::singleShot(0, this, [this] { painted_ = true; });
        }
        return QObject::eventFilter(o, e);
    }

private:
    // Lets what the last opening left to do (laying out the rest of the text) finish, so it does
    // not count towards the next one.
    static void settle() {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 50)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    bool painted_ = false;
};

} // namespace

int main(int argc, char* argv[]) {
    offscreenWithoutDisplay();
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString rtfFile = dir.filePath(QStringLiteral("llibre.rtf"));
    const QString htmlFile = dir.filePath(QStringLiteral("llibre.html"));
    qint64 paragraphs = 0;
    {
        QTextDocument doc;
        QFont font(QStringLiteral("Courier New"));
        font.setPointSizeF(20.25);
        doc.setDefaultFont(font);
        buildDocument(doc);
        paragraphs = doc.blockCount();
        QFile html(htmlFile);
        if (!rtf::save(rtfFile, doc) || !html.open(QIODevice::WriteOnly) ||
            html.write(doc.toHtml().toUtf8()) < 0) {
            std::puts("FAIL: the document was not written");
            return 1;
        }
    }
    if (argc > 1) QFile::copy(rtfFile, QString::fromLocal8Bit(argv[1]));
    std::printf("document: %lld paragraphs; rich text %lld bytes, HTML %lld bytes\n",
                static_cast<long long>(paragraphs), static_cast<long long>(QFile(rtfFile).size()),
                static_cast<long long>(QFile(htmlFile).size()));

    TextArea area;
    const auto ours = [&](RichTextBox& box) { return box.openDocument(rtfFile); };
    const auto qts = [&](RichTextBox& box) {
        QFile file(htmlFile);
        if (!file.open(QIODevice::ReadOnly)) return false;
        auto* doc = new QTextDocument(&box);
        doc->setDefaultFont(box.document()->defaultFont());
        doc->setHtml(QString::fromUtf8(file.readAll()));
        QTextDocument* old = box.document();
        const bool boxs = old->parent() == &box;
        box.setDocument(doc);
        if (boxs) delete old;
        return true;
    };
    std::vector<double> oursMs, qtMs;
    for (int run = 0; run < 3; ++run) {
        oursMs.push_back(area.open(ours));
        qtMs.push_back(area.open(qts));
    }
    if (*std::min_element(oursMs.begin(), oursMs.end()) < 0 ||
        *std::min_element(qtMs.begin(), qtMs.end()) < 0) {
        std::puts("FAIL: a document was not opened");
        return 1;
    }
    const double ratio = median(oursMs) / median(qtMs);
    std::printf("open: %.0f ms   Qt's HTML import: %.0f ms   ratio %.2f (limit %.2f)\n", median(oursMs),
                median(qtMs), ratio, Limit);
    if (ratio > Limit) {
        std::puts("FAIL: slower than Qt's own import");
        return 1;
    }
    std::puts("ok");
    return 0;
}
