/*
 * Keeps a puck's shadow a fixed step away from it, along the light's direction. Start places it
 * once, then FixedUpdate refreshes it no more than about every 0.1 s. Each refresh computes
 * lightDirection first, because the placement reads it.
 */
#include "board/table/CoinShadow.h"

#include "board/table/Coin.h"
#include "board/table/Verivi.h"
#include "engine/time/Time.h"

namespace Kovra::Verivi {

void CoinShadow::Start() {
    coin = GetComponent<Coin>();
    SetLighting();
}

void CoinShadow::FixedUpdate() {
    if (Engine::Time::time() > lastUpdateTime + 0.1f) {
        lastUpdateTime = Engine::Time::time();
        SetLighting();
    }
}

void CoinShadow::SetLighting() {
    if (!Verivi::Instance || !Verivi::Instance->transformLight) return;
    CalculateLightDirection();
    SetPosition();
}

void CoinShadow::CalculateLightDirection() {
    const Engine::Transform* light = Verivi::Instance->transformLight.get();
    lightDirection = type == kDirectionalLight ? light->forward() : transform()->position() - light->position();
}

void CoinShadow::SetPosition() {
    if (transformShadow) transformShadow->setPosition(LinePlaneIntersaction());
}

Engine::Vector3 CoinShadow::LinePlaneIntersaction() const {
    const Engine::Vector3 p = transform()->position();
    const float length = lightDirection.magnitude();
    // A near-zero direction gives no offset instead of a division by zero. Direction (0, 3, 4) has
    // length 5 and shifts the shadow by 0.18 in y.
    const Engine::Vector3 unit = length <= 0.00001f ? Engine::Vector3::zero() : lightDirection / length;
    return {p.x + unit.x * 0.3f, p.y + unit.y * 0.3f, p.z};
}

}  // namespace Kovra::Verivi
