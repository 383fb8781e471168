#pragma once

#include "engine/math/Vector3.h"

namespace Kovra::Verivi {

// One event of a candidate's path, traced backwards from the target towards the striker's
// baseline. Candidates share these records (held by shared pointer): the follow candidates of one
// target and pocket all hold the same first record, whose direction the search keeps rewriting.
struct IntermediateHit {
    // Centre of the moving piece (the striker, or the following puck) at the event.
    Engine::Vector3 point;
    // Where the traced path leaves the event, away from the target; the piece travels against it.
    Engine::Vector3 outDir;
    // Third-pocket paths only: where the target's centre turns on the wall line, and that wall's
    // normal into the board.
    Engine::Vector3 middleHitPos;
    Engine::Vector3 middleHitPosNormal;
};

}  // namespace Kovra::Verivi
