#pragma once

#include "ai/behaviour/BaseBehaviour.h"
#include "board/player/AIShot.h"
#include "engine/math/Vector2.h"

namespace Kovra::Verivi {

// Avoids directions outside `allowedAngleRange` (aim-line degrees, both ends included): a shot aimed
// outside it gives way to the last candidate inside it.
class NoHomeShotsBehaviour : public BaseBehaviour {
public:
    Engine::Vector2 allowedAngleRange;

    void ExecuteBehaviour(AIPlayer& player, AIAimProfileSelector& selector, AIStrikerAimAction& action,
                          std::function<void()> onComplete) override;
    float FindAngleForTheShot(AIPlayer& player, const AIShot& shot) const;
    bool CheckIfShotIsWithinAllowedRange(AIPlayer& player, const AIShot& shot) const;
    void Read(AIAssetReader& reader) override;
};

}  // namespace Kovra::Verivi
