#pragma once

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "inventory/records/StrikerAndPucksManager.h"

namespace InventoryTest {

using Kovra::Verivi::PuckInfo;
using Kovra::Verivi::RarityType;
using Kovra::Verivi::StrikerInfo;
using Kovra::Verivi::StrikerStats;

// A striker of the small test catalogue: U cards unlock it, P more each level.
inline StrikerInfo Striker(int id, RarityType rarity, StrikerStats initial, StrikerStats final, int unlock = 10,
                           int upgrade = 5) {
    StrikerInfo s(id, rarity, std::move(initial), std::move(final));
    s.name = "Striker" + std::to_string(id);
    s.strikerBasePrice = 100;
    s.strikerUpgradeIncreasePrice = 50;
    s.numberOfRequiredCardsToUnlockStriker = unlock;
    s.numberOfRequiredCardsToUpgradeStriker = upgrade;
    return s;
}

inline PuckInfo Puck(int id, RarityType rarity, int unlock) {
    PuckInfo p(id, rarity);
    p.name = "Puck" + std::to_string(id);
    p.numberOfCardsRequiredToUnlockPuck = unlock;
    return p;
}

// The catalogue as the menu scene keeps it, with the strikers and puck sets given.
inline Kovra::Verivi::StrikerAndPucksManager* MakeCatalogue(std::vector<StrikerInfo> strikers, std::vector<PuckInfo> pucks,
                                                            std::vector<int> unlockCost = {10, 20, 40}) {
    Engine::ConstructionScope scope;
    auto* catalogue = Engine::GameObject::Create("Catalogue")->AddComponent<Kovra::Verivi::StrikerAndPucksManager>();
    catalogue->strikerData.strikerInfos = std::move(strikers);
    catalogue->pucksData.puckInfos = std::move(pucks);
    catalogue->strikerUnlockCost = std::move(unlockCost);
    return catalogue;
}

}  // namespace InventoryTest
