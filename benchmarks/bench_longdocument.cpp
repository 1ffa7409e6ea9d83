// Opening a long document in the word processor's text area, from the file to the end of the
// text area's first paint. Three files of about 20 MB:
// - the benchmark's own: about 160,000 formatted paragraphs of one to three runs (made here from a
//   fixed seed), set against Qt's own import of the same document written as HTML
//   (QTextDocument::setHtml) into the same text area, from its file, in the same run. Ours should
//   take at most 0.6 of Qt's time: it reads the file in one pass into a document of its own and
//   lays out only what is shown; laying out the whole document at once, as the text area does
//   with a change to the document it shows, takes about as long as Qt's import.
// - two as Word writes them, about nine short runs a paragraph: in full, each run in a group of its
//   own that repeats its whole character formatting and a revision number, and each paragraph its
//   whole paragraph formatting (most of the bytes are control words); and dense, with as many runs
//   in the bytes as Word's long documents hold, each naming only what sets it apart.
// Each should open within 2 s, stop the window at most half a second when read aside as the word
// processor reads it (until Qt's layout of it has ended), and take at its peak no more memory than the reader
// reckons with when it decides whether a file fits (measured in a process of its own). A file name as
// argument keeps a copy of the rich-text files there (the others with ".word.rtf" and ".dense.rtf" added), to
// open in the program. Then documents of the shapes whose cost lies in what they hold rather than in their
// bytes (made in documentshapes.h): those users make (word lists, a long paragraph, many switches of format,
// line breaks, colours, notes), those that once stopped the window (thousands of fonts, a letter
// with 98,000 marks, paragraphs of 50,000 line breaks) and four hostile ones (2 MB of empty
// notes, 2 MB of paragraph ends, 20 MB of empty paragraphs, 20 MB in one paragraph), each also
// opened aside and its window watched.
#include "benchsetup.h"
#include "documentshapes.h"
#include "median.h"
#include "peakmemory.h"
#include "richtext/richtext.h"
#include "textwork/documentopening.h"
#include "textwork/richtextbox.h"
#include "windowstall.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <array>
#include <cstdio>
#include <memory>
#include <random>

