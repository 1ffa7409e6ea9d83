/*
 * Declares the three logging categories that log.cpp defines.
 */
#pragma once
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcExerciseEditor)
Q_DECLARE_LOGGING_CATEGORY(lcPlayer)
Q_DECLARE_LOGGING_CATEGORY(lcWordProcessor)
