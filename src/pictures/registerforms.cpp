/*
 * Registers the five picture windows, Form10, Form3, Form9, Form4 and Form8, with the forms
 * registry.
 */
#include "pictures/registerforms.h"
#include "pictures/cutout.h"
#include "pictures/montage.h"
#include "pictures/photopackingwindow.h"
#include "pictures/pictureeffects.h"
#include "pictures/puzzle.h"

void registerPictureForms(Forms& forms) {
    forms.add<Form10>();
    forms.add<Form3>();
    forms.add<Form9>();
    forms.add<Form4>();
    forms.add<Form8>();
}
