#pragma once
#include <QString>

class QWidget;
struct Services;

// The one failure message of the program: a box with the single word "Error".
void showError(Services& services, QWidget* parent);

// Said at start when the user's Taudrin folder cannot keep work (see prepareWorkFolder) or the
// shipped files cannot be copied into it, with the cause when there is one: the program goes on.
void showUnusableFolder(Services& services, QWidget* parent, const QString& cause = {});

// Said once when work is opened whose last save was cut short and could not be completed there
// (a read-only folder, a damaged record): the last whole version is shown.
void showSaveCutShort(Services& services, QWidget* parent);
// Said when work is opened while another copy of the program is saving it and no whole version
// of it could be read: it can be opened again in a moment.
void showBeingSaved(Services& services, QWidget* parent);
// Said once a window saves work into a folder that grants no lock (a network folder without its
// lock service): two copies of the program saving there at once may mix what they save.
void showSavedWithoutLock(Services& services, QWidget* parent);
