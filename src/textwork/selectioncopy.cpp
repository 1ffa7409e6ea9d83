/*
 * Copies a stretch of a document into a new document one piece at a time. Each call of copySome()
 * repeats a cycle until its time runs out: pieceEnd() picks a piece, insertFragment appends it to
 * the copy, and rejoinLists() and dropLayoutBreaks() then work on the inserted part only. The
 * revision recorded at construction lets changed() detect edits made between calls.
 */
#include "textwork/selectioncopy.h"
#include "platform/workcount.h"
#include "richtext/shownheight.h"
#include "textwork/textfragments.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextList>
#include <algorithm>

void dropLayoutBreaks(QTextDocument& doc, int from, int to) {
    // The spans are gathered first and the zero-width spaces deleted afterwards, so that no
    // deletion alters fragments while they are being walked.
    QList<std::pair<int, int>> spans;
    textfragments::forFragmentsBetween(&doc, from, to,
                                       [&](const QTextFragment& fragment, int start, int end) {
                                           if (fragment.charFormat().boolProperty(rtf::LayoutBreak))
                                               spans.append({start, end});
                                       });
    QTextCursor edit(&doc);
    // Goes from the last span and position to the first, so each deletion shifts only text already
    // visited.
    for (auto it = spans.crbegin(); it != spans.crend(); ++it) {
        for (int at = it->second - 1; at >= it->first; --at)
            if (doc.characterAt(at) == QChar(0x200B)) {
                edit.setPosition(at);
                edit.deleteChar();
            }
    }
}

SelectionCopier::SelectionCopier(const QTextDocument& from, int start, int end)
    : from_(from), revision_(from.revision()), start_(start), end_(end), at_(start),
      copy_(std::make_unique<QTextDocument>()) {
    // Undo is off, so the many inserts leave no undo history in the copy.
    copy_->setUndoRedoEnabled(false);
    copy_->setDefaultFont(from.defaultFont());
}

int SelectionCopier::pieceEnd() const {
    QTextBlock b = from_.findBlock(at_);
    const int firstBlock = b.blockNumber();
    for (; b.isValid() && b.position() < end_; b = b.next()) {
        // Both paragraphs out of any table: the character before b ends a paragraph, not a table.
        if (b.blockNumber() > firstBlock && b.position() - at_ >= PieceChars &&
            QTextCursor(b).currentFrame() == from_.rootFrame() &&
            QTextCursor(b.previous()).currentFrame() == from_.rootFrame())
            return b.position() - 1;
    }
    return end_;
}

void SelectionCopier::rejoinLists(QTextBlock source, int to, int from) {
    // The paragraphs of the piece, in the copy, in the order of those they were copied from.
    for (QTextBlock b = copy_->findBlock(from); b.isValid() && source.isValid() && source.position() < to;
         b = b.next(), source = source.next()) {
        const QTextList* const was = source.textList();
        QTextList* const now = b.textList();
        if (!was || !now) continue;
        // The first copy list met for a source list stands for it. QPointer makes the entry read
        // null once that list is destroyed, and the next list met then replaces it.
        QPointer<QTextList>& same = lists_[was];
        if (!same)
            same = now;
        else if (same != now)
            same->add(b);
    }
}

bool SelectionCopier::copySome(qint64 milliseconds) {
    if (changed()) return true;
    QElapsedTimer clock;
    clock.start();
    // Time is checked only between pieces, so a call can overrun its limit by one piece.
    while (at_ < end_ && !clock.hasExpired(milliseconds)) {
        const int to = pieceEnd();
        QTextCursor piece(const_cast<QTextDocument*>(&from_));
        piece.setPosition(at_);
        piece.setPosition(to, QTextCursor::KeepAnchor);
        workcount::atLeast(workcount::Work::LargestCopyAtOnce, to - at_);
        QTextCursor into(copy_.get());
        into.movePosition(QTextCursor::End);
        // Marks where the piece begins in the copy, so the later steps touch only the new text.
        const int before = into.position();
        into.insertFragment(piece.selection());
        // A list cut between pieces is one list again.
        rejoinLists(from_.findBlock(at_), to, before);
        dropLayoutBreaks(*copy_, before, into.position());
        at_ = to;
    }
    return at_ >= end_;
}

int SelectionCopier::permille() const {
    // The product is 64-bit because 1000 times a long selection overflows int. For example, 1500
    // of 6000 characters gives 250. An empty selection counts as 1000.
    return end_ > start_ ? int(1000LL * (at_ - start_) / (end_ - start_)) : 1000;
}

qsizetype selectionWeight(const QTextDocument& doc, int start, int end) {
    constexpr qsizetype ParagraphWeight = 40;
    const int paragraphs = doc.findBlock(end).blockNumber() - doc.findBlock(start).blockNumber();
    // Ten characters from block 5 into block 7 weigh 10 + 40 × 2 = 90.
    return (end - start) + ParagraphWeight * paragraphs;
}
