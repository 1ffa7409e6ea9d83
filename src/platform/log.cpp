#include "platform/log.h"

Q_LOGGING_CATEGORY(lcCups, "taudrin.printing.cups")
Q_LOGGING_CATEGORY(lcDisplay, "taudrin.display")
Q_LOGGING_CATEGORY(lcFiles, "taudrin.files")
Q_LOGGING_CATEGORY(lcLauncher, "taudrin.launcher")
Q_LOGGING_CATEGORY(lcLibraries, "taudrin.libraries")
Q_LOGGING_CATEGORY(lcOffice, "taudrin.office")
Q_LOGGING_CATEGORY(lcPdf, "taudrin.printing.pdf")
Q_LOGGING_CATEGORY(lcPrinting, "taudrin.printing")
// Quiet unless asked for: a machine without sound is no news to its user.
Q_LOGGING_CATEGORY(lcSpeech, "taudrin.speech", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSpelling, "taudrin.spelling", QtInfoMsg)
