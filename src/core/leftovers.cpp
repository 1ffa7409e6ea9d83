#include "core/leftovers.h"
#include "core/log.h"
#include "platform/safefile.h"

#include <QFile>
#include <QSet>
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

bool isHexTag(QStringView text) {
    if (text.size() != 6) return false;
    for (QChar c : text)
        if (!c.isDigit() && (c < QLatin1Char('a') || c > QLatin1Char('f'))) return false;
    return true;
}

// Earlier versions named a temporary "." + the file's name (its first 60 characters) + "." + six
// hex digits. Only a name of that shape beside its own file is taken for one.
bool isOldTemporary(const QString& name, const QSet<QString>& names) {
    if (name.size() < 9 || !name.startsWith(QLatin1Char('.')) ||
        name.at(name.size() - 7) != QLatin1Char('.') || !isHexTag(QStringView(name).right(6)))
        return false;
    const QString target = name.mid(1, name.size() - 8);
    if (target.isEmpty() || target.startsWith(QLatin1Char('.'))) return false;
    if (names.contains(target)) return true;
    if (target.size() != 60) return false;
    for (const QString& other : names)
        if (other.size() > 60 && other.startsWith(target)) return true;
    return false;
}

// Reads one folder (opened without following a link), then its subfolders.
void walk(int folderFd, const QString& path, int depth, int& budget, Found& found) {
    DIR* dir = ::fdopendir(folderFd);
    if (!dir) {
        ::close(folderFd);
        return;
    }
    QSet<QString> names;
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
        names.insert(name);
        if (type == DT_DIR)
            subfolders.push_back(raw);
        else if (type == DT_REG && name.startsWith(QLatin1Char('.')))
            files << name;
    }
    const QString prefix = path + QLatin1Char('/');
    for (const QString& name : std::as_const(files)) {
        switch (saveLeftoverKind(name)) {
        case SaveLeftover::SetRecord:
            found.records << prefix + name;
            break;
        case SaveLeftover::Temporary:
            found.temporaries << prefix + name;
            break;
        case SaveLeftover::None:
            if (isOldTemporary(name, names)) found.temporaries << prefix + name;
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

bool isKept(const QString& temporary, const QStringList& kept) {
    for (const QString& k : kept)
        if (temporary == k || (k.endsWith(QLatin1Char('/')) && temporary.startsWith(k))) return true;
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

    // Sets first: the temporaries of a recorded set are its new files.
    QStringList kept;
    for (const QString& record : std::as_const(found.records))
        completeSavedSet(record, &kept);
    int removed = 0;
    for (const QString& temporary : std::as_const(found.temporaries))
        if (!isKept(temporary, kept) && removeSaveTemporary(temporary)) ++removed;
    if (removed > 0)
        qCInfo(lcCore) << "removed" << removed << "leftovers of saves cut short in" << programFolder;
    return removed;
}
