#pragma once

#include "ai/behaviour/BaseBehaviour.h"
#include "board/player/AIShot.h"
#include "engine/math/Vector2.h"

namespace Kovra::Verivi {

// Plays safe: the last plain touch of an own coin, at full power, with an angle error.
class DefaultJustHitBehaviour : public BaseBehaviour {
public:
    Engine::Vector2 angleErrorRange;

    void ExecuteBehaviour(AIPlayer& player, AIAimProfileSelector& selector, AIStrikerAimAction& action,
                          std::function<void()> onComplete) override;
    void Read(AIAssetReader& reader) override;
};

}  // namespace Kovra::Verivi
