#pragma once

#include "engine/object/Component.h"
#include "engine/query2d/Collider2D.h"

namespace Kovra::Verivi {

class Coin;
class Striker;

// A trigger area at the board's rim: a puck that enters it has left the board, and so has a
// striker in play that the physics carried into it.
class VeriviWall : public Engine::Component, public Engine::TriggerHandler2D {
public:
    int maskCoin = 0;
    int maskStriker = 0;

    void OnTriggerEnter2D(Engine::Collider2D* other) override;
    void DeactivateCoin(Coin& coin);
    void HideStriker(Striker& striker);
};

}  // namespace Kovra::Verivi
