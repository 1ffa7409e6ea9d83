#pragma once
#include <span>

class PictureBox;
class QImage;
class QListWidget;
class QListWidgetItem;
class QString;

// The comic strip hands its first captions to the word lists of write a word and the typewriter,
// after the words already there, and its panel pictures to their Picture7. Each caption carries
// its own panel's picture, so that it shows it wherever it stands in the list and whatever strip
// comes later; a word read from a list carries none.

// Appends a word to the list, going with that panel of Picture7 (-1: with none).
void appendStripWord(QListWidget* list, const QString& word, int panel);
// Appends a word going with its own picture, kept with the entry, and with that panel's number.
void appendStripWord(QListWidget* list, const QString& word, int panel, const QImage& picture);
// Appends a word going with the panel and picture `from` goes with (none when from is null).
void appendStripWordAs(QListWidget* list, const QString& word, const QListWidgetItem* from);
// The panel the entry's word goes with; -1 for none (also for no entry).
int stripPanel(const QListWidgetItem* item);
// The picture the entry's word goes with: its own when it carries one, else its panel's picture
// in `panels` (slot k for panel k), else none.
QImage stripPicture(const QListWidgetItem* item, std::span<PictureBox* const> panels);
