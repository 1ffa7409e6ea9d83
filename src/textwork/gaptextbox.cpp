/*
 * A plain text box that reports typing as signals and leaves the editing to whoever listens. A key
 * press sends KeyDown, then KeyPress for Backspace, Enter or each accepted character, and the
 * release sends KeyUp; committed input-method text gets all three for each character. While
 * locked_ is set, pastes, drops, editing keys and editing menu actions are blocked, but moving the
 * caret, selecting and copying still work. inputDepth_ is above zero only while an input event is
 * being dispatched through the box.
 */
#include "textwork/gaptextbox.h"
#include "core/cp1252.h"
#include "core/keycodes.h"
#include "core/textinput.h"
#include "textwork/gaptypingengine.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

namespace {
// Only Delete, Backspace and Enter get codes; every other key reports 0 to KeyDown and KeyUp.
int keyCode(const QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Delete:
        return GapTypingEngine::KeyCodeDelete;
    case Qt::Key_Backspace:
        return KeyBack;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyEnter;
    default:
        return 0;
    }
}

bool commandKey(const QKeyEvent* event) {
    return event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

// Text that a key types, as opposed to a shortcut's control character.
bool typesText(const QString& text) {
    // A single control character below 32, or DEL at 127, rejects the whole string; é passes.
    if (text.isEmpty()) return false;
    for (QChar c : text)
        if (c.unicode() < 32 || c.unicode() == 127) return false;
    return true;
}

// Keys that move the caret, select, copy or change the focus, and so never edit the text.
bool leavesTextAlone(const QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::SelectAll)) return true;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
        return true;
    default:
        return false;
    }
}
// Key, mouse, input-method, drop, context-menu and shortcut events count as input; paint, focus
// and timer events do not.
bool isInput(const QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Drop:
    case QEvent::ContextMenu:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
        return true;
    default:
        return false;
    }
}
} // namespace

GapTextBox::GapTextBox(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    // Edits come and go under the engine's hand; undoing one would bring back a text out of step.
    setUndoRedoEnabled(false);
}

// Keys come through here and mouse events through viewportEvent, so both count. The counter rises
// before the base handler and falls after it, so it stays balanced.
bool GapTextBox::event(QEvent* event) {
    const int counted = isInput(event) ? 1 : 0;
    inputDepth_ += counted;
    const bool handled = QPlainTextEdit::event(event);
    inputDepth_ -= counted;
    return handled;
}

bool GapTextBox::viewportEvent(QEvent* event) {
    const int counted = isInput(event) ? 1 : 0;
    inputDepth_ += counted;
    const bool handled = QPlainTextEdit::viewportEvent(event);
    inputDepth_ -= counted;
    return handled;
}

