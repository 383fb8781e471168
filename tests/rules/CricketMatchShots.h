#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "board/player/BasePlayer.h"
#include "board/player/Striker.h"
#include "board/table/Coin.h"
#include "board/table/PhysicsBody.h"
#include "board/table/Verivi.h"
#include "board/table/VeriviHole.h"
#include "engine/math/Vector3.h"

// Real shots for the scripted matches of the points and cricket variants: the striker stays in the
// middle of its baseline and the physics plays every shot. `Match` is the rules tests' harness or
// a match the scenes built; it gives board(), current(), Shoot(ratio, aimAt, power) and
// WaitForTurnOver().
namespace CricketTesting {

// Sets the puck down `distance` from the pocket's centre, in the direction `angleDeg` seen from the
// pocket, and cuts it in: the striker is sent at the spot where it touches the puck on the line to
// the pocket, so the puck runs into the pocket and the striker glances off.
template <class Match>
bool PocketingShot(Match& h, int coinId, int pocket, float angleDeg, float power,
                          float distance = 2.0f) {
    Kovra::Verivi::Verivi& board = h.board();
    Kovra::Verivi::Coin* coin = board.GetCoinById(coinId);
    if (coin == nullptr || pocket < 0 || pocket >= 4 || !board.holes[static_cast<std::size_t>(pocket)]) return false;
    const Engine::Vector3 mouth = board.holes[static_cast<std::size_t>(pocket)]->colliderPositionOfVeriviHole;
    const float a = angleDeg * 3.14159265f / 180.0f;
    const Engine::Vector3 at{mouth.x + std::cos(a) * distance, mouth.y + std::sin(a) * distance, 0.0f};
    coin->transform()->setPosition(at);
    if (auto* body = coin->GetComponent<kovra::Verivi2D::Physics::PhysicsBody>()) body->rigidbody.ResetToDefault();
    // Striker and puck radii: the centres touch this far apart.
    constexpr float kContact = 0.35f + 0.28f;
    const float dx = mouth.x - at.x;
    const float dy = mouth.y - at.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    const Engine::Vector3 touch{at.x - dx / length * kContact, at.y - dy / length * kContact, 0.0f};
    return h.Shoot(0.5f, touch, power) && h.WaitForTurnOver();
}

// A shot that touches nothing: gently along the baseline towards the side wall.
template <class Match>
bool MissingShot(Match& h) {
    Kovra::Verivi::BasePlayer* player = h.current();
    if (player == nullptr || player->striker == nullptr) return false;
    const Engine::Vector3 spot = player->striker->transform()->position();
    return h.Shoot(0.5f, {spot.x + 1.0f, spot.y, 0.0f}, 0.1f) && h.WaitForTurnOver();
}

}  // namespace CricketTesting
