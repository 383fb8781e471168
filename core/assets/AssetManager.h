#pragma once

#include <functional>
#include <vector>

#include "core/CricketCoinType.h"
#include "core/RewardType.h"
#include "engine/anim/Gradient.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"

namespace Kovra::Verivi {

// The registry of sprites any view or board part looks up. Lists looked up by room hold one entry
// per room id, entry 0 being the default.
class AssetManager : public Engine::Component {
public:
    using SpriteList = std::vector<Engine::SpritePtr>;
    static inline Engine::Ref<AssetManager> Instance;

    Engine::SpritePtr goldenPuck;
    Engine::SpritePtr goldenNumber;
    SpriteList strikerSpritesList;  // by striker id
    SpriteList puckSprites;
    SpriteList puckShopSprites;  // by puck id
    SpriteList numberedPuckSprites;
    SpriteList blackCoinNumbers;
    SpriteList whiteCoinNumbers;
    Engine::SpritePtr numberTen;
    SpriteList cricketEquipments;
    SpriteList chestSprites;  // bronze, silver, gold
    std::vector<Engine::Gradient> roomBGGradiants;
    SpriteList cityIcons;
    SpriteList stadiumIcons;
    SpriteList bases;
    SpriteList stadiumBackGrounds;
    SpriteList plainBackGrounds;
    SpriteList veriviBgs;
    SpriteList cricketBgs;
    SpriteList veriviBoards;
    SpriteList cricketBoards;
    SpriteList powerSliderBgSprites;
    Engine::SpritePtr spriteDefaultAvtaar;
    Engine::SpritePtr spriteSuperAim;
    Engine::SpritePtr luckyShotSprite;
    Engine::SpritePtr noAds;
    Engine::SpritePtr coinsPileSprite;
    Engine::SpritePtr gemsPileSprite;
    Engine::SpritePtr gemSprite;
    Engine::SpritePtr coinSprite;
    SpriteList spriteGameModes;
    SpriteList flagsSprites;
    // The cosmetics' avatar and frame pictures by id; the cosmetics manager installs these.
    static inline std::function<Engine::SpritePtr(int)> avatarSpriteLookup;
    static inline std::function<Engine::SpritePtr(int)> frameSpriteLookup;

    // The entry of the current room; entry 0 offline, without a room, or for a room the list lacks.
    Engine::SpritePtr GetSpriteFromList(const SpriteList& spriteList) const;
    Engine::SpritePtr GetNumberSprite(CricketCoinType cricketCoinType) const;
    Engine::SpritePtr GetRewardSprite(RewardType rewardType, int inventoryRewardId) const;
    Engine::SpritePtr GetSprite(RewardType spriteType) const;

protected:
    void Awake() override;
};

}  // namespace Kovra::Verivi
