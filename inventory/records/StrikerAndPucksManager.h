#pragma once

#include <algorithm>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace Kovra::Verivi {

enum class RarityType { STANDARD = 0, RARE = 1, EPIC = 2 };

// A low (x) and high (y) bound the player set-up maps a striker's stats into.
struct Range {
    float x = 0.0f;
    float y = 0.0f;

    template <class V>
    void Reflect(V& v) {
        v("x", x);
        v("y", y);
    }
};

enum class StateType { POWER = 0, AIM_LENGTH = 1, TIME_OF_SHOT = 2 };

struct StateValue {
    StateType stateType = StateType::POWER;
    int value = 0;

    template <class V>
    void Reflect(V& v) {
        v("stateType", stateType);
        v("value", value);
    }
};

// A striker's stats in the order POWER, AIM_LENGTH, TIME_OF_SHOT.
struct StrikerStats {
    std::vector<StateValue> stateValues;

    template <class V>
    void Reflect(V& v) {
        v("stateValues", stateValues);
    }

    // Among the stats below the limit at the same position, the one with the smallest value (the
    // first on a tie); nullptr when every stat has reached its limit.
    StateValue* GetMinimumValuedState(const std::vector<StateValue>& limits) {
        StateValue* best = nullptr;
        for (std::size_t i = 0; i < stateValues.size() && i < limits.size(); ++i) {
            if (stateValues[i].value >= limits[i].value) continue;
            if (best == nullptr || stateValues[i].value < best->value) best = &stateValues[i];
        }
        return best;
    }
};

struct StrikerInfo {
    int itemId = 0;
    RarityType rarityType = RarityType::STANDARD;
    StrikerStats initialStats{};
    StrikerStats finalStats{};

    template <class V>
    void Reflect(V& v) {
        v("itemId", itemId);
        v("rarityType", rarityType);
        v("initialStats", initialStats);
        v("finalStats", finalStats);
    }
};

struct StrikerData {
    std::vector<StrikerInfo> strikerInfos;
    float defaultAimLength = 0.0f;
    // A new side's turn length before its striker's time stat applies.
    float defaultTime = 0.0f;
    Range powerRange;
    Range aimLengthRange;
    Range timeRange;

    template <class V>
    void Reflect(V& v) {
        v("strikerInfos", strikerInfos);
        v("defaultAimLength", defaultAimLength);
        v("defaultTime", defaultTime);
        v("powerRange", powerRange);
        v("aimLengthRange", aimLengthRange);
        v("timeRange", timeRange);
    }
};

// One puck set of the catalogue.
struct PuckInfo {
    int itemId = 0;
    RarityType rarityType = RarityType::STANDARD;
};

// The cosmetic effect shown on the disc of one striker.
struct StrikerEffects {
    int id = 0;
    Engine::Ref<Engine::GameObject> strikerEffectPrefab;
};

// The striker and puck catalogue: what the board reads of it until the shop brings the rest.
class StrikerAndPucksManager : public Engine::Component {
public:
    static inline Engine::Ref<StrikerAndPucksManager> Instance;

    StrikerData strikerData;
    std::vector<PuckInfo> puckInfos;
    std::vector<StrikerEffects> strikerEffects;
    // The striker both players use in a match on one phone: the first, or one offered for a try.
    int strikerIndexForOfflineGame = 0;

    // The rarity of the catalogue's striker or puck set with that id; standard for an unknown id.
    RarityType GetStrikerRarity(int id) const {
        const auto info = std::find_if(strikerData.strikerInfos.begin(), strikerData.strikerInfos.end(),
                                       [id](const StrikerInfo& s) { return s.itemId == id; });
        return info != strikerData.strikerInfos.end() ? info->rarityType : RarityType::STANDARD;
    }
    RarityType GetPuckRarity(int id) const {
        const auto info =
            std::find_if(puckInfos.begin(), puckInfos.end(), [id](const PuckInfo& p) { return p.itemId == id; });
        return info != puckInfos.end() ? info->rarityType : RarityType::STANDARD;
    }

    // The effect template of a striker that is not standard, or nullptr (standard, unknown or
    // without an entry).
    Engine::GameObject* GetMyStrikerEffect(int id) const {
        const auto info = std::find_if(strikerData.strikerInfos.begin(), strikerData.strikerInfos.end(),
                                       [id](const StrikerInfo& s) { return s.itemId == id; });
        if (info == strikerData.strikerInfos.end() || info->rarityType == RarityType::STANDARD) return nullptr;
        const auto effect = std::find_if(strikerEffects.begin(), strikerEffects.end(),
                                         [id](const StrikerEffects& e) { return e.id == id; });
        return effect != strikerEffects.end() ? effect->strikerEffectPrefab.get() : nullptr;
    }

protected:
    void Awake() override {
        if (!Instance) Instance = Engine::Ref<StrikerAndPucksManager>(this);
    }
};

}  // namespace Kovra::Verivi
