#include "core/leftovers.h"
#include "core/log.h"
#include "platform/saveset.h"
#include "platform/savesteps.h"
#include "platform/setlock.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStringList>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
// The Taudrin folder's own layout is two or three folders deep; a strip folder is auca/NAME.
constexpr int DeepestFolder = 6;
constexpr int MostEntries = 200000;

struct Found {
    QStringList records;
    QStringList temporaries;
};

// Reads one folder (opened without following a link), then its subfolders.
void walk(int folderFd, const QString& path, int depth, int& budget, Found& found) {
    DIR* dir = ::fdopendir(folderFd);
    if (!dir) {
        ::close(folderFd);
        return;
    }
    QStringList files;
    std::vector<QByteArray> subfolders;
    while (const dirent* entry = ::readdir(dir)) {
        if (--budget < 0) break;
        const QByteArray raw(entry->d_name);
        if (raw == "." || raw == "..") continue;
        unsigned char type = entry->d_type;
        if (type == DT_UNKNOWN) {
            struct stat st {};
            if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
            type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_LNK;
        }
        const QString name = QFile::decodeName(raw);
        if (type == DT_DIR)
            subfolders.push_back(raw);
        else if (type == DT_REG && name.startsWith(QLatin1Char('.')))
            files << name;
    }
    const QString prefix = path + QLatin1Char('/');
    for (const QString& name : std::as_const(files)) {
        switch (savesteps::leftoverKind(name)) {
        case savesteps::SaveLeftover::SetRecord:
            found.records << prefix + name;
            break;
        case savesteps::SaveLeftover::Temporary:
            found.temporaries << prefix + name;
            break;
        case savesteps::SaveLeftover::None:
            break;
        }
    }
    if (depth < DeepestFolder) {
        for (const QByteArray& sub : subfolders) {
            if (budget < 0) break;
            const int fd =
                ::openat(::dirfd(dir), sub.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (fd >= 0) walk(fd, prefix + QFile::decodeName(sub), depth + 1, budget, found);
        }
    }
    ::closedir(dir);
}

// Kept by name, or as one of the temporaries of a folder kept (those in that folder itself, not
// below it).
bool isKept(const QString& temporary, const QStringList& kept) {
    for (const QString& k : kept)
        if (temporary == k || (k.endsWith(QLatin1Char('/')) && temporary.startsWith(k) &&
                               !QStringView(temporary).mid(k.size()).contains(QLatin1Char('/'))))
            return true;
    return false;
}
} // namespace

int clearSaveLeftovers(const QString& programFolder) {
    const int fd = ::open(QFile::encodeName(programFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return 0;
    Found found;
    int budget = MostEntries;
    QString root = programFolder;
    while (root.size() > 1 && root.endsWith(QLatin1Char('/')))
        root.chop(1);
    walk(fd, root, 0, budget, found);
    if (budget < 0) qCInfo(lcCore) << "the folder is too large to clear whole of leftovers:" << programFolder;

    // Sets first: the temporaries of a recorded set are its new files. Another instance's save
    // running in some of the folders is waited for a few seconds in all, not in each.
    QStringList kept;
    const QDeadlineTimer deadline = FolderLock::usualWait();
    for (const QString& record : std::as_const(found.records))
        completeSavedSet(record, &kept, deadline);
    int removed = 0;
    for (const QString& temporary : std::as_const(found.temporaries))
        if (!isKept(temporary, kept) && removeSaveTemporary(temporary)) ++removed;
    if (removed > 0)
        qCInfo(lcCore) << "removed" << removed << "leftovers of saves cut short in" << programFolder;
    return removed;
}
