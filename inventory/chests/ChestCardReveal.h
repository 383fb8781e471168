#pragma once

#include <vector>

#include "core/RewardData.h"
#include "inventory/records/ChestType.h"

namespace Kovra::Verivi::ChestSystem {

// The cards of the chest being opened, between the draw and the reveal screen that turns them
// over one by one. The cards are granted here, when the chest opens, so closing the screen early
// or leaving the scene loses none of them; only the advert card waits for its rewarded advert.
class ChestCardReveal {
public:
    ChestCardReveal() = delete;

    static void OnRewardsClaim(const std::vector<ChestRewardCard>& cards, ChestType chestType);

    // The spread of the last opening, in reveal order, advert card last.
    static const std::vector<ChestRewardCard>& Cards() { return cards_; }
    static ChestType OpenedChestType() { return chestType_; }

    // Puts the reveal back to its closed state, so the next chest starts from its first card.
    static void Reset();

private:
    static inline std::vector<ChestRewardCard> cards_;
    static inline ChestType chestType_ = ChestType::NONE;
};

}  // namespace Kovra::Verivi::ChestSystem