void GapTextBox::keyPressEvent(QKeyEvent* event) {
    // KeyDown goes out first for every key, whatever happens to the key after.
    Q_EMIT KeyDown(keyCode(event));
    const bool command = commandKey(event);
    if (!command && event->key() == Qt::Key_Backspace) {
        // With no blank left a selection goes as in any text box.
        if (!locked_ && textCursor().hasSelection()) {
            QPlainTextEdit::keyPressEvent(event);
            return;
        }
        // Otherwise Backspace is only reported: the box itself deletes nothing.
        Q_EMIT KeyPress(GapTypingEngine::Backspace);
        return;
    }
    if (!command && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // When unlocked, the selection is dropped first so the engine's answer replaces it; the
        // box inserts no line break itself.
        if (!locked_) textCursor().removeSelectedText();
        Q_EMIT KeyPress(GapTypingEngine::Enter);
        return;
    }
    if (!command && typesText(event->text())) {
        bool refused = false;
        const QString keys = accepted(event->text(), refused);
        // Refused characters are left out and the rest still go. Nothing happens only when every
        // character was refused.
        if (keys.isEmpty() && refused) return;
        if (!locked_) textCursor().removeSelectedText();
        for (QChar c : keys)
            Q_EMIT KeyPress(c);
        return;
    }
    // When locked, any other key that would edit, such as Delete, paste or cut, is eaten without
    // reaching the base class.
    if (locked_ && !leavesTextAlone(event)) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void GapTextBox::keyReleaseEvent(QKeyEvent* event) {
    // A held key repeats its press, not its release.
    if (!event->isAutoRepeat()) Q_EMIT KeyUp(keyCode(event));
    QPlainTextEdit::keyReleaseEvent(event);
}

void GapTextBox::inputMethodEvent(QInputMethodEvent* event) {
    // Letters made with a dead key or a compose sequence arrive here, without key events of their
    // own: each is reported as a whole keystroke.
    const QString commit = event->commitString();
    // Caret or selection updates with nothing committed pass through unchanged.
    if (commit.isEmpty() && event->replacementLength() == 0) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    // Only the preedit goes on, so the letter being composed still shows while the commit and its
    // replacement range never touch the document.
    QInputMethodEvent preedit(event->preeditString(), event->attributes());
    QPlainTextEdit::inputMethodEvent(&preedit);
    bool refused = false;
    const QString keys = accepted(commit, refused);
    if (keys.isEmpty() && refused) return;
    if (!locked_) textCursor().removeSelectedText();
    for (QChar c : keys) {
        // Control characters in a commit are skipped; every other character gets KeyDown(0) and
        // KeyUp(0) around its KeyPress.
        if (c.unicode() < 32) continue;
        Q_EMIT KeyDown(0);
        Q_EMIT KeyPress(c);
        Q_EMIT KeyUp(0);
    }
}

void GapTextBox::mousePressEvent(QMouseEvent* event) {
    QPlainTextEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) leftDown_ = true;
    Q_EMIT MouseDown();
}

void GapTextBox::mouseMoveEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseMoveEvent(event);
    Q_EMIT MouseMove();
}

void GapTextBox::mouseReleaseEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseReleaseEvent(event);
    // A click needs both the left press and the release on this box, with the release inside the
    // viewport: pressing, dragging out and releasing gives none.
    const bool click = event->button() == Qt::LeftButton && leftDown_ &&
                       viewport()->rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) leftDown_ = false;
    if (click) Q_EMIT Click();
}

// When keepsStorable holds, surrogates and characters code page 1252 lacks are refused, while
// combining marks are kept. Otherwise surrogates are dropped silently and everything else is kept.
// A call beeps once, however many characters it refuses.
QString GapTextBox::accepted(const QString& typed, bool& refused) const {
    const bool storable = keepsStorable(this);
    QString keys;
    for (const QChar c : typed) {
        // A combining accent typed on its own goes in, to join the letter before it.
        if (storable && (c.isSurrogate() || (!cp1252Holds(c.unicode()) && !c.isMark())))
            refused = true;
        else if (!c.isSurrogate())
            keys += c;
    }
    if (refused) QApplication::beep();
    return keys;
}

bool GapTextBox::canInsertFromMimeData(const QMimeData* source) const {
    return !locked_ && QPlainTextEdit::canInsertFromMimeData(source);
}

void GapTextBox::insertFromMimeData(const QMimeData* source) {
    if (!locked_) QPlainTextEdit::insertFromMimeData(source);
}

void GapTextBox::contextMenuEvent(QContextMenuEvent* event) {
    // The menu is built for each event and deleted after exec. When locked, only copy, select-all
    // and link-copy stay enabled among the named actions; unnamed actions are left as they are.
    QMenu* menu = createStandardContextMenu(event->pos());
    if (locked_) {
        for (QAction* action : menu->actions()) {
            const QString name = action->objectName();
            if (!name.isEmpty() && name != QLatin1String("edit-copy") &&
                name != QLatin1String("select-all") && name != QLatin1String("link-copy"))
                action->setEnabled(false);
        }
    }
    menu->exec(event->globalPos());
    delete menu;
}
