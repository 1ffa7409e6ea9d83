#pragma once

class QPoint;
class QRect;
class QWidget;

// Centres a window on the primary screen's free area, at the size it will be shown; a window
// larger than that area keeps to its top-left corner.
void centreOnScreen(QWidget* window);

// Where a window's frame, title bar included, goes to lie within the area: moved in no further
// than it takes. A frame larger than the area keeps its top-left corner, where the title bar and
// its buttons are, at the area's.
QPoint frameInside(const QRect& frame, const QRect& area);

// Keeps the window's frame within its screen's free area each time it is shown. Before the window
// manager has framed a window its frame is not known, and a window placed by its inside has its
// title bar above the screen; so once the frame is known the whole frame is moved in, once per
// showing, leaving the user free to move it anywhere afterwards. A window whose frame is larger
// than the area is first made to fit it (see fitWithin).
void keepFrameOnScreen(QWidget* window);

// Before a window is shown: when it is larger than its screen's free area less the frame the
// window manager last put around a window, it is made to fit (see fitWithin), so that it opens
// within the area; a window that fits is left as it is.
void fitOnScreen(QWidget* window);
