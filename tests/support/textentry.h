#pragma once
#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QString>
#include <QTest>
#include <QWidget>

// The ways a user puts text into a box: typed key by key (a character beyond U+FFFF, as an emoji,
// is one key), committed by an input method, pasted, or dropped from another program.
enum class Entry { Typed, InputMethod, Pasted, Dropped };

inline const char* entryName(Entry how) {
    switch (how) {
    case Entry::Typed:
        return "typed";
    case Entry::InputMethod:
        return "input method";
    case Entry::Pasted:
        return "pasted";
    case Entry::Dropped:
        return "dropped";
    }
    return "";
}

inline void enterText(QWidget* box, Entry how, const QString& text) {
    box->setFocus();
    switch (how) {
    case Entry::Typed:
        for (const char32_t u : text.toUcs4()) {
            const QString key = QString::fromUcs4(&u, 1);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
            QApplication::sendEvent(box, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, key);
            QApplication::sendEvent(box, &release);
        }
        break;
    case Entry::InputMethod: {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(box, &commit);
        break;
    }
    case Entry::Pasted:
        QApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        break;
    case Entry::Dropped: {
        auto* area = qobject_cast<QAbstractScrollArea*>(box);
        QWidget* target = area ? area->viewport() : box;
        // At the bottom right, past the end of a short text.
        const QPoint at = target->rect().bottomRight() - QPoint(4, 4);
        QMimeData data;
        data.setText(text);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        break;
    }
    }
}
