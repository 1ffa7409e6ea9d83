#include "platform/lazylibrary.h"
#include "platform/log.h"

#include <dlfcn.h>

#include <QString>

namespace {

// The loader's message of the last failure. glibc keeps it per thread until dlerror() has been
// asked twice: the first call hands the message out, the second lets it go. Asked only once, it
// would stay for the thread's life, which the leak checker rightly reports.
QString takeLoaderError() {
    const char* message = dlerror();
    const QString text = message ? QString::fromLocal8Bit(message) : QString();
    while (dlerror()) {
    }
    return text;
}

} // namespace

void* openLibrary(const char* fileName) {
    // RTLD_NODELETE: a table of its functions outlives any handle.
    void* library = dlopen(fileName, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!library) qCWarning(lcLibraries) << "cannot open" << fileName << ":" << takeLoaderError();
    return library;
}

void* librarySymbol(void* library, const char* name) {
    if (!library) return nullptr;
    void* symbol = dlsym(library, name);
    if (!symbol)
        qCWarning(lcLibraries) << "no function" << name << "in a library opened:" << takeLoaderError();
    return symbol;
}
