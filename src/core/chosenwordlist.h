#pragma once
#include "core/wordlistfile.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <optional>

class QWidget;
struct Services;

// Reading the word list the user chose, the same in every game: a file that can't be read shows
// the "Error" box and gives nothing, so the game keeps the list it had instead of an empty one.
// A missing file is an empty list, as ReadWordRecords has it.

// The list's records (see ReadWordRecords).
std::optional<QList<QByteArray>> readChosenWordRecords(Services& services, QWidget* parent,
                                                       const QString& path);
// Its words, each at most `kept` characters (see ReadWordList).
std::optional<QStringList> readChosenWordList(Services& services, QWidget* parent, const QString& path,
                                              int kept = WordMaxLength);
