#include "core/textinput.h"
#include "core/cp1252.h"
#include "platform/workcount.h"

#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

QString withoutEndSpaces(const QString& text) {
    qsizetype from = 0, to = text.size();
    while (from < to && text[from] == QLatin1Char(' '))
        ++from;
    while (to > from && text[to - 1] == QLatin1Char(' '))
        --to;
    return text.mid(from, to - from);
}

namespace {
class DropCopier : public QObject {
public:
    DropCopier(QWidget* target, std::function<bool(const QString&)> fitsWhole)
        : QObject(target), fitsWhole_(std::move(fitsWhole)) {
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Drop || resending_) return false;
        auto* drop = static_cast<QDropEvent*>(event);
        const QMimeData* data = drop->mimeData();
        if (!data || !data->hasText() || drop->dropAction() != Qt::MoveAction) return false;
        // A move inside the box itself takes nothing away from the box.
        const QObject* source = drop->source();
        for (const QObject* o = watched; o; o = o->parent())
            if (o == source) return false;
        if (fitsWhole_(data->text())) return false;
        QDropEvent copy(drop->position(), Qt::CopyAction, data, drop->buttons(), Qt::NoModifier);
        resending_ = true;
        QCoreApplication::sendEvent(watched, &copy);
        resending_ = false;
        drop->setDropAction(Qt::CopyAction);
        drop->setAccepted(copy.isAccepted());
        return true;
    }

private:
    std::function<bool(const QString&)> fitsWhole_;
    bool resending_ = false;
};
} // namespace

void copyDropsThatDoNotFit(QWidget* target, std::function<bool(const QString&)> fitsWhole) {
    new DropCopier(target, std::move(fitsWhole));
}

StoredLengthValidator::StoredLengthValidator(int capacity, QObject* parent)
    : QValidator(parent), capacity_(capacity) {
    if (auto* box = qobject_cast<QLineEdit*>(parent))
        copyDropsThatDoNotFit(box, [box, capacity](const QString& dropped) {
            return cp1252Length(box->text()) + cp1252Length(dropped) <= capacity;
        });
}

QString storableText(const QString& given) {
    const QString text = toNfc(given);
    const QChar* chars = text.constData();
    const qsizetype length = text.size();
    QString kept;
    qsizetype copied = 0; // how far the text went into kept, once a character was left out
    for (qsizetype i = 0; i < length;) {
        char32_t u = chars[i].unicode();
        qsizetype width = 1;
        if (chars[i].isHighSurrogate() && i + 1 < length && chars[i + 1].isLowSurrogate()) {
            u = QChar::surrogateToUcs4(chars[i], chars[i + 1]);
            width = 2;
        }
        // A box's own paragraph and line separators are the line breaks a record stores as CR LF.
        const bool held = cp1252Holds(u) || u == QChar::ParagraphSeparator || u == QChar::LineSeparator;
        if (!held) {
            if (kept.isNull()) kept.reserve(length);
            kept.append(QStringView(chars + copied, i - copied));
            copied = i + width;
        }
        i += width;
    }
    if (kept.isNull()) return text;
    kept.append(QStringView(chars + copied, length - copied));
    return kept;
}

QString storableLine(const QString& text) {
    // Every kind of line break as CR LF first, so each becomes one space.
    QString line = toCrLf(storableText(text)).replace(QLatin1String("\r\n"), QLatin1String(" "));
    return line.replace(QLatin1Char('\t'), QLatin1Char(' '));
}

QValidator::State StoredLengthValidator::validate(QString& input, int& pos) const {
    const QString line = storableLine(input);
    if (line != input) {
        // Told apart from a change of breaks or composing: something typed is not taken.
        if (storableText(input) != toNfc(input)) QApplication::beep();
        pos = int(storableLine(input.left(pos)).size());
        input = line;
    }
    return cp1252Length(input) <= capacity_ ? Acceptable : Invalid;
}

int takeBackAdded(QPlainTextEdit* box, int changeEnd, int excess) {
    const QString text = box->toPlainText();
    const int end = qBound(0, changeEnd, int(text.size()));
    int start = end;
    while (excess > 0 && start > 0) {
        --start;
        const QChar c = text.at(start);
        // As stored: a line break is CR LF and "ŀ" is "l·", two bytes each.
        excess -= cp1252Length(QString(c));
        if (c.isLowSurrogate() && start > 0 && text.at(start - 1).isHighSurrogate()) --start;
    }
    QTextCursor cursor(box->document());
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    return excess;
}

bool undoPastTakenBack(QPlainTextEdit* box, int& undoSteps, bool tooLong) {
    QTextDocument* document = box->document();
    // An undo leaves a step to redo; a text set anew leaves neither.
    const bool undone = document->availableUndoSteps() < undoSteps && document->isRedoAvailable();
    if (undone && tooLong) document->undo();
    undoSteps = document->availableUndoSteps();
    return undone && tooLong;
}

namespace {
class StoredLengthKeeper : public QObject {
public:
    StoredLengthKeeper(QPlainTextEdit* box, int capacity) : QObject(box), box_(box), capacity_(capacity) {
        connect(box->document(), &QTextDocument::contentsChange, this,
                [this](int position, int, int added) { changeEnd_ = position + added; });
        connect(box, &QPlainTextEdit::textChanged, this, &StoredLengthKeeper::keep);
    }

private:
    void keep() {
        if (trimming_) return;
        int excess = cp1252Length(box_->toPlainText()) - capacity_;
        trimming_ = true;
        if (!undoPastTakenBack(box_, undoSteps_, excess > 0) && excess > 0) {
            excess = takeBackAdded(box_, changeEnd_, excess);
            if (excess > 0) box_->setPlainText(fitCp1252(box_->toPlainText(), capacity_));
            QApplication::beep();
        }
        undoSteps_ = box_->document()->availableUndoSteps();
        trimming_ = false;
    }

