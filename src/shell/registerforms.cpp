/*
 * Adds the main window and both display-mode dialogs to the form collection.
 */
#include "shell/registerforms.h"
#include "shell/displaymodedialogs.h"
#include "shell/mainwindow.h"

void registerShellForms(Forms& forms) {
    forms.add<form1>();
    forms.add<resolucion>();
    forms.add<resolucion2>();
}
