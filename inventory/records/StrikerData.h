#pragma once

#include <vector>

#include "inventory/records/StrikerInfo.h"

namespace Kovra::Verivi {

// The values of a stat at scale value 1 (x) and at scale value 10 (y).
struct Range {
    float x = 0.0f;
    float y = 0.0f;

    template <class V>
    void Reflect(V& v) {
        v("x", x);
        v("y", y);
    }
};

struct StrikerData {
    std::vector<StrikerInfo> strikerInfos;
    float defaultMaxPower = 0.0f;
    float defaultAimLength = 0.0f;
    // A new side's turn length before its striker's time stat applies.
    float defaultTime = 0.0f;
    Range powerRange;
    Range aimLengthRange;
    Range timeRange;

    template <class V>
    void Reflect(V& v) {
        v("strikerInfos", strikerInfos);
        v("defaultMaxPower", defaultMaxPower);
        v("defaultAimLength", defaultAimLength);
        v("defaultTime", defaultTime);
        v("powerRange", powerRange);
        v("aimLengthRange", aimLengthRange);
        v("timeRange", timeRange);
    }

    const StrikerInfo* Find(int itemId) const {
        for (const StrikerInfo& info : strikerInfos)
            if (info.itemId == itemId) return &info;
        return nullptr;
    }
    // By rarity, then by id; authoring only.
    void SortByRarity();
};

struct PucksData {
    std::vector<PuckInfo> puckInfos;

    template <class V>
    void Reflect(V& v) {
        v("puckInfos", puckInfos);
    }

    const PuckInfo* Find(int itemId) const {
        for (const PuckInfo& info : puckInfos)
            if (info.itemId == itemId) return &info;
        return nullptr;
    }
    void SortByRarity();
};

}  // namespace Kovra::Verivi
