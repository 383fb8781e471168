/*
 * Carries a coin through its time on the board: bringing it into play, hiding it, choosing its
 * faces and animating its movement and spin. Enabling the object finds the physics parts and
 * subscribes to sprite changes, and disabling it ends the subscription. Pictures come from the
 * shared asset registry, and the methods carry on without new ones when it is absent.
 */
#include "board/table/Coin.h"

#include <algorithm>

#include "board/physics/RoundValueHelper.h"
#include "board/table/PhysicsBody.h"
#include "core/EventManager.h"
#include "core/GamePlaySpritesUtilityManager.h"
#include "core/assets/AssetManager.h"
#include "engine/math/DetMath.h"
#include "engine/math/Random.h"
#include "engine/object/Transform.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"

namespace Kovra::Verivi {

namespace {

// Any index outside the list gives a null sprite. With nine number faces, a value of 0 asks for
// index -1 and a value of 10 for index 9, and both come back empty.
Engine::SpritePtr Entry(const AssetManager::SpriteList& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)];
}

Engine::Vector3 Lerp(Engine::Vector3 a, Engine::Vector3 b, float t) { return a + (b - a) * t; }

}  // namespace

void Coin::OnEnable() {
    SetReferences();
    EventManager::onPuckASpriteUpdate.Add(this, &Coin::SetSprite);
}

void Coin::OnDisable() { EventManager::onPuckASpriteUpdate.Remove(this, &Coin::SetSprite); }

// Fills in only the pointers that are still null, so repeated calls are harmless. They point into
// the PhysicsBody on the same object and are valid only while that component exists.
void Coin::SetReferences() {
    auto* body = GetComponent<kovra::Verivi2D::Physics::PhysicsBody>();
    if (body == nullptr) return;
    if (myRigidbody == nullptr) myRigidbody = &body->rigidbody;
    if (myCollider == nullptr) myCollider = &body->collider;
}

void Coin::SetSprite() {
    AssetManager* assets = AssetManager::Instance.get();
    if (assets == nullptr || !mySpriteRenderer) return;
    const int index = type == CoinType::A ? GamePlaySpritesUtilityManager::puckAIndex
                                          : GamePlaySpritesUtilityManager::puckBIndex;
    mySpriteRenderer->setSprite(Entry(assets->puckSprites, index));
}

// Shared start of both Activate calls. It fetches the references itself because it runs before the
// object is switched on, and it undoes any scale or tint left from the coin's last use.
void Coin::PlaceOnBoard() {
    isActive = true;
    SetReferences();
    if (myCollider != nullptr) myCollider->isActive = true;
    transform()->setLocalScale(Engine::Vector3::one());
    if (mySpriteRenderer) mySpriteRenderer->setColor({1, 1, 1, 1});
}

void Coin::Activate(Engine::Vector3 position) {
    PlaceOnBoard();
    transform()->setPosition(kovra::Verivi2D::Physics::RoundValueHelper::GetRoundedValue(position));
    transform()->setRotation(Engine::Quaternion::identity());
    gameObject()->SetActive(true);
}

void Coin::Activate(Engine::Vector3 start, Engine::Vector3 end, std::function<void()> actionToCall) {
    PlaceOnBoard();
    transform()->setPosition(start);
    transform()->setRotation(Engine::Quaternion::identity());
    gameObject()->SetActive(true);
    // Started after the object is switched on, since the coroutine belongs to this object. The
    // glide takes half a second.
    StartCoroutine(PositionCoroutine(start, end, std::move(actionToCall), 0.5f));
}

void Coin::Deactivate() {
    isActive = false;
    gameObject()->SetActive(false);
}

void Coin::ShowNumber(bool shown) {
    if (number) number->gameObject()->SetActive(shown);
}

void Coin::ShowVisual(bool shown) {
    if (goVisual2D) goVisual2D->SetActive(shown);
}

