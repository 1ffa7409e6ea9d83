#include "core/recovery.h"
#include "core/forms.h"
#include "core/log.h"
#include "core/services.h"
#include "platform/dialogs.h"
#include "platform/saveset.h"
#include "platform/setlock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Left in a folder once the user has been told of it.
const QString ToldMark = QStringLiteral(".avisat");
// Begins the name of the mark left when work could not be kept; the time follows.
const QString LostMark = QStringLiteral(".perduda-");
// Begins the hidden name of a kept folder still being written; the name it is to take follows.
const QString WritingPrefix = QStringLiteral(".escrivint-");
// In a folder being written: the file its writer holds locked while it lives (the folder itself
// is locked by the windows' own saves). It goes as the folder takes its name.
const QString WriterLock = QStringLiteral(".taudrin-escrivint");
const QString StampFormat = QStringLiteral("yyyy-MM-dd_HH-mm-ss");
constexpr int MostTries = 1000;

// What the folder holds but the mark and the lock file its saves made, by name.
QStringList keptEntries(const QString& folder) {
    QStringList names = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    names.removeAll(ToldMark);
    names.removeAll(WriterLock);
    names.removeAll(QLatin1String(LockFileName));
    return names;
}

// Digits only: the name does not depend on the desktop's language.
QString stamp(const QDateTime& when) {
    return when.toString(StampFormat);
}

// "2024-05-01_13-45-07", digits 0 to 9 where the format has them (no other script's digits).
bool isStamp(QStringView text) {
    if (text.size() != StampFormat.size()) return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar f = StampFormat.at(i);
        const QChar c = text.at(i);
        if (f.isLetter() ? (c < QLatin1Char('0') || c > QLatin1Char('9')) : c != f) return false;
    }
    return true;
}

// A folder of the user's own, not a link: another user's, planted in the shared temporary folder,
// is never written into or read.
bool isOwnFolder(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
           st.st_uid == ::geteuid();
}

// The user's runtime folder, when it is a folder of the user's own that no one else may enter,
// named as it is: reached through no link (a trailing slash would have lstat follow one).
QString privateRuntimeFolder() {
    const QString named = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (named.isEmpty()) return {};
    const QString folder = QDir::cleanPath(named);
    if (QDir::isRelativePath(folder) || QFileInfo(folder).canonicalFilePath() != folder) {
        qCWarning(lcCore) << "the runtime folder is reached through a link, or not there:" << named;
        return {};
    }
    struct stat st {};
    if (::lstat(QFile::encodeName(folder).constData(), &st) != 0) return {};
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & 077) != 0) {
        qCWarning(lcCore) << "the runtime folder is not the user's own and private:" << folder;
        return {};
    }
    return folder;
}

// Readies the nth root for writing; made is set when it was not there before. The Taudrin
// folder's own is made as any of its folders; the others only as folders private to the user.
bool prepareRoot(const QStringList& roots, qsizetype n, bool* made) {
    const QString& root = roots[n];
    const QByteArray path = QFile::encodeName(root);
    struct stat st {};
    *made = ::lstat(path.constData(), &st) != 0 && errno == ENOENT;
    if (n == 0) return QDir().mkpath(root) && QFileInfo(root).isDir();
    if (*made) {
        if (!QDir().mkpath(QFileInfo(root).absolutePath()) || ::mkdir(path.constData(), 0700) != 0) {
            qCWarning(lcCore) << "cannot make" << root << qt_error_string(errno);
            *made = false;
            return false;
        }
    }
    if (!isOwnFolder(root)) {
        qCWarning(lcCore) << "not a folder of the user's own:" << root;
        return false;
    }
    return ::chmod(path.constData(), 0700) == 0;
}

// Removes the empty folders below folder, and folder itself when that leaves it empty (but for
// the lock file of a save that failed there): a window whose write failed may leave the folder it
// made for its work. True when folder went.
bool removeEmptyFolders(const QString& folder) {
    const QFileInfoList subfolders =
        QDir(folder).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& subfolder : subfolders)
        if (!subfolder.isSymLink()) removeEmptyFolders(subfolder.absoluteFilePath());
    return removeFolderMadeForSave(folder);
}

