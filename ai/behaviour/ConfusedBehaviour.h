#pragma once

#include <vector>

#include "ai/behaviour/BaseBehaviour.h"
#include "board/player/AIShot.h"
#include "engine/math/Vector2.h"

namespace Kovra::Verivi {

// Hesitates: aims at other candidates and withdraws from each before aiming the real shot.
class ConfusedBehaviour : public BaseBehaviour {
public:
    Engine::Vector2 numberOfConfusions;  // whole parts: fewest and most shots considered, the real one included
    std::vector<AIShot> shots;           // working list of the current shot

    void ExecuteBehaviour(AIPlayer& player, AIAimProfileSelector& selector, AIStrikerAimAction& action,
                          std::function<void()> onComplete) override;
    void MakeThisShot(AIPlayer& player, AIAimProfileSelector& selector, std::function<void()> onComplete, int shotNumber);
    void Read(AIAssetReader& reader) override;
};

}  // namespace Kovra::Verivi
