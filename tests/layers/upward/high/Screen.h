/*
 * Declares one empty struct and includes nothing, so it depends on no other header.
 */
#pragma once

struct Screen {};
