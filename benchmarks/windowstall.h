#pragma once
// The longest the window's event loop stops while something runs: a timer meant to turn every
// 10 ms notes the largest gap between two of its turns (painting, input and the rest wait as long).
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <functional>

struct WindowStall {
    double longestMs = 0; // the longest stop
    double totalMs = 0;   // from the start to the end
    bool ended = false;   // false when it gave up waiting
};

// start() is called from the event loop, so that a start that holds the loop counts as a stop; the
// loop then turns until ended() (asked at every turn of the timer) says so, or timeoutMs passes.
inline WindowStall measureWindowStall(const std::function<void()>& start, const std::function<bool()>& ended,
                                      double timeoutMs = 120'000) {
    WindowStall result;
    QEventLoop loop;
    QElapsedTimer clock;
    qint64 last = 0;
    QTimer ticks;
    ticks.setInterval(10);
    ticks.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticks, &QTimer::timeout, &loop, [&] {
        const qint64 now = clock.nsecsElapsed();
        result.longestMs = std::max(result.longestMs, (now - last) / 1e6);
        last = now;
        if (ended()) {
            result.ended = true;
            loop.quit();
        } else if (now / 1e6 > timeoutMs) {
            loop.quit();
        }
    });
    QTimer::singleShot(0, &loop, [&] {
        clock.start();
        ticks.start();
        start();
    });
    loop.exec();
    result.totalMs = clock.nsecsElapsed() / 1e6;
    return result;
}

// Whether Qt has laid the whole document out: it lays the paragraphs out in order, in the
// background after the first paint, and a change of the text or of the width clears the layouts
// it touches; so the last paragraph with its lines means nothing is left to lay out. (The scroll
// range can rest for a while before that.)
inline bool laidOut(const QTextDocument* doc) {
    const QTextLayout* last = doc->lastBlock().layout();
    return last && last->lineCount() > 0;
}
