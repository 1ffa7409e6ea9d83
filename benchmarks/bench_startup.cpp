// Start-up as a user meets it: the program itself, started as a fresh process, until the first
// frame of its main window has reached the X server, against a bare Qt window showing one line of
// text built as its own program on Qt alone. A probe loaded into both (LD_PRELOAD) prints the
// resident memory at that moment and ends the process, so both are measured alike. Starts are
// taken in pairs, in turn and in alternating order, and judged by the median of the pair ratios,
// so that a busy moment of the machine weighs on both sides of a pair or on one pair only.
// Second measure: the very first start, on a new Taudrin folder (it copies what ships), against a
// later start on the folder it made, while another program's 400 MB wait unwritten on the disk.
// Without a display the benchmark starts its own Xvfb.
#include "core/twips.h"
#include "median.h"
#include "shell/mainwindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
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

// Data of the system's page cache still to be written to disk, in MiB.
double unwrittenMiB() {
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (!meminfo.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : meminfo.readAll().split('\n'))
        if (line.startsWith("Dirty:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

// Another program's file, written and not synced: what a first start must not wait for.
bool writeUnsynced(const QString& path, qint64 mib) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const QByteArray block(1 << 20, 'x');
    for (qint64 i = 0; i < mib; ++i)
        if (f.write(block) != block.size()) return false;
    return true;
}

// A private X server for the starts, when there is no display: its number once it is ready.
struct PrivateDisplay {
    QProcess server;
    QString start() {
        server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                               QStringLiteral("-screen"), QStringLiteral("0"),
                                               QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                                               QStringLiteral("tcp")});
        if (!server.waitForStarted(5000)) return {};
        QByteArray number;
        while (!number.contains('\n') && server.waitForReadyRead(10000)) number += server.readAll();
        return number.contains('\n') ? QStringLiteral(":") + QString::fromLatin1(number.trimmed()) : QString();
    }
    ~PrivateDisplay() {
        server.terminate();
        server.waitForFinished(3000);
    }
};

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
    env.insert(QStringLiteral("LD_PRELOAD"), QString::fromUtf8(FIRST_FRAME_PROBE));
    // The frame is measured at the X server.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    PrivateDisplay display;
    if (env.value(QStringLiteral("DISPLAY")).isEmpty()) {
        const QString name = display.start();
        if (name.isEmpty()) {
            std::fprintf(stderr, "no display, and Xvfb did not start\n");
            return 1;
        }
        env.insert(QStringLiteral("DISPLAY"), name);
        std::printf("on a private Xvfb display %s\n", qPrintable(name));
    }

    const QSize size = twSize(form1::ClientWidthTwips, form1::ClientHeightTwips);
    const Program taudrin{QString::fromUtf8(TAUDRIN_PROGRAM), {}, env};
    const Program bare{QString::fromUtf8(BARE_WINDOW_PROGRAM),
                       {QString::number(size.width()), QString::number(size.height())},
                       env};
    bool ok = true;

    // The warm-up start of the program seeds its folder: the pairs are later starts.
    const PairRatios start = runPairs([&] { return taudrin; }, bare);
    if (start.failed) return 1;
    std::printf("start-up to the main window's first frame at the X server (%d pairs in turn, medians):\n",
                Pairs);
    std::printf("  program %.1f ms, %.1f MiB; bare one-line Qt window (its own program) %.1f ms, %.1f MiB\n",
                median(start.aMs), median(start.aMiB), median(start.bMs), median(start.bMiB));
    ok &= judge("time", median(start.time), 1.2);
    ok &= judge("memory", median(start.memory), 1.3);

    // Each first start gets a Taudrin folder of its own, made anew; a later start reuses the one
    // the warm-up made. Another program's file waits unwritten on the same disk (written anew
    // should the system have written most of it meanwhile).
    const QString other = home.filePath(QStringLiteral("another program's file"));
    constexpr qint64 OtherMiB = 400;
    if (!writeUnsynced(other, OtherMiB)) {
        std::fprintf(stderr, "could not write another program's file\n");
        return 1;
    }
    double leastUnwritten = unwrittenMiB();
    int fresh = 0;
    const PairRatios first = runPairs(
        [&] {
            if (unwrittenMiB() < OtherMiB / 2) writeUnsynced(other, OtherMiB);
            leastUnwritten = std::min(leastUnwritten, unwrittenMiB());
            QDir(home.filePath(QStringLiteral("first"))).removeRecursively();
            Program p = taudrin;
            p.environment.insert(QStringLiteral("XDG_DATA_HOME"),
                                 home.filePath(QStringLiteral("first/%1").arg(++fresh)));
            return p;
        },
        taudrin);
    if (first.failed) return 1;
    std::printf("first start on a new Taudrin folder against a later start, with at least %.0f MiB of "
                "another program unwritten (%d pairs in turn, medians):\n",
                leastUnwritten, Pairs);
    std::printf("  first start %.1f ms, later start %.1f ms\n", median(first.aMs), median(first.bMs));
    ok &= judge("time", median(first.time), 1.5);
    return ok ? 0 : 1;
}
