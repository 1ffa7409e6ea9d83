// The worst inputs the readers, the rules and the boxes are given, each timed against the longest a
// child may wait for it: a picture bomb and the costly picture files refused, the first bytes of a
// 500 MB file, two factors as long as a box holds multiplied, a long text with one decomposed
// accent composed, a selection holding a large photo copied, and a chapter pasted by mistake into
// the write-a-word box taken back. The tests check that each does only the work it should; here
// is how long that work takes.
#include "app/application.h"
#include "benchsetup.h"
#include "bigfiles.h"
#include "core/forms.h"
#include "core/recordfile.h"
#include "core/userfile.h"
#include "documents/billarithmetic.h"
#include "files.h"
#include "median.h"
#include "noisephoto.h"
#include "picturebomb.h"
#include "platform/composedtext.h"
#include "textwork/letterorderingrules.h"
#include "textwork/richtextbox.h"
#include "wordgames/trenta.h"
#include "wordgames/writeaword.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QLoggingCategory>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextCursor>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
// Each case runs Runs + 1 times and the first timing is dropped, so the median is taken over three
// timings.
constexpr int Runs = 3;

// One row of the table. limitMs bounds the median of the timed runs, and a wrong result from run
// fails the case whatever its time.
struct Case {
    QString name;
    double limitMs;
    std::function<bool()> run; // whether it gave what it should
};

// Appends the whole line until the page holds at least size characters, so it can end up to one
// line longer. The reserve covers that overshoot. The second composing case expects this text to
// be composed already.
QString catalanPage(qsizetype size) {
    const QString line =
        QString::fromUtf8("Què és això? L’àvia ha anat a l’hort amb el nét i li canta una cançó.\n");
    QString page;
    page.reserve(size + line.size());
    while (page.size() < size)
        page += line;
    return page;
}

// A keystroke as a press and a release, each delivered at once through sendEvent rather than
// posted.
void sendKey(QWidget* to, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(to, &release);
}
} // namespace

