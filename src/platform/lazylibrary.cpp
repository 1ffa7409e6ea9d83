#include "platform/lazylibrary.h"

#include <dlfcn.h>

#include <QLoggingCategory>
#include <QString>

Q_LOGGING_CATEGORY(lcLibraries, "taudrin.libraries")

void* openLibrary(const char* fileName) {
    // RTLD_NODELETE: a table of its functions outlives any handle.
    void* library = dlopen(fileName, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!library) qCWarning(lcLibraries) << "cannot open" << fileName << ":" << dlerror();
    return library;
}

void* librarySymbol(void* library, const char* name) {
    if (!library) return nullptr;
    void* symbol = dlsym(library, name);
    if (!symbol) qCWarning(lcLibraries) << "no function" << name << "in a library opened";
    return symbol;
}
