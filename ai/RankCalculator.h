#pragma once

#include <optional>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "rules/IPlayerRank.h"

namespace Kovra::Verivi {

// The local player's rank as match profiles show it; the computer opponent's rank calculation
// sets it.
class RankCalculator : public Engine::Component, public IPlayerRank {
public:
    static inline Engine::Ref<RankCalculator> Instance;

    int finalRank = 0;

    int FinalRank() const override { return finalRank; }

protected:
    void Awake() override {
        if (Instance) return;
        Instance = Engine::Ref<RankCalculator>(this);
        binding_.emplace(IPlayerRank::Instance, *this);
    }
    void OnDestroy() override { binding_.reset(); }

private:
    std::optional<Engine::Binding<IPlayerRank>::Scope> binding_;
};

}  // namespace Kovra::Verivi
