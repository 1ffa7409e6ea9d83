#pragma once
#include <QHash>
#include <QPointer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <memory>

// A stretch of a document copied into a document of its own in short steps, on the document's
// thread (a copy of 20 MB at once holds the window most of a second): whole paragraphs of about
// PieceChars characters at a time, a table never cut; the parts of a list cut between pieces are
// made one list again. The layout's breaks stay out of the copy. A change to the document
// between two steps ends it: changed() tells, and the copy is of no use.
class SelectionCopier {
public:
    static constexpr int PieceChars = 4'000;
    SelectionCopier(const QTextDocument& from, int start, int end);
    // True once the copy is whole (or the document changed).
    bool copySome(qint64 milliseconds);
    bool changed() const { return from_.revision() != revision_; }
    int permille() const;
    // The copy, once whole; its thread is this one.
    std::unique_ptr<QTextDocument> take() { return std::move(copy_); }

private:
    // Where the piece from at_ ends: before the end of a paragraph, past PieceChars, outside tables
    // (else the end). The next piece starts with that paragraph's end, which gives the paragraph
    // after it its format, as a copy of the whole selection does.
    int pieceEnd() const;
    // The paragraphs of the piece just copied (from `from` in the copy, from `source` up to `to` in
    // the document) join the lists in the copy that their own lists became.
    void rejoinLists(QTextBlock source, int to, int from);
    const QTextDocument& from_;
    const int revision_;
    const int start_, end_;
    int at_;
    QHash<const QTextList*, QPointer<QTextList>> lists_; // the document's lists, in the copy
    std::unique_ptr<QTextDocument> copy_;
};

// The breaks put into long stretches for the layout, taken out between from and to: what other
// programs, and this one, take of a selection.
void dropLayoutBreaks(QTextDocument& doc, int from, int to);

// What a selection weighs to copy: its characters, each paragraph counted as 40 more (as a paste
// weighs its text). From LongSelection on, it is copied in steps, and offered to other programs'
// selection only once they ask for it.
qsizetype selectionWeight(const QTextDocument& doc, int start, int end);
constexpr qsizetype LongSelection = 100'000;
