#pragma once

#include "board/player/ExactCloneable.h"
#include <functional>

#include "board/table/PhysicsBody.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineCore.h"

namespace Kovra::Verivi {

class BasePlayer;
class PlayerSide;
class StrikerButton;
class StrikerPowerView;
class Trajectory;

// The disc a player flicks: it stands on its owner's baseline, shows whether its spot is free,
// slides on and off the board, and turns a shot's power into a force through the active model.
//
// The board library casts to this class and calls Hide without linking this library, so nothing
// the board sees may name a symbol of Striker.cpp: the two virtual operations reach their work
// through pointers that Striker.cpp fills in when it is linked (and only then can a striker run);
// so do the destruction and copy hooks, which the board's copies of the class table would otherwise name.
class Striker : public ExactCloneable<Striker> {
public:
    static constexpr float RADIUS = 0.35f;
    static constexpr float VALIDITY_RADIUS = 0.357f;
    static constexpr int FREE_SPOT_STEPS = 20;
    static constexpr float SLIDE_TIME = 0.5f;
    static constexpr float SLIDE_DISTANCE = 5.0f;
    static constexpr float FREE_SPOT_SLIDE_TIME = 0.25f;
    static constexpr float RING_TIME = 0.25f;
    static constexpr float TINT_TIME = 0.1f;
    static constexpr float SETTLE_TIME = 0.2f;
    static constexpr Engine::Color RING_INVALID{1.0f, 0.0f, 0.0f, 1.0f};

    int id = 19;
    Engine::Ref<Engine::SpriteRenderer> mySpriteRenderer;
    Engine::Ref<BasePlayer> owner;
    Engine::Ref<Trajectory> trajectory;
    int maskCoin = 0;
    Engine::Ref<Engine::Transform> transformVisual;
    Engine::Ref<StrikerButton> strikerButton;
    Engine::Ref<kovra::Verivi2D::Physics::PhysicsBody> myRigidbody;
    Engine::Ref<Engine::SpriteRenderer> normalCircle;
    Engine::Ref<Engine::SpriteRenderer> shadowSprite;
    // Highest speed at which the striker can drop into a pocket.
    float maxVelocityOfPocket = 0.0f;
    // True while the striker is in play.
    bool isEnabled = false;
    float lowerPowerLimit = 0.0f;
    float upperPowerLimit = 0.0f;
    Engine::Vector3 strikerCircleNormalSize = Engine::Vector3::one();
    Engine::Vector3 strikerCirclePressedSize = Engine::Vector3::one();
    Engine::AnimationCurve strikerCircleCurve;
    Engine::RoutineHandle rotationCoroutine;
    Engine::RoutineHandle circleCoroutine;
    Engine::RoutineHandle circleColorCoroutine;
    Engine::RoutineHandle circleSizeCoroutine;
    bool lastValidState = false;

    // Takes the striker out of play.
    virtual void Hide();
    // Turns the disc; the physics calls it at every collision of the striker.
    virtual void StartSpriteRotationCoroutine(float time, Engine::Vector3 rotation, bool isAdd);

    void Init(BasePlayer* newOwner);
    void SetDefaultValues();
    void SetStrikerPowerValues();
    void SetSprite();
    void InstantiateMyEffect(int strikerId);
    void Show(std::function<void()> onAnimationComplete, bool isSetAtInitialPos);
    void Show(Engine::Vector3 position);
    void ShowWithoutAnimation();
    void ShowStrikerFromPos(std::function<void()> onAnimationComplete);
    bool IsPositionValid(Engine::Vector3 pos) const;
    bool IsMyPositionValid() const;
    bool SetStrikerIfPositionValid(Engine::Vector3 pos);
    bool SetStrikerIfNormalizePositionValid(float t);
    float GetNormalizePos() const;
    Engine::Vector3 GetValidPosition() const;
    Engine::Vector3 GetValidPosition(Engine::Vector3 mid) const;
    void GetNearestPosition(Engine::Vector3& posWithError, Engine::Vector3 validPos) const;
    void SetStrikerAtValidPosition();
    void SetStrikerAtValidPos();
    void HitStriker(float amount);
    void CircleOnSliderPress();
    void OnSliderRelease();
    void CircleOnDrag();
    void OnDragRelease();
    void OnStrikerPlaceChange(bool isValid, bool isAnim);
    void UpdateVisual(bool isValid);
    void EnableAimMarker();
    void HideSprites();
    bool IsTrajectoryOnLeft() const;
    static bool IsEqualTo(Engine::Color a, Engine::Color b);
    void RegisterEvents();

    // The baseline point at `ratio` (clamped) of the way from the owner side's `left` end to its
    // `right` end: the point the other phone rebuilds from the same ratio.
    Engine::Vector3 GetPositionFromRatio(float ratio) const;
    // |p − left| / |right − left| of the owner's baseline, capped at 1; 0 for a zero-length line.
    float GetBaselineRatio(Engine::Vector3 p) const;
    // A placement ratio that arrives from outside this phone's input (the other phone, a saved
    // snapshot): applied only when finite and in 0..1, otherwise logged and dropped.
    bool SetStrikerFromRemoteRatio(float ratio);

    void HideStriker();
    void StartSpin(float time, Engine::Vector3 rotation, bool isAdd);

    // Points the handles into a copied striker's subtree at the copies.
    void RemapReferences(const Engine::CloneContext& ctx) override;

protected:
    void OnDestroy() override;

private:
    PlayerSide* Side() const;
    StrikerPowerView* PowerView() const;
    void SetAimRatio(float ratio) const;
    void SetSliderToPosition() const;
    void TurnToSide();
    Engine::Vector3 WalkToFreeSpot(Engine::Vector3 origin, Engine::Vector3 fallback) const;
    void SetCircleColor(Engine::Color color);
    void SetDiscAlpha(float alpha);
    void SetShadow(bool on);

    Engine::Routine SlideRoutine(Engine::Vector3 start, Engine::Vector3 target, std::function<void()> onSettled);
    Engine::Routine HideRoutine(Engine::Vector3 start, Engine::Vector3 target);
    Engine::Routine FreeSpotRoutine(Engine::Vector3 start, Engine::Vector3 target);
    Engine::Routine SpinRoutine(float time, Engine::Vector3 rotation, bool isAdd);
    Engine::Routine TintRoutine(Engine::Color from, Engine::Color to);
    Engine::Routine SizeRoutine(Engine::Vector3 from, Engine::Vector3 to);
    Engine::Routine FadeRoutine(float from, float to);

    void RemapHandles(const Engine::CloneContext& ctx);

};

}  // namespace Kovra::Verivi
