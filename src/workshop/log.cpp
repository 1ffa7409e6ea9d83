/*
 * Defines the cube and news logging categories that log.h declares.
 */
#include "workshop/log.h"

Q_LOGGING_CATEGORY(lcCube, "taudrin.workshop.cube")
Q_LOGGING_CATEGORY(lcNews, "taudrin.workshop.news")
