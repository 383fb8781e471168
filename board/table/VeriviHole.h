#pragma once

#include <vector>

#include "board/match/ShotPositionData.h"
#include "core/CoinType.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineCore.h"

namespace Kovra::Verivi {

class Coin;
class HoleObjectAnimations;
class Striker;

enum class VeriviHoleType { TOP_LEFT = 0, TOP_RIGHT = 1, BOTTOM_LEFT = 2, BOTTOM_RIGHT = 3, NONE = 4 };

// One corner pocket: once per fixed step it takes the bodies in its mouth off the board.
class VeriviHole : public Engine::Component {
public:
    // After the physics step (see the board's physics manager for the whole order).
    static constexpr int kExecutionOrder = -100;

    VeriviHole() = default;
    int ExecutionOrder() const override { return kExecutionOrder; }

    Vector offset;
    float radious = 0.0f;
    int maskCoin = 0;
    int maskStriker = 0;
    Engine::Ref<Engine::ParticleSystem> holeIndicationEffect;
    Engine::Ref<Engine::ParticleSystem> pocketEffect;
    Engine::Ref<Engine::ParticleSystem> wrongPocketEffect;
    Engine::Ref<Engine::ParticleSystem> kingPocketEffect;
    VeriviHoleType veriviHoleType = VeriviHoleType::NONE;
    Engine::Ref<Engine::GameObject> aimAssistEffect;
    std::vector<Engine::Ref<Engine::ParticleSystem>> multiplierPocketPS;  // entry multiplier − 1
    Engine::Ref<HoleObjectAnimations> holeObjectAnimations;
    Engine::RoutineHandle coinPocketingCoroutine;
    Engine::RoutineHandle strikerPocketingCoroutine;
    float waitTime = 0.5f;
    Engine::Vector3 colliderPositionOfVeriviHole;

    virtual void CheckForPocket();
    // Idle only when no drop of either kind is still running.
    virtual bool IsHoleReadyToTurnOver();
    int CurrentMultiplier() const { return _currentMultiplier; }
    void ResetMultiplier() { _currentMultiplier = 1; }
    // The cricket variants' pocket streak sets it through the board.
    void SetMultiplier(int multiplier) { _currentMultiplier = multiplier; }
    void SetMultiplierRotation(Engine::Quaternion rotation);
    void OnAimAssist(bool state);
    void PlayPocketEffect(Coin& coin);
    Engine::Routine PocketingCoroutine(Engine::Ref<Coin> coin);
    Engine::Routine PocketingCoroutine(Engine::Ref<Striker> striker);
    void DeactivateCoin(Coin& coin, bool isWait);
    Engine::Routine DoWaitAndDeactivateCoin(Engine::Ref<Coin> coin);
    void HideStriker(Striker& striker, bool isWait);
    Engine::Routine DoWaitAndHideStriker(Engine::Ref<Striker> striker);
    void CheckForGameMode(CoinType coinType);
    Engine::Routine TransformPosition(Engine::Ref<Engine::Transform> node, Engine::Vector3 start, Engine::Vector3 end,
                                      float animTime);
    Engine::Routine TransformScale(Engine::Ref<Engine::Transform> node, Engine::Vector3 start, Engine::Vector3 end,
                                   float animTime);
    // Moves one property of `node` from `start` to `end` over `animTime` seconds of game time.
    static Engine::Routine TransformLerp(Engine::Ref<Engine::Transform> node, Engine::Vector3 start, Engine::Vector3 end,
                                         float animTime, void (Engine::Transform::*set)(Engine::Vector3));
    Engine::Routine ColorLerpCoroutine(Engine::Ref<Engine::SpriteRenderer> sprite, float animTime);

    // Puck drops started and not yet taken off the board; two can overlap in one pocket.
    int RunningCoinDrops() const { return runningCoinDrops_; }

protected:
    void Awake() override;
    void FixedUpdate() override { CheckForPocket(); }

private:
    void PlayWrongDrop();
    int _currentMultiplier = 1;
    int runningCoinDrops_ = 0;
};

}  // namespace Kovra::Verivi
