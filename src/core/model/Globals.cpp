/*
 * Defines the process-wide unit system setting, starting in gravity units.
 */
#include "core/model/Globals.h"

int g_bSIUnit = 0;