    QPlainTextEdit* box_;
    int capacity_;
    int changeEnd_ = 0; // where the last change's added text ends
    int undoSteps_ = 0;
    bool trimming_ = false;
};
} // namespace

void keepWithinStoredLength(QPlainTextEdit* box, int capacity) {
    keepStorable(box);
    new StoredLengthKeeper(box, capacity);
    copyDropsThatDoNotFit(box->viewport(), [box, capacity](const QString& dropped) {
        return cp1252Length(box->toPlainText()) + cp1252Length(dropped) <= capacity;
    });
}

namespace {
// A combining mark composes with what stands before it, so a change is looked at from the
// character before its first mark and up to the last mark after it.
bool isCombining(QChar c) {
    return c.isMark() || c.isLowSurrogate();
}

// Watches one box's document: each change is noted where the document tells of it, and composed
// once the document has finished changing (editing the document while it still reports a change
// would confuse the box's own bookkeeping).
const QLatin1String ComposerName("composer");

class Composer : public QObject {
public:
    explicit Composer(QPlainTextEdit* box) : QObject(box), box_(box) {
        setObjectName(ComposerName);
        connect(box->document(), &QTextDocument::contentsChange, this, &Composer::noteChange);
        connect(box->document(), &QTextDocument::contentsChanged, this, &Composer::compose);
    }

    // Also leaves out what the code page cannot hold.
    bool storable = false;

private:
    void noteChange(int from, int, int added) {
        // Changes told before the document has finished are joined; composing more is harmless.
        from_ = from_ < 0 ? from : qMin(from_, from);
        to_ = qMax(to_, from + added);
    }

    void compose() {
        if (from_ < 0 || busy_) return;
        QTextDocument* doc = box_->document();
        const int end = doc->characterCount() - 1; // the last character is the document's end
        int from = qBound(0, from_, end);
        int to = qBound(from, to_, end);
        from_ = to_ = -1;
        while (from > 0 && isCombining(doc->characterAt(from)))
            --from;
        if (from > 0) --from;
        while (to < end && isCombining(doc->characterAt(to)))
            ++to;
        if (to <= from) return;

        QTextCursor range(doc);
        range.setPosition(from);
        range.setPosition(to, QTextCursor::KeepAnchor);
        const QString text = range.selectedText(); // paragraph breaks as U+2029, which NFC keeps
        const QString nfc = toNfc(text);
        const QString composed = storable ? storableText(nfc) : nfc;
        if (composed == text) return;
        if (composed.size() != nfc.size()) QApplication::beep();

        // Only what composing changed is replaced: a long paste is not laid out again whole.
        qsizetype head = 0;
        const qsizetype shorter = qMin(text.size(), composed.size());
        while (head < shorter && text[head] == composed[head])
            ++head;
        qsizetype tail = 0;
        while (tail < shorter - head && text[text.size() - 1 - tail] == composed[composed.size() - 1 - tail])
            ++tail;
        // Never between the two halves of a character beyond U+FFFF.
        if (head > 0 && text[head - 1].isHighSurrogate()) --head;
        if (tail > 0 && text[text.size() - tail].isLowSurrogate()) --tail;
        range.setPosition(from + int(head));
        range.setPosition(to - int(tail), QTextCursor::KeepAnchor);

        busy_ = true;
        range.joinPreviousEditBlock(); // one undo takes back the paste and its composing
        const QString replacement = composed.mid(head, composed.size() - head - tail);
        workcount::add(workcount::Work::CharactersRecomposed, replacement.size());
        range.insertText(replacement);
        range.endEditBlock();
        busy_ = false;
        from_ = to_ = -1;
    }

    QPlainTextEdit* box_;
    int from_ = -1;
    int to_ = -1;
    bool busy_ = false;
};
} // namespace

namespace {
Composer* composerOf(const QPlainTextEdit* box) {
    return static_cast<Composer*>(box->findChild<QObject*>(ComposerName, Qt::FindDirectChildrenOnly));
}
} // namespace

void keepComposed(QPlainTextEdit* box) {
    if (box && !composerOf(box)) new Composer(box);
}

void keepStorable(QPlainTextEdit* box) {
    if (!box) return;
    keepComposed(box);
    composerOf(box)->storable = true;
}

bool keepsStorable(const QPlainTextEdit* box) {
    const Composer* composer = box ? composerOf(box) : nullptr;
    return composer && composer->storable;
}

void ComposingTextEdit::insertFromMimeData(const QMimeData* source) {
    // The box takes only the text of what is pasted or dropped.
    if (source && source->hasText()) {
        const QString text = source->text();
        if (!isNfc(text)) {
            QMimeData composed;
            composed.setText(toNfc(text));
            QPlainTextEdit::insertFromMimeData(&composed);
            return;
        }
    }
    QPlainTextEdit::insertFromMimeData(source);
}

void keepComposed(QLineEdit* box) {
    if (!box) return;
    QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString& text) {
        if (isNfc(text)) return;
        const int caret = int(toNfc(text.left(box->cursorPosition())).size());
        box->setText(toNfc(text));
        box->setCursorPosition(caret);
    });
}
