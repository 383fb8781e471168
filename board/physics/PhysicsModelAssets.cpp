/*
 * Turns the shipped physics constants into four filled models and into settings for single bodies.
 * The constructor gives all four the same base values, then adds the extra curves and multipliers
 * of three of them. InstallInto hands the manager pointers to these members, so this object must
 * outlive the manager's use of them. The two static Apply functions touch no model; they leave out
 * the mass, which a Rigidbody reads from the active model according to isStriker.
 */
#include "board/physics/PhysicsModelAssets.h"

#include <iterator>

#include "assets/physics/ShippedPhysicsData.h"
#include "board/physics/Collider.h"
#include "board/physics/PhysicsManager.h"
#include "board/physics/Rigidbody.h"

namespace kovra::Verivi2D::Physics {

namespace data = ShippedPhysicsData;

namespace {

// N is deduced from the array, so key tables of different lengths work without a separate count.
// The keys are copied, which gives each curve its own set.
template <std::size_t N>
Engine::AnimationCurve Curve(const Engine::Keyframe (&keys)[N]) {
    return Engine::AnimationCurve(std::vector<Engine::Keyframe>(std::begin(keys), std::end(keys)));
}

// All four models get equal masses here, so switching between them leaves the mass a body took
// earlier still matching.
void FillBase(BasePhysicsSystem& m) {
    m.percentageAdditionalEnergyToTransfer = data::kPercentageAdditionalEnergyToTransfer;
    m.strikerMass = data::kStrikerMass;
    m.puckMass = data::kPuckMass;
    m.velocityOfStrikerToBePocketed = data::kVelocityOfStrikerToBePocketed;
    m.strikerForceLowerLimit = data::kStrikerForceLowerLimit;
    m.strikerForceUpperLimit = data::kStrikerForceUpperLimit;
    m.maxVelocityMagnitude = data::kMaxVelocityMagnitude;
    m.maxVelocityMagnitudePuck = data::kMaxVelocityMagnitudePuck;
    m.maxMassValue = data::kMaxMassValue;
    m.energyTransferCurve = Curve(data::kEnergyTransferKeys);
    m.inertialForcePercentageCurve = Curve(data::kInertialForcePercentageKeys);
    m.dynamicFrictionCurve = Curve(data::kDynamicFrictionKeys);
    m.momentumTransferCurve = Curve(data::kMomentumTransferKeys);
    // Built from the same keys as dynamicFrictionCurve, so editing that table changes both; the
    // two inertial force curves have separate tables.
    m.strikerDynamicFrictionCurve = Curve(data::kDynamicFrictionKeys);
    m.strikerInertialForcePercentageCurve = Curve(data::kStrikerInertialForcePercentageKeys);
}

}  // namespace

PhysicsModelAssets::PhysicsModelAssets() {
    FillBase(normal);
    FillBase(extension);
    FillBase(differential);
    FillBase(slider);

    extension.firstShotEnergyTransferPercentage = data::kFirstShotEnergyTransferPercentage;
    extension.strikerApplyForceCurve = Curve(data::kLinearKeys);
    extension.strikerVelocityDisplacementCurve = Curve(data::kLinearKeys);
    extension.strikerVelocityDisplacementController = data::kVelocityDisplacementController;
    extension.puckVelocityDisplacementCurve = Curve(data::kLinearKeys);
    extension.puckVelocityDisplacementController = data::kVelocityDisplacementController;
    extension.maxLinearVelocity = data::kMaxLinearVelocity;

    differential.frictionEnergyCurve = Curve(data::kStrikerFrictionEnergyKeys);
    differential.frictionForceController = data::kFrictionForceController;
    differential.puckFrictionEnergyCurve = Curve(data::kPuckFrictionEnergyKeys);
    differential.puckFrictionForceController = data::kFrictionForceController;
    differential.energyDisplacementCurve = Curve(data::kLinearKeys);
    differential.energyDisplcementMultiplier = data::kEnergyDisplacementMultiplier;
    differential.puckEnergyDisplacementCurve = Curve(data::kLinearKeys);
    differential.puckEnergyDisplcementMultiplier = data::kEnergyDisplacementMultiplier;
    differential.puckMaxEnergy = data::kPuckMaxEnergy;
    differential.puckAdditionalEnergyTransferMultiplier = data::kPuckAdditionalEnergyTransferMultiplier;

    // The slider model takes the striker's friction keys and, unlike the differential one, gets no
    // separate puck values here.
    slider.frictionEnergyCurve = Curve(data::kStrikerFrictionEnergyKeys);
    slider.frictionForceController = data::kFrictionForceController;
    slider.energyDisplacementCurve = Curve(data::kLinearKeys);
    slider.energyDisplcementMultiplier = data::kEnergyDisplacementMultiplier;
}

void PhysicsModelAssets::InstallInto(PhysicsManager& manager) {
    // Assignment replaces the old list, so a repeated call adds no duplicates.
    manager.allPhysicsSystems = {&normal, &extension, &differential, &slider};
    // Bodies look this pointer up on each call, so it must be set before a Rigidbody is enabled
    // and reads its mass.
    manager.physicsSystem = &normal;
}

// Call this before Rigidbody::OnEnable: isStriker selects the mass read there, and setting it
// later does not refresh the mass.
void PhysicsModelAssets::ApplyStrikerValues(Collider& collider, Rigidbody& body) {
    collider.colliderRadious = data::kStrikerRadius;
    collider.radiousOffset = data::kRadiusOffset;
    collider.isUpdateRigidbodyAccordingToLastFrameUpdate = data::kWallTestLooksAhead;
    body.isStriker = true;
    body.coefficientOfStaticFriction = data::kStrikerStaticFriction;
    body.coefficientOfDynamicFriction = data::kStrikerDynamicFriction;
}

void PhysicsModelAssets::ApplyCoinValues(Collider& collider, Rigidbody& body) {
    collider.colliderRadious = data::kCoinRadius;
    collider.radiousOffset = data::kRadiusOffset;
    collider.isUpdateRigidbodyAccordingToLastFrameUpdate = data::kWallTestLooksAhead;
    // Written out so that a body which served as a striker becomes a coin; its mass follows only
    // at the next InitializePhysicsSystemValues.
    body.isStriker = false;
    body.coefficientOfStaticFriction = data::kCoinStaticFriction;
    body.coefficientOfDynamicFriction = data::kCoinDynamicFriction;
}

}  // namespace kovra::Verivi2D::Physics
