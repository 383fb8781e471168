/*
 * Declares one empty struct, though including it also brings in high/Screen.h.
 */
#pragma once

#include "high/Screen.h"

struct Record {};
