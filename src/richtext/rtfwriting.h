#pragma once
#include "richtext/richtext.h"

#include <QByteArray>
#include <QList>
#include <QTextBlock>
#include <memory>
#include <optional>

class QTextDocument;

// A document written as rich text away from the thread that shows it: what the writer needs is
// copied first on the document's own thread, cheaply (its text in one piece, where each paragraph
// and run lies with the index of its format, the formats and pictures shared, not copied), then
// written from the copy on any thread while the document may go on changing.
namespace rtf {

struct DocumentCopy;
std::shared_ptr<const DocumentCopy> copyForWriting(const QTextDocument& document);

// The same copy made in steps, none much longer than the time given, so that the thread that shows
// the document never waits long. A change to the document between two steps starts it again.
class DocumentCopier {
public:
    explicit DocumentCopier(const QTextDocument& document);
    ~DocumentCopier();
    // True once the copy is whole.
    bool copySome(qint64 milliseconds);
    std::shared_ptr<const DocumentCopy> copy() const { return copy_; }

private:
    void start();
    const QTextDocument& document_;
    int revision_ = 0;
    QTextBlock next_;
    std::shared_ptr<DocumentCopy> copy_;
    QList<bool> seen_; // formats whose pictures are taken
};

// The rich text of the copy, as write() makes it of the document; nothing once progress says no
// (it is told in thousandths as the paragraphs and pictures are written).
std::optional<QByteArray> write(const DocumentCopy& copy, const Progress& progress);

} // namespace rtf
