#pragma once
#include <QList>
#include <QString>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <utility>

// Walks over the runs of one format that lie in part of a document.
namespace textfragments {

// Calls visit(fragment, from, to) for each fragment of the document that meets positions from..to,
// with the part of it that lies there.
template <class Visit> void forFragmentsBetween(const QTextDocument* doc, int from, int to, Visit visit) {
    for (QTextBlock block = doc->findBlock(from); block.isValid() && block.position() < to;
         block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int start = qMax(from, fragment.position());
            const int end = qMin(to, fragment.position() + fragment.length());
            if (start < end) visit(fragment, start, end);
        }
}

// The pictures in positions from..to: each one's position and name.
inline QList<std::pair<int, QString>> picturesBetween(const QTextDocument* doc, int from, int to) {
    QList<std::pair<int, QString>> found;
    forFragmentsBetween(doc, from, to, [&](const QTextFragment& fragment, int start, int end) {
        if (!fragment.charFormat().isImageFormat()) return;
        const QString name = fragment.charFormat().toImageFormat().name();
        for (int at = start; at < end; ++at)
            found.append({at, name});
    });
    return found;
}

} // namespace textfragments
