/*
 * Defines the logging category that the worksheet code writes its warnings under.
 */
#include "worksheets/log.h"

Q_LOGGING_CATEGORY(lcSheets, "taudrin.worksheets")
