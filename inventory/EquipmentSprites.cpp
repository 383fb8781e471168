/*
 * Paints the pictures of the equipment catalogue once and hands the striker and puck lists to the
 * asset manager of each scene that loads while this component is enabled. Build fills the lists
 * and also writes the glow templates into the catalogue it is given; Install then passes the lists
 * on, and does nothing until Build has produced some strikers. The first component to wake becomes
 * the shared instance.
 */
#include "inventory/EquipmentSprites.h"

#include "core/assets/AssetManager.h"
#include "engine/object/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "inventory/art/EquipmentArt.h"

namespace Kovra::Verivi {

void EquipmentSprites::Awake() {
    if (!Instance) Instance = Engine::Ref<EquipmentSprites>(this);
}

void EquipmentSprites::OnDestroy() {
    // A later duplicate never took the shared reference, so its destruction must not clear the one
    // in use.
    if (Instance.get() == this) Instance = {};
}

void EquipmentSprites::OnEnable() { Engine::SceneManager::sceneLoaded().Add(this, &EquipmentSprites::OnSceneLoaded); }

// Undoes the subscription made on enabling, so a disabled or destroyed component is not called on
// a scene load.
void EquipmentSprites::OnDisable() { Engine::SceneManager::sceneLoaded().Remove(this, &EquipmentSprites::OnSceneLoaded); }

void EquipmentSprites::OnSceneLoaded(Engine::Scene) { Install(); }

void EquipmentSprites::Build(StrikerAndPucksManager& manager) {
    StrikerAndPucksManager* catalogue = &manager;
    Engine::RenderSystem* rs = Engine::RenderSystem::Current();
    // Without a current render system the painter is given null in place of the system's art.
    const EquipmentArt art(rs != nullptr ? &rs->art() : nullptr);
    strikerSprites.clear();
    puckSprites.clear();
    if (catalogue != nullptr) {
        // Ids are 0..n-1 (the catalogue's check), so an id is the sprite's place in the list.
        strikerSprites.resize(catalogue->strikerData.strikerInfos.size());
        for (const StrikerInfo& info : catalogue->strikerData.strikerInfos)
            strikerSprites[static_cast<std::size_t>(info.itemId)] = art.Striker(info);
        puckSprites.resize(catalogue->pucksData.puckInfos.size());
        for (const PuckInfo& info : catalogue->pucksData.puckInfos)
            puckSprites[static_cast<std::size_t>(info.itemId)] = art.PuckSet(info);
        // The effects are templates: kept under an inactive holder, each copy under a striker shows.
        auto* holder = Engine::GameObject::Create("StrikerEffects", transform());
        holder->SetActive(false);
        // Emptied first so that building again does not leave two entries for one striker.
        catalogue->strikerEffects.clear();
        for (const StrikerInfo& info : catalogue->strikerData.strikerInfos) {
            // Standard strikers get no glow, so this list can be shorter than the sprite list and
            // its places are not ids; each entry carries its striker's id for that reason.
            if (info.rarityType == RarityType::STANDARD) continue;
            auto* effect = Engine::GameObject::Create("Glow" + std::to_string(info.itemId), holder->transform());
            auto* glow = effect->AddComponent<Engine::SpriteRenderer>();
            glow->setSprite(art.StrikerGlow(info.rarityType));
            // Under the disc, which draws at order 2 of the striker's layer.
            glow->setSortingOrder(1);
            catalogue->strikerEffects.push_back({info.itemId, Engine::Ref<Engine::GameObject>(effect)});
        }
    }
    // The loop index is cast to a rarity, so both arrays are indexed by the rarity's numeric
    // value.
    for (int r = 0; r < RARITY_COUNT; ++r) {
        rarityCards[r] = art.RarityCard(static_cast<RarityType>(r));
        lockedFades[r] = art.LockedFade(static_cast<RarityType>(r));
    }
    padlock = art.Padlock();
    usingMark = art.UsingMark();
    newMark = art.NewMark();
}

void EquipmentSprites::Install() const {
    AssetManager* assets = AssetManager::Instance.get();
    // Leaving early on an empty list keeps the asset manager's own sprites from being replaced by
    // nothing.
    if (assets == nullptr || strikerSprites.empty()) return;
    assets->strikerSpritesList = strikerSprites;
    assets->puckShopSprites = puckSprites;
}

}  // namespace Kovra::Verivi
