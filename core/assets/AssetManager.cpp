/*
 * Chooses sprites by current room, coin type or reward type; this code only reads the lists and
 * never fills them. List lookups end in At, which turns a bad index into null, so a caller must be
 * ready for a null sprite. The room lookup depends on the IGameManager singleton, and Awake
 * publishes this object as Instance for the views.
 */
#include "core/assets/AssetManager.h"

#include "core/IGameManager.h"

namespace Kovra::Verivi {

namespace {

// A scene may leave a list short; a missing entry reads as no sprite rather than past the end.
Engine::SpritePtr At(const AssetManager::SpriteList& list, int index) {
    // The size is cast to int so the comparison stays signed; an index of -1 is caught by the
    // first test before the cast to size_t could make it huge.
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)];
}

}  // namespace

void AssetManager::Awake() { Instance = this; }

Engine::SpritePtr AssetManager::GetSpriteFromList(const SpriteList& spriteList) const {
    const IGameManager* game = IGameManager::Instance.get();
    const std::optional<RoomModel> room = game != nullptr ? game->CurrentSelectedRoom() : std::nullopt;
    if (game != nullptr && !game->isOfflineGame && room) {
        const int roomId = room->roomId;
        // This range test is what selects the fallback: room 7 with a list of 5 goes on to entry
        // 0, where At alone would give null. An empty list still gives null.
        if (roomId >= 0 && roomId < static_cast<int>(spriteList.size())) return At(spriteList, roomId);
    }
    return At(spriteList, 0);
}

Engine::SpritePtr AssetManager::GetNumberSprite(CricketCoinType cricketCoinType) const {
    switch (cricketCoinType) {
        case CricketCoinType::One:
        case CricketCoinType::Two:
        case CricketCoinType::Three:
        case CricketCoinType::Four:
        case CricketCoinType::Five:
        case CricketCoinType::Seven:
        case CricketCoinType::Eight:
        case CricketCoinType::Nine:
            // The enumerator's numeric value less one is the index, so a value of 9 reads entry 8.
            // Renumbering the enum would shift the pictures.
            return At(whiteCoinNumbers, static_cast<int>(cricketCoinType) - 1);
        case CricketCoinType::Six:
            // Six and Wicket are drawn from the puck list instead of the white numbers; Six needs
            // at least five entries there.
            return At(numberedPuckSprites, 4);
        case CricketCoinType::Ten:
            return numberTen;
        case CricketCoinType::Wicket:
            return At(numberedPuckSprites, 3);
        default:
            return At(whiteCoinNumbers, 0);
    }
}

Engine::SpritePtr AssetManager::GetRewardSprite(RewardType rewardType, int inventoryRewardId) const {
    switch (rewardType) {
        case RewardType::COINS:
        case RewardType::Jackpot_Ticket:
            return coinsPileSprite;
        case RewardType::GEMS:
            return gemsPileSprite;
        case RewardType::STRIKER_CARDS:
        case RewardType::STRIKER:
            // Cards and the item they belong to share one picture, and the reward id is used
            // directly as the list index.
            return At(strikerSpritesList, inventoryRewardId);
        case RewardType::PUCK_CARDS:
        case RewardType::PUCK:
            return At(puckShopSprites, inventoryRewardId);
        case RewardType::BRONZE:
            return At(chestSprites, 0);
        case RewardType::SILVER:
            return At(chestSprites, 1);
        case RewardType::GOLD:
            return At(chestSprites, 2);
        case RewardType::SUPER_AIM:
            return spriteSuperAim;
        case RewardType::NO_ADS:
            return noAds;
        case RewardType::Free_Lucky_Strike:
        case RewardType::Gold_Lucky_Strike:
            return luckyShotSprite;
        case RewardType::Avatar:
            // Calling an empty std::function throws, so before a lookup is installed the answer is
            // null.
            return avatarSpriteLookup ? avatarSpriteLookup(inventoryRewardId) : nullptr;
        case RewardType::Frame:
            return frameSpriteLookup ? frameSpriteLookup(inventoryRewardId) : nullptr;
        default:
            // A reward type without its own case shows the coin pile, not an empty picture.
            return coinsPileSprite;
    }
}

Engine::SpritePtr AssetManager::GetSprite(RewardType spriteType) const {
    return spriteType == RewardType::GEMS ? gemSprite : coinSprite;
}

}  // namespace Kovra::Verivi
