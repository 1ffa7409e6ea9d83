#pragma once
#include <QString>

// Clears what saves killed halfway left in the user's Taudrin folder, at start: a set whose
// record was made is completed, and the hidden temporaries of saves go. Only names that carry the
// program's own mark (".NAME.taudrin-save-1a2b3c", ".taudrin-set-1a2b3c") are taken for
// leftovers, so no hidden file of the user's or of another tool goes. Nothing else is touched:
// nothing a save running in another instance still holds, nothing reached through a symbolic
// link. The walk stops at a bounded depth and number of entries, so a huge folder costs little.
// Returns the number of leftovers removed.
int clearSaveLeftovers(const QString& programFolder);
