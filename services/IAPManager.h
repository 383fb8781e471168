#pragma once

#include <functional>

#include "core/NeighbourCalls.h"

namespace Kovra {

// The in-app store; its products and purchase flow come with the store.
class IAPManager {
public:
    IAPManager() = delete;

    // onComplete may be empty.
    static void Init(std::function<void()> onComplete) {
        Verivi::NeighbourCalls::Note("IAPManager.Init");
        if (onComplete) onComplete();
    }
};

}  // namespace Kovra