// Removes a root made for nothing; one that holds anything stays.
void removeIfMade(const QString& root, bool made) {
    if (made) QDir().rmdir(root);
}

// The writer's lock file of a folder being written, opened (made, for its writer) and locked; -1
// when it is not there or another holds it. Where no lock is granted at all, a writer goes on
// unlocked, and a start takes its folder for one still being written.
int lockWriter(const QString& folder, bool writer) {
    const QString path = QDir(folder).filePath(WriterLock);
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDWR | O_NOFOLLOW | O_CLOEXEC | (writer ? O_CREAT | O_EXCL : 0), 0600);
    if (fd < 0) return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
    const bool held = errno == EWOULDBLOCK;
    if (!held) qCWarning(lcCore) << "cannot lock" << path << qt_error_string(errno);
    if (writer && !held) return fd;
    ::close(fd);
    return -1;
}

// Whether fd is still the writer's lock file of folder (a start may have taken it, and removed the
// folder, empty, in between).
bool isStill(int fd, const QString& folder) {
    const QString path = QDir(folder).filePath(WriterLock);
    struct stat held {
    }, named{};
    return ::fstat(fd, &held) == 0 && ::lstat(QFile::encodeName(path).constData(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}
} // namespace

namespace recovery {

QString root(const QString& programFolder) {
    return QDir(programFolder).filePath(QStringLiteral("recuperat"));
}

QStringList roots(const QString& programFolder, const QString& scratchFolder) {
    QStringList places{root(programFolder)};
    if (!scratchFolder.isEmpty())
        places << QDir(QFileInfo(scratchFolder).absolutePath()).filePath(QStringLiteral("recuperat"));
    // Empty when the folder named by TMPDIR is not there.
    const QString temporary = QDir::tempPath();
    if (!temporary.isEmpty())
        places << QDir(temporary).filePath(QStringLiteral("taudrin-recuperat-%1").arg(::geteuid()));
    return places;
}

QString makeFolder(const QString& root, const QDateTime& when) {
    if (!QDir().mkpath(root) || !QFileInfo(root).isDir()) {
        qCWarning(lcCore) << "cannot make the recovery folder" << root;
        return {};
    }
    const QString first = stamp(when);
    for (int n = 1; n <= MostTries; ++n) {
        const QString name = n == 1 ? first : QStringLiteral("%1_%2").arg(first).arg(n);
        const QString path = QDir(root).filePath(name);
        // mkdir fails on anything already there, so no folder or file is ever taken over.
        if (::mkdir(QFile::encodeName(path).constData(), 0777) == 0) return path;
        if (errno != EEXIST) {
            qCWarning(lcCore) << "cannot make" << path << qt_error_string(errno);
            return {};
        }
    }
    qCWarning(lcCore) << "no free recovery folder name in" << root;
    return {};
}

KeptFolder::KeptFolder(const QString& root, const QDateTime& when) {
    final_ = makeFolder(root, when);
    if (final_.isEmpty()) return;
    const QString writing = QDir(root).filePath(WritingPrefix + QFileInfo(final_).fileName());
    if (::mkdir(QFile::encodeName(writing).constData(), 0777) != 0) {
        qCWarning(lcCore) << "cannot make" << writing << qt_error_string(errno);
    } else if ((fd_ = lockWriter(writing, true)) >= 0 && isStill(fd_, writing)) {
        writing_ = writing;
        return;
    } else {
        QDir(writing).removeRecursively();
    }
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    QDir().rmdir(final_);
}

KeptFolder::~KeptFolder() {
    if (fd_ >= 0) ::close(fd_);
}

QString KeptFolder::complete() {
    if (!isValid()) return {};
    ::unlink(QFile::encodeName(QDir(writing_).filePath(WriterLock)).constData());
    // Onto the empty folder held for it: the name appears with the whole work in it at once.
    if (::rename(QFile::encodeName(writing_).constData(), QFile::encodeName(final_).constData()) != 0) {
        qCWarning(lcCore) << "cannot name" << writing_ << qt_error_string(errno);
        return {};
    }
    writing_ = final_;
    return final_;
}

void KeptFolder::remove() {
    if (!isValid()) return;
    QDir(writing_).removeRecursively();
    QDir().rmdir(final_);
}

void completeAbandoned(const QString& root) {
    const QStringList names = QDir(root).entryList({WritingPrefix + QLatin1Char('*')},
                                                   QDir::Dirs | QDir::Hidden | QDir::CaseSensitive);
    for (const QString& name : names) {
        if (!name.startsWith(WritingPrefix)) continue;
        const QString writing = QDir(root).filePath(name);
        // Its writer still at work, or about to name it (the lock file gone).
        const int fd = lockWriter(writing, false);
        if (fd < 0) continue;
        const QString final = QDir(root).filePath(name.mid(WritingPrefix.size()));
        // Still the folder locked (another start may have named it meanwhile).
        if (isStill(fd, writing)) {
            ::unlink(QFile::encodeName(QDir(writing).filePath(WriterLock)).constData());
            if (keptEntries(writing).isEmpty()) {
                removeEmptyFolders(writing);
                QDir().rmdir(final);
            } else if (::rename(QFile::encodeName(writing).constData(),
                                QFile::encodeName(final).constData()) != 0) {
                qCWarning(lcCore) << "cannot name" << writing << qt_error_string(errno);
            }
        }
        ::close(fd);
    }
}

QStringList untold(const QString& root) {
    QStringList folders;
    const QFileInfoList entries = QDir(root).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (entry.isSymLink()) continue;
        const QString path = entry.absoluteFilePath();
        if (QFileInfo::exists(QDir(path).filePath(ToldMark))) continue;
        if (keptEntries(path).isEmpty()) continue;
        folders << path;
    }
    return folders;
}

bool markTold(const QString& folder) {
    QFile mark(QDir(folder).filePath(ToldMark));
    if (!mark.open(QIODevice::WriteOnly | QIODevice::NewOnly) && !mark.exists()) {
        qCWarning(lcCore) << "cannot mark as told" << folder << mark.errorString();
        return false;
    }
    return true;
}

QString keptText(const QStringList& folders) {
    QString text = QStringLiteral("En tancar-se el programa es va desar la feina sense desar a:");
    for (const QString& folder : folders) {
        text += QStringLiteral("\n\n") + QDir::toNativeSeparators(folder);
        for (const QString& name : keptEntries(folder))
            text += QStringLiteral("\n   ") + name;
    }
    text += QStringLiteral("\n\nCada feina es pot obrir des de la seva finestra.");
    return text;
}

QString runtimeRoot() {
    const QString folder = privateRuntimeFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("taudrin-recuperat"));
}

