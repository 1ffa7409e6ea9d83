// Build tool: paints the picture menu's bitmaps into the given folder, which the program takes
// from its resources in place (builtpictures.h) when the main window opens.
#include "core/builtpictures.h"
#include "shell/picturemenu/picturemenuart.h"

int main(int argc, char* argv[]) {
    return runPaintTool(argc, argv, [](const QDir& dir) {
        return writeBuiltPicture(drawPictureMenu(), dir.filePath(QStringLiteral("menu.rgb"))) &&
               writeBuiltPicture(drawLetterOrdering(), dir.filePath(QStringLiteral("letterordering.rgb"))) &&
               writeBuiltPicture(drawPictureWordSearch(),
                                 dir.filePath(QStringLiteral("picturewordsearch.rgb")));
    });
}
