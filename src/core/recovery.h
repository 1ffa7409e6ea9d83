#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

class Forms;
class QWidget;
struct Services;

// Work kept when the program is ended by a signal: each window with unsaved work writes it, in
// its own format, into a new folder under "recuperat" in the Taudrin folder, or, where that folder
// cannot take it (read-only, full), under the next place that can; the next start says what was
// kept and where, or that it could not be kept, once.
namespace recovery {

// "recuperat" in the Taudrin folder.
QString root(const QString& programFolder);
// The places work is kept in, in the order tried: root(programFolder); "recuperat" beside the
// scratch folder, in the user's cache; "taudrin-recuperat-<uid>" in the system's temporary folder
// (left out when there is none). Those after the first are private to the user.
QStringList roots(const QString& programFolder, const QString& scratchFolder);
// Makes a new folder under root named after the time ("2024-05-01_13-45-07", then "_2", "_3"
// ... when taken), making root when missing; a folder already there is never reused. Empty when
// none can be made.
QString makeFolder(const QString& root, const QDateTime& when);
// A kept folder while its work is written into it: made under a hidden name of its own
// (".escrivint-" and the name it is to take, which makeFolder holds for it) and locked while its
// writer lives; it takes its name once complete. A start never tells one still being written.
class KeptFolder {
public:
    KeptFolder(const QString& root, const QDateTime& when);
    ~KeptFolder(); // lets go of the lock; the folder stays as it stands
    KeptFolder(const KeptFolder&) = delete;
    KeptFolder& operator=(const KeptFolder&) = delete;
    bool isValid() const { return !writing_.isEmpty(); }
    // Where the work is written.
    const QString& path() const { return writing_; }
    // Gives the folder its name, and returns it; empty when it could not.
    QString complete();
    // Removes the folder and what it holds, and the name held for it.
    void remove();

private:
    QString final_;
    QString writing_;
    int fd_ = -1;
};
// Folders under root whose writer ended before completing them (killed while writing) take
// their names, to be told as they stand; those left empty go. One still being written stays.
void completeAbandoned(const QString& root);
// The kept folders under root that hold something and have not been told yet, oldest first.
QStringList untold(const QString& root);
// Marks the folder told, so no later start tells it again.
bool markTold(const QString& folder);
// What the user is told of those folders: each folder and what it holds.
QString keptText(const QStringList& folders);

// The last place for marks of lost work, where nothing else can take one:
// "taudrin-recuperat" in the user's runtime folder ($XDG_RUNTIME_DIR, which the login makes),
// kept in memory until the user's last session ends. Empty when none is named, or it is missing,
// a link, another user's or open to others.
QString runtimeRoot();
// The roots, then runtimeRoot() when there is one: where marks of lost work go and are looked for.
QStringList markRoots(const QStringList& roots);

// Remembers, for the next start, that work could not be kept at that time: an empty file named
// after it, in the first of the roots that takes one (an empty file takes no room on a full
// disk). False when none did.
bool markLost(const QStringList& roots, const QDateTime& when);
// Those marks under root not told yet, oldest first.
QStringList lost(const QString& root);
// What the user is told of them.
QString lostText(const QStringList& marks);

} // namespace recovery

// What became of the unsaved work at an ending signal.
struct KeptWork {
    QString folder;    // where it is; empty when nothing was unsaved or none of it could be kept
    bool whole = true; // false when some of it could not be kept anywhere
};

// Every loaded window writes its unsaved work into a new folder under the first of the roots
// (recovery::roots) where every window's write succeeds; a failed attempt is removed, but for the
// first one when no place takes it all, which is kept with what it holds. With nothing unsaved,
// nothing is written and the work counts as whole. When not whole, that is remembered
// (markLost, over markRoots) for the next start.
KeptWork keepUnsavedWork(Forms& forms, const QStringList& roots,
                         const QDateTime& when = QDateTime::currentDateTime());
// At start: tells the user of work kept at an earlier end that was not told yet, and of work that
// could not be kept, in one box; once the user has closed it, what it told is marked told (the
// marks of lost work go). When `ended` says the program was ended while the box was up, nothing
// is marked: the next start tells it again.
void tellKeptWork(Services& services, QWidget* parent, const std::function<bool()>& ended = {});
