#pragma once
#include <QByteArray>
#include <QSize>

// A PNG that declares `size` RGB pixels and holds every one of its rows, all black, in about a
// thousandth of their bytes: what a reader decodes row by row, taking its time, even to show the
// picture small. Made in a moment without the rows ever being held whole.
QByteArray pictureBombPng(QSize size);
