#pragma once

// C libraries opened at their first use instead of at the program's start. The print system's and
// the speech synthesiser's libraries each bring a score of others (encryption, Kerberos, sound
// servers, codecs) that a start using neither would load and relocate for nothing.
//
// The caller keeps a table of the functions it uses, each of the library's own type
// (decltype(&::cupsUser)), fills it once with resolve() for each, and calls through it.

// The library, opened for the process's life; nullptr, said in the log, when it cannot be.
void* openLibrary(const char* fileName);
// The function of that name in the library; nullptr, said in the log, when it is missing.
void* librarySymbol(void* library, const char* name);

template <class F> bool resolve(void* library, F& function, const char* name) {
    function = reinterpret_cast<F>(librarySymbol(library, name));
    return function != nullptr;
}
