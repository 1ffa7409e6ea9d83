/*
 * Opens files, folders and links in outside programs on a Linux desktop. Pictures and office
 * documents go first to a known program found on PATH, and otherwise to the desktop's default
 * through xdg-open. xdg-open is used only after desktopHandler confirms that xdg-mime names an
 * installed program for the file's type. Text files, links and folders go straight to
 * QDesktopServices. Each open returns whether a program was started, not whether it showed the
 * file.
 */
#include "platform/desktoplauncher.h"
#include "platform/handoffcheck.h"
#include "platform/log.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

// Returns the full path of the first name, in the order given, that PATH holds as an executable;
// empty when none is found.
QString DesktopLauncher::firstOnPath(const QStringList& programs) {
    for (const QString& p : programs) {
        const QString found = QStandardPaths::findExecutable(p);
        if (!found.isEmpty()) return found;
    }
    return {};
}

// Asks xdg-mime for the desktop entry registered for the type (such as "kolourpaint.desktop"),
// then reads the entry's program and returns it as an executable path. Every failure along the way
// gives an empty string.
QString DesktopLauncher::desktopHandler(const QString& mimeType) {
    const QString query = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (query.isEmpty()) return {};
    QProcess p;
    p.start(query, {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    // A hung xdg-mime is given 3 s, then killed and reaped, so the caller waits about 4 s at most.
    if (!p.waitForFinished(3000)) {
        p.kill();
        p.waitForFinished(1000);
        return {};
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
    const QString id = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    // The answer must be a bare entry name; a name holding "/" is not looked up.
    if (id.isEmpty() || id.contains(QLatin1Char('/'))) return {};
    QFile entry(QStandardPaths::locate(QStandardPaths::ApplicationsLocation, id));
    if (entry.fileName().isEmpty() || !entry.open(QIODevice::ReadOnly)) return {};
    // Only the first 64 KiB of the entry are read.
    const QString program = desktopEntryProgram(entry.read(64 * 1024));
    if (program.isEmpty()) return {};
    // An absolute program must exist as an executable file; a bare name is looked up on PATH.
    if (QFileInfo(program).isAbsolute()) {
        const QFileInfo info(program);
        return info.isFile() && info.isExecutable() ? program : QString();
    }
    return QStandardPaths::findExecutable(program);
}

bool DesktopLauncher::openWithDesktopHandler(const QString& file) {
    const QString open = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    const QString type = QMimeDatabase().mimeTypeForFile(file).name();
    // startDetached returns true as soon as xdg-open starts, so this check is what lets a type
    // that no program opens be reported as false.
    if (open.isEmpty() || desktopHandler(type).isEmpty()) {
        qCWarning(lcLauncher) << "no program installed opens" << type;
        return false;
    }
    return QProcess::startDetached(open, {file});
}

bool DesktopLauncher::openInPictureEditor(const QString& file) {
    if (!hasDisplay(QProcessEnvironment::systemEnvironment())) {
        qCWarning(lcLauncher) << "no display for the picture editor";
        return false;
    }
    // Tried in this order; the first one found gets the file.
    const QString editor =
        firstOnPath({QStringLiteral("kolourpaint"), QStringLiteral("pinta"), QStringLiteral("gimp")});
    if (!editor.isEmpty()) return QProcess::startDetached(editor, {file});
    return openWithDesktopHandler(file);
}

bool DesktopLauncher::openInOfficeSuite(const QString& file) {
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString office = firstOnPath({QStringLiteral("soffice"), QStringLiteral("libreoffice")});
    if (!office.isEmpty()) {
        // A LibreOffice that cannot show a window would stay running unseen.
        if (!officeFolderCanShowWindow(officeProgramFolder(office), env)) {
            qCWarning(lcLauncher) << office << "cannot show a window here";
            return false;
        }
        // -n: open the file as a new untitled document, so the scratch file is never saved over.
        return QProcess::startDetached(office, {QStringLiteral("-n"), file});
    }
    // Without a display the desktop handler is not tried; LibreOffice is judged by
    // officeFolderCanShowWindow instead.
    if (!hasDisplay(env)) return false;
    return openWithDesktopHandler(file);
}

// Text files, links and folders go to the desktop's default through Qt, with no check that a
// handler exists.
bool DesktopLauncher::openTextFile(const QString& file) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

bool DesktopLauncher::openUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

bool DesktopLauncher::openFolder(const QString& folder) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}
