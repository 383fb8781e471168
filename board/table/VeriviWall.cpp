#include "board/table/VeriviWall.h"

#include <algorithm>
#include <array>

#include "board/match/IMatchHost.h"
#include "board/match/IMatchVariant.h"
#include "board/match/NextTurnData.h"
#include "board/match/ShotInfo.h"
#include "board/player/Striker.h"
#include "board/table/Coin.h"
#include "board/table/PhysicsBody.h"
#include "board/table/Verivi.h"
#include "core/IGameManager.h"
#include "core/Utility.h"

namespace Kovra::Verivi {

namespace {

// The striker is in play from the moment its slide-in starts, and at a turn change that slide
// starts behind the baseline, beyond the rim. Only a striker that the physics is moving (the shot
// gave it energy, or a coin struck it, and it has not been put at rest since) can have been carried
// out. The energy itself is no test: the step that moves a body across the rim may also have used
// up its last energy, and only the next step puts the body back at rest.
bool IsCarriedByShot(const Striker& striker) {
    const auto* body = striker.GetComponent<kovra::Verivi2D::Physics::PhysicsBody>();
    return body != nullptr && !body->rigidbody.isDefault;
}

bool IsTakenByPocket(const Coin& coin) { return coin.myCollider != nullptr && !coin.myCollider->isActive; }

}  // namespace

void VeriviWall::OnTriggerEnter2D(Engine::Collider2D* other) {
    if (other == nullptr) return;
    const std::array<int, 1> layers{other->gameObject()->layer()};
    const int mask = Utility::LayerNumbersToMask(layers);
    if (mask == maskCoin) {
        // A coin that drops at a corner may carry on past the rim in the same step; the pocket took
        // it first (its body no longer collides), and counting it as escaped as well would put it
        // back on the board only for the pocket's credit to take it off again, leaving it listed
        // among the coins in play while it is gone.
        Coin* coin = other->GetComponentInParent<Coin>();
        if (coin != nullptr && !IsTakenByPocket(*coin)) DeactivateCoin(*coin);
    } else if (mask == maskStriker) {
        Striker* striker = other->GetComponentInParent<Striker>();
        if (striker != nullptr && striker->isEnabled && IsCarriedByShot(*striker)) HideStriker(*striker);
    }
}

void VeriviWall::DeactivateCoin(Coin& coin) {
    if (Verivi* board = Verivi::Instance.get()) std::erase(board->coins, &coin);
    // Bodies move only during a shot, so a record exists; without one the puck still leaves.
    if (IMatchVariant* game = IMatchHost::Variant()) game->CurrentShot().outsideCoins.push_back(coin.id);
    coin.Deactivate();
}

void VeriviWall::HideStriker(Striker& striker) {
    if (IMatchVariant* game = IMatchHost::Variant()) game->CurrentShot().isStrikerOutside = true;
    // Hiding slides the striker back over the board; a live body there could still be struck by
    // coins that are moving and hold up the end of the shot.
    if (auto* body = striker.GetComponent<kovra::Verivi2D::Physics::PhysicsBody>()) body->collider.isActive = false;
    striker.Hide();
}

}  // namespace Kovra::Verivi
