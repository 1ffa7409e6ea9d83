/*
 * Declares the cube and news logging categories for any file that logs.
 */
#pragma once
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcCube)
Q_DECLARE_LOGGING_CATEGORY(lcNews)
