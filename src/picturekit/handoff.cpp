#include "picturekit/handoff.h"

#include "core/controls.h"
#include "core/errorbox.h"
#include "core/officelayouts.h"
#include "core/services.h"
#include "platform/launcher.h"
#include "platform/officesuite.h"
#include "platform/safefile.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace {
QSize scaled(QSize size, double scale) {
    return QSize(int(std::lround(size.width() * scale)), int(std::lround(size.height() * scale)));
}

bool writeBmp(const QString& path, const QImage& image) {
    return !image.isNull() && savePictureSafely(image.convertToFormat(QImage::Format_RGB32), path, "BMP");
}

// The scratch box takes the copy at its full size, as the page it hands on.
void keepInScratch(PictureBox* scratch, const QImage& page) {
    if (!scratch) return;
    scratch->resize(page.size());
    scratch->setPicture(page);
}

bool launchFailed(Services& services, QWidget* parent) {
    showError(services, parent);
    return false;
}

// While a page is taken, a box on it that has the keyboard lets it go as it does when the user turns
// to another window: no caret and no focus frame are drawn, and its text, selection and caret
// position stay as they are. It has the keyboard back afterwards.
class KeyboardSetAside {
public:
    explicit KeyboardSetAside(QWidget* source) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus || (focus != source && !source->isAncestorOf(focus))) return;
        focus_ = focus;
        holder_ = source->window();
        holder_->setFocus(Qt::ActiveWindowFocusReason);
    }
    ~KeyboardSetAside() {
        if (focus_ && holder_ && holder_->hasFocus()) focus_->setFocus(Qt::ActiveWindowFocusReason);
    }
    KeyboardSetAside(const KeyboardSetAside&) = delete;
    KeyboardSetAside& operator=(const KeyboardSetAside&) = delete;

private:
    QPointer<QWidget> focus_;
    QPointer<QWidget> holder_;
};

// Paints a line box off screen, as the screen would: a line box scrolls its text only as it is
// painted, just far enough to show its caret.
void paintAside(QLineEdit* box) {
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    box->render(&scratch, QPoint(), QRegion(0, 0, 1, 1), {});
}

// Where the box shows its caret, even without the keyboard: it moves with the text's scroll.
QRect caretRect(const QLineEdit* box) {
    return box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
}

// Paints the box with its caret at each place in turn; whether the caret then shows at caretX,
// that is whether the text is scrolled as it was when the caret showed there.
bool walkCaret(QLineEdit* box, std::initializer_list<int> places, int caretX) {
    for (int place : places) {
        box->setCursorPosition(place);
        paintAside(box);
    }
    return caretRect(box).x() == caretX;
}

// A text box that shows one line: it does not wrap its lines, or it is no taller than one line.
// Which of its scrolls to take back to the start: across, and down for a box of one line's height.
struct OneLine {
    bool across = false;
    bool down = false;
};
OneLine oneLineScrolls(QAbstractScrollArea* area) {
    bool noWrap = false;
    const QTextDocument* document = nullptr;
    if (auto* plain = qobject_cast<QPlainTextEdit*>(area)) {
        noWrap = plain->lineWrapMode() == QPlainTextEdit::NoWrap;
        document = plain->document();
    } else if (auto* rich = qobject_cast<QTextEdit*>(area)) {
        noWrap = rich->lineWrapMode() == QTextEdit::NoWrap;
        document = rich->document();
    } else {
        return {};
    }
    // Two whole lines do not fit between its margins.
    const bool oneLineHigh =
        area->viewport()->height() < 2 * area->fontMetrics().lineSpacing() + 2 * document->documentMargin();
    return {noWrap || oneLineHigh, oneLineHigh};
}