QStringList markRoots(const QStringList& roots) {
    QStringList places = roots;
    if (const QString runtime = runtimeRoot(); !runtime.isEmpty()) places << runtime;
    return places;
}

bool markLost(const QStringList& roots, const QDateTime& when) {
    for (qsizetype n = 0; n < roots.size(); ++n) {
        bool made = false;
        if (!prepareRoot(roots, n, &made)) continue;
        const QString mark = QDir(roots[n]).filePath(LostMark + stamp(when));
        const int fd =
            ::open(QFile::encodeName(mark).constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            return true;
        }
        qCWarning(lcCore) << "cannot make" << mark << qt_error_string(errno);
        removeIfMade(roots[n], made);
    }
    return false;
}

QStringList lost(const QString& root) {
    QStringList marks;
    const QFileInfoList entries = QDir(root).entryInfoList(
        {LostMark + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::CaseSensitive, QDir::Name);
    // As the program writes them, letter case and all.
    for (const QFileInfo& entry : entries)
        if (!entry.isSymLink() && entry.fileName().startsWith(LostMark) &&
            isStamp(QStringView(entry.fileName()).mid(LostMark.size())))
            marks << entry.absoluteFilePath();
    return marks;
}

QString lostText(const QStringList& marks) {
    QString text = QStringLiteral("En tancar-se el programa no s'ha pogut desar la feina sense desar, o no "
                                  "tota: no hi havia cap lloc on es pogués escriure (el disc era ple o "
                                  "només es podia llegir). Va passar:");
    for (const QString& mark : marks) {
        // The day and time, as the name gives them.
        const QString when = QFileInfo(mark).fileName().mid(LostMark.size());
        text += QStringLiteral("\n   %1/%2/%3 %4:%5:%6")
                    .arg(when.mid(8, 2), when.mid(5, 2), when.left(4), when.mid(11, 2), when.mid(14, 2),
                         when.mid(17, 2));
    }
    return text;
}

} // namespace recovery

