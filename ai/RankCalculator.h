#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace Kovra::Verivi {

// The local player's rank as match profiles show it; the computer opponent's rank calculation
// sets it.
class RankCalculator : public Engine::Component {
public:
    static inline Engine::Ref<RankCalculator> Instance;

    int finalRank = 0;

protected:
    void Awake() override {
        if (!Instance) Instance = Engine::Ref<RankCalculator>(this);
    }
};

}  // namespace Kovra::Verivi
