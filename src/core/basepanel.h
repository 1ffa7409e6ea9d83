#pragma once
#include <QColor>
#include <QImage>

class PictureBox;
class QPainter;

// The background panel that activity windows copy: 842 x 579 pixels of cream with a bevelled frame.
QImage drawBasePanel();
// Lets the panel go once no window shows it (two megabytes), to be drawn again when next asked.
void releaseUnusedBasePanel();
constexpr int BasePanelWidth = 842;
constexpr int BasePanelHeight = 579;
// The panel's cream, where nothing is drawn on it.
inline const QColor BasePanelGround{250, 244, 226};
// Paints the panel at the painter's origin.
void paintBasePanel(QPainter& painter);
// Shows the panel in a box, painted there at each paint: the picture itself (two megabytes of
// fresh memory, slow to come by) is drawn only when the box is asked for it.
void showBasePanel(PictureBox* box);
