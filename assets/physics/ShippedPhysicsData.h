#pragma once

// The authored physics data the game ships: the fixed step, every value and curve of the four
// models, and the editor values of the striker and coin bodies. Kept as float literals in source
// so that no text parser stands between the data and the bits both phones compute with.
//
// How the values were chosen (board units: the playing surface is about 9.4 wide; a force is an
// impulse per 0.02 s step, speed per step = F * 0.02 / m, and the smoothing moves a body about
// 0.63 of that per step):
// - Full power (75) sends the striker at about 32 units/s; the break spreads the rack over the
//   board and every coin rests within 2 s of game time. The weakest shot (6) is well above the striker's static friction (9.8 * 1.5 * 0.1 = 1.47), so a
//   soft shot never starts backwards.
// - Every body must come to rest: the per-step friction force f = 9.8 * m * mu * curve has to stay
//   below twice the largest force whose energy rounds to 0 (2 * sqrt(0.001 m) / 0.02: 3.16 for a
//   coin, 3.87 for the striker), or a slow body flips direction every step for ever. With the
//   friction curve at most 1.3, coins see f <= 0.20 and the striker f <= 0.29.
// - Energy must not grow at a contact: the hitter keeps (E - T) * 0.85 + a * E and gives T <= 0.8 E,
//   so the fraction given back, a, stays small (0.01).
// - Curves that feed energies are finite and non-negative over their whole input range.

#include "engine/math/AnimationCurve.h"

namespace kovra::Verivi2D::Physics::ShippedPhysicsData {

inline constexpr float kFixedDeltaTime = 0.02f;

// Bodies.
inline constexpr float kStrikerRadius = 0.35f;
inline constexpr float kCoinRadius = 0.28f;
inline constexpr float kRadiusOffset = 0.01f;
inline constexpr bool kWallTestLooksAhead = true;
inline constexpr float kStrikerStaticFriction = 0.1f;
inline constexpr float kStrikerDynamicFriction = 0.015f;
inline constexpr float kCoinStaticFriction = 0.1f;
inline constexpr float kCoinDynamicFriction = 0.015f;

// Base model (also the shared fields of the other three).
inline constexpr float kPercentageAdditionalEnergyToTransfer = 0.01f;
inline constexpr float kStrikerMass = 1.5f;
inline constexpr float kPuckMass = 1.0f;
inline constexpr float kVelocityOfStrikerToBePocketed = 0.3f;
inline constexpr float kStrikerForceLowerLimit = 6.0f;
inline constexpr float kStrikerForceUpperLimit = 75.0f;
inline constexpr float kMaxVelocityMagnitude = 1.0f;
inline constexpr float kMaxVelocityMagnitudePuck = 1.0f;
inline constexpr float kMaxMassValue = 2.0f;

// Share offered, from (hitter mass - other mass) / hitter mass: a heavier hitter offers more.
inline constexpr Engine::Keyframe kEnergyTransferKeys[] = {
    {-1.0f, 0.5f, 0.0f, 0.0f}, {0.0f, 0.9f, 0.25f, 0.25f}, {1.0f, 1.0f, 0.0f, 0.0f}};
// Follow-through of a coin and of the striker, from mass / kMaxMassValue.
inline constexpr Engine::Keyframe kInertialForcePercentageKeys[] = {{0.0f, 0.2f, 0.0f, 0.0f}, {1.0f, 0.2f, 0.0f, 0.0f}};
inline constexpr Engine::Keyframe kStrikerInertialForcePercentageKeys[] = {
    {0.0f, 0.35f, 0.0f, 0.0f}, {1.0f, 0.35f, 0.0f, 0.0f}};
// Friction factor from the relative speed: a little more grip when fast.
inline constexpr Engine::Keyframe kDynamicFrictionKeys[] = {{0.0f, 1.0f, 0.3f, 0.3f}, {1.0f, 1.3f, 0.3f, 0.3f}};
// Transfer from how head-on a contact is (1 head-on, 0 at 90 degrees): the cos^2 law of equal
// discs, which is 1/2 at 45 degrees and flat at both ends.
inline constexpr Engine::Keyframe kMomentumTransferKeys[] = {
    {0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 1.5707964f, 1.5707964f}, {1.0f, 1.0f, 0.0f, 0.0f}};

// Extension model: the shot's power as given, a distance per step equal to the speed.
inline constexpr float kFirstShotEnergyTransferPercentage = 0.9f;
inline constexpr float kMaxLinearVelocity = 0.8f;
inline constexpr float kVelocityDisplacementController = 0.8f;
inline constexpr Engine::Keyframe kLinearKeys[] = {{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};

// Energy models: the loss per step rises with the energy (about 2.4 % of it plus 0.05), so the
// energy falls by at least 0.05 per step and every shot ends.
inline constexpr Engine::Keyframe kStrikerFrictionEnergyKeys[] = {
    {0.0f, 0.05f, 0.024f, 0.024f}, {75.0f, 1.85f, 0.024f, 0.024f}};
inline constexpr Engine::Keyframe kPuckFrictionEnergyKeys[] = {
    {0.0f, 0.05f, 0.02375f, 0.02375f}, {40.0f, 1.0f, 0.02375f, 0.02375f}};
inline constexpr float kFrictionForceController = 1.0f;
inline constexpr float kEnergyDisplacementMultiplier = 0.5f;
inline constexpr float kPuckMaxEnergy = 40.0f;
inline constexpr float kPuckAdditionalEnergyTransferMultiplier = 0.01f;

}  // namespace kovra::Verivi2D::Physics::ShippedPhysicsData
