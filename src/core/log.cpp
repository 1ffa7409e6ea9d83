/*
 * Registers the lcCore and lcRunPdf logging categories under dotted names.
 */
#include "core/log.h"

Q_LOGGING_CATEGORY(lcCore, "taudrin.core")
Q_LOGGING_CATEGORY(lcRunPdf, "taudrin.printing.unprinted")
