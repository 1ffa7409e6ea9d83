// Opening large documents in the word processor through its own open button, the window's event
// loop watched from the click until the text area's layout has settled: the longest it stops must
// stay within half a second for every shape (a 20 MB novel, 60,000 short lines, 3,000 notes, and
// 20 MB in one paragraph). Printed beside it: the same file read and shown on the window's own
// thread, as the box's openDocument does, for comparison. Then a cancel in the middle of the
// novel's reading must leave the document shown, its changed state and its undo as they were.
#include "benchsetup.h"
#include "core/fonts.h"
#include "core/forms.h"
#include "core/random.h"
#include "core/services.h"
#include "core/sharedstate.h"
#include "documentshapes.h"
#include "fakedialogs.h"
#include "fakedisplaymodes.h"
#include "fakelauncher.h"
#include "fakeofficesuite.h"
#include "fakeprinting.h"
#include "fakespeech.h"
#include "fakespellchecker.h"
#include "textwork/documentopening.h"
#include "textwork/pasteaside.h"
#include "textwork/richtextbox.h"
#include "textwork/wordprocessor.h"
#include "windowstall.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QThread>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>

namespace {

constexpr double LongestStopMs = 500;

const QByteArray Head = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}{\\f1 Arial;}}\r\n";
const QList<QByteArray> Words = {"la",     "casa",   "escola",   "paraula",   "mestra",        "riu",
                                 "mercat", "fruita", "muntanya", "pla\\'e7a", "can\\'e7\\'f3", "l\\'e0via",
                                 "poble",  "camins", "aigua",    "llibre",    "finestra"};

QByteArray words(std::mt19937& rng, int count) {
    QByteArray out;
    for (int i = 0; i < count; ++i) {
        if (i > 0) out += ' ';
        out += Words[rng() % Words.size()];
    }
    return out;
}

// A novel: paragraphs of two to four sentences, now and then a word in bold or italic.
QByteArray novel(qint64 bytes) {
    std::mt19937 rng(2026121301);
    QByteArray out = Head;
    out.reserve(bytes + 1024);
    while (out.size() < bytes) {
        out += "\\pard\\fi340\\qj ";
        const int sentences = 2 + int(rng() % 3);
        for (int s = 0; s < sentences; ++s) {
            out += words(rng, 4 + int(rng() % 10));
            if (rng() % 5 == 0)
                out += rng() % 2 ? " {\\b " + words(rng, 1) + "}" : " {\\i " + words(rng, 2) + "}";
            out += ". ";
        }
        out += "\\par\r\n";
    }
    return out + '}';
}

// A word list: a word or two a line, as pasted from elsewhere and saved (about 40 bytes a line).
QByteArray shortLines(int lines) {
    std::mt19937 rng(2026121302);
    QByteArray out = Head;
    for (int i = 0; i < lines; ++i)
        out += "\\pard\\plain\\f0\\fs40 " + words(rng, 1 + int(rng() % 2)) + "\\par\r\n";
    return out + '}';
}

// A reader with its glossary: a sentence and a footnote, over and over.
QByteArray notes(int count) {
    std::mt19937 rng(2026121303);
    QByteArray out = Head;
    for (int i = 0; i < count; ++i)
        out += "\\pard " + words(rng, 12) +
               "{\\super\\chftn}{\\*\\footnote\\pard\\plain\\fs20{\\super\\chftn} " + words(rng, 8) +
               ".}.\\par\r\n";
    return out + '}';
}

QByteArray oneParagraph(qint64 bytes) {
    std::mt19937 rng(2026121304);
    QByteArray out = Head;
    out.reserve(bytes + 64);
    while (out.size() < bytes - 16)
        out += words(rng, 1) + ' ';
    return out + '}';
}

struct Shape {
    const char* name;
    QByteArray bytes;
};

