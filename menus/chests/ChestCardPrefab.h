#pragma once

#include "core/RewardData.h"
#include "engine/ui/RectTransform.h"

namespace Kovra::Verivi {

class BaseCard;

// The card templates of the opening screen: a coins or gems card, and striker and puck cards in the
// frame colour of the item's rarity.
class ChestCardPrefab {
public:
    ChestCardPrefab() = delete;
    static constexpr float kWidth = 270.0f;
    static constexpr float kHeight = 370.0f;

    // A new card for the reward under `parent`; null for a reward that no card shows.
    static BaseCard* Create(const ChestRewardCard& reward, Engine::RectTransform* parent);
};

}  // namespace Kovra::Verivi
