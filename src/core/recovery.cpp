#include "core/recovery.h"
#include "core/forms.h"
#include "core/log.h"
#include "core/services.h"
#include "platform/dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>

namespace {
// Left in a folder once the user has been told of it.
const QString ToldMark = QStringLiteral(".avisat");
constexpr int MostTries = 1000;

// What the folder holds but the mark, by name.
QStringList keptEntries(const QString& folder) {
    QStringList names = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    names.removeAll(ToldMark);
    return names;
}
} // namespace

namespace recovery {

QString root(const QString& programFolder) {
    return QDir(programFolder).filePath(QStringLiteral("recuperat"));
}

QString makeFolder(const QString& root, const QDateTime& when) {
    if (!QDir().mkpath(root) || !QFileInfo(root).isDir()) {
        qCWarning(lcCore) << "cannot make the recovery folder" << root;
        return {};
    }
    // Digits only: the name does not depend on the desktop's language.
    const QString stamp = when.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    for (int n = 1; n <= MostTries; ++n) {
        const QString name = n == 1 ? stamp : QStringLiteral("%1_%2").arg(stamp).arg(n);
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

} // namespace recovery

QString keepUnsavedWork(Forms& forms, const QString& programFolder) {
    const QString folder = recovery::makeFolder(recovery::root(programFolder), QDateTime::currentDateTime());
    if (folder.isEmpty()) return {};
    forms.keepUnsavedWork(folder);
    // Nothing was unsaved: no empty folder is left behind (rmdir leaves one that holds anything).
    if (QDir().rmdir(folder)) return {};
    return folder;
}

void tellKeptWork(Services& services, QWidget* parent) {
    const QStringList folders = recovery::untold(recovery::root(services.programFolder));
    if (folders.isEmpty()) return;
    services.dialogs.message(parent, recovery::keptText(folders), QStringLiteral("Taudrin"));
    for (const QString& folder : folders)
        recovery::markTold(folder);
}