// The services of the word processor: the tests' fakes, whose dialogs choose the file named.
struct BenchServices {
    BenchServices() {
        QDir().mkpath(services.programFolder);
        QDir().mkpath(services.scratchFolder);
        services.pauseScale = 0;
        forms.setServices(&services);
    }
    FakeDialogs dialogs;
    FakeLauncher launcher;
    FakeOfficeSuite office;
    FakeDisplayModes displayModes;
    FakePrinting printing;
    FakeSpeech speech;
    FakeSpellChecker spelling;
    Random random;
    QTemporaryDir dir;
    SharedState state;
    Services services{dialogs,
                      launcher,
                      office,
                      speech,
                      spelling,
                      displayModes,
                      printing,
                      random,
                      forms,
                      state,
                      dir.filePath(QStringLiteral("taudrin")),
                      dir.filePath(QStringLiteral("scratch"))};
    Forms forms; // last: its windows go first
};

// The word processor as the program shows it.
struct Processor {
    BenchServices t;
    Form18* f = nullptr;
    Processor() {
        f = &t.forms.show<Form18>();
        f->show();
        settle();
    }
    // A short document of the user's, changed and with an edit to undo.
    void showOwn() {
        f->RichTextBox1->clear();
        QTextCursor c(f->RichTextBox1->document());
        c.insertText(QStringLiteral("El que l'alumne ja havia escrit."));
        f->RichTextBox1->document()->setModified(true);
    }
    QString own() const { return f->RichTextBox1->toPlainText(); }
    // Whether the text area has laid out all it will: nothing opening, and Qt's layout ended.
    bool settled() { return !f->openingDocument() && laidOut(f->RichTextBox1->document()); }
    // Lets what an opening left to do finish, so it does not count towards the next.
    void settle() {
        measureWindowStall([] {}, [this] { return settled(); });
    }
};

// Whether a paste is still being made or put in.
bool pasting(Processor& p) {
    return p.f->pastingText();
}

struct Measured {
    WindowStall before, after;
    QString message;
};

Measured measure(Processor& p, const QString& file) {
    Measured m;
    p.showOwn();
    m.before =
        measureWindowStall([&] { p.f->RichTextBox1->openDocument(file); }, [&] { return p.settled(); });
    p.showOwn();
    p.settle();
    p.t.dialogs.messages.clear();
    m.after = measureWindowStall(
        [&] {
            p.t.dialogs.answerUnsaved(Dialogs::Unsaved::Discard);
            p.t.dialogs.answerOpen(file);
            p.f->Label22_Click();
        },
        [&] { return p.settled(); });
    m.message = p.t.dialogs.messages.value(0);
    return m;
}

// The document opened once more over itself, unchanged: the one shown goes as the new one comes.
WindowStall openOverItself(Processor& p, const QString& file) {
    return measureWindowStall(
        [&] {
            p.t.dialogs.answerOpen(file);
            p.f->Label22_Click();
        },
        [&] { return p.settled(); });
}

// A cancel once the panel shows: the window is back to the document it showed at once.
bool cancelReturnsTheShownDocument(Processor& p, const QString& file) {
    p.showOwn();
    p.settle();
    const QString own = p.own();
    double cancelledAt = -1, endedAt = -1;
    QElapsedTimer clock;
    QObject::connect(p.f, &Form18::documentOpeningEnded, p.f, [&] { endedAt = clock.nsecsElapsed() / 1e6; });
    const WindowStall stall = measureWindowStall(
        [&] {
            clock.start();
            p.t.dialogs.answerUnsaved(Dialogs::Unsaved::Discard);
            p.t.dialogs.answerOpen(file);
            p.f->Label22_Click();
        },
        [&] {
            if (cancelledAt < 0 && p.f->openingPanel() && p.f->openingPanel()->isVisible()) {
                cancelledAt = clock.nsecsElapsed() / 1e6;
                p.f->openingPanel()->CancelButton->click();
            }
            return endedAt >= 0;
        });
    QObject::disconnect(p.f, &Form18::documentOpeningEnded, p.f, nullptr);
    const QTextDocument* shown = p.f->RichTextBox1->document();
    const bool kept = stall.ended && p.own() == own && shown->isModified() && shown->isUndoAvailable();
    std::printf("cancel of the novel at %.0f ms: the window was back at %.0f ms, longest stop %.0f ms; the "
                "document shown %s\n",
                cancelledAt, endedAt, stall.longestMs, kept ? "kept with its changes and undo" : "NOT kept");
    p.settle();
    return kept && cancelledAt >= 0 && stall.longestMs <= LongestStopMs;
}

