/*
 * Shows the program's dialogs with Qt widgets: an open/save file dialog, message boxes, a text
 * prompt and a font chooser. Each one is modal and blocks in exec, and its answer is mapped into
 * the program's own types. createOpenDialog and createFontDialog only build a dialog. showOpen and
 * chooseFont run it and delete it afterwards.
 */
#include "platform/qtdialogs.h"
#include "platform/composedtext.h"
#include "platform/filefilter.h"
#include "platform/fontdialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>

namespace {
// The folder asked for, or the nearest folder above it that exists (a missing "dibuixos" opens
// the Taudrin folder); never the process's working folder, which means nothing to the user.
QString startFolder(const QString& asked) {
    // A relative path would resolve against the working folder, so an empty or relative request
    // opens the home folder instead.
    if (asked.isEmpty() || !QDir::isAbsolutePath(asked)) return QDir::homePath();
    QString dir = QDir::cleanPath(asked);
    for (;;) {
        if (QFileInfo(dir).isDir()) return dir;
        // For a root, path() returns the root itself, so the loop ends there. For example, a
        // missing "/home/u/a/b" tries "/home/u/a", then "/home/u".
        const QString up = QFileInfo(dir).path();
        if (up == dir) return QDir::homePath();
        dir = up;
    }
}
} // namespace

QFileDialog* QtDialogs::createOpenDialog(QWidget* parent, const OpenRequest& request) {
    auto* dlg = new QFileDialog(parent, request.title);
    // Qt's own dialog, so that filters match case-insensitively on every desktop.
    dlg->setOption(QFileDialog::DontUseNativeDialog, true);
    dlg->setOption(QFileDialog::HideNameFilterDetails, true);
    dlg->setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // AnyFile: a typed name of a file that does not exist is accepted unchanged.
    dlg->setFileMode(QFileDialog::AnyFile);
    // When the filter string yields no Qt filters, the dialog keeps its own default and shows
    // every file.
    const QStringList filters = toQtNameFilters(parseFileFilter(request.filter));
    if (!filters.isEmpty()) dlg->setNameFilters(filters);
    dlg->setDirectory(startFolder(request.initDir));
    return dlg;
}

OpenAnswer QtDialogs::showOpen(QWidget* parent, const OpenRequest& request) {
    QFileDialog* dlg = createOpenDialog(parent, request);
    const int result = dlg->exec();
    OpenAnswer answer;
    if (result != QDialog::Accepted) {
        answer.status = OpenAnswer::Status::Cancelled;
    } else {
        const QStringList files = dlg->selectedFiles();
        // An accepted dialog with no name, or an empty one, gives Failed rather than Chosen with
        // an empty path.
        if (files.isEmpty() || files.first().isEmpty()) {
            answer.status = OpenAnswer::Status::Failed;
        } else {
            answer.status = OpenAnswer::Status::Chosen;
            // The name comes back absolute and cleaned: "/home/u/./x/../b.txt" becomes
            // "/home/u/b.txt".
            answer.fileName = QDir::cleanPath(QFileInfo(files.first()).absoluteFilePath());
        }
    }
    // The dialog was made with new and has a parent, so without this it would live until that
    // parent is destroyed.
    delete dlg;
    return answer;
}

void QtDialogs::message(QWidget* parent, const QString& text, const QString& title) {
    QMessageBox::information(parent, title, text);
}

void QtDialogs::question(QWidget* parent, const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Ok, parent);
    box.exec();
}

void QtDialogs::warning(QWidget* parent, const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box.exec();
}

bool QtDialogs::okCancel(QWidget* parent, const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Ok);
    // Only Ok gives true; any other way the box ends counts as cancel.
    return box.exec() == QMessageBox::Ok;
}

bool QtDialogs::yesNo(QWidget* parent, const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    // A slip of the Enter key must not replace anything.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

Dialogs::Unsaved QtDialogs::askUnsaved(QWidget* parent, const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::Question, title, text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Save);
    // Escape gives Cancel, and the default branch below also maps every other result to Cancel, so
    // nothing is saved or discarded by accident.
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return Unsaved::Save;
    case QMessageBox::Discard:
        return Unsaved::Discard;
    default:
        return Unsaved::Cancel;
    }
}

std::optional<QString> QtDialogs::input(QWidget* parent, const QString& prompt, const QString& title,
                                        const QString& initial) {
    bool ok = false;
    const QString text = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, initial, &ok);
    // A cancelled prompt gives nullopt, which differs from an accepted empty text.
    if (!ok) return std::nullopt;
    // Composed, as all text that comes in: a pasted "a" and combining grave is one "à".
    return toNfc(text);
}

FontDialog* QtDialogs::createFontDialog(QWidget* parent, const FontChoice& initial) {
    return new FontDialog(parent, initial);
}

std::optional<FontChoice> QtDialogs::chooseFont(QWidget* parent, const FontChoice& initial) {
    FontDialog* dlg = createFontDialog(parent, initial);
    std::optional<FontChoice> answer;
    // The answer stays empty unless the dialog is accepted.
    if (dlg->exec() == QDialog::Accepted) answer = dlg->choice();
    delete dlg;
    return answer;
}
