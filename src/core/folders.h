#pragma once
#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

// The user's Taudrin folder (where lists, texts and pictures live).
QString defaultProgramFolder();
// The private per-user folder for the fixed scratch files.
QString defaultScratchFolder();

// Makes the user's Taudrin folder (and its parents) when missing and tries a file of a few bytes
// in it: false when work cannot be saved there (a file stands in its place, it or its disk is
// read-only, the disk is full), with the cause, in Catalan, in `cause` when given.
bool prepareWorkFolder(const QString& path, QString* cause = nullptr);
// What the user is told at start when that fails or the shipped files cannot be copied; it names
// the folder, and the cause when there is one.
QString unusableFolderText(const QString& path, const QString& cause = {});
// A system error number said in Catalan ("No queda espai al disc"), whatever the desktop's language.
QString diskErrorText(int error);

// Creates the folder (and its parents) when missing and makes it private to the user (0700).
bool ensurePrivateFolder(const QString& path);

// Copies every file below sourceRoot (a folder or a resource path such as ":/ship") into target
// where no file of that name exists yet; never overwrites. Returns the number of files copied.
// Each file takes its name whole or not at all; when some cannot be copied (a full disk), the
// cause of the first failure goes to `failure`, and the next seed copies what is still missing.
int seedFolder(const QString& sourceRoot, const QString& target, QString* failure = nullptr);

// A path below a folder built from parts ("llistes", "animals.bak").
QString folderPath(const QString& folder, const QString& part1, const QString& part2 = {});

// The path of the file in folder named name, its case ignored (an exact match first, as names are
// told apart without case); empty when there is none.
QString findFileIgnoringCase(const QString& folder, const QString& name);
// Where a save to path goes: path itself when something stands there, else the file of its
// folder whose name differs only in case, else path (a new file). So "Conte" names "conte.txt"
// already there, not a second file beside it.
QString savePathIgnoringCase(const QString& path);

// Whether a name the user typed may become a file or folder name: not empty, not starting with a
// dot (nor "." or ".."), no path separator and no control character.
bool isSafeFileName(const QString& name);
