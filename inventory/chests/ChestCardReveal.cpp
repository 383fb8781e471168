#include "inventory/chests/ChestCardReveal.h"

#include "core/DataManager.h"
#include "core/Logger.h"
#include "core/NeighbourCalls.h"

namespace Kovra::Verivi::ChestSystem {

void ChestCardReveal::OnRewardsClaim(const std::vector<ChestRewardCard>& cards, ChestType chestType) {
    cards_ = cards;
    chestType_ = chestType;
    DataManager* data = DataManager::Instance.get();
    if (data == nullptr) {
        Logger::LogError("ChestCardReveal: no player records; the chest's cards are not granted");
        return;
    }
    for (const ChestRewardCard& card : cards) {
        if (!card.isAdReward) data->AddReward(card);
    }
}

void ChestCardReveal::Reset() {
    NeighbourCalls::Note("ChestCardReveal.Reset");
    cards_.clear();
    chestType_ = ChestType::NONE;
}

}  // namespace Kovra::Verivi::ChestSystem
