/*
 * Registers the comic strip's one form type with the given Forms.
 */
#include "comicstrip/registerforms.h"
#include "comicstrip/comicboard.h"
#include "core/forms.h"

void registerComicStripForms(Forms& forms) {
    forms.add<Form6>();
}
