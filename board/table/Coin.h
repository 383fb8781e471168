#pragma once

#include <functional>

#include "board/physics/Collider.h"
#include "board/physics/Rigidbody.h"
#include "core/CoinType.h"
#include "core/CricketCoinType.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineCore.h"

namespace Kovra::Verivi {

// One puck of the board with its body, its place in the match and its number face.
class Coin : public Engine::Component {
public:
    static constexpr float RADIUS = 0.28f;
    static constexpr float DEFAULT_PHYSICS_COLLIDER_RADIUS = 0.24f;
    static constexpr float HEIGHT = 0.31505f;

    // The layout slot, or the index in the cricket coin-type list in the cricket variant.
    int id = 0;
    Engine::Ref<Engine::SpriteRenderer> mySpriteRenderer;
    Engine::Ref<Engine::SpriteRenderer> number;
    CoinType type = CoinType::NONE;
    CricketCoinType cricketType = CricketCoinType::None;
    int points = 0;
    bool isActive = false;
    Engine::Ref<Engine::GameObject> goVisual2D;
    Engine::Ref<Engine::ParticleSystem> highlightParticleSystem;
    kovra::Verivi2D::Physics::Rigidbody* myRigidbody = nullptr;
    kovra::Verivi2D::Physics::Collider* myCollider = nullptr;
    // The multiplier of the pocket it last dropped into, or the restored value.
    int multiplier = 0;
    // Polar form about the board centre, for the layout tool.
    float radious = 0.0f;
    float angle = 0.0f;
    Engine::RoutineHandle rotationCoroutine;

    void SetReferences();
    void SetSprite();
    void Activate(Engine::Vector3 position);
    void Activate(Engine::Vector3 start, Engine::Vector3 end, std::function<void()> actionToCall);
    void Deactivate();
    void SetNumber(int pointsValue);
    void SetNumber(CricketCoinType cricketCoinType);
    void SetNumberRotation(Engine::Quaternion rotation);
    void SetInRad();
    void StartSpriteRotationCoroutine(float time, Engine::Vector3 rotation, bool isAdd);
    Engine::Routine PositionCoroutine(Engine::Vector3 start, Engine::Vector3 end, std::function<void()> actionToCallOnEnd,
                                      float time);
    Engine::Routine RotationCoroutine(float time, Engine::Vector3 finalRotation, bool isAdd);

    void ShowNumber(bool shown);
    void ShowVisual(bool shown);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlaceOnBoard();
};

}  // namespace Kovra::Verivi
