#pragma once

#include "board/player/BasePlayer.h"
#include "tests/support/ScriptedInput.h"
#include "tests/support/TestApp.h"

namespace AiTesting {

// The person's shot as a finger plays it: a press on the disc, a pull back and a release.
void PersonShoots(Testing::TestApp& app, Testing::ScriptedInput& input, const Kovra::Verivi::BasePlayer& person);

}  // namespace AiTesting
