#pragma once

#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/render/Sprite.h"
#include "inventory/records/StrikerAndPucksManager.h"

namespace Kovra::Verivi {

// The pictures of every catalogue striker and puck set, by id, and the effect templates of the
// rare and epic strikers. Kept for the run: every scene that loads with an asset manager (the
// match) gets the lists from here, so the striker a player equips is the one that shows on the
// board, for either side.
class EquipmentSprites : public Engine::Component {
public:
    static inline Engine::Ref<EquipmentSprites> Instance;

    std::vector<Engine::SpritePtr> strikerSprites;
    std::vector<Engine::SpritePtr> puckSprites;
    Engine::SpritePtr rarityCards[RARITY_COUNT];
    Engine::SpritePtr lockedFades[RARITY_COUNT];
    Engine::SpritePtr padlock, usingMark, newMark;

    // Paints every picture of the catalogue and makes its effect templates under this object.
    void Build(StrikerAndPucksManager& catalogue);
    // Hands the lists to the scene's asset manager and the catalogue's effect entries.
    void Install() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded(Engine::Scene scene);
};

}  // namespace Kovra::Verivi
