/*
 * Shows the user the program's messages through the services' dialogs, each box captioned
 * "Taudrin": a plain failure box, the text about an unusable work folder, and Catalan warnings
 * about saves that were cut short, are under way elsewhere or were made without a lock.
 */
#include "core/errorbox.h"
#include "core/folders.h"
#include "core/services.h"
#include "platform/dialogs.h"

#include <QString>

void showError(Services& services, QWidget* parent) {
    // The text argument comes before the caption, so the box's whole text is the single word
    // "Error".
    services.dialogs.message(parent, QStringLiteral("Error"), QStringLiteral("Taudrin"));
}

void showUnusableFolder(Services& services, QWidget* parent, const QString& cause) {
    // The folder named is always services.programFolder; an empty cause adds no further line to
    // the text.
    services.dialogs.message(parent, unusableFolderText(services.programFolder, cause),
                             QStringLiteral("Taudrin"));
}

void showSaveCutShort(Services& services, QWidget* parent) {
    services.dialogs.warning(
        parent,
        QStringLiteral(
            "Un desament interromput no s'ha pogut completar; es mostra la darrera versió completa."),
        QStringLiteral("Taudrin"));
}

void showBeingSaved(Services& services, QWidget* parent) {
    services.dialogs.warning(
        parent,
        QStringLiteral(
            "Una altra còpia del programa l'està desant ara mateix; torna-la a obrir d'aquí a un moment."),
        QStringLiteral("Taudrin"));
}

void showSavedWithoutLock(Services& services, QWidget* parent) {
    services.dialogs.warning(
        parent,
        QStringLiteral("S'ha desat, però aquesta carpeta no permet reservar els fitxers: si "
                       "dues còpies del programa hi desen alhora, el que desen es pot barrejar."),
        QStringLiteral("Taudrin"));
}
