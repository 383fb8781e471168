#pragma once

#include <vector>

#include "board/table/CoinPosition.h"
#include "engine/object/Component.h"

namespace Kovra::Verivi {

class Coin;

// Authoring: lays out the king and up to three rings of pucks, turns them about the centre and
// records each turn as the next cluster rotation of a layout.
class CoinArrangementUtility : public Engine::Component {
public:
    CoinPosition* coinPosition = nullptr;
    int arrangementIndex = 0;
    int rotationToMake = 0;  // degrees
    int coinCount = 9;       // pucks per colour
    float rad1 = 1.0f;
    float rad2 = 1.0f;
    Coin* coinKing = nullptr;
    std::vector<Coin*> allCoins;     // slot order
    std::vector<Coin*> innerCircle;  // null entries leave their place empty
    std::vector<Coin*> midCircle;
    std::vector<Coin*> outerCircle;

    static constexpr float coinRadius = 0.29f;

    void ArrangeCoins();
    void SetInnerCircle();
    void SetMidCircle();
    void SetOuterCircle();
    void SetAngleAndRotation();
    void Rotate();
    void SetCoinRotationPositions();
    void ActivateClusterRot();
    void DeActivate();
};

}  // namespace Kovra::Verivi
