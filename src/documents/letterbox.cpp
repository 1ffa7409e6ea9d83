/*
 * A QPlainTextEdit used as one part of the family letter: its scroll bars are off, Tab moves the
 * focus and input is held to the record length. Text() returns the text with CR LF breaks, and
 * setText cuts an incoming text to the record. The mouse handlers turn a left press and release
 * inside the box into Click and report every move as MouseMove.
 */
#include "documents/letterbox.h"
#include "core/cp1252.h"
#include "core/textinput.h"
#include "documents/letterfile.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextCursor>

LetterTextBox::LetterTextBox(QWidget* parent) : QPlainTextEdit(parent) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    setBorderStyle(1);
    // Tracking on the viewport makes moves arrive with no button held, so MouseMove fires for
    // those moves too.
    viewport()->setMouseTracking(true);
    // The page behind never takes a move over a part for one of its own.
    setAttribute(Qt::WA_NoMousePropagation);
    keepWithinStoredLength(this, letterfile::RecordLength);
}

QString LetterTextBox::Text() const {
    return toCrLf(toPlainText());
}

void LetterTextBox::setText(const QString& text) {
    setPlainText(fitCp1252(letterfile::toBox(text), letterfile::RecordLength));
}

void LetterTextBox::setMultiLine(bool on) {
    multiLine_ = on;
    setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void LetterTextBox::setBorderStyle(int style) {
    border_ = style == 0 ? 0 : 1;
    if (border_ == 0) {
        setFrameStyle(QFrame::NoFrame);
    } else {
        setFrameShape(QFrame::StyledPanel);
        setFrameShadow(QFrame::Sunken);
    }
}

void LetterTextBox::keyPressEvent(QKeyEvent* event) {
    // A single-line part holds one line: Enter adds nothing.
    if (!multiLine_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void LetterTextBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) leftDown_ = true;
    QPlainTextEdit::mousePressEvent(event);
}

void LetterTextBox::mouseMoveEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseMoveEvent(event);
    Q_EMIT MouseMove();
}

void LetterTextBox::mouseReleaseEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton) return;
    // A release counts as a click only after a left press in this box and only inside the
    // viewport; dragging out and letting go there emits nothing.
    const bool click = leftDown_ && viewport()->rect().contains(event->position().toPoint());
    leftDown_ = false;
    if (click) Q_EMIT Click();
}

void LetterTextBox::insertFromMimeData(const QMimeData* source) {
    if (multiLine_ || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    // Pasted lines join into the one line, parted by blanks.
    QString text = letterfile::toBox(source->text());
    // For example, pasting "a\nb" into a single-line part inserts "a b".
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    insertPlainText(text);
}
