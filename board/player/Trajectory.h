#pragma once

#include "board/player/ExactCloneable.h"
#include <cstdint>

#include "engine/anim/Gradient.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/query2d/Physics2D.h"
#include "engine/render/SpriteRenderer.h"

namespace Kovra::Verivi {

class Coin;
class PlayerSide;
class Striker;
class VeriviHole;

// The aim line of one striker: a pull back from the disc, like a sling, gives the shot's power and
// direction; the line shows both, warns when the first coin in the way is the opponent's, and
// while the aim guide is on lags the finger and predicts the striker's and the first coin's path.
class Trajectory : public ExactCloneable<Trajectory> {
public:
    static constexpr float STRIKER_CAST_RADIUS = 0.3535f;
    static constexpr float COIN_CAST_RADIUS = 0.28f;
    static constexpr float CAST_LENGTH = 14.241f;
    static constexpr float BANK_OFFSET = 0.35f;
    static constexpr float GHOST_OFFSET = 0.3f;
    static constexpr float GUIDE_LAST_OFFSET = 0.56f;
    static constexpr float GUIDE_SLOW_FACTOR = 0.75f;
    static constexpr Engine::Color WARNING{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr Engine::Color POCKET_PREDICTED{0.0f, 1.0f, 0.0f, 1.0f};

    float minPowerOffset = 0.0f;
    Engine::Vector2 distanceRangeFromStrikerForPower;
    Engine::Vector2 circleSpriteScaleRange;
    float scaleToDistConverter = 1.0f;
    float dottedLineHeightOffset = 0.0f;
    Engine::Ref<Engine::GameObject> trajactoryImages;
    Engine::Ref<Striker> myStriker;
    Engine::Ref<Engine::GameObject> mainLineSpriteParent;
    Engine::Ref<Engine::Transform> mainLineLong;
    Engine::Ref<Engine::Transform> triangle;
    Engine::Ref<Engine::GameObject> newWaveObject;
    Engine::Ref<Engine::SpriteRenderer> dottedLineTransformSpriteRenderer;
    Engine::Ref<Engine::SpriteRenderer> circleSprite;
    Engine::Ref<Engine::SpriteRenderer> blackDots;
    Engine::Ref<Engine::SpriteRenderer> lineSprite;
    Engine::Ref<Engine::SpriteRenderer> triangleSprite;
    Engine::Ref<Engine::SpriteRenderer> leftCornerSprite;
    Engine::Ref<Engine::SpriteRenderer> rightCornerSprite;
    Engine::Gradient waveGrad;
    bool isGuideOn = false;
    int maskCoin = 0;
    int maskHole = 0;
    int maskBorder = 0;

    // The predicted path.
    Engine::Ref<Engine::Transform> targetTrajectoryParent;
    Engine::Ref<Engine::Transform> coinCircleTransform;
    Engine::Ref<Engine::SpriteRenderer> guideLast;
    Engine::Ref<Engine::SpriteRenderer> guideLastArrows;
    Engine::Ref<Engine::SpriteRenderer> guideOne;
    Engine::Ref<Engine::SpriteRenderer> guideOneArrows;
    Engine::Ref<Engine::SpriteRenderer> guideTwo;
    Engine::Ref<Engine::SpriteRenderer> guideTwoArrows;
    Engine::Ref<Engine::Transform> circleOne;
    Engine::Ref<Engine::Transform> circleTwo;
    Engine::Ref<Engine::Transform> circleThree;
    Engine::Ref<VeriviHole> pocketVeriviHole;

    bool isTrajactoryUpdateOn = false;
    Engine::Vector3 currentMousePos;
    float powerAmount = 0.0f;
    float actualAngleOfTrajactory = 0.0f;
    Engine::Color circleColor = Engine::Color::white();
    float previousMouseAngle = 0.0f;
    float previousSlowAngle = 0.0f;
    bool isInitialized = false;
    bool isDraggingStarted = false;

    void InitTrajectory(float value);
    void EnableTrajactory();
    void DisableTrajactory();
    void Show(bool isReset);
    void Hide();
    virtual void ResetTrajectory();
    void SetTrajectoryAt(Engine::Vector3 pointer);
    float GetPowerAmountFromPosition(Engine::Vector3 pointer);
    Engine::Vector3 GetDirectionVector() const;
    Engine::Vector3 GetDirectionOfTrajactory() const;
    virtual void SetTrajactoryFromDirectionAndPowerValue(float angle, float power);
    void SetTrajactoryFromDirectionAndPowerValue(Engine::Vector3 direction, float power);
    virtual void SetStrikerIfPositionValid(Engine::Vector3 pos);
    float GetAngle(Engine::Vector3 direction) const;
    Engine::Vector3 GetDirection(float angle) const;
    float GetAngle() const { return actualAngleOfTrajactory; }
    float GetPowerAmount() const { return powerAmount; }
    void SetCurrentMousePos(Engine::Vector3 pos) { currentMousePos = pos; }
    void SetAimGuideState(bool state) { isGuideOn = state; }
    // An aim point that arrives from outside this phone's input (the other phone, a saved
    // snapshot): drawn only when finite and on the board, otherwise logged and dropped.
    bool SetRemoteTrajectoryAt(Engine::Vector3 pointer);

    // The predicted path.
    void SetTargetTrajectory();
    void ResetTargetTrajectory(bool isReset);
    void SetParticleInVeriviHole(VeriviHole* veriviHole);
    void ResetParticleInVeriviHole();
    Engine::RaycastHit2D MakeCircleCastForCoin(Engine::Vector3 from, Engine::Vector3 direction) const;
    Engine::RaycastHit2D MakeCircleCastForWall(Engine::Vector3 from, Engine::Vector3 direction) const;
    Engine::RaycastHit2D MakeCircleCastForHole(Engine::Vector3 from, Engine::Vector3 direction) const;
    bool CircleCastCoin(const Coin* coin, Engine::Vector3 from, float radius, Engine::Vector3 direction,
                        float length) const;

    // The unsigned angle from `from` to `to`, mirrored to 360 − a when `to` is more than 90
    // degrees from `reference`.
    static float Angle360(Engine::Vector3 from, Engine::Vector3 to, Engine::Vector3 reference);
    // The pointer turned about `centre` by `factor` of the finger's turn since the last frame.
    Engine::Vector3 SlowedPoint(Engine::Vector3 pointer, Engine::Vector3 centre, float factor);

    void RemapReferences(const Engine::CloneContext& ctx) override;

protected:
    void Update() override;

private:
    PlayerSide* Side() const;
    Engine::Vector3 StrikerPosition() const;
    void SetTrajectoryAndPower();
    void SetTrajectoryColor();
    void CoinPart(Engine::Vector3 contact, Engine::Vector3 centre, const Engine::RaycastHit2D& coinHit);
};

}  // namespace Kovra::Verivi
