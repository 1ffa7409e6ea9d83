#include "platform/scratchofficesuite.h"
#include "platform/flatodt.h"
#include "platform/launcher.h"
#include "platform/log.h"
#include "platform/safefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

namespace {
bool allDigits(QStringView s) {
    return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The process number in a name "document-PID-N.fodt", or nothing for any other name. Read by
// hand: this runs at every start, where a regular expression would load its compiler.
QStringView documentPid(QStringView name) {
    static constexpr QStringView head = u"document-", tail = u".fodt";
    if (!name.startsWith(head) || !name.endsWith(tail)) return {};
    const QStringView middle = name.mid(head.size(), name.size() - head.size() - tail.size());
    const qsizetype dash = middle.indexOf(u'-');
    if (dash < 0 || !allDigits(middle.left(dash)) || !allDigits(middle.mid(dash + 1))) return {};
    return middle.left(dash);
}
} // namespace

ScratchOfficeSuite::ScratchOfficeSuite(Launcher& launcher, QString scratchFolder)
    : launcher_(launcher), folder_(std::move(scratchFolder)),
      prefix_(QStringLiteral("document-%1-").arg(QCoreApplication::applicationPid())) {
    removeEarlierRuns();
}

// A file of a program still running (another window of ours opened beside this one) stays.
void ScratchOfficeSuite::removeEarlierRuns() const {
    QDir dir(folder_);
    const QStringList files = dir.entryList(QDir::Files);
    for (const QString& name : files) {
        const QString pid = documentPid(name).toString();
        if (pid.isEmpty()) continue;
        const bool ours = pid.toLongLong() == QCoreApplication::applicationPid();
        if (!ours && QFileInfo::exists(QStringLiteral("/proc/") + pid)) continue;
        if (!dir.remove(name)) qCWarning(lcOffice) << "could not remove" << dir.filePath(name);
    }
}

QString ScratchOfficeSuite::newFileName() {
    // A cache cleaner may have taken the folder away while the program runs: made again, private.
    if (!QFileInfo(folder_).isDir() && QDir().mkpath(folder_))
        QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir dir(folder_);
    QString path;
    do {
        path = dir.filePath(prefix_ + QString::number(next_++) + QStringLiteral(".fodt"));
    } while (QFileInfo::exists(path));
    return path;
}

bool ScratchOfficeSuite::open(const OfficeDocument& document) {
    lastFile_.clear();
    const QString path = newFileName();
    // Written straight into the file, whole or not at all: a document of many pictures is never
    // held in memory a second time.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        !writeFlatOpenDocumentText(document, file) || !file.commit()) {
        qCWarning(lcOffice) << "could not write" << path;
        return false;
    }
    lastFile_ = path;
    return launcher_.openInOfficeSuite(path);
}
