#include "core/centrewindow.h"
#include "core/log.h"
#include "core/screenfit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

void centreOnScreen(QWidget* window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QSize size = window->sizeHint().expandedTo(window->minimumSize());
    window->move(area.left() + qMax(0, (area.width() - size.width()) / 2),
                 area.top() + qMax(0, (area.height() - size.height()) / 2));
}

namespace {
// The frame the window manager put around the last window it framed: the guess for the next one.
QMargins lastFrame;

// The offscreen platform's screen is a stand-in of a fixed size that nobody sees: windows keep
// their designed shape there.
bool fitsToScreen() {
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

// The inside a window may take in the area: at a fractional scale the frame's size is rounded, and
// a pixel less each way keeps the frame within the area whichever way it went.
QSize roomIn(const QScreen& screen, const QMargins& frame) {
    const qreal ratio = screen.devicePixelRatio();
    const int slack = qFuzzyCompare(ratio, qreal(qRound(ratio))) ? 0 : 1;
    return screen.availableGeometry().size().shrunkBy(frame) - QSize(slack, slack);
}

int inside(int start, int length, int areaStart, int areaLength) {
    if (length >= areaLength) return areaStart;
    return qBound(areaStart, start, areaStart + areaLength - length);
}

// Watches one window: from its showing until its frame is known, each time it is exposed or
// moved, the frame of a window the program placed is brought within the free area of its screen.
class FrameKeeper : public QObject {
public:
    explicit FrameKeeper(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Show:
            if (watched != window_) break;
            pending_ = true;
            // The native window exists once shown; its exposure tells that it is mapped.
            if (QWindow* handle = window_->windowHandle(); handle && handle != handle_) {
                handle->installEventFilter(this);
                handle_ = handle;
            }
            place();
            break;
        case QEvent::Hide:
            if (watched == window_) pending_ = false;
            break;
        case QEvent::Expose:
        case QEvent::Move:
            if (pending_) place();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void place() {
        if (!window_ || !window_->isWindow()) return;
        const QScreen* screen = window_->screen();
        if (!screen) return;
        const bool framed = handle_ && !handle_->frameMargins().isNull();
        const bool maximized = window_->isMaximized() || window_->isFullScreen();
        if (framed) {
            pending_ = false;
            lastFrame = handle_->frameMargins();
            // The frame told before showing was a guess: a window still too large is fitted now,
            // and its frame brought within the area, wherever it was placed.
            const QRect area = screen->availableGeometry();
            if (const QSize fitted =
                    fitsToScreen() ? fitWithin(window_, roomIn(*screen, lastFrame)) : QSize();
                fitted.isValid() && !maximized) {
                const QRect frame(window_->frameGeometry().topLeft(), fitted.grownBy(lastFrame));
                qCDebug(lcCore) << window_->objectName() << "fitted, frame moved to"
                                << frameInside(frame, area);
                window_->move(frameInside(frame, area));
                return;
            }
        }
        if (maximized) return;
        // A window the program did not place is placed by the window manager, frame and all; and
        // where it lands is known here only a moment later.
        if (!window_->testAttribute(Qt::WA_Moved)) return;
        // A window placed by the program stands where it asked: its frame is known once the window
        // manager has framed it (and is none where no window manager runs).
        const QRect frame = window_->frameGeometry();
        const QPoint to = frameInside(frame, screen->availableGeometry());
        if (to == frame.topLeft()) return;
        qCDebug(lcCore) << window_->objectName() << "frame" << frame << "moved to" << to;
        // With its frame known, a window is moved by the corner of its frame.
        window_->move(to);
    }

    QPointer<QWidget> window_;
    QPointer<QWindow> handle_;
    bool pending_ = false;
};
} // namespace

QPoint frameInside(const QRect& frame, const QRect& area) {
    return {inside(frame.left(), frame.width(), area.left(), area.width()),
            inside(frame.top(), frame.height(), area.top(), area.height())};
}

void keepFrameOnScreen(QWidget* window) {
    new FrameKeeper(window);
}

void fitOnScreen(QWidget* window) {
    if (!window || !fitsToScreen()) return;
    if (const QScreen* screen = window->screen()) fitWithin(window, roomIn(*screen, lastFrame));
}
