#pragma once
#include <QString>

// Clears what saves killed halfway left in the user's Taudrin folder, at start: a set whose
// record was made is completed, and the hidden temporaries of saves go, those of earlier versions
// (".NAME.1a2b3c" beside a file NAME) with them. Nothing else is touched: no user's file, nothing
// a save running in another instance still holds, nothing reached through a symbolic link. The
// walk stops at a bounded depth and number of entries, so a huge folder costs little. Returns the
// number of leftovers removed.
int clearSaveLeftovers(const QString& programFolder);
