#pragma once

class QListWidget;
class QListWidgetItem;
class QString;

// The comic strip hands its first captions to the word lists of write a word and the typewriter,
// after the words already there, and its panel pictures to their Picture7. Each caption carries
// the number of its panel, so that it shows its own panel's picture wherever it stands in the list;
// a word read from a list, or left from a strip whose pictures have since been replaced, carries
// none.

// Appends a word to the list, going with that panel (-1: with none).
void appendStripWord(QListWidget* list, const QString& word, int panel);
// The panel the entry's word goes with; -1 for none (also for no entry).
int stripPanel(const QListWidgetItem* item);
// A new strip is coming with new pictures: the words of the one before keep their places and go
// with no panel.
void forgetStripPanels(QListWidget* list);
