#include "board/table/VeriviWall.h"

#include <algorithm>
#include <array>

#include "board/player/Striker.h"
#include "board/table/Coin.h"
#include "board/table/PhysicsBody.h"
#include "board/table/Verivi.h"
#include "core/GameManager.h"
#include "core/Utility.h"
#include "rules/BaseVeriviGame.h"

namespace Kovra::Verivi {

namespace {

BaseVeriviGame* CurrentGame() { return GameManager::Instance ? GameManager::Instance->currentVeriviGame : nullptr; }

}  // namespace

void VeriviWall::OnTriggerEnter2D(Engine::Collider2D* other) {
    if (other == nullptr) return;
    const std::array<int, 1> layers{other->gameObject()->layer()};
    const int mask = Utility::LayerNumbersToMask(layers);
    if (mask == maskCoin) {
        if (Coin* coin = other->GetComponentInParent<Coin>()) DeactivateCoin(*coin);
    } else if (mask == maskStriker) {
        Striker* striker = other->GetComponentInParent<Striker>();
        if (striker != nullptr && striker->isEnabled) HideStriker(*striker);
    }
}

void VeriviWall::DeactivateCoin(Coin& coin) {
    if (Verivi* board = Verivi::Instance.get()) std::erase(board->coins, &coin);
    // Bodies move only during a shot, so a record exists; without one the puck still leaves.
    if (BaseVeriviGame* game = CurrentGame()) game->shotInfo.outsideCoins.push_back(coin.id);
    coin.Deactivate();
}

void VeriviWall::HideStriker(Striker& striker) {
    if (BaseVeriviGame* game = CurrentGame()) game->shotInfo.isStrikerOutside = true;
    // Hiding slides the striker back over the board; a live body there could still be struck by
    // coins that are moving and hold up the end of the shot.
    if (auto* body = striker.GetComponent<kovra::Verivi2D::Physics::PhysicsBody>()) body->collider.isActive = false;
    striker.Hide();
}

}  // namespace Kovra::Verivi
