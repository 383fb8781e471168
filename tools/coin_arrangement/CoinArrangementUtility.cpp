/*
 * Computes coin positions on rings about the centre and keeps each coin's radius and angle
 * alongside them. ArrangeCoins places the coins and SetAngleAndRotation derives the polar values,
 * which Rotate then needs. SetCoinRotationPositions appends the current positions to the layout,
 * so it is called before the first Rotate if the unturned arrangement is to be recorded.
 * ActivateClusterRot goes the other way and shows a recorded rotation.
 */
#include "tools/coin_arrangement/CoinArrangementUtility.h"

#include <cmath>

#include "board/physics/RoundValueHelper.h"
#include "board/table/Coin.h"
#include "core/Utility.h"
#include "engine/math/DetMath.h"

namespace Kovra::Verivi {

namespace {

constexpr float kTwoPi = 6.28318530718f;

// Halves go to the even neighbour (the default rounding mode).
float RoundTo(float value, float scale) { return std::nearbyint(value * scale) / scale; }

// Place k of n sits at k/n of a full turn. A null entry still counts in n, so in a ring of twelve,
// place 3 is at 90 degrees whatever the others hold.
void PlaceRing(std::vector<Coin*>& ring, float evenRadius, float oddRadius) {
    const int n = static_cast<int>(ring.size());
    for (int k = 0; k < n; ++k) {
        Coin* coin = ring[static_cast<std::size_t>(k)];
        if (coin == nullptr) continue;
        const float theta = static_cast<float>(k) * kTwoPi / static_cast<float>(n);
        const float r = k % 2 == 0 ? evenRadius : oddRadius;
        coin->Activate({r * Engine::DetMath::Cos(theta), r * Engine::DetMath::Sin(theta), 0.0f});
    }
}

}  // namespace

// Clearing first keeps coins of an earlier, larger layout from staying on the board; the polar
// values come last because they are read from the placed coins.
void CoinArrangementUtility::ArrangeCoins() {
    DeActivate();
    if (coinKing != nullptr) coinKing->Activate(Engine::Vector3::zero());
    SetInnerCircle();
    SetMidCircle();
    SetOuterCircle();
    SetAngleAndRotation();
}

// At two coin radii, 0.58, the ring touches the king, and six coins also touch each other, as a
// hexagon's side equals its radius.
void CoinArrangementUtility::SetInnerCircle() { PlaceRing(innerCircle, coinRadius * 2, coinRadius * 2); }

// Even places lie at four coin radii, 4 * 0.29 = 1.16, and odd ones are scaled by rad1.
void CoinArrangementUtility::SetMidCircle() { PlaceRing(midCircle, 1.16f, rad1 * 1.16f); }

void CoinArrangementUtility::SetOuterCircle() {
    const float r = coinRadius * 6 * rad2;
    PlaceRing(outerCircle, r, r);
}

void CoinArrangementUtility::SetAngleAndRotation() {
    // The king plus coinCount pucks of each colour: 9 gives 19 slots.
    const int slots = 2 * coinCount + 1;
    for (int i = 0; i < slots && i < static_cast<int>(allCoins.size()); ++i) {
        Coin* coin = allCoins[static_cast<std::size_t>(i)];
        const Engine::Vector3 p = coin->transform()->position();
        // Kept to hundredths, so 1.0046 becomes 1.0; the angle below is kept to whole degrees.
        coin->radious = RoundTo(p.magnitude(), 100.0f);
        // A coin at the centre has no direction to measure, so its angle is set to 0.
        coin->angle = p.sqrMagnitude() == 0.0f
                          ? 0.0f
                          : RoundTo(Utility::Angle360(Engine::Vector3::right(), p, Engine::Vector3::up()), 1.0f);
    }
}

void CoinArrangementUtility::Rotate() {
    const int slots = 2 * coinCount + 1;
    for (int i = 0; i < slots && i < static_cast<int>(allCoins.size()); ++i) {
        Coin* coin = allCoins[static_cast<std::size_t>(i)];
        // Turns add up from the stored angle: with a step of 15, a coin at 30 goes to 45, then 60.
        coin->angle = coin->angle + static_cast<float>(rotationToMake);
        coin->SetInRad();
    }
}

void CoinArrangementUtility::SetCoinRotationPositions() {
    ClusterRotationPosition rotation;
    const int slots = 2 * coinCount + 1;
    for (int i = 0; i < slots && i < static_cast<int>(allCoins.size()); ++i) {
        rotation.coinPositions.push_back(kovra::Verivi2D::Physics::RoundValueHelper::GetRoundedValue(
            allCoins[static_cast<std::size_t>(i)]->transform()->position()));
    }
    // Appends without clearing, so recording a layout afresh needs an empty list; coinPosition
    // must be set.
    coinPosition->clusterRotationPositions.push_back(std::move(rotation));
}

void CoinArrangementUtility::ActivateClusterRot() {
    DeActivate();
    if (coinPosition == nullptr || coinPosition->clusterRotationPositions.empty()) return;
    // arrangementIndex must name a recorded rotation, and each rotation needs as many positions as
    // the first, whose size bounds the loop.
    const auto& shown = coinPosition->clusterRotationPositions[static_cast<std::size_t>(arrangementIndex)];
    const std::size_t slots = coinPosition->clusterRotationPositions[0].coinPositions.size();
    for (std::size_t i = 0; i < slots && i < allCoins.size(); ++i) {
        // A slot beyond the end of isCoinActive counts as inactive and stays off.
        if (i < coinPosition->isCoinActive.size() && coinPosition->isCoinActive[i]) {
            allCoins[i]->Activate(shown.coinPositions[i]);
        }
    }
    SetAngleAndRotation();
}

void CoinArrangementUtility::DeActivate() {
    for (Coin* coin : allCoins) coin->Deactivate();
}

}  // namespace Kovra::Verivi
