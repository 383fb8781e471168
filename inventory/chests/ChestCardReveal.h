#pragma once

#include <memory>
#include <vector>

#include "core/RewardData.h"
#include "engine/object/HubEvent.h"
#include "inventory/records/ChestType.h"
#include "inventory/records/RarityType.h"

namespace Kovra::Verivi::ChestSystem {

class Chest;

// The cards of the chest being opened, between the draw and the reveal screen that turns them
// over one by one. The cards are granted here, when the chest opens, so closing the screen early
// or leaving the scene loses none of them; only the advert card waits for its rewarded advert.
// Pieces of an item that cannot grow any more (a striker at its last level, a puck set already
// unlocked) still count on the item and are also paid out in coins.
class ChestCardReveal {
public:
    ChestCardReveal() = delete;

    // Raised once the cards of an opening are granted; the reveal screen shows them.
    static inline Engine::HubEvent<> onOpened;
    // Raised when the reveal is put back to its closed state from outside the screen.
    static inline Engine::HubEvent<> onReset;

    // Keeps a copy of the opened chest, so the same chest can be opened once more from the screen.
    static void OnRewardsClaim(const std::vector<ChestRewardCard>& cards, const Chest& chest);
    // Grants the advert card after its advert was watched; false when there is none or it was
    // granted already.
    static bool ClaimAdCard();

    // The spread of the last opening, in reveal order, advert card last.
    static const std::vector<ChestRewardCard>& Cards() { return cards_; }
    static ChestType OpenedChestType() { return chestType_; }
    // The chest of the last opening; null when the reveal is closed.
    static Chest* OpenedChest();
    // The coins card `index` paid for repeated pieces; 0 for every other card.
    static int RepeatedCoins(std::size_t index) { return index < repeatedCoins_.size() ? repeatedCoins_[index] : 0; }
    static bool IsGranted(std::size_t index) { return index < granted_.size() && granted_[index]; }

    // Coins per piece of an item that cannot grow, by its rarity.
    static int CoinsPerRepeatedPiece(RewardType kind, RarityType rarity);

    // Puts the reveal back to its closed state, so the next chest starts from its first card.
    static void Reset();

private:
    static void Grant(std::size_t index);

    static inline std::vector<ChestRewardCard> cards_;
    static inline std::vector<int> repeatedCoins_;
    static inline std::vector<bool> granted_;
    static inline ChestType chestType_ = ChestType::NONE;
    static std::unique_ptr<Chest> opened_;
};

}  // namespace Kovra::Verivi::ChestSystem
