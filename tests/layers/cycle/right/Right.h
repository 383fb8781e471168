/*
 * Defines an empty type; whoever includes it also gets left/Left.h.
 */
#pragma once

#include "left/Left.h"

struct Right {};
