#pragma once

#include "engine/object/Component.h"

namespace Kovra::Verivi {

// A side's panel on the match screen; the board only passes it on as the start of a fly-in.
class PlayerTeamView : public Engine::Component {};

}  // namespace Kovra::Verivi
