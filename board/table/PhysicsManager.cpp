#include "board/table/PhysicsManager.h"

#include "board/player/Striker.h"
#include "board/table/Coin.h"
#include "board/table/PhysicsBody.h"
#include "board/table/Verivi.h"
#include "core/SoundManager.h"
#include "engine/math/Random.h"

namespace kovra::Verivi2D::Managers {

PhysicsManager::PhysicsManager() {
    models_.InstallInto(manager_);
    manager_.SetFeedback(this);
    Instance = Engine::Ref<PhysicsManager>(this);
}

// A handle to a destroyed manager reads as none by itself.
PhysicsManager::~PhysicsManager() = default;

void PhysicsManager::FixedUpdate() {
    // The board object may be switched (boards holder) between steps.
    Kovra::Verivi::Verivi* board = Kovra::Verivi::Verivi::Instance.get();
    manager_.SetBoard(board);
    if (board == nullptr) return;
    manager_.FixedUpdate();
}

void PhysicsManager::RotateObject(Physics::Rigidbody& body) {
    auto* owner = dynamic_cast<Physics::PhysicsBody*>(&body.gameObject());
    if (owner == nullptr) return;
    if (auto* coin = owner->GetComponent<Kovra::Verivi::Coin>()) {
        // The spin is looks only, so it draws from the cosmetic stream and leaves the match's alone.
        const int degrees = Engine::Random::Cosmetic().Range(20, 45);
        coin->StartSpriteRotationCoroutine(0.1f, {0.0f, 0.0f, static_cast<float>(degrees)}, true);
    } else if (auto* striker = owner->GetComponent<Kovra::Verivi::Striker>()) {
        striker->StartSpriteRotationCoroutine(0.1f, {0.0f, 0.0f, static_cast<float>(Engine::Random::Cosmetic().Range(20, 45))}, true);
    }
}

void PhysicsManager::PlayPuckPuckImpact() {
    using Kovra::Verivi::SoundManager;
    // Contacts come close together; each one overlaps the last instead of restarting it.
    if (SoundManager::Instance) SoundManager::Instance->PlayNewSound(Kovra::Verivi::SoundType::S_IMAPACT_PUCK_PUCK_01);
}

void PhysicsManager::PlayPuckWallImpact() {
    using Kovra::Verivi::SoundManager;
    if (SoundManager::Instance) SoundManager::Instance->PlaySound(Kovra::Verivi::SoundType::S_IMAPACT_PUCK_WALL_01);
}

}  // namespace kovra::Verivi2D::Managers
