#pragma once

#include "board/player/BotBehaviour.h"

namespace Kovra::Verivi {

// The computer opponent's behaviour base: what a pocket and the computer player report to it.
class AIBehaviour : public BotBehaviour {};

}  // namespace Kovra::Verivi
