#pragma once

#include <vector>

#include "ai/behaviour/BaseBehaviour.h"
#include "ai/behaviour/GroupOfCoins.h"

namespace Kovra::Verivi {

class Coin;

// Smashes into the largest cluster of its own coins from where the striker stands, at near-full
// power; falls back to the error model when there is no cluster or an opponent's coin is in the way.
class CarelessBehaviour : public BaseBehaviour {
public:
    static constexpr float SWEEP_LENGTH = 14.241f;
    static constexpr float STRIKER_RADIUS = 0.35f;

    int minNumberOfCoinsInGroupToDetect = 0;
    float maxDistanceToBeDetectedInGroup = 0.0f;  // the distance itself joins
    std::vector<GroupOfCoins> groupOfCoins;        // working list of the current shot

    void ExecuteBehaviour(AIPlayer& player, AIAimProfileSelector& selector, AIStrikerAimAction& action,
                          std::function<void()> onComplete) override;
    std::vector<Coin*> GetMyCoinsList(const AIPlayer& player) const;
    void CreateGroupsOfCoins(const std::vector<Coin*>& coins);
    static int CompareFunction(int x, int y) { return x < y ? 1 : (x > y ? -1 : 0); }
    void Read(AIAssetReader& reader) override;
};

}  // namespace Kovra::Verivi
