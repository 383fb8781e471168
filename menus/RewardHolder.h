#pragma once

#include "core/RewardData.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Kovra::Verivi {

// One reward's cell: its picture and amount. The reward popup and the reward lists of the pass,
// task and event views fill it.
class RewardHolder : public Engine::Component {
public:
    // Its first child is the exclusive-reward mark.
    Engine::Ref<Engine::UI::Image> rewardImage;
    Engine::Ref<Engine::Text> rewardAmountText;

    // The reward's picture from the asset tables and its amount as a whole number; an amount of 0
    // or less shows the picture alone.
    void SetReward(const RewardData& reward);
    void SetReward(Engine::SpritePtr picture, float amount);
    // As the first form, with the exclusive mark shown exactly when `isExclusive` holds.
    void SetReward(const RewardData& reward, bool isExclusive);

private:
    void ShowAmount(bool shown);
};

}  // namespace Kovra::Verivi
