#pragma once

#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "inventory/records/StrikerData.h"

namespace Kovra::Verivi {

// The effect a rare or epic striker shows under its picture.
struct StrikerEffects {
    int strikerId = 0;
    Engine::Ref<Engine::GameObject> strikerEffectPrefab;
};

// The striker and puck catalogue: fixed at run time but for the lists derived when it wakes and the
// striker a practice match is tried with.
class StrikerAndPucksManager : public Engine::Component {
public:
    static inline Engine::Ref<StrikerAndPucksManager> Instance;

    StrikerData strikerData;
    PucksData pucksData;
    // Gems charged per missing card when a striker is unlocked with gems, by rarity.
    std::vector<int> strikerUnlockCost;
    // The striker a practice match from a try-now button uses; 0 otherwise.
    int strikerIndexForOfflineGame = 0;
    std::vector<StrikerEffects> strikerEffects;
    // Every gem-unlockable striker, in catalogue order; derived when the manager wakes.
    std::vector<StrikerInfo> strikerUnlockingByGems;

    const StrikerInfo* FindStriker(int id) const { return strikerData.Find(id); }
    const PuckInfo* FindPuck(int id) const { return pucksData.Find(id); }

    // The rarity of the striker or puck set with that id; standard for an unknown id.
    RarityType GetStrikerRarity(int id) const;
    RarityType GetPuckRarity(int id) const;

    // The effect template of a striker that is not standard, or nullptr (standard, unknown or
    // without an entry).
    Engine::GameObject* GetMyStrikerEffect(int id) const;
    // The striker's place among the gem-unlockable strikers, -1 when it is not one.
    int GetMyStrikerIndex(const StrikerInfo& info) const;
    // Gems that unlock a locked striker holding `cardsHeld` cards; 0 for a rarity without a price.
    int GetGemUnlockPrice(const StrikerInfo& info, int cardsHeld) const;

    // Rebuilds the derived list; waking runs it, and so may a catalogue replaced afterwards.
    void BuildDerivedLists();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Kovra::Verivi
