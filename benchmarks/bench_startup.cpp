// Start-up as a user meets it: the program itself, started as a fresh process, until the first
// paint of its main window, against a bare Qt window showing one line of text built as its own
// program on Qt alone. A probe loaded into both (LD_PRELOAD) prints the resident memory at the
// first paint and ends the process, so both are measured alike. Starts are taken in pairs, in
// turn and in alternating order, and judged by the median of the pair ratios, so that a busy
// moment of the machine weighs on both sides of a pair or on one pair only.
// Second measure: the very first start, on a new Taudrin folder (it copies what ships), against a
// later start on the folder it made.
#include "core/twips.h"
#include "median.h"
#include "shell/mainwindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

namespace {
constexpr int Pairs = 15;

struct Start {
    double ms = -1;
    double mib = 0;
};

struct Program {
    QString path;
    QStringList arguments;
    QProcessEnvironment environment;
};

Start timeStart(const Program& program) {
    QProcess p;
    p.setProcessEnvironment(program.environment);
    QElapsedTimer t;
    t.start();
    p.start(program.path, program.arguments);
    if (!p.waitForStarted(10000)) return {};
    while (!p.canReadLine()) {
        if (!p.waitForReadyRead(20000)) {
            p.kill();
            p.waitForFinished(5000);
            return {};
        }
    }
    Start s;
    s.ms = t.nsecsElapsed() / 1e6;
    s.mib = p.readLine().trimmed().toDouble();
    p.waitForFinished(5000);
    return s;
}

struct PairRatios {
    std::vector<double> aMs, bMs, aMiB, bMiB, time, memory;
    bool failed = false;
};

// Starts a and b in turn, a first in even pairs and b first in odd ones, after one warm-up each.
// makeA runs before each start of a (a new folder for a first start).
template <typename MakeA> PairRatios runPairs(MakeA makeA, const Program& b) {
    PairRatios r;
    timeStart(makeA());
    timeStart(b);
    for (int i = 0; i < Pairs && !r.failed; ++i) {
        Start sa, sb;
        if (i % 2 == 0) {
            sa = timeStart(makeA());
            sb = timeStart(b);
        } else {
            sb = timeStart(b);
            sa = timeStart(makeA());
        }
        if (sa.ms < 0 || sb.ms < 0) {
            r.failed = true;
            break;
        }
        r.aMs.push_back(sa.ms);
        r.bMs.push_back(sb.ms);
        r.aMiB.push_back(sa.mib);
        r.bMiB.push_back(sb.mib);
        r.time.push_back(sa.ms / sb.ms);
        r.memory.push_back(sa.mib / sb.mib);
    }
    if (r.failed) std::fprintf(stderr, "a start failed\n");
    return r;
}

bool judge(const char* what, double ratio, double limit) {
    const bool ok = ratio <= limit;
    std::printf("  %s ratio %.2f (limit %.2f)%s\n", what, ratio, limit, ok ? "" : "  FAILED");
    return ok;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication core(argc, argv);
    QTemporaryDir home; // the programs' Taudrin folder and cache, not the user's
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("LD_PRELOAD"), QString::fromUtf8(FIRST_PAINT_PROBE));
    if (!env.contains(QStringLiteral("DISPLAY")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    const QSize size = twSize(form1::ClientWidthTwips, form1::ClientHeightTwips);
    const Program taudrin{QString::fromUtf8(TAUDRIN_PROGRAM), {}, env};
    const Program bare{QString::fromUtf8(BARE_WINDOW_PROGRAM),
                       {QString::number(size.width()), QString::number(size.height())},
                       env};
    bool ok = true;

    // The warm-up start of the program seeds its folder: the pairs are later starts.
    const PairRatios start = runPairs([&] { return taudrin; }, bare);
    if (start.failed) return 1;
    std::printf("start-up to the main window's first paint (%d pairs in turn, medians):\n", Pairs);
    std::printf("  program %.1f ms, %.1f MiB; bare one-line Qt window (its own program) %.1f ms, %.1f MiB\n",
                median(start.aMs), median(start.aMiB), median(start.bMs), median(start.bMiB));
    ok &= judge("time", median(start.time), 1.2);
    ok &= judge("memory", median(start.memory), 1.3);

    // Each first start gets a Taudrin folder of its own, made anew; a later start reuses the one
    // the warm-up made.
    int fresh = 0;
    const PairRatios first = runPairs(
        [&] {
            QDir(home.filePath(QStringLiteral("first"))).removeRecursively();
            Program p = taudrin;
            p.environment.insert(QStringLiteral("XDG_DATA_HOME"),
                                 home.filePath(QStringLiteral("first/%1").arg(++fresh)));
            return p;
        },
        taudrin);
    if (first.failed) return 1;
    std::printf("first start on a new Taudrin folder against a later start (%d pairs in turn, medians):\n",
                Pairs);
    std::printf("  first start %.1f ms, later start %.1f ms\n", median(first.aMs), median(first.bMs));
    ok &= judge("time", median(first.time), 1.5);
    return ok ? 0 : 1;
}
