#pragma once
#include <QImage>
#include <QSize>

// The beige strip along a composing window's left edge, under its tools and picture list.
QImage drawBeigeStrip(QSize size);