// While a page is taken, its one-line boxes show their text from the first character, as a box
// shows once the user has left it, whatever part the caret had scrolled to: a long name or phone
// number is handed on whole from its start. Each box gets back its caret, its selection and its
// scroll afterwards, without a signal of the change. A text box of one line is only scrolled: its
// text, caret and undo steps are left alone.
class LineBoxesFromTheirStart {
public:
    explicit LineBoxesFromTheirStart(QWidget* source) {
        keepTextBoxes(source);
        QList<QLineEdit*> boxes = source->findChildren<QLineEdit*>();
        if (auto* box = qobject_cast<QLineEdit*>(source)) boxes.prepend(box);
        for (QLineEdit* box : boxes) {
            // A box whose caret is at the start already shows its start.
            if (box->cursorPosition() == 0 && !box->hasSelectedText()) continue;
            if (box != source && !box->isVisibleTo(source)) continue;
            kept_.push_back({box, box->cursorPosition(), box->selectionStart(), box->selectionLength(),
                             caretRect(box).x()});
            const QSignalBlocker quiet(box);
            box->setCursorPosition(0);
        }
    }
    ~LineBoxesFromTheirStart() {
        for (const KeptScroll& k : keptScrolls_) {
            if (!k.box) continue;
            const QSignalBlocker quiet(k.box.data());
            k.box->horizontalScrollBar()->setValue(k.across);
            k.box->verticalScrollBar()->setValue(k.down);
        }
        for (const Kept& k : kept_) {
            if (!k.box) continue;
            const QSignalBlocker quiet(k.box.data());
            restoreScroll(k);
            if (k.selectionStart < 0)
                k.box->setCursorPosition(k.caret);
            else if (k.caret == k.selectionStart) // the caret at the selection's start
                k.box->setSelection(k.selectionStart + k.selectionLength, -k.selectionLength);
            else
                k.box->setSelection(k.selectionStart, k.selectionLength);
        }
    }
    LineBoxesFromTheirStart(const LineBoxesFromTheirStart&) = delete;
    LineBoxesFromTheirStart& operator=(const LineBoxesFromTheirStart&) = delete;

private:
    struct Kept {
        QPointer<QLineEdit> box;
        int caret;
        int selectionStart; // -1: none
        int selectionLength;
        int caretX; // where the caret showed, which tells how far the text was scrolled
    };
    struct KeptScroll {
        QPointer<QAbstractScrollArea> box;
        int across;
        int down;
    };

    void keepTextBoxes(QWidget* source) {
        QList<QAbstractScrollArea*> boxes = source->findChildren<QAbstractScrollArea*>();
        if (auto* box = qobject_cast<QAbstractScrollArea*>(source)) boxes.prepend(box);
        for (QAbstractScrollArea* box : boxes) {
            if (box != source && !box->isVisibleTo(source)) continue;
            const OneLine oneLine = oneLineScrolls(box);
            QScrollBar* across = box->horizontalScrollBar();
            QScrollBar* down = box->verticalScrollBar();
            const bool toLeft = oneLine.across && across->value() != across->minimum();
            const bool toTop = oneLine.down && down->value() != down->minimum();
            if (!toLeft && !toTop) continue;
            keptScrolls_.push_back({box, across->value(), down->value()});
            // The bars scroll the box through their own signals: only the box's are held back.
            const QSignalBlocker quiet(box);
            if (toLeft) across->setValue(across->minimum());
            if (toTop) down->setValue(down->minimum());
        }
    }

    // The scroll is brought back by painting the box with its caret where it was, after the caret
    // put at the place that last scrolled the text there: usually the caret itself (typing, End);
    // else a place then on view, which had scrolled it at the box's right edge (coming from the
    // start) or at its left edge (coming from the end).
    static void restoreScroll(const Kept& k) {
        QLineEdit* box = k.box;
        if (walkCaret(box, {0, k.caret}, k.caretX)) return;
        // Moving the caret scrolls nothing until a paint: each place shows where it showed before
        // by the same shift as the caret's own place.
        const int shift = k.caretX - caretRect(box).x();
        const int end = int(box->text().size());
        QList<int> onView;
        for (int place = 0; place <= end; ++place) {
            box->setCursorPosition(place);
            const int x = caretRect(box).center().x() + shift;
            if (x >= 0 && x < box->width()) onView.append(place);
        }
        for (int place : onView)
            if (walkCaret(box, {0, place, k.caret}, k.caretX) ||
                walkCaret(box, {0, end, place, k.caret}, k.caretX))
                return;
        // None met it: the caret shows, the text as near its start as can be.
        walkCaret(box, {0, k.caret}, k.caretX);
    }

    std::vector<Kept> kept_;
    std::vector<KeptScroll> keptScrolls_;
};
} // namespace

QString handOffPicturePath(const Services& services) {
    return services.inScratchFolder(QStringLiteral("dibuix.bmp"));
}

