#pragma once
#include "platform/composedtext.h"

#include <QPlainTextEdit>
#include <QString>
#include <QValidator>
#include <functional>

class QLineEdit;
class QMimeData;
class QObject;
class QWidget;

// The text without the spaces at either end; tabs and line breaks stay, as typed answers and word
// list entries are compared.
QString withoutEndSpaces(const QString& text);

// Keeps a text box composed: whatever is pasted, dropped, typed or set lands in NFC, the caret
// after it as before.
void keepComposed(QPlainTextEdit* box);
void keepComposed(QLineEdit* box);

// A text box whose pasted and dropped text is composed before it goes in: composed once it is in,
// a long paste would be laid into the document twice. The control helper makes every text box
// one; what is typed or set is composed by keepComposed as in any box.
class ComposingTextEdit : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void insertFromMimeData(const QMimeData* source) override;
};

// Takes back the text a change added to a box, from where the change ended towards its start, a
// whole character at a time, until the excess (stored characters, a line break counting two) is
// gone or the text's start is reached. Returns the excess still left.
int takeBackAdded(QPlainTextEdit* box, int changeEnd, int excess);

// A drop of text from another window or box that the target will not take whole (it is held to
// a record's length) comes in as a copy: a move would delete from its source what the target
// refused. fitsWhole gets the dropped text. Installed on the widget that receives the drops (a
// line box, or a text box's viewport); it lives as long as that widget.
void copyDropsThatDoNotFit(QWidget* target, std::function<bool(const QString&)> fitsWhole);

// For a box that takes back what passes its length: called on each change with whether the text
// is now too long. An undo that brought back text taken back (the take-back was a step of its own)
// is carried one step further, to before the change it cut, so undo walks on as in any box.
// undoSteps is the box's count kept between calls. Returns true when it undid that step.
bool undoPastTakenBack(QPlainTextEdit* box, int& undoSteps, bool tooLong);

// Keeps a multi-line box within what its record field holds, counted as stored (a line break and
// "ŀ" take two bytes): what a change adds past that is taken back from its end, with a beep, so
// nothing shown is cut on saving. The box also keeps to what the code page holds (keepStorable).
void keepWithinStoredLength(QPlainTextEdit* box, int capacity);

// The text as a record stores it: composed, and a character the code page cannot hold (an emoji,
// "ā") left out rather than saved as "?"; line breaks and tabs stay.
QString storableText(const QString& text);
// The text as one line a record field stores: storableText, every line break and tab a space.
QString storableLine(const QString& text);

// Keeps a multi-line box whose text goes into a record to what the code page holds: a character
// it cannot hold, typed, pasted, dropped or set, is left out with a beep, as the line boxes held
// by StoredLengthValidator leave it out. Works with any box, made by the control helper or not;
// called while the box is still empty.
void keepStorable(QPlainTextEdit* box);
// Whether the box keeps to what the code page holds: a box that handles its own keys refuses
// there, with a beep, a character that is not held.
bool keepsStorable(const QPlainTextEdit* box);

// A line box that holds no more than a record field keeps, counted as the field stores it ("ŀ"
// takes two bytes): a change that would pass that is refused, so nothing shown is cut on saving.
// What the box takes is one storable line (storableLine); a character left out sounds a beep.
class StoredLengthValidator : public QValidator {
public:
    // A line box as parent also has its drops that do not fit copied, not moved.
    StoredLengthValidator(int capacity, QObject* parent);
    State validate(QString& input, int& pos) const override;

private:
    int capacity_;
};

// Used by core's control helper: text boxes keep their text composed; other controls need nothing.
inline void prepareControl(QObject*) {}
inline void prepareControl(QPlainTextEdit* box) {
    keepComposed(box);
}
inline void prepareControl(QLineEdit* box) {
    keepComposed(box);
}
