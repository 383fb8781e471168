#pragma once

#include <vector>

#include "board/table/Coin.h"
#include "core/CoinType.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace Kovra::Verivi {

// The pucks of one colour that a side owns.
class PlayerCoins : public Engine::Component {
public:
    CoinType coinType = CoinType::NONE;
    std::vector<Engine::Ref<Coin>> myCoins;
    // The delayed effect player of the set, played at the owner's turn starts by the rules.
    Engine::Ref<Engine::GameObject> coinHighlightEffect;

    void SetSprites(int coinIndex);
    void Highlight(bool state);
};

}  // namespace Kovra::Verivi
