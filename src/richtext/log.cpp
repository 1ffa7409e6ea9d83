/*
 * Defines the rich-text logging category, named "taudrin.richtext".
 */
#include "richtext/log.h"

Q_LOGGING_CATEGORY(lcRichText, "taudrin.richtext")