namespace {

constexpr double Limit = 0.6;
constexpr double OpenLimitMs = 2000;
constexpr qint64 FileBytes = 17 * 1000 * 1000; // as estimated: the file comes to about 20 MB
constexpr double ShapeMsPerMB = 100;           // 2 s for 20 MB
constexpr double LongestStopMs = 500;          // the longest the window may stop while a document opens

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

// A document as Word writes it, of about `bytes`: its header and tables, then paragraphs of short
// runs in groups of their own, each repeating its whole formatting and a revision number that
// changes from run to run. Neighbouring runs often have the same formatting, as where a revision
// number alone parts them. Letters beyond ASCII come as code page 1252 bytes. Dense: as many runs
// in the bytes as Word's long documents hold (about 1.5 million in 20 MB), each a word or two that
// names only the formatting that sets it apart.
QByteArray wordDocument(qint64 bytes, bool dense, qint64& paragraphs, qint64& runs) {
    const QList<QByteArray> words = {"la",
                                     "el",
                                     "escola",
                                     "col\\'b7legi",
                                     "ping\\'fc\\'ed",
                                     "l\\rquote \\'e0via",
                                     "eri\\'e7\\'f3",
                                     "can\\'e7\\'f3",
                                     "paraula",
                                     "mestra",
                                     "classe",
                                     "muntanya",
                                     "riu",
                                     "pla\\'e7a",
                                     "mercat",
                                     "fruita",
                                     "pr\\'e9ssec",
                                     "maduixa",
                                     "5 \\'80",
                                     "\\'abcita\\'bb",
                                     "qu\\'e8",
                                     "aix\\'ed",
                                     "tamb\\'e9",
                                     "per\\'f2",
                                     "aix\\'f2"};
    std::mt19937 rng(20261213);
    QByteArray out;
    out.reserve(bytes + 4096);
    out +=
        "{\\rtf1\\adeflang1025\\ansi\\ansicpg1252\\uc1\\adeff0\\deff0\\stshfdbch0\\stshfloch31506"
        "\\stshfhich31506\\stshfbi0\\deflang1027\\deflangfe1033\\themelang1027\\themelangfe0"
        "\\themelangcs0{\\fonttbl{\\f0\\fbidi \\froman\\fcharset0\\fprq2{\\*\\panose 02020603050405020304}"
        "Times New Roman;}{\\f1\\fbidi \\fswiss\\fcharset0\\fprq2{\\*\\panose 020b0604020202020204}Arial;}"
        "{\\f2\\fbidi \\fmodern\\fcharset0\\fprq1{\\*\\panose 02070309020205020404}Courier New;}}\r\n"
        "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red0\\green128\\blue0;"
        "\\red1\\green168\\blue223;}\r\n"
        "{\\*\\defchp \\fs22\\lang1027\\langfe1033\\loch\\af31506\\hich\\af31506\\dbch\\af31505 }"
        "{\\*\\defpap \\ql \\li0\\ri0\\sa160\\sl259\\slmult1\\widctlpar\\wrapdefault\\aspalpha\\aspnum"
        "\\faauto\\adjustright\\rin0\\lin0\\itap0 }\r\n"
        "{\\stylesheet{\\ql \\li0\\ri0\\sa160\\sl259\\slmult1\\widctlpar\\wrapdefault\\aspalpha\\aspnum"
        "\\faauto\\adjustright\\rin0\\lin0\\itap0 \\rtlch\\fcs1 \\af0\\afs22\\alang1025 \\ltrch\\fcs0 "
        "\\f0\\fs22\\lang1027\\langfe1033\\cgrid\\langnp1027\\langfenp1033 \\snext0 \\sqformat \\spriority0 "
        "Normal;}}\r\n"
        "{\\*\\rsidtbl \\rsid1181447\\rsid4597614\\rsid6108513}\r\n"
        "\\paperw11906\\paperh16838\\margl1701\\margr1701\\margt1417\\margb1417\\gutter0\\ltrsect \r\n"
        "\\widowctrl\\ftnbj\\aenddoc\\hyphhotz425\\trackmoves0\\trackformatting1\\donotembedsysfont1"
        "\\relyonvml0\\donotembedlingdata0\\grfdocevents0\\validatexml1\\showplaceholdtext0"
        "\\ignoremixedcontent0\\saveinvalidxml0\\showxmlerrors1\\noxlattoyen\\expshrtn\\noultrlspc"
        "\\dntblnsbdb\\nospaceforul\\formshade\\horzdoc\\dgmargin\\dghspace180\\dgvspace180\\dghorigin1701"
        "\\dgvorigin1417\\dghshow1\\dgvshow1\\jexpand\\viewkind1\\viewscale100\\pgbrdrhead\\pgbrdrfoot"
        "\\splytwnine\\ftnlytwnine\\htmautsp\\nolnhtadjtbl\\useltbaln\\alntblind\\lytcalctblwd\\lyttblrtgr"
        "\\lnbrkrule\\nobrkwrptbl\\snaptogridincell\\allowfieldendsel\\wrppunct\\asianbrkrule\\rsidroot459761"
        "4"
        "\\newtblstyruls\\nogrowautofit\\usenormstyforlist\\noindnmbrhd\\felnbrelev\\nocxsptable\\indrlswelev"
        "en"
        "\\noafcnsttbl\\afelev\\utinl\\hwelev\\spltpgpar\\notcvasp\\notbrkcnstfrctbl\\notvatxbx\\krnprsnet"
        "\\cachedcolbal \\nouicompat \\fet0{\\*\\wgrffmtfilter 2450}\\nofeaturethrottle1\\ilfomacatclnup0"
        "\\ltrpar \\sectd \\ltrsect\\linex0\\headery708\\footery708\\colsx708\\endnhere\\sectlinegrid360"
        "\\sectdefaultcl\\sftnbj \r\n";
    paragraphs = runs = 0;
    while (out.size() < bytes) {
        const char* align = std::array{"ql", "ql", "ql", "qj", "qc"}[rng() % 5];
        const int left = std::array{0, 0, 0, 708, 1416}[rng() % 5];
        const int fontSize = std::array{22, 24, 24, 28}[rng() % 4];
        const QByteArray paraRsid = QByteArray::number(1000000 + int(rng() % 8000000));
        if (dense) {
            // The paragraph's formatting as it differs from the default, and runs of a word or
            // two that repeat only what sets them apart.
            out += "\\pard\\plain \\";
            out += align;
            if (left) out += "\\li" + QByteArray::number(left);
            out += "\\fs" + QByteArray::number(fontSize) + ' ';
            const int n = 6 + int(rng() % 7);
            for (int r = 0; r < n; ++r) {
                out += '{';
                if (rng() % 5 == 0) out += "\\b";
                if (rng() % 7 == 0) out += "\\i";
                if (rng() % 12 == 0) out += "\\ul";
                if (rng() % 6 == 0) out += "\\cf" + QByteArray::number(2 + int(rng() % 3));
                out += ' ';
                out += words[rng() % words.size()];
                out += " }";
                ++runs;
            }
            out += "\\par\r\n";
            ++paragraphs;
            continue;
        }
        out += "\\pard\\plain \\ltrpar\\";
        out += align;
        out += " \\li" + QByteArray::number(left) +
               "\\ri0\\sa160\\sl259\\slmult1\\widctlpar\\wrapdefault"
               "\\aspalpha\\aspnum\\faauto\\adjustright\\rin0\\lin" +
               QByteArray::number(left) + "\\itap0\\pararsid" + paraRsid +
               " \\rtlch\\fcs1 \\af0\\afs22\\alang1025 \\ltrch\\fcs0 "
               "\\f0\\fs22\\lang1027\\langfe1033\\cgrid\\langnp1027\\langfenp1033 ";
        const int n = 6 + int(rng() % 7);
        int font = 0;
        for (int r = 0; r < n; ++r) {
            // The font is kept for a while, the rest changes often.
            if (rng() % 8 == 0) font = int(rng() % 3);
            const bool bold = rng() % 5 == 0, italic = rng() % 7 == 0, underline = rng() % 12 == 0;
            const int colour = rng() % 6 == 0 ? 2 + int(rng() % 3) : 0;
            const QByteArray rsid = QByteArray::number(1000000 + int(rng() % 8000000));
            out += "{\\rtlch\\fcs1 ";
            if (bold) out += "\\ab";
            if (italic) out += "\\ai";
            out += "\\af" + QByteArray::number(font) + " \\ltrch\\fcs0 ";
            if (bold) out += "\\b";
            if (italic) out += "\\i";
            if (underline) out += "\\ul";
            out += "\\f" + QByteArray::number(font) + "\\fs" + QByteArray::number(fontSize);
            if (colour) out += "\\cf" + QByteArray::number(colour);
            out += "\\lang1027\\langfe1033\\langnp1027\\insrsid" + rsid + ' ';
            const int w = 1 + int(rng() % 3);
            for (int i = 0; i < w; ++i) {
                out += words[rng() % words.size()];
                out += ' ';
            }
            if (rng() % 40 == 0) out += "\\tab ";
            out += '}';
            ++runs;
        }
        out += "{\\rtlch\\fcs1 \\af0 \\ltrch\\fcs0 \\f0\\fs" + QByteArray::number(fontSize) +
               "\\lang1027\\langfe1033\\langnp1027\\insrsid" + paraRsid + " \\par }\r\n";
        ++paragraphs;
    }
    out += "{\\*\\themedata 0123456789abcdef}}";
    return out;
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

    // From the file to the end of the first paint; -1 when it is not opened. A document refused
    // for what it holds is timed to its refusal, which it gives.
    template <typename Open> double open(Open&& openFile, rtf::Refusal* refused = nullptr) {
        painted_ = false;
        QElapsedTimer t;
        t.start();
        const rtf::Outcome outcome = openFile(box);
        if (refused) *refused = outcome.refusal;
        if (!outcome)
            return refused && outcome.refusal != rtf::Refusal::Unreadable ? t.nsecsElapsed() / 1e6 : -1;
        box.viewport()->update();
        while (!painted_)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const double ms = t.nsecsElapsed() / 1e6;
        settle();
        return ms;
    }

    // Opened as the word processor opens it, read aside and then handed to the text area: the
    // longest the window stops, watched until Qt's layout of the document has ended.
    WindowStall openAside(const QString& file) {
        std::unique_ptr<DocumentOpening> opening;
        bool handed = false;
        const WindowStall stall = measureWindowStall(
            [&] {
                opening = std::make_unique<DocumentOpening>(file, box.document()->defaultFont(),
                                                            box.document()->documentMargin());
                QObject::connect(opening.get(), &DocumentOpening::finished, &box, [&] {
                    box.showDocument(opening->takeDocument()); // nothing when refused
                    handed = true;
                });
            },
            [&] { return handed && laidOut(box.document()); });
        settle();
        return stall;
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

// In a process of its own: the text area shown, then the file opened in it. Prints the memory
// the opening added at its peak and the number of paragraphs read.
int openInChild(const QString& file) {
    TextArea area;
    const PeakMark mark;
    rtf::Refusal refused = rtf::Refusal::None;
    if (area.open([&](RichTextBox& box) { return box.openDocument(file); }, &refused) < 0) return 1;
    reportPeak(mark, area.box.document()->blockCount());
    return 0;
}

// Each shape opens, or (a hostile one) is refused with a cause the user is told, the slowest of
// three runs: an ordinary or hostile one within 2 s for each 20 MB of its file (at least
// ShapeFloorMs), one whose cost lay in what it holds (fonts, marks, line breaks) within 2 s; and
// within 16 bytes a file byte of memory and what its pictures' pixels take, at least ShapeFloorMiB
// for a small file.
constexpr double ShapeFloorMs = 500;
constexpr double ShapeFloorMiB = 64;
bool openShapes(const QTemporaryDir& dir, const QString& self) {
    bool ok = true;
    int i = 0;
    for (const shapes::Shape& shape : shapes::all()) {
        const QString file = dir.filePath(QStringLiteral("shape%1.rtf").arg(++i));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(shape.bytes) != shape.bytes.size()) {
            std::puts("FAIL: the document was not written");
            return false;
        }
        out.close();
        const double limitMs = shape.kind == shapes::Kind::Costly
                                   ? OpenLimitMs
                                   : std::max(ShapeFloorMs, ShapeMsPerMB * double(shape.bytes.size()) / 1e6);
        double slowest = 0;
        rtf::Refusal refused = rtf::Refusal::None;
        {
            TextArea area;
            for (int run = 0; run < 3; ++run)
                slowest = std::max(
                    slowest, area.open([&](RichTextBox& box) { return box.openDocument(file); }, &refused));
        }
        WindowStall aside;
        {
            TextArea area;
            aside = area.openAside(file);
        }
        const QString why = rtf::refusalText(refused);
        std::printf("%s (%.2f MB): %s in %.0f ms (limit %.0f ms)%s%s\n", shape.name, shape.bytes.size() / 1e6,
                    refused == rtf::Refusal::None ? "opened" : "refused", slowest, limitMs,
                    why.isEmpty() ? "" : ": ", qPrintable(why));
        std::printf("    opened aside: the window stopped at most %.0f ms (limit %.0f ms)\n", aside.longestMs,
                    LongestStopMs);
        if (slowest < 0 || (refused != rtf::Refusal::None && why.isEmpty())) {
            std::puts("FAIL: a document was neither opened nor refused with its cause");
            ok = false;
        } else if (refused != rtf::Refusal::None && shape.kind != shapes::Kind::Hostile) {
            std::puts("FAIL: a document of an ordinary shape was refused");
            ok = false;
        } else if (slowest > limitMs) {
            std::puts("FAIL: a document takes too long to show");
            ok = false;
        }
        if (!aside.ended || aside.longestMs > LongestStopMs) {
            std::puts("FAIL: opening the document stops the window too long");
            ok = false;
        }
        const std::optional<ChildPeak> peak = measureInChild(self, {QStringLiteral("--memory-child"), file});
        if (!peak) {
            std::puts("FAIL: the memory run of an opening failed");
            return false;
        }
        const qint64 reckoned =
            shape.bytes.size() * rtf::MemoryPerFileByte +
            std::min(rtf::PictureBudget, shape.picturePixels) * rtf::PictureMemoryPerPixel;
        const double limit = std::max(ShapeFloorMiB, mib(reckoned / 1024));
        std::printf("    memory: %.0f MiB added at peak, %.1f bytes a file byte (limit %.0f MiB)\n",
                    mib(peak->addedKiB), peak->addedKiB * 1024.0 / double(shape.bytes.size()), limit);
        if (mib(peak->addedKiB) > limit) {
            std::puts("FAIL: opening takes more memory than the reader reckons with");
            ok = false;
        }
    }
    return ok;
}

} // namespace

int main(int argc, char* argv[]) {
    offscreenWithoutDisplay();
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // each result as it comes
    if (argc == 3 && qstrcmp(argv[1], "--memory-child") == 0)
        return openInChild(QString::fromLocal8Bit(argv[2]));
    QTemporaryDir dir;
    const QString rtfFile = dir.filePath(QStringLiteral("llibre.rtf"));
    const QString htmlFile = dir.filePath(QStringLiteral("llibre.html"));
    const QString wordFile = dir.filePath(QStringLiteral("llibre.word.rtf"));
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
    // The two files as Word writes them: in full, and with its density of runs.
    const QString wordFiles[2] = {wordFile, dir.filePath(QStringLiteral("llibre.dense.rtf"))};
    qint64 wordParagraphs[2] = {}, wordRuns[2] = {};
    for (int dense = 0; dense < 2; ++dense) {
        QFile word(wordFiles[dense]);
        const QByteArray bytes =
            wordDocument(QFile(rtfFile).size(), dense == 1, wordParagraphs[dense], wordRuns[dense]);
        if (!word.open(QIODevice::WriteOnly) || word.write(bytes) != bytes.size()) {
            std::puts("FAIL: the document was not written");
            return 1;
        }
    }
    if (argc > 1) {
        QFile::copy(rtfFile, QString::fromLocal8Bit(argv[1]));
        QFile::copy(wordFiles[0], QString::fromLocal8Bit(argv[1]) + QStringLiteral(".word.rtf"));
        QFile::copy(wordFiles[1], QString::fromLocal8Bit(argv[1]) + QStringLiteral(".dense.rtf"));
    }
    std::printf("document: %lld paragraphs; rich text %lld bytes, HTML %lld bytes\n",
                static_cast<long long>(paragraphs), static_cast<long long>(QFile(rtfFile).size()),
                static_cast<long long>(QFile(htmlFile).size()));
    for (int dense = 0; dense < 2; ++dense)
        std::printf("as Word writes%s: %lld paragraphs, %lld runs; rich text %lld bytes\n",
                    dense ? ", dense" : "", static_cast<long long>(wordParagraphs[dense]),
                    static_cast<long long>(wordRuns[dense]),
                    static_cast<long long>(QFile(wordFiles[dense]).size()));

    std::vector<double> oursMs, wordMs, denseMs, qtMs;
    {
        TextArea area;
        const auto ours = [&](RichTextBox& box) { return box.openDocument(rtfFile); };
        const auto words = [&](RichTextBox& box) { return box.openDocument(wordFiles[0]); };
        const auto dense = [&](RichTextBox& box) { return box.openDocument(wordFiles[1]); };
        const auto qts = [&](RichTextBox& box) {
            QFile file(htmlFile);
            if (!file.open(QIODevice::ReadOnly)) return rtf::Outcome{rtf::Refusal::Unreadable};
            auto* doc = new QTextDocument(&box);
            doc->setDefaultFont(box.document()->defaultFont());
            doc->setHtml(QString::fromUtf8(file.readAll()));
            QTextDocument* old = box.document();
            const bool boxs = old->parent() == &box;
            box.setDocument(doc);
            if (boxs) delete old;
            return rtf::Outcome{};
        };
        for (int run = 0; run < 3; ++run) {
            oursMs.push_back(area.open(ours));
            wordMs.push_back(area.open(words));
            denseMs.push_back(area.open(dense));
            qtMs.push_back(area.open(qts));
        }
    }
    if (*std::min_element(oursMs.begin(), oursMs.end()) < 0 ||
        *std::min_element(wordMs.begin(), wordMs.end()) < 0 ||
        *std::min_element(denseMs.begin(), denseMs.end()) < 0 ||
        *std::min_element(qtMs.begin(), qtMs.end()) < 0) {
        std::puts("FAIL: a document was not opened");
        return 1;
    }
    bool ok = true;
    const double ratio = median(oursMs) / median(qtMs);
    std::printf("open: %.0f ms   Qt's HTML import: %.0f ms   ratio %.2f (limit %.2f)\n", median(oursMs),
                median(qtMs), ratio, Limit);
    std::printf("open as Word writes: %.0f ms, dense: %.0f ms (limit of each %.0f ms)\n", median(wordMs),
                median(denseMs), OpenLimitMs);
    if (ratio > Limit) {
        std::puts("FAIL: slower than Qt's own import");
        ok = false;
    }
    if (median(oursMs) > OpenLimitMs || median(wordMs) > OpenLimitMs || median(denseMs) > OpenLimitMs) {
        std::puts("FAIL: a long document takes too long to open");
        ok = false;
    }

    const QString self = QCoreApplication::applicationFilePath();
    const char* names[] = {"ours", "as Word writes", "as Word writes, dense"};
    const QString files[] = {rtfFile, wordFiles[0], wordFiles[1]};
    {
        TextArea area;
        for (int i = 0; i < 3; ++i) {
            const WindowStall aside = area.openAside(files[i]);
            std::printf("opened aside, %s: the window stopped at most %.0f ms (limit %.0f ms)\n", names[i],
                        aside.longestMs, LongestStopMs);
            if (!aside.ended || aside.longestMs > LongestStopMs) {
                std::puts("FAIL: opening the document stops the window too long");
                ok = false;
            }
        }
    }
    for (int i = 0; i < 3; ++i) {
        const QString& file = files[i];
        const std::optional<ChildPeak> peak = measureInChild(self, {QStringLiteral("--memory-child"), file});
        if (!peak) {
            std::puts("FAIL: the memory run of an opening failed");
            return 1;
        }
        const qint64 bytes = QFile(file).size();
        const double limit = mib(bytes * rtf::MemoryPerFileByte / 1024);
        std::printf("memory, %s: %.0f MiB added at peak, %.1f bytes a file byte (limit %.0f MiB)\n", names[i],
                    mib(peak->addedKiB), peak->addedKiB * 1024.0 / double(bytes), limit);
        if (mib(peak->addedKiB) > limit) {
            std::puts("FAIL: opening takes more memory than the reader reckons with");
            ok = false;
        }
    }
    if (!openShapes(dir, self)) ok = false;
    if (!ok) return 1;
    std::puts("ok");
    return 0;
}
