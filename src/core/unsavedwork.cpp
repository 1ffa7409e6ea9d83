/*
 * Asks whether to save changed work before it is dropped, builds the question that dialog shows,
 * and tells whether texts hold only blanks. mayLetWorkGo turns the dialog's three answers into one
 * yes or no, and leaves the saving itself to the caller's function.
 */
#include "core/unsavedwork.h"
#include "core/services.h"
#include "platform/dialogs.h"

#include <QStringList>
#include <algorithm>

bool mayLetWorkGo(Services& services, QWidget* parent, bool changed, const QString& question,
                  const std::function<bool()>& save) {
    if (!changed) return true;
    switch (services.dialogs.askUnsaved(parent, question, QStringLiteral("Taudrin"))) {
    case Dialogs::Unsaved::Save:
        return save();
    case Dialogs::Unsaved::Discard:
        return true;
    case Dialogs::Unsaved::Cancel:
        break;
    }
    return false;
}

QString unsavedQuestion(const QString& work, const QString& it, const QString& when, const QString& where) {
    if (where.isEmpty())
        return QStringLiteral("%1 té canvis que no s'han desat.\nVols desar-%2 abans %3?")
            .arg(work, it, when);
    // Here «where» fills %3 and «when» moves to %4, so the arguments follow the text's order
    // rather than the parameters'.
    return QStringLiteral("%1 té canvis que no s'han desat.\nVols desar-%2 a «%3» abans %4?")
        .arg(work, it, where, when);
}

bool allBlank(const QStringList& texts) {
    return std::all_of(texts.begin(), texts.end(),
                       [](const QString& text) { return text.trimmed().isEmpty(); });
}
