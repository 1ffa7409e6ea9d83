#pragma once
#include "richtext/richtext.h"

#include <QString>
#include <QTextFormat>

class QTextDocument;
class QTextFragment;

// What Qt's text area can show of a document: its height as laid out, and the cost of laying out
// text without a place to break.
namespace rtf {

// At most how tall the document is laid out in a text area `width` pixels wide, reckoned from
// its letters' widths and heights without laying it out; -1 when it can't be reckoned so.
qreal shownHeightAtMost(const QTextDocument& document, qreal width);
// Lays the document out as a text area `width` pixels wide would, with its fonts, on the calling
// thread (the document must be that thread's alone), and tells whether it stays within
// MaxShownHeight (unless shownHeightAtMost says it does): None, Lines past it (laying out stops there), or
// Cancelled when the progress, asked now and then with thousandths of the layout, says no. The layout is then
// dropped: a text area lays a document out again when it takes it, and one made on another thread holds that
// thread's fonts. The height laid out goes to `height` when given.
Refusal measureShownHeight(QTextDocument& document, qreal width, const Progress& progress = {},
                           qreal* height = nullptr);

// Qt breaks a word longer than its line by measuring the rest of the word for each line it makes,
// which takes the square of its length (200,000 letters without a space: 8 s). A stretch of more
// than MaxUnbrokenRun characters without a place to break gets a zero-width space, marked with
// LayoutBreak, after every MaxUnbrokenRun of them: a place the layout may break at, which a save
// drops (writtenText).
constexpr int MaxUnbrokenRun = 500;
constexpr int LayoutBreak = QTextFormat::UserProperty + 0x5270;
// Puts the breaks into the paragraphs that meet positions from..to; true when it put any.
bool breakLongRuns(QTextDocument& document, int from, int to);
// A run's text without the breaks put in for the layout (those carry LayoutBreak in its format).
QString writtenText(QStringView text, const QTextCharFormat& format);

} // namespace rtf
