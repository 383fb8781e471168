#pragma once

#include "ai/behaviour/BaseBehaviour.h"
#include "board/player/AIShot.h"
#include "engine/math/Vector2.h"

namespace Kovra::Verivi {

// Keeps the striker near the middle of its baseline: the candidate whose spot lies nearest the middle
// (never a plain touch of an own coin), the earlier one on a tie.
class LazyBehaviour : public BaseBehaviour {
public:

    void ExecuteBehaviour(AIPlayer& player, AIAimProfileSelector& selector, AIStrikerAimAction& action,
                          std::function<void()> onComplete) override;
    void Read(AIAssetReader& reader) override;
};

}  // namespace Kovra::Verivi
