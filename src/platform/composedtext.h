#pragma once
#include <QString>

// Text that comes into the program is kept in one Unicode form, the composed one (NFC): "à" is
// one character whether it was pasted, typed or read as "a" followed by a combining grave, so
// words scan, compare, spell-check and store alike. Here, below every other library, so that the
// layers taking text in (the input box, the dictionary) compose it as the windows do.
//
// Qt composes a whole text again from its first mark on, one letter at a time, which takes
// minutes on a few megabytes: these compose only the short runs where marks stand, in a time
// that grows with the text, and give what Qt's NFC gives. Only a stretch of more than 30 marks in
// a row (no language writes one) is cut every 30 marks by a combining grapheme joiner (U+034F),
// as Unicode's stream-safe text format does: reordering a stretch takes the square of its length.

// The text composed; the text itself, not copied, when it already is.
QString toNfc(const QString& text);
bool isNfc(const QString& text);
