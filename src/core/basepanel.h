#pragma once
#include <QImage>

// The background panel that activity windows copy: 842 x 579 pixels of cream with a bevelled frame.
QImage drawBasePanel();
// Lets the panel go once no window shows it (two megabytes), to be drawn again when next asked.
void releaseUnusedBasePanel();
constexpr int BasePanelWidth = 842;
constexpr int BasePanelHeight = 579;
