#pragma once

#include <memory>
#include <vector>

#include "board/player/AIShotType.h"
#include "board/player/IntermediateHit.h"
#include "board/table/Coin.h"
#include "board/table/VeriviHole.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

namespace Kovra::Verivi {

// One candidate shot of the bot's search. A copy shares its path records with the original.
struct AIShot {
    AIShotType type = AIShotType::NONE;  // set when the candidate passes its validation
    int priority = 0;                    // set once the search has finished
    float power = 0.0f;                  // 0..1, set by the bot's turn; the search leaves it 0
    Engine::Ref<Coin> coin;              // the target puck
    Engine::Ref<VeriviHole> hole;        // the pocket aimed at; the nearest one for a just-hit
    std::vector<std::shared_ptr<IntermediateHit>> intermediateHits;  // from the target outwards
    Engine::Vector3 strikerPos;          // on the bot's baseline
    Engine::Vector3 strikerDir;          // unit direction of the striker's travel
    float angle = 0.0f;                  // aim angle from `strikerDir`, set by the bot's turn
};

}  // namespace Kovra::Verivi
