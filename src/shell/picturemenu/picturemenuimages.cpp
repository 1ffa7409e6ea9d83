#include "shell/picturemenu/picturemenuimages.h"
#include "shell/picturemenu/picturemenu.h"
#include "shell/picturemenu/picturemenuart.h"

#include "core/builtpictures.h"

namespace {
// The pixels the build painted (see paintpicturemenu.cpp), read in place; drawn afresh if they
// are missing.
QImage load(const char* name, QSize size, QImage (*draw)()) {
    return builtPictureOr(QStringLiteral(":/picturemenu/") + QLatin1String(name), size, QImage::Format_RGB32,
                          draw);
}
} // namespace

QImage pictureMenuImage() {
    return load("menu.rgb", picturemenu::MenuSize, drawPictureMenu);
}

QImage letterOrderingImage() {
    return load("letterordering.rgb", picturemenu::LetterOrderingSize, drawLetterOrdering);
}

QImage pictureWordSearchImage() {
    return load("picturewordsearch.rgb", picturemenu::ExtraIconSize, drawPictureWordSearch);
}
