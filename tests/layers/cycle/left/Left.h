/*
 * Declares one empty struct and includes Right.h, which includes this header back.
 */
#pragma once

#include "right/Right.h"

struct Left {};