void Coin::SetNumber(int pointsValue) {
    points = pointsValue;
    AssetManager* assets = AssetManager::Instance.get();
    if (assets != nullptr) {
        if (type == CoinType::B) {
            if (number) number->setSprite(Entry(assets->blackCoinNumbers, pointsValue - 1));
        } else if (type == CoinType::A) {
            if (number) number->setSprite(Entry(assets->whiteCoinNumbers, pointsValue - 1));
        } else if (type == CoinType::KING) {
            if (mySpriteRenderer) mySpriteRenderer->setSprite(assets->goldenPuck);
            if (number) number->setSprite(assets->goldenNumber);
        }
    }
    // The number is shown even if no registry was there to supply a new face.
    ShowNumber(true);
}

void Coin::SetNumber(CricketCoinType cricketCoinType) {
    if (AssetManager* assets = AssetManager::Instance.get(); assets != nullptr && number) {
        number->setSprite(assets->GetNumberSprite(cricketCoinType));
    }
    ShowNumber(true);
}

void Coin::SetNumberRotation(Engine::Quaternion rotation) {
    if (number) number->transform()->setRotation(rotation);
}

void Coin::SetInRad() {
    // Converts degrees to radians: an angle of 90 with a radious of 2 puts the coin at about (0,
    // 2, 0).
    const float rad = angle * 0.017453292f;
    transform()->setPosition({radious * Engine::DetMath::Cos(rad), radious * Engine::DetMath::Sin(rad), 0.0f});
}

void Coin::StartSpriteRotationCoroutine(float time, Engine::Vector3 rotation, bool isAdd) {
    // Two spins at once would both write the visual's angles each frame, so the earlier one is
    // stopped first.
    if (rotationCoroutine.IsRunning()) StopCoroutine(rotationCoroutine);
    if (!gameObject()->activeInHierarchy()) return;
    rotationCoroutine = StartCoroutine(RotationCoroutine(time, rotation, isAdd));
}

Engine::Routine Coin::PositionCoroutine(Engine::Vector3 start, Engine::Vector3 end,
                                        std::function<void()> actionToCallOnEnd, float time) {
    float i = 0.0f;
    const float rate = 1.0f / time;
    while (true) {
        // The finish comes one pass after the fraction exceeds 1. With a time of 0.5 and frames of
        // 0.2 seconds, i goes 0.4, 0.8, 1.2; the third pass already draws the coin at its end, and
        // the fourth runs the callback. The time must not be zero.
        if (i > 1.0f) {
            transform()->setPosition(end);
            if (actionToCallOnEnd) actionToCallOnEnd();
            co_return;
        }
        i += rate * Engine::Time::deltaTime();
        transform()->setPosition(Lerp(start, end, std::clamp(i, 0.0f, 1.0f)));
        co_await Engine::NextFrame{};
    }
}

Engine::Routine Coin::RotationCoroutine(float time, Engine::Vector3 finalRotation, bool isAdd) {
    float i = 0.0f;
    const float rate = 1.0f / time;
    Engine::Transform* visual = goVisual2D ? goVisual2D->transform() : transform();
    const Engine::Vector3 base = visual->localEulerAngles();
    // Turns the other way about half the time.
    if (Engine::Random::Cosmetic().Range(0, 100) < 50) finalRotation = -finalRotation;
    while (i <= 1.0f) {
        i += Engine::Time::deltaTime() * rate;
        const float a = std::clamp(i, 0.0f, 1.0f);
        // From a base of 30 with a rotation of 90, adding ends at 120, while the other mode ends
        // at 90 itself.
        visual->setLocalEulerAngles(isAdd ? base + finalRotation * a : Lerp(base, finalRotation, a));
        co_await Engine::NextFrame{};
    }
    visual->setLocalEulerAngles(isAdd ? base + finalRotation : finalRotation);
    rotationCoroutine = {};
}

}  // namespace Kovra::Verivi
