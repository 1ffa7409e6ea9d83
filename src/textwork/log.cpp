/*
 * Defines the logging categories for the exercise editor, player and word processor.
 */
#include "textwork/log.h"

Q_LOGGING_CATEGORY(lcExerciseEditor, "taudrin.exerciseeditor")
Q_LOGGING_CATEGORY(lcPlayer, "taudrin.player")
Q_LOGGING_CATEGORY(lcWordProcessor, "taudrin.wordprocessor")
