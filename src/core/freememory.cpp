#include "core/freememory.h"

#include <QFile>
#include <QList>
#include <limits>
#include <unistd.h>

namespace {

// A number of bytes, or "max" (none), as control-group files give them; -1 when neither.
constexpr qint64 Unlimited = std::numeric_limits<qint64>::max();
qint64 bytesIn(const QByteArray& text) {
    const QByteArray t = text.trimmed();
    if (t == "max") return Unlimited;
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    return ok && v >= 0 ? v : -1;
}

// A named figure of a file of "name value" lines (memory.stat, /proc/meminfo), -1 when missing.
qint64 figure(const QByteArray& text, const QByteArray& name) {
    for (const QByteArray& line : text.split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() >= 2 && parts[0] == name) {
            bool ok = false;
            const qint64 v = parts[1].toLongLong(&ok);
            if (ok && v >= 0) return v;
        }
    }
    return -1;
}

// What a control group still allows: its limit less what its processes hold, where the files
// of inactive file pages (reclaimed before the limit is reached) are counted as free.
qint64 groupLeft(const QByteArray& limitText, const QByteArray& usedText, const QByteArray& stat,
                 const QByteArray& inactiveName) {
    const qint64 limit = bytesIn(limitText), used = bytesIn(usedText);
    // Version 1 writes "no limit" as a huge number: anything beyond a petabyte.
    if (limit < 0 || limit >= (qint64(1) << 50) || used < 0) return Unlimited;
    const qint64 inactive = std::max<qint64>(0, figure(stat, inactiveName));
    return std::max<qint64>(0, limit - used + std::min(inactive, used));
}

} // namespace

qint64 freeMemory(const std::function<QByteArray(const QString& path)>& readFile) {
    qint64 left = Unlimited;
    const QByteArray meminfo = readFile(QStringLiteral("/proc/meminfo"));
    for (const QByteArray& line : meminfo.split('\n'))
        if (line.startsWith("MemAvailable:")) {
            bool ok = false;
            const qint64 kib = line.mid(13).trimmed().split(' ').value(0).toLongLong(&ok);
            if (ok && kib >= 0) left = kib * 1024;
        }
    // Each line of /proc/self/cgroup: "id:controllers:path"; version 2 has id 0 and no
    // controllers, version 1 names "memory" among them. Every group from the process's up to the
    // root of what the process sees may hold a limit.
    for (const QByteArray& line : readFile(QStringLiteral("/proc/self/cgroup")).split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split(':');
        if (parts.size() < 3 || !parts[2].startsWith('/') || parts[2].contains("/../") ||
            parts[2].endsWith("/.."))
            continue;
        const bool v2 = parts[0] == "0" && parts[1].isEmpty();
        const bool v1 = parts[1].split(',').contains("memory");
        if (!v2 && !v1) continue;
        const QString root = v2 ? QStringLiteral("/sys/fs/cgroup") : QStringLiteral("/sys/fs/cgroup/memory");
        QString path = QString::fromUtf8(parts[2]);
        while (path.endsWith(u'/'))
            path.chop(1);
        for (;;) {
            const QString dir = root + path + u'/';
            const qint64 groupLeftHere =
                v2 ? groupLeft(readFile(dir + QStringLiteral("memory.max")),
                               readFile(dir + QStringLiteral("memory.current")),
                               readFile(dir + QStringLiteral("memory.stat")), "inactive_file")
                   : groupLeft(readFile(dir + QStringLiteral("memory.limit_in_bytes")),
                               readFile(dir + QStringLiteral("memory.usage_in_bytes")),
                               readFile(dir + QStringLiteral("memory.stat")), "total_inactive_file");
            left = std::min(left, groupLeftHere);
            if (path.isEmpty()) break;
            path.truncate(path.lastIndexOf(u'/'));
        }
    }
    return left == Unlimited ? -1 : left;
}

qint64 freeMemory() {
    return freeMemory([](const QString& path) {
        QFile f(path);
        // Small text files of the kernel; a stat file is a few kilobytes.
        if (f.open(QIODevice::ReadOnly)) return f.read(64 * 1024);
        if (path != QStringLiteral("/proc/meminfo")) return QByteArray();
        // Without /proc, what the system says of its pages free.
        const long pages = sysconf(_SC_AVPHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
        return pages > 0 && pageSize > 0
                   ? "MemAvailable: " + QByteArray::number(qint64(pages) * pageSize / 1024) + " kB"
                   : QByteArray();
    });
}
