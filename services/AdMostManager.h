#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace Kovra {

// The advert layer. Only its switch exists so far; the advert section of remote configuration sets it.
class AdMostManager : public Engine::Component {
public:
    static inline Engine::Ref<AdMostManager> Instance;

    bool canShowInterstitial = true;

protected:
    void Awake() override {
        if (!Instance) Instance = Engine::Ref<AdMostManager>(this);
    }
};

}  // namespace Kovra
