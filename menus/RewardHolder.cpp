/*
 * Fills a reward cell with a picture and an amount, and hides the amount when it is not positive.
 * The form with the exclusive mark fills the cell through the plain form first.
 */
#include "menus/RewardHolder.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "core/assets/AssetManager.h"
#include "engine/object/GameObject.h"

namespace Kovra::Verivi {

namespace {

// A real amount as the game prints numbers: no decimals when it is whole, else the shortest form
// that reads back the same.
std::string NumberText(float amount) {
    // The bound keeps the cast well within range; 2000000000 goes to the loop and prints as 2e+09.
    if (std::floor(amount) == amount && std::fabs(amount) < 1e9f) return std::to_string(static_cast<long long>(amount));
    char buffer[32];
    // Nine significant digits are enough to restore a float exactly. For 2.5, one digit reads back
    // as 2, so the loop goes on and stops at two digits.
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(amount));
        if (std::strtof(buffer, nullptr) == amount) break;
    }
    return buffer;
}

}  // namespace

void RewardHolder::SetReward(const RewardData& reward) {
    const AssetManager* assets = AssetManager::Instance.get();
    // Without the asset manager the picture is cleared, so a reused cell does not keep its
    // previous reward's image.
    if (rewardImage) rewardImage->sprite = assets != nullptr ? assets->GetRewardSprite(reward.typeOfReward, reward.inventoryRewardId) : nullptr;
    if (rewardAmountText) rewardAmountText->text = std::to_string(reward.amountOfReward);
    ShowAmount(reward.amountOfReward > 0);
}

void RewardHolder::SetReward(Engine::SpritePtr picture, float amount) {
    if (rewardImage) rewardImage->sprite = std::move(picture);
    if (rewardAmountText) rewardAmountText->text = NumberText(amount);
    ShowAmount(amount > 0.0f);
}

void RewardHolder::SetReward(const RewardData& reward, bool isExclusive) {
    SetReward(reward);
    if (!rewardImage || rewardImage->transform()->childCount() == 0) return;
    // Set both ways, so a reused cell loses a mark it had before.
    rewardImage->transform()->GetChild(0)->gameObject()->SetActive(isExclusive);
}

void RewardHolder::ShowAmount(bool shown) {
    if (rewardAmountText) rewardAmountText->gameObject()->SetActive(shown);
}

}  // namespace Kovra::Verivi