int main(int argc, char* argv[]) {
    // Made before QApplication, which reads the data and cache folders it sets.
    BenchHome home;
    quietOffscreenNotes();
    QApplication qapp(argc, argv);
    setUpApplication();
    // What the readers note about each file refused would drown the table.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.warning=false"));
    Application app;
    QTemporaryDir dir;
    std::vector<Case> cases;

    const QString bomb = dir.filePath(QStringLiteral("bomba.png"));
    if (!writeFileBytes(bomb, pictureBombPng(QSize(60000, 60000)))) return 1;
    cases.push_back(
        {QStringLiteral("a 60000 x 60000 picture bomb refused"), 2000, [&] {
             // Passes only when the reader gives a null picture for a file whose header claims
             // 60000 x 60000.
             return readPictureFile(bomb, [](QSize whole) { return sizeWithinPixels(whole); }).isNull();
         }});
    for (const QString& name : costlyPictureFiles()) {
        const QString path = dir.filePath(name);
        if (!makeCostlyPictureFile(name, path)) return 1;
        // Each costly file is read with a callback asking for 900 x 700, and passes only when
        // refused.
        cases.push_back({name + QStringLiteral(" refused"), 2000, [path] {
                             return readPictureFile(path, [](QSize) { return QSize(900, 700); }).isNull();
                         }});
    }
    // 500 × 1024 × 1024 = 524,288,000 bytes, the size given to each of the three large files
    // below, each beginning with the bytes passed.
    const qint64 huge = qint64(500) * 1024 * 1024;
    const QString document = dir.filePath(QStringLiteral("document"));
    if (!writeSparseFile(document, QByteArray("{\\rtf1\\ansi Hola}"), huge)) return 1;
    // The file begins with RTF text, not a picture, so a null picture is the right result.
    cases.push_back({QStringLiteral("500 MB of a document, no picture"), 500,
                     [&] { return readPictureFile(document).isNull(); }});
    const QString records = dir.filePath(QStringLiteral("registres"));
    if (!writeSparseFile(records, QByteArray(100, 'a'), huge)) return 1;
    cases.push_back({QStringLiteral("10 records of a 500 MB file"), 500, [&] {
                         RecordFile file(records, 10);
                         return file.load(10) && file.count() == 10;
                     }});
    const QString names = dir.filePath(QStringLiteral("noms"));
    {
        QByteArray bytes;
        // i runs from 0 to NameRecordsRead inclusive, writing one more record than the check
        // expects back. Each name is padded with zero bytes to NameRecordLength.
        for (int i = 0; i <= letterordering::NameRecordsRead; ++i) {
            const QByteArray name = "Nom" + QByteArray::number(i);
            bytes += name + QByteArray(letterordering::NameRecordLength - name.size(), '\0');
        }
        if (!writeSparseFile(names, bytes, huge)) return 1;
    }
    cases.push_back({QStringLiteral("489 names of a 500 MB list"), 500, [&] {
                         const std::optional<QStringList> read =
                             letterordering::readDrawingNames(names, letterordering::passesNameTest);
                         return read && read->size() == letterordering::NameRecordsRead;
                     }});

    // Each factor is 0.777… with 32,000 sevens, close to 7/9. The product is then close to 49/81 =
    // 0.60494…, and the check expects the C-locale amount 0.6049.
    const QString digits(32000, QLatin1Char('7'));
    cases.push_back({QStringLiteral("two factors of 32,000 digits multiplied"), 5000, [&] {
                         const bill::Decimal p =
                             bill::multiply(bill::readNumber("0." + digits), bill::readNumber("0." + digits));
                         return bill::formatAmount(p, QLocale::c()) == QStringLiteral("0.6049");
                     }});

    const QString page = catalanPage(4 * 1024 * 1024);
    // The letter a followed by a combining grave accent. Composing joins the two into one
    // character, so the result is page.size() + 1 long rather than + 2.
    const QString decomposed = QString::fromUtf8("a\u0300") + page;
    cases.push_back({QStringLiteral("4 M characters composed, one accent decomposed"), 1000,
                     [&] { return toNfc(decomposed).size() == page.size() + 1; }});
    cases.push_back({QStringLiteral("4 M characters composed already, looked at"), 1000,
                     [&] { return isNfc(page) && toNfc(page).isSharedWith(page); }});

    trenta& editor = app.services().forms.show<trenta>();
    // Triggered before pasting so that Text1 is ready to take the word list.
    editor.CREAR->trigger();
    const QString pasted = QString::fromUtf8("A\u0300") + catalanPage(1024 * 1024);
    // The expected text: the decomposed A plus grave as one À, then the pasted text from its third
    // character.
    const QString shown = QString::fromUtf8("À") + pasted.mid(2);
    cases.push_back(
        {QStringLiteral("1 M characters pasted into the word-list editor, one accent decomposed"), 3000, [&] {
             editor.Text1->clear();
             QApplication::clipboard()->setText(pasted);
             editor.Text1->paste();
             return editor.Text1->toPlainText() == shown;
         }});

    RichTextBox box;
    box.setPlainText(QStringLiteral("a"));
    box.moveCursor(QTextCursor::End);
    // One letter followed by the large photo, all selected, so copy has to carry the picture.
    box.insertPicture(noisePhoto());
    box.selectAll();
    cases.push_back({QStringLiteral("a selection holding a 4000 x 3000 photo copied"), 300, [&] {
                         box.copy();
                         // Passes only when the clipboard carries the pictures format alongside
                         // the text.
                         return QApplication::clipboard()->mimeData()->hasFormat(
                             QStringLiteral("application/x-taudrin-pictures"));
                     }});

    auto& game = app.services().forms.show<escritors>();
    cases.push_back(
        {QStringLiteral("20,000 letters pasted into the write-a-word box, taken back"), 3000, [&] {
             game.Text1->clear();
             QApplication::clipboard()->setText(QString(20000, QLatin1Char('x')));
             game.Text1->setFocus();
             // Ctrl+V goes through the widget's own key handling. Posted events are then delivered
             // up to 100,000 times until the box is empty again.
             sendKey(game.Text1, Qt::Key_V, Qt::ControlModifier, QString());
             for (int i = 0; i < 100000 && !game.Text1->text().isEmpty(); ++i)
                 QCoreApplication::sendPostedEvents();
             return game.Text1->text().isEmpty();
         }});

    bool allWithin = true;
    for (const Case& c : cases) {
        std::vector<double> ms;
        bool right = true;
        for (int run = 0; run <= Runs; ++run) {
            QElapsedTimer t;
            t.start();
            // c.run() comes first so every run does its work even after a wrong result. right
            // stays false once any run is wrong.
            right = c.run() && right;
            if (run > 0) ms.push_back(t.nsecsElapsed() / 1e6); // the first run warms caches
        }
        const double m = median(ms);
        // A case fails on a wrong result or on a median above its limit.
        const bool within = right && m <= c.limitMs;
        allWithin = allWithin && within;
        // Name padded to 72 columns, then the median in ms, the limit and any failure note.
        std::printf("%-72s %9.1f ms (limit %.0f)%s\n", qPrintable(c.name), m, c.limitMs,
                    !right   ? "  FAILED: wrong result"
                    : within ? ""
                             : "  FAILED");
    }
    // Exits 1 if any case failed.
    return allWithin ? 0 : 1;
}