KeptWork keepUnsavedWork(Forms& forms, const QStringList& roots, const QDateTime& when) {
    // Asked first: with nothing to keep, no place that refuses a folder makes it look lost.
    if (!forms.hasUnsavedWork()) return {};
    // The first attempt that kept only part of the work, still under its name for writing: no
    // start tells it unless it stays the best there is.
    std::unique_ptr<recovery::KeptFolder> partial;
    bool partialRootMade = false;
    for (qsizetype n = 0; n < roots.size(); ++n) {
        bool made = false;
        if (!prepareRoot(roots, n, &made)) continue;
        auto folder = std::make_unique<recovery::KeptFolder>(roots[n], when);
        if (!folder->isValid()) {
            removeIfMade(roots[n], made);
            continue;
        }
        if (forms.keepUnsavedWork(folder->path())) {
            // Nothing was unsaved: no empty folder is left behind, nor a root made for it.
            if (keptEntries(folder->path()).isEmpty()) {
                folder->remove();
                removeIfMade(roots[n], made);
                if (partial) partial->remove();
                return {};
            }
            const QString kept = folder->complete();
            if (!kept.isEmpty()) {
                if (partial) {
                    partial->remove();
                    removeIfMade(QFileInfo(partial->path()).absolutePath(), partialRootMade);
                }
                return {kept, true};
            }
        }
        qCWarning(lcCore) << "the unsaved work could not all be kept in" << folder->path();
        // A folder of our own, made just now: whatever it holds is of this attempt.
        removeEmptyFolders(folder->path());
        if (keptEntries(folder->path()).isEmpty() || partial) {
            folder->remove();
        } else {
            partial = std::move(folder);
            partialRootMade = made;
        }
        removeIfMade(roots[n], made);
    }
    const QString kept = partial ? partial->complete() : QString();
    qCWarning(lcCore) << "the unsaved work could not be kept whole; kept:" << kept;
    if (!recovery::markLost(recovery::markRoots(roots), when))
        qCWarning(lcCore) << "nor could that be noted for the next start";
    return {kept, false};
}

void tellKeptWork(Services& services, QWidget* parent, const std::function<bool()>& ended) {
    const QStringList roots =
        recovery::markRoots(recovery::roots(services.programFolder, services.scratchFolder));
    QStringList folders;
    QStringList marks;
    for (qsizetype n = 0; n < roots.size(); ++n) {
        if (n > 0 && !isOwnFolder(roots[n])) continue;
        recovery::completeAbandoned(roots[n]);
        folders << recovery::untold(roots[n]);
        marks << recovery::lost(roots[n]);
    }
    if (folders.isEmpty() && marks.isEmpty()) return;
    QStringList parts;
    if (!folders.isEmpty()) parts << recovery::keptText(folders);
    if (!marks.isEmpty()) parts << recovery::lostText(marks);
    services.dialogs.message(parent, parts.join(QStringLiteral("\n\n")), QStringLiteral("Taudrin"));
    // Ended while the box was up: nobody read it.
    if (ended && ended()) return;
    for (const QString& folder : std::as_const(folders))
        recovery::markTold(folder);
    for (const QString& mark : std::as_const(marks))
        if (!QFile::remove(mark)) qCWarning(lcCore) << "cannot remove" << mark;
}