// What the window's own thread pays to show a document already built aside (its hand-over to the
// text area, the first layout and paint, and the layout that follows in the background): shapes
// the reader refuses today are built here directly. Told, not held: it tells which shapes must
// stay refused. Each is watched for a minute at most.
void handOverCosts(Processor& p, const QString& only) {
    struct Built {
        const char* name;
        std::function<void(QTextCursor&)> fill;
    };
    std::mt19937 rng(2026121305);
    const auto text = [&rng](qint64 chars) {
        QString out;
        out.reserve(chars + 16);
        while (out.size() < chars)
            out += QString::fromLatin1(words(rng, 1)) + u' ';
        return out;
    };
    const auto paragraphs = [&](int count, int chars) {
        return [&, count, chars](QTextCursor& c) {
            for (int i = 0; i < count; ++i) {
                if (i > 0) c.insertBlock();
                c.insertText(text(chars));
            }
        };
    };
    const auto lineBreaks = [&](int count) {
        return [&, count](QTextCursor& c) {
            QString lines;
            for (int i = 0; i < count; ++i)
                lines += text(30) + QChar::LineSeparator;
            c.insertText(lines);
        };
    };
    QTextCharFormat raised;
    raised.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    const Built shapes[] = {
        {"160,000 paragraphs of 120 characters", paragraphs(160'000, 120)},
        {"60,000 paragraphs of a word or two", paragraphs(60'000, 12)},
        {"3,000 notes",
         [&](QTextCursor& c) {
             for (int i = 0; i < 6'000; ++i) {
                 if (i > 0) c.insertBlock();
                 if (i >= 3'000) c.insertText(QString::number(i - 2'999), raised);
                 c.insertText(text(i < 3'000 ? 80 : 50), QTextCharFormat());
                 if (i < 3'000) c.insertText(QString::number(i + 1), raised);
             }
         }},
        {"one paragraph of 100,000 characters", [&](QTextCursor& c) { c.insertText(text(100'000)); }},
        {"one paragraph of 300,000 characters", [&](QTextCursor& c) { c.insertText(text(300'000)); }},
        {"one paragraph of 1,000,000 characters", [&](QTextCursor& c) { c.insertText(text(1'000'000)); }},
        {"one paragraph of 2,000 runs",
         [&](QTextCursor& c) {
             for (int i = 0; i < 2'000; ++i) {
                 QTextCharFormat f;
                 f.setFontWeight(i % 2 ? QFont::Bold : QFont::Normal);
                 c.insertText(text(20), f);
             }
         }},
        {"one paragraph of 5,000 lines split by line breaks", lineBreaks(5'000)},
        {"one paragraph of 20,000 lines split by line breaks", lineBreaks(20'000)}};
    for (const Built& shape : shapes) {
        if (!QString::fromLatin1(shape.name).contains(only)) continue;
        auto doc = std::make_unique<QTextDocument>();
        doc->setUndoRedoEnabled(false);
        doc->setDefaultFont(p.f->RichTextBox1->document()->defaultFont());
        doc->setDocumentMargin(p.f->RichTextBox1->document()->documentMargin());
        QTextCursor c(doc.get());
        shape.fill(c);
        doc->setUndoRedoEnabled(true);
        p.showOwn();
        p.settle();
        QElapsedTimer clock;
        double handedMs = 0;
        const WindowStall stall = measureWindowStall(
            [&] {
                clock.start();
                p.f->RichTextBox1->showDocument(std::move(doc));
                handedMs = clock.nsecsElapsed() / 1e6;
            },
            [&] { return p.settled(); }, 60'000);
        std::printf("shown once built, %s: handed over in %.0f ms, longest stop %.0f ms, %s after %.0f ms\n",
                    shape.name, handedMs, stall.longestMs, stall.ended ? "laid out" : "still laying out",
                    stall.totalMs);
    }
}

// Each action on a document of one shape, in a process of its own (see actionStops): the longest
// stop of the window for each, printed as it comes ("name ms", "name held" when it did not end
// within a minute), each watched until Qt's layout has ended.
int actionsChild(const QString& file, const QString& folder) {
    Processor p;
    const auto report = [](const char* name, const WindowStall& stall) {
        if (stall.ended)
            std::printf("%s %.0f\n", name, stall.longestMs);
        else
            std::printf("%s held\n", name);
    };
    const auto laidOutNow = [&p] { return laidOut(p.f->RichTextBox1->document()); };
    // Opened through the button; the first paint after it is shown, timed from the click.
    QElapsedTimer clock;
    double paintedAt = -1;
    bool handed = false;
    QObject::connect(p.f, &Form18::documentOpeningEnded, p.f, [&] { handed = true; });
    const auto open = [&] {
        handed = false;
        paintedAt = -1;
        p.t.dialogs.answerUnsaved(Dialogs::Unsaved::Discard);
        p.t.dialogs.answerOpen(file);
        clock.start();
        p.f->Label22_Click();
    };
    const auto firstPaint = [&] {
        if (handed && paintedAt < 0) {
            p.f->RichTextBox1->viewport()->repaint();
            paintedAt = clock.nsecsElapsed() / 1e6;
        }
    };
    report("open", measureWindowStall(
                       open,
                       [&] {
                           firstPaint();
                           return handed && laidOutNow();
                       },
                       60'000));
    std::printf("shown %.0f\n", paintedAt);
    if (!p.t.dialogs.messages.isEmpty()) {
        std::printf("refused\n");
        return 0;
    }
    // A key typed straight after the document shows: how long it waits to go in.
    measureWindowStall(
        open, [&] { return handed; }, 60'000);
    {
        p.f->RichTextBox1->moveCursor(QTextCursor::Start);
        QElapsedTimer typed;
        typed.start();
        QTest::keyClick(p.f->RichTextBox1, Qt::Key_X);
        measureWindowStall(
            [] {}, [&] { return p.f->RichTextBox1->document()->begin().text().startsWith(u'x'); }, 60'000);
        std::printf("keys %.0f\n", typed.nsecsElapsed() / 1e6);
        p.settle();
    }
    // Ctrl+End straight after the document shows.
    measureWindowStall(
        open, [&] { return handed; }, 60'000);
    report("end",
           measureWindowStall([&] { QTest::keyClick(p.f->RichTextBox1, Qt::Key_End, Qt::ControlModifier); },
                              laidOutNow, 60'000));
    // Saved through the button: over once the document is saved (or the save failed).
    p.f->RichTextBox1->document()->setModified(true);
    const QString saved = QDir(folder).filePath(QStringLiteral("desat.rtf"));
    report("save", measureWindowStall(
                       [&] {
                           p.t.dialogs.answerOpen(saved);
                           p.f->Label23_Click();
                       },
                       [&] {
                           QTextDocument* doc = p.f->RichTextBox1->document();
                           return (!doc->isModified() || !p.t.dialogs.messages.isEmpty()) && laidOut(doc);
                       },
                       60'000));
    // Its text pasted into an empty document.
    const QString text = p.f->RichTextBox1->toPlainText();
    p.f->RichTextBox1->clear();
    auto* mime = new QMimeData;
    mime->setText(text);
    QGuiApplication::clipboard()->setMimeData(mime);
    p.settle();
    const WindowStall pasted = measureWindowStall(
        [&] { p.f->Label9_Click(); },
        [&] {
            return !p.t.dialogs.messages.isEmpty() ||
                   (!p.f->pastingText() && !p.f->RichTextBox1->document()->isEmpty() && laidOutNow());
        },
        60'000);
    report("paste", pasted);
    // Landed whole (but for the layout's breaks): how long it took in all.
    if (p.t.dialogs.messages.isEmpty() &&
        p.f->RichTextBox1->toPlainText().remove(QChar(0x200B)) == QString(text).remove(QChar(0x200B)))
        std::printf("pastedin %.1f\n", pasted.totalMs / 1000);
    // The window closed while the document opens, once the file is nearly read (its pictures are
    // decoded next), or once it shows: over once the window is gone.
    p.f->RichTextBox1->document()->setModified(false);
    const QPointer<Form18> form = p.f;
    bool closed = false;
    report("close", measureWindowStall(
                        open,
                        [&] {
                            const DocumentOpening* opening =
                                form ? form->findChild<DocumentOpening*>() : nullptr;
                            if (form && !closed && (!opening || opening->permille() >= 450)) {
                                closed = true;
                                form->close();
                            }
                            return form.isNull();
                        },
                        60'000));
    return 0;
}

// The window's longest stop for each action on each shape, each in a process of its own so that
// one that holds the window for good is stopped after ActionsTimeoutMs (and counts as held).
constexpr int ActionsTimeoutMs = 150'000;
bool actionStops(const QString& self, const QTemporaryDir& dir, const QString& only = {}) {
    std::vector<shapes::Shape> all = shapes::all();
    for (shapes::Shape& shape : shapes::longStops())
        all.push_back(std::move(shape));
    all.push_back({"20 MB novel", shapes::Kind::Ordinary, novel(20'000'000)});
    const char* const actions[] = {"open", "end", "save", "paste", "close"};
    std::printf("the window's longest stop (ms), until Qt's layout has ended; limit %.0f ms each\n",
                LongestStopMs);
    std::printf("%-40s %6s %6s %6s %6s %6s %6s\n", "shape", "shown", "open", "end", "save", "paste", "close");
    bool ok = true;
    int i = 0;
    for (const shapes::Shape& shape : all) {
        const QString file = QDir(dir.path()).filePath(QStringLiteral("stops%1.rtf").arg(++i));
        if (!QString::fromLatin1(shape.name).contains(only)) continue;
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(shape.bytes) != shape.bytes.size()) return false;
        out.close();
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(self, {QStringLiteral("--actions"), file, dir.path()});
        if (!child.waitForFinished(ActionsTimeoutMs)) {
            child.kill();
            child.waitForFinished();
        }
        QHash<QByteArray, QByteArray> seen;
        for (const QByteArray& line : child.readAllStandardOutput().split('\n'))
            if (const QList<QByteArray> parts = line.trimmed().split(' '); parts.size() == 2)
                seen.insert(parts[0], parts[1]);
            else if (line.trimmed() == "refused")
                seen.insert("refused", "1");
        QByteArray row =
            QByteArray(shape.name).leftJustified(40) + ' ' + seen.value("shown", "-").rightJustified(6);
        for (const char* action : actions) {
            const QByteArray value =
                seen.value(action, seen.contains("refused") && qstrcmp(action, "open") ? "-" : "held");
            row += ' ' + value.rightJustified(6);
            if (value == "held" || (value != "-" && value.toDouble() > LongestStopMs)) ok = false;
        }
        if (seen.contains("refused")) row += "  (refused)";
        if (seen.contains("pastedin")) row += "  (pasted whole in " + seen.value("pastedin") + " s)";
        if (seen.contains("keys")) row += "  (a key waited " + seen.value("keys") + " ms)";
        if (shape.bytes.size() > 10'000'000 && seen.value("shown", "99999").toDouble() > 2000) {
            row += "  (shown after more than 2 s)";
            ok = false;
        }
        std::printf("%s\n", row.constData());
    }
    if (!ok) std::puts("FAIL: an action stops the window too long");
    return ok;
}

// How soon the reader ends after a cancel said while it decodes one large picture (a 40-megapixel
// photo as JPEG, and as PNG): the cancel comes at a few moments after the reader starts on the
// pictures, and the time to its end is printed beside the time the whole reading takes.
void readerAfterCancel(const QTemporaryDir& dir) {
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        shapes::photo(QSize(8000, 5000), 7).save(&buffer, "PNG");
    }
    const Shape pictures[] = {
        {"a JPEG photo of 40 megapixels", shapes::bigPhoto(8000, 5000)},
        {"a PNG picture of 40 megapixels",
         Head + "{\\pict\\pngblip\\picw8000\\pich5000\\picwgoal9000\\pichgoal6000\r\n" + png.toHex() +
             "}\\par}"},
    };
    // Early in the decoding, and late, when a large photo is being smoothed down to its size.
    constexpr int CancelAfterMs[] = {100, 300, 600, 900};
    for (const Shape& shape : pictures) {
        const QString file = QDir(dir.path()).filePath(QStringLiteral("picture.rtf"));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(shape.bytes) != shape.bytes.size()) return;
        out.close();
        // Read to the end once, and once cancelled at each moment into the picture.
        double wholeMs = 0;
        QByteArray ended;
        for (const int cancelAfter :
             {-1, CancelAfterMs[0], CancelAfterMs[1], CancelAfterMs[2], CancelAfterMs[3]}) {
            const bool cancelled = cancelAfter >= 0;
            DocumentOpening opening(file, QFont(), 4);
            QElapsedTimer clock;
            clock.start();
            bool finished = false;
            QObject::connect(&opening, &DocumentOpening::finished, [&finished] { finished = true; });
            while (cancelled && opening.permille() < 500 && !finished)
                QThread::usleep(200);
            QThread::msleep(cancelled ? cancelAfter : 0);
            QElapsedTimer sinceCancel;
            sinceCancel.start();
            const bool wasFinished = finished;
            if (cancelled) opening.cancel();
            while (!finished)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            if (!cancelled)
                wholeMs = clock.nsecsElapsed() / 1e6;
            else
                ended +=
                    QByteArray::number(cancelAfter) + " ms in: " +
                    (wasFinished ? QByteArray("read already")
                                 : QByteArray::number(sinceCancel.nsecsElapsed() / 1e6, 'f', 0) + " ms") +
                    "; ";
        }
        std::printf("%s (%.1f MB): read whole in %.0f ms; the reader ends after a cancel said %s\n",
                    shape.name, shape.bytes.size() / 1e6, wholeMs, ended.chopped(2).constData());
    }
}

// The window's longest stop for a paste of `chars` characters of each kind into a short document:
// below the size that goes aside, what the window's thread pays at once (the threshold is set
// from it); above it, what the paste aside costs it.
void pasteCosts() {
    std::mt19937 rng(2026121306);
    const auto prose = [&rng](int chars, int paragraph) {
        QString out;
        while (out.size() < chars) {
            if (!out.isEmpty()) out += u'\n';
            QString line;
            while (line.size() < paragraph)
                line += (line.isEmpty() ? QString() : QStringLiteral(" ")) +
                        QString::fromLatin1(Words[rng() % Words.size()]).remove(u'\\');
            out += line;
        }
        return out.left(chars);
    };
    struct Kind {
        const char* name;
        int paragraph;
        bool html;
    };
    const Kind kinds[] = {{"novel, text", 600, false},
                          {"list, text", 12, false},
                          {"novel, markup", 600, true},
                          {"list, markup", 12, true}};
    std::printf("%-16s %8s %8s %10s %10s\n", "paste", "chars", "weight", "stop (ms)", "all (ms)");
    for (const Kind& kind : kinds)
        for (const int chars : {10'000, 25'000, 50'000, 100'000, 200'000}) {
            Processor p;
            p.showOwn();
            p.f->RichTextBox1->moveCursor(QTextCursor::End);
            auto* mime = new QMimeData;
            const QString text = prose(chars, kind.paragraph);
            if (kind.html) {
                QTextDocument doc;
                QTextCursor c(&doc);
                QTextCharFormat italic;
                italic.setFontItalic(true);
                const QStringList lines = text.split(u'\n');
                for (int i = 0; i < lines.size(); ++i) {
                    if (i > 0) c.insertBlock();
                    const int cut = int(lines[i].size() / 2);
                    c.insertText(lines[i].left(cut), QTextCharFormat());
                    c.insertText(lines[i].mid(cut), i % 3 ? QTextCharFormat() : italic);
                }
                mime->setHtml(doc.toHtml());
            }
            mime->setText(text);
            QGuiApplication::clipboard()->setMimeData(mime);
            p.settle();
            const QString before = p.own();
            const WindowStall stall = measureWindowStall(
                [&] { p.f->Label9_Click(); },
                [&] { return !pasting(p) && p.own() != before && laidOut(p.f->RichTextBox1->document()); },
                60'000);
            const qsizetype weight = pasting::contentOf(*mime, true)->weight();
            std::printf("%-16s %8d %8lld %10.0f %10.0f\n", kind.name, chars, qint64(weight), stall.longestMs,
                        stall.totalMs);
        }
}

// A paste of 4 million characters of a novel: cancelled at three quarters of its progress, then made whole
// and taken out by one undo; the window's longest stop in each, and when the progress passed each tenth.
void pasteCancelAndUndo() {
    std::mt19937 rng(2026121307);
    QString text;
    while (text.size() < 4'000'000) {
        for (int i = 0; i < 100; ++i)
            text += QString::fromLatin1(Words[rng() % Words.size()]).remove(u'\\') + u' ';
        text += u'\n';
    }
    Processor p;
    p.showOwn();
    const QString own = p.own();
    QGuiApplication::clipboard()->setText(text);
    p.settle();
    QElapsedTimer clock;
    QList<double> tenths;
    const WindowStall cancel = measureWindowStall(
        [&] {
            clock.start();
            p.f->Label9_Click();
        },
        [&] {
            const int permille = p.f->RichTextBox1->pastePermille();
            while (tenths.size() < permille / 100)
                tenths << clock.nsecsElapsed() / 1e6;
            if (p.f->pastingText() && permille >= 750) p.f->cancelPasting();
            return !p.f->pastingText();
        });
    QStringList at;
    for (const double ms : tenths)
        at << QString::number(ms, 'f', 0);
    std::printf("paste of 4 M characters cancelled at 3/4 of its progress: longest stop %.0f ms, the "
                "document %s; tenths of "
                "the progress at %s ms\n",
                cancel.longestMs, p.own() == own ? "as it was" : "NOT as it was", qPrintable(at.join(u' ')));
    const WindowStall whole =
        measureWindowStall([&] { p.f->Label9_Click(); }, [&] { return !p.f->pastingText(); });
    const WindowStall undo = measureWindowStall([&] { p.f->Label5_Click(); },
                                                [&] { return laidOut(p.f->RichTextBox1->document()); });
    std::printf(
        "made whole in %.1f s (longest stop %.0f ms); one undo: longest stop %.0f ms, the document %s\n",
        whole.totalMs / 1000, whole.longestMs, undo.longestMs,
        p.own() == own ? "as it was" : "NOT as it was");
    // Once more before the document it made, laid out already.
    p.f->RichTextBox1->redo();
    p.f->RichTextBox1->moveCursor(QTextCursor::Start);
    p.settle();
    const WindowStall atStart =
        measureWindowStall([&] { p.f->Label9_Click(); },
                           [&] { return !p.f->pastingText() && laidOut(p.f->RichTextBox1->document()); });
    std::printf("pasted again before it: longest stop %.0f ms, in %.1f s\n", atStart.longestMs,
                atStart.totalMs / 1000);
}

// The program's own copy and paste of a long document: the window's longest stop for selecting
// all (Ctrl+A: on X11, with QT_QPA_PLATFORM=xcb, Qt offers it as the selection), for copying it
// (Ctrl+C, until it is copied in its steps), then for pasting that copy at its end (Ctrl+V), until
// the paste has gone in and Qt's layout has ended. Told, not held to a limit.
void ownCopyStops(const QTemporaryDir& dir) {
    const struct {
        const char* name;
        QByteArray bytes;
    } shapes[] = {{"100,000-line word list", shortLines(100'000)}, {"20 MB novel", novel(20'000'000)}};
    for (const auto& shape : shapes) {
        const QString file = QDir(dir.path()).filePath(QStringLiteral("owncopy.rtf"));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(shape.bytes) != shape.bytes.size()) return;
        out.close();
        Processor p;
        p.t.dialogs.answerUnsaved(Dialogs::Unsaved::Discard);
        p.t.dialogs.answerOpen(file);
        p.f->Label22_Click();
        p.settle();
        QTextEdit* const box = p.f->RichTextBox1;
        // Ctrl+A alone: on X11 Qt offers the selection to other programs at each change.
        const WindowStall selected =
            measureWindowStall([&] { QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier); }, [] { return true; });
        const WindowStall copied =
            measureWindowStall([&] { QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier); },
                               [&] { return !p.f->RichTextBox1->copying(); }, 120'000);
        QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
        p.settle();
        const WindowStall pasted =
            measureWindowStall([&] { QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); },
                               [&] { return !p.f->pastingText() && laidOut(box->document()); }, 120'000);
        std::printf("%s: Ctrl+A stops the window %.0f ms (X11's selection %s); Ctrl+C %.0f ms (copied in %.1f "
                    "s); Ctrl+V of that copy %.0f ms (%s in %.1f s)\n",
                    shape.name, selected.longestMs,
                    QGuiApplication::clipboard()->supportsSelection() ? "offered" : "not supported here",
                    copied.longestMs, copied.totalMs / 1000, pasted.longestMs,
                    pasted.ended ? "pasted" : "still pasting", pasted.totalMs / 1000);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    BenchHome home;
    quietOffscreenNotes();
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // each result as it comes
    QApplication app(argc, argv);
    installFontSubstitutions();
    // What the reader refuses, and why, is told by the benchmark itself.
    QLoggingCategory::setFilterRules(QStringLiteral("taudrin.*.warning=false\ntaudrin.*.info=false"));
    if (argc >= 2 && qstrcmp(argv[1], "--paste-costs") == 0) {
        pasteCosts();
        pasteCancelAndUndo();
        return 0;
    }
    if (argc == 4 && qstrcmp(argv[1], "--actions") == 0)
        return actionsChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (argc >= 2 && qstrcmp(argv[1], "--stops") == 0) {
        QTemporaryDir dir;
        return actionStops(QCoreApplication::applicationFilePath(), dir,
                           argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString())
                   ? 0
                   : 1;
    }
    if (argc >= 2 && qstrcmp(argv[1], "--own-copy") == 0) {
        QTemporaryDir dir;
        ownCopyStops(dir);
        return 0;
    }
    if (argc >= 2 && qstrcmp(argv[1], "--reader-cancel") == 0) {
        QTemporaryDir dir;
        readerAfterCancel(dir);
        return 0;
    }
    Processor p;
    if (argc > 1 && qstrcmp(argv[1], "--hand-over") == 0) {
        handOverCosts(p, argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString());
        return 0;
    }
    QTemporaryDir dir;
    const Shape shapes[] = {
        {"20 MB novel", novel(20'000'000)},
        {"60,000 short lines", shortLines(60'000)},
        {"3,000 notes", notes(3'000)},
        {"20 MB in one paragraph", oneParagraph(20'000'000)},
    };
    bool ok = true;
    QString novelFile;
    for (const Shape& shape : shapes) {
        const QString file =
            QDir(dir.path()).filePath(QString::fromLatin1(shape.name).replace(' ', '_') + ".rtf");
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(shape.bytes) != shape.bytes.size()) {
            std::puts("FAIL: the document was not written");
            return 1;
        }
        out.close();
        if (novelFile.isEmpty()) novelFile = file;
        const Measured m = measure(p, file);
        std::printf(
            "%s (%.1f MB): on the window's thread, longest stop %.0f ms; aside, longest stop %.0f ms, "
            "settled after %.0f ms%s%s\n",
            shape.name, shape.bytes.size() / 1e6, m.before.longestMs, m.after.longestMs, m.after.totalMs,
            m.message.isEmpty() ? "" : "; refused: ", qPrintable(m.message));
        if (!m.after.ended || m.after.longestMs > LongestStopMs) {
            std::puts("FAIL: opening the document stops the window too long");
            ok = false;
        }
    }
    p.t.dialogs.answerUnsaved(Dialogs::Unsaved::Discard); // the user's document goes
    openOverItself(p, novelFile);
    const WindowStall over = openOverItself(p, novelFile);
    std::printf("the novel opened again over itself: longest stop %.0f ms\n", over.longestMs);
    if (!over.ended || over.longestMs > LongestStopMs) {
        std::puts("FAIL: opening a document over a large one stops the window too long");
        ok = false;
    }
    ok = cancelReturnsTheShownDocument(p, novelFile) && ok;
    ok = actionStops(QCoreApplication::applicationFilePath(), dir) && ok;
    std::printf("limit: the window never stops more than %.0f ms\n", LongestStopMs);
    return ok ? 0 : 1;
}
