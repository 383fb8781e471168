#pragma once

#include "core/CoinType.h"
#include "engine/object/Component.h"

namespace Kovra::Verivi {

// What a pocket reports to the computer opponent, a component on the computer player's object.
class AIBehaviour : public Engine::Component {
public:
    virtual void OnCoinPocket(CoinType coinType) = 0;
    virtual void CallAciton(CoinType coinType) = 0;
};

}  // namespace Kovra::Verivi
