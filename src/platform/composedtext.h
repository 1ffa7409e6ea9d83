#pragma once
#include <QString>

// Text that comes into the program is kept in one Unicode form, the composed one (NFC): "à" is
// one character whether it was pasted, typed or read as "a" followed by a combining grave, so
// words scan, compare, spell-check and store alike. Here, below every other library, so that the
// layers taking text in (the input box, the dictionary) compose it as the windows do.
//
// Qt composes a whole text again from its first mark on, one letter at a time, which takes
// minutes on a few megabytes: these compose only the short runs where marks stand, in a time
// that grows with the text, and give what Qt's NFC gives.

// The text composed; the text itself, not copied, when it already is.
QString toNfc(const QString& text);
bool isNfc(const QString& text);
