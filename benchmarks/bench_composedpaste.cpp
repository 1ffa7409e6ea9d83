// Pasting 10 MB of Catalan text into the word-list editor's text box, once composed ("à" one
// character) and once decomposed ("a" and a combining grave, as some programs copy it). The box
// keeps its text composed: the decomposed paste must take at most 1.2 times the composed one.
// The text is the Catalan of the exercises the program ships, repeated to 10 MB. The pastes are
// taken in pairs, in alternating order, after one untimed pair, and judged by the median of the
// pair ratios, so that a busy moment of the machine weighs on both pastes of a pair or on one
// pair only.
#include "app/application.h"
#include "benchsetup.h"
#include "core/cp1252.h"
#include "core/forms.h"
#include "median.h"
#include "platform/composedtext.h"
#include "wordgames/trenta.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>

namespace {
constexpr qsizetype TextBytes = 10 * 1024 * 1024;
constexpr int Pairs = 9;
constexpr double Limit = 1.2;

// The sentences of the shipped exercises, their padding taken out, repeated to the size asked
// (in UTF-8 bytes).
QString shippedCatalan(qsizetype bytes) {
    QString sample;
    const QRegularExpression padding(QStringLiteral(" {2,}"));
    QDirIterator it(QStringLiteral(":/ship/data/automatic"), QDir::Files);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly)) continue;
        for (QString line : fromCp1252(file.readAll()).split(QStringLiteral("\r\n"))) {
            line = line.replace(padding, QStringLiteral("\n")).trimmed();
            if (!line.isEmpty()) sample += line + QLatin1Char('\n');
        }
    }
    if (sample.isEmpty()) return {};
    const qsizetype sampleBytes = sample.toUtf8().size();
    return sample.repeated(bytes / sampleBytes + 1);
}

// Pastes the text into an emptied box; the time until the box holds it composed, or -1 when it
// does not hold what was expected.
double pasteMs(QPlainTextEdit* box, const QString& pasted, const QString& expected) {
    box->clear();
    QApplication::clipboard()->setText(pasted);
    QCoreApplication::processEvents();
    QElapsedTimer t;
    t.start();
    box->paste();
    QCoreApplication::processEvents();
    const double ms = t.nsecsElapsed() / 1e6;
    return box->toPlainText() == expected ? ms : -1;
}
} // namespace

int main(int argc, char* argv[]) {
    BenchHome home;
    quietOffscreenNotes();
    QApplication qapp(argc, argv);
    setUpApplication();
    Application app;
    const QString composed = toNfc(shippedCatalan(TextBytes));
    if (composed.isEmpty()) {
        std::puts("FAIL: no shipped exercise text to paste");
        return 1;
    }
    const QString decomposed = composed.normalized(QString::NormalizationForm_D);
    qsizetype marks = 0;
    for (QChar c : decomposed)
        marks += c.isMark();

    trenta& editor = app.services().forms.show<trenta>();
    editor.CREAR->trigger();
    QPlainTextEdit* box = editor.Text1;
    // What a paste turns into in this box (its line breaks are its own), taken once untimed.
    box->setPlainText(composed);
    const QString expected = box->toPlainText();

    std::vector<double> composedMs, decomposedMs, ratios;
    for (int pair = -1; pair < Pairs; ++pair) {
        double c = 0, d = 0;
        if (pair % 2 == 0) {
            c = pasteMs(box, composed, expected);
            d = pasteMs(box, decomposed, expected);
        } else {
            d = pasteMs(box, decomposed, expected);
            c = pasteMs(box, composed, expected);
        }
        if (c < 0 || d < 0) {
            std::puts("FAIL: the box does not hold the pasted text composed");
            return 1;
        }
        if (pair < 0) continue; // the warm-up pair
        composedMs.push_back(c);
        decomposedMs.push_back(d);
        ratios.push_back(d / c);
    }
    const double ratio = median(ratios);
    const auto [least, most] = std::minmax_element(ratios.begin(), ratios.end());
    std::printf("pasting %.1f MB of Catalan text into the word-list editor (%d pairs in turn, medians):\n",
                composed.toUtf8().size() / 1048576.0, Pairs);
    std::printf("  composed %.0f ms; decomposed (%lld combining marks) %.0f ms\n", median(composedMs),
                static_cast<long long>(marks), median(decomposedMs));
    std::printf("  ratio %.2f (pairs %.2f-%.2f; limit %.1f)%s\n", ratio, *least, *most, Limit,
                ratio <= Limit ? "" : "  FAILED");
    return ratio <= Limit ? 0 : 1;
}
