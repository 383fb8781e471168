/*
 * Fills a reward card with a signed amount, a translated currency name and a picture; with no
 * stored progress to run up, its update step does nothing but call TapsOn.
 */
#include "menus/chests/CurrencyCard.h"
#include "menus/chests/ChestTexts.h"

#include "core/account/LocalizationManager.h"
#include "menus/HomeScreenParts.h"

namespace Kovra::Verivi {

void CurrencyCard::Init(const ChestRewardCard& reward, int index) {
    BaseCard::Init(reward, index);
    if (amountText) amountText->text = ChestTexts::Prefixed("+", reward.amountOfReward);
    // Two-way choice: a reward type other than GEMS gets the name and picture of coins.
    const bool gems = reward.typeOfReward == RewardType::GEMS;
    if (itemName) itemName->text = LocalizationManager::Translate(gems ? "Gems" : "Coins");
    if (Engine::UI::Image* image = itemImage.get()) {
        MenuArt art = HomeScreenParts::Art();
        image->sprite = gems ? art.Gem(180) : art.Coin(180);
        image->color = image->sprite ? Engine::Color::white()
                                     : (gems ? Engine::Color{0.3f, 0.85f, 0.55f, 1} : Engine::Color{1.0f, 0.8f, 0.25f, 1});
    }
}

void CurrencyCard::OnUpdateCard() { TapsOn(); }

}  // namespace Kovra::Verivi
