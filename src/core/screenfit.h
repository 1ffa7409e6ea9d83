#pragma once
#include <QSize>

class QWidget;

// Fits a window into room, the inside a window may take on its screen (the screen's free area
// less the window manager's frame). A window that fits is left as it is. A larger one keeps its
// designed content at its designed size in a scroll area (named "screenFit") and is made as small
// as room asks, so every control can still be reached; a window that opens maximized only loses
// its minimum size. Returns the window's new inside size, or an invalid size when nothing changed.
// A window already fitted is made smaller again when room shrank, never larger.
QSize fitWithin(QWidget* window, QSize room);
