#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>

class Forms;
class QWidget;
struct Services;

// Work kept when the program is ended by a signal: each window with unsaved work writes it, in
// its own format, into a new folder under "recuperat" in the Taudrin folder; the next start says
// what was kept and where, once.
namespace recovery {

// "recuperat" in the Taudrin folder.
QString root(const QString& programFolder);
// Makes a new folder under root named after the time ("2024-05-01_13-45-07", then "_2", "_3"
// ... when taken), making root when missing; a folder already there is never reused. Empty when
// none can be made.
QString makeFolder(const QString& root, const QDateTime& when);
// The kept folders under root that hold something and have not been told yet, oldest first.
QStringList untold(const QString& root);
// Marks the folder told, so no later start tells it again.
bool markTold(const QString& folder);
// What the user is told of those folders: each folder and what it holds.
QString keptText(const QStringList& folders);

} // namespace recovery

// Every loaded window writes its unsaved work into a new recovery folder. The folder, or empty
// when nothing was unsaved (no folder is left then) or none could be made.
QString keepUnsavedWork(Forms& forms, const QString& programFolder);
// At start: tells the user of work kept at an earlier end that was not told yet, in one box.
void tellKeptWork(Services& services, QWidget* parent);
