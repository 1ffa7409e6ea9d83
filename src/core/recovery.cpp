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
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Left in a folder once the user has been told of it.
const QString ToldMark = QStringLiteral(".avisat");
// Begins the name of the mark left when work could not be kept; the time follows.
const QString LostMark = QStringLiteral(".perduda-");
const QString StampFormat = QStringLiteral("yyyy-MM-dd_HH-mm-ss");
constexpr int MostTries = 1000;

// What the folder holds but the mark and the lock file its saves made, by name.
QStringList keptEntries(const QString& folder) {
    QStringList names = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    names.removeAll(ToldMark);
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

// The user's runtime folder, when it is a folder of the user's own that no one else may enter.
QString privateRuntimeFolder() {
    const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty()) return {};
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
    const QFileInfoList entries =
        QDir(root).entryInfoList({LostMark + QLatin1Char('*')}, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo& entry : entries)
        if (!entry.isSymLink() && isStamp(QStringView(entry.fileName()).mid(LostMark.size())))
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
    QString partial; // the first attempt that kept only part of the work
    bool partialRootMade = false;
    for (qsizetype n = 0; n < roots.size(); ++n) {
        bool made = false;
        if (!prepareRoot(roots, n, &made)) continue;
        const QString folder = recovery::makeFolder(roots[n], when);
        if (folder.isEmpty()) {
            removeIfMade(roots[n], made);
            continue;
        }
        if (forms.keepUnsavedWork(folder)) {
            if (!partial.isEmpty()) {
                QDir(partial).removeRecursively();
                removeIfMade(QFileInfo(partial).absolutePath(), partialRootMade);
            }
            // Nothing was unsaved: no empty folder is left behind (rmdir leaves one that holds
            // anything), nor a root made for it.
            if (QDir().rmdir(folder)) {
                removeIfMade(roots[n], made);
                return {};
            }
            return {folder, true};
        }
        qCWarning(lcCore) << "the unsaved work could not all be kept in" << folder;
        // A folder of our own, made just now: whatever it holds is of this attempt.
        if (removeEmptyFolders(folder) || !partial.isEmpty()) {
            QDir(folder).removeRecursively();
        } else {
            partial = folder;
            partialRootMade = made;
        }
        removeIfMade(roots[n], made);
    }
    qCWarning(lcCore) << "the unsaved work could not be kept whole; kept:" << partial;
    if (!recovery::markLost(recovery::markRoots(roots), when))
        qCWarning(lcCore) << "nor could that be noted for the next start";
    return {partial, false};
}

void tellKeptWork(Services& services, QWidget* parent) {
    const QStringList roots =
        recovery::markRoots(recovery::roots(services.programFolder, services.scratchFolder));
    QStringList folders;
    QStringList marks;
    for (qsizetype n = 0; n < roots.size(); ++n) {
        if (n > 0 && !isOwnFolder(roots[n])) continue;
        folders << recovery::untold(roots[n]);
        marks << recovery::lost(roots[n]);
    }
    if (folders.isEmpty() && marks.isEmpty()) return;
    QStringList parts;
    if (!folders.isEmpty()) parts << recovery::keptText(folders);
    if (!marks.isEmpty()) parts << recovery::lostText(marks);
    services.dialogs.message(parent, parts.join(QStringLiteral("\n\n")), QStringLiteral("Taudrin"));
    for (const QString& folder : std::as_const(folders))
        recovery::markTold(folder);
    for (const QString& mark : std::as_const(marks))
        if (!QFile::remove(mark)) qCWarning(lcCore) << "cannot remove" << mark;
}
