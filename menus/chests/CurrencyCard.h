#pragma once

#include "menus/chests/BaseCard.h"

namespace Kovra::Verivi {

// A card of coins or gems.
class CurrencyCard : public BaseCard {
public:
    Engine::Ref<Engine::Text> amountText;

    void Init(const ChestRewardCard& reward, int index) override;
    void OnUpdateCard() override;
    void OnUpdateInfo() override {}
};

}  // namespace Kovra::Verivi
