#pragma once

#include <array>
#include <functional>
#include <vector>

#include "board/match/ShotPositionData.h"
#include "board/match/VeriviGameData.h"
#include "board/physics/PhysicsBoard.h"
#include "board/player/PlayerSide.h"
#include "board/table/Coin.h"
#include "board/table/CoinPosition.h"
#include "board/table/PlayerCoins.h"
#include "board/table/VeriviHole.h"
#include "core/CoinType.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace Kovra::Verivi {

class BasePlayer;
class HoleObjectIntroAnimation;

// The board in play: its pucks, pockets, seats and the ranges and walls the physics reads. The
// physics' board record is this object, so the physics walks `collidableComponents` directly.
class Verivi : public Engine::Component, public kovra::Verivi2D::Physics::PhysicsBoard {
public:
    static constexpr float Y = 0.0f;
    static constexpr float SIDE_LENGTH = 10.1f;
    static constexpr float CIRCLE_RADIUS = 0.95f;
    static constexpr float VERIVI_CLUSTER_RADIUS = 1.0f;
    static constexpr float DIAGONAL = 14.241f;

    // Set each time the board object is enabled; never cleared.
    static inline Engine::Ref<Verivi> Instance;

    Engine::Ref<HoleObjectIntroAnimation> holeObjectIntroAnimation;
    const CoinPosition* coinPosition = nullptr;
    std::vector<Engine::Ref<Coin>> allCoins;  // entry i is the puck of layout slot i
    std::vector<Engine::Ref<PlayerCoins>> playerCoins;
    Engine::Ref<Coin> coinKing;
    std::vector<Engine::Ref<Coin>> coinInUseList;  // rack order; never shrinks during a match
    std::vector<Engine::Ref<Coin>> coins;          // on the board now
    std::vector<Engine::Ref<PlayerSide>> playerSides;
    std::array<Engine::Ref<VeriviHole>, 4> holes{};
    Engine::Ref<Engine::Transform> coinParent;
    Engine::Ref<Engine::Transform> transformLight;
    int maskCoin = 0;
    Engine::Vector2 veriviHorizontalRange;
    Engine::Vector2 veriviVerticalRange;
    Engine::Ref<Engine::GameObject> aPucksShining;
    Engine::Ref<Engine::GameObject> bPucksShining;
    float angleDifferenceToLook = 10.0f;
    float radiousDifferenceToLook = 0.56f;
    float startRadious = 1.5f;
    float startAngle = 0.0f;
    ClusterRotationPosition activatedClusterRotation;
    int coinRotation = 0;
    Engine::Vector3 optimalPosVector;
    Engine::Vector3 validPos;

    void OnGameStart();
    void OnGameStartCricket();
    void ResetCoins();
    void SetCoinRotation(int rotation);
    void SetCoinPosition();
    void SetPoints(int slot);
    void SetPoints(int slot, int pointsValue);
    std::vector<Engine::Vector3> GetClusterPositions(float angle);
    void SetVeriviGameData(const VeriviGameData& data);
    void SetVeriviGameDataCricket(const VeriviGameData& data);
    ShotPositionData GetShotPositionData() const;
    void AddCoin(Coin* coin, BasePlayer* fromPlayer);
    Engine::Vector3 GetValidCoinPosition() const;
    bool CheckIfPositionIsValid(Engine::Vector3 position) const;
    Coin* GetCoinById(int id) const;
    PlayerSide* GetPlayerSide(PlayerSideType type) const;
    bool CheckIfThePointIsInsideVeriviDimensions(Engine::Vector3 point) const;
    bool CheckIfEveryHoleIsReady() const;
    void SetShining(CoinType type, bool status);
    void SetHoles(int streak);
    void ResetMultipliers();
    void SetMultiplierRotation(Engine::Quaternion rotation);
    void SetCoinNumbersRotation(Engine::Quaternion rotation);

protected:
    void OnEnable() override;

private:
    void AddCoinMethod(Coin* coin, BasePlayer* fromPlayer);
    // The puck of a cricket kind for the rack and the restore, or null for a kind no puck takes.
    Coin* TakeCricketCoin(int kind);
};

}  // namespace Kovra::Verivi