QImage grabSource(QWidget* source, bool paintedPictureOnly) {
    if (!source || source->width() <= 0 || source->height() <= 0) return {};
    if (paintedPictureOnly) {
        if (auto* box = qobject_cast<PictureBox*>(source)) {
            QImage page(box->size(), QImage::Format_RGB32);
            page.fill(box->BackColor());
            QPainter p(&page);
            if (!box->Picture().isNull()) p.drawImage(0, 0, box->Picture());
            return page;
        }
    }
    QImage page;
    {
        const KeyboardSetAside aside(source);
        const LineBoxesFromTheirStart fromTheStart(source);
        page = source->grab().toImage();
    }
    if (page.size() != source->size())
        page = page.scaled(source->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return page.convertToFormat(QImage::Format_RGB32);
}

QImage snapshotImage(const Snapshot& s) {
    if (!s.source) return {};
    const QSize size = scaled(s.source->size(), s.scale);
    if (size.isEmpty()) return {};
    if (!s.secondSource) {
        QImage page = grabSource(s.source, s.paintedPictureOnly);
        if (page.isNull()) return {};
        return page.size() == size ? page
                                   : page.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // Two-source form: the page has the first source's size whichever source is on view; the
    // second, when on view, is stretched over the first.
    QImage page;
    for (QWidget* w : {s.source, s.secondSource}) {
        if (!w->isVisible()) continue;
        const QImage shot = grabSource(w, w == s.source && s.paintedPictureOnly);
        if (!shot.isNull()) page = shot.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return page;
}

bool SnapshotPicture(Services& services, const Snapshot& s) {
    if (s.refreshScratch && s.scratch) s.scratch->update();
    const QString path = handOffPicturePath(services);
    if (s.secondSource && s.savePerSource) {
        // Written after each source's copy: the second, when on view, replaces the first.
        bool written = false;
        Snapshot one = s;
        one.secondSource = nullptr;
        for (QWidget* w : {s.source, s.secondSource}) {
            if (!w || !w->isVisible()) continue;
            one.source = w;
            one.paintedPictureOnly = w == s.source && s.paintedPictureOnly;
            QImage page = snapshotImage(one);
            if (w != s.source && !page.isNull())
                page = page.scaled(scaled(s.source->size(), s.scale), Qt::IgnoreAspectRatio,
                                   Qt::SmoothTransformation);
            if (page.isNull() || !writeBmp(path, page)) return false;
            keepInScratch(s.scratch, page);
            written = true;
        }
        return written;
    }
    const QImage page = snapshotImage(s);
    if (page.isNull() || !writeBmp(path, page)) return false;
    keepInScratch(s.scratch, page);
    return true;
}

bool ExportPictureToWord(Services& services, QWidget* parent, const Snapshot& snapshot,
                         OfficeDocument::Orientation orientation, WordLayout layout) {
    if (!SnapshotPicture(services, snapshot)) return launchFailed(services, parent);
    const QImage page(handOffPicturePath(services));
    if (page.isNull()) return launchFailed(services, parent);
    if (!services.office.open(pictureDocument(page, orientation, layout == WordLayout::Margins40)))
        return launchFailed(services, parent);
    return true;
}

bool ExportTwoPicturesToWord(Services& services, QWidget* parent, QWidget* source, QWidget* secondSource,
                             PictureBox* scratch, bool firstPaintedPictureOnly) {
    const QImage first = grabSource(source, firstPaintedPictureOnly);
    QImage second = grabSource(secondSource, false);
    if (first.isNull() || second.isNull()) return launchFailed(services, parent);
    second = second.scaled(first.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    keepInScratch(scratch, second);
    if (!services.office.open(twoPictureDocument(first, second))) return launchFailed(services, parent);
    return true;
}

bool EditPictureInPaint(Services& services, QWidget* parent, const Snapshot& snapshot) {
    if (!SnapshotPicture(services, snapshot)) return launchFailed(services, parent);
    if (!services.launcher.openInPictureEditor(handOffPicturePath(services)))
        return launchFailed(services, parent);
    return true;
}

bool OpenPictureInOfficeSuite(Services& services, QWidget* parent, const Snapshot& snapshot) {
    if (!SnapshotPicture(services, snapshot)) return launchFailed(services, parent);
    if (!services.launcher.openInOfficeSuite(handOffPicturePath(services)))
        return launchFailed(services, parent);
    return true;
}
