#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "board/player/BotProfile.h"
#include "board/player/AIShot.h"
#include "ai/search/AimBotStats.h"
#include "board/player/IntermediateHit.h"
#include "board/player/ExactCloneable.h"
#include "board/player/ShotSearch.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/query2d/Physics2D.h"
#include "engine/routine/Routine.h"

namespace Kovra::Verivi {

class BasePlayer;
class Coin;
class VeriviHole;

// The computer opponent's shot finder, a component of the bot player. Once per bot turn it tries
// every target puck against every pocket with four pocketing kinds, adds shots that only touch one
// of the bot's pucks, scores and sorts them, and leaves the list in `aiShots`, best first. The work
// is a chain of routines that builds one batch of candidates per frame, so a search never stalls a
// frame; it only plans, reading the board through physics queries on the search's own colliders.
//
// The source is split by concern: AimBot.cpp holds the search and its routines, AimBotGeometry.cpp
// the contact points and queries, AimBotValidation.cpp the path tracing, AimBotPriority.cpp the
// scores and the order.
class AimBot : public ExactCloneable<AimBot, ShotSearch> {
public:
    // Board lengths of the search, in board units.
    static constexpr float PUCK_RADIUS = 0.28f;
    static constexpr float STRIKER_RADIUS = 0.35f;
    static constexpr float STRIKER_TOUCH = 0.63f;  // centres of a puck and the striker touching it
    static constexpr float PUCK_TOUCH = 0.56f;     // centres of two touching pucks
    static constexpr float LEG_LENGTH = 14.241f;   // every traced leg, and the distance normaliser
    static constexpr float LONG_PATH_LENGTH = 20.139814f;  // LEG_LENGTH × √2
    // Beyond this many pucks pocketed the rebound touches are not tried.
    static constexpr int MAX_POCKETED_FOR_REBOUNCE_TOUCH = 10;

    // How a fan of directions turns from its base direction; see GetPartitionHelper.
    enum class FanSense {
        BY_X_SIGN,           // +θ clockwise for a direction with x ≥ 0, counter-clockwise for x < 0
        TOWARDS_POSITIVE_X,  // +θ towards +x (the touch batches, whose base runs along y)
    };

    // The fan of one path record: its direction turned in the board plane. The board-plane turn
    // stands in for the engine's rotation aid; a base direction with x exactly 0 counts as x > 0.
    struct PartitionHelper {
        Engine::Vector3 direction;
        float clockwise = 1.0f;  // 1 when +θ turns clockwise, −1 otherwise
        Engine::Vector3 Turned(float degrees) const;
    };

    Engine::Ref<BasePlayer> player;
    BehaviourProfile* currentBehaviourProfile = nullptr;
    int collisionCount = 0;     // most entries a traced path may hold
    int hitAngle = 0;           // degrees; half-width of every fan
    int hitAngleForFollow = 0;  // degrees; widest a following puck may stand off the pocketing line
    int partitionCount = 0;     // extra directions of a fan, half turned each way
    Engine::AnimationCurve shotSelectionAngleCurve;
    std::uint32_t maskCoin = 0;
    std::uint32_t maskBorder = 0;
    std::uint32_t maskCoinBorder = 0;
    std::uint32_t maskVeriviHole = 0;
    std::vector<AIShot> aiShots;          // unsorted while a search runs, sorted once it completes
    std::function<void()> onComplete;     // may be empty
    float drawTime = 30.0f;               // seconds the diagnostic path lines would stay
    std::vector<Engine::Ref<Coin>> coins;  // the current search's targets
    float checkingScaleOffsetFactor = 1.01f;
    AIShot lastPlayedAIShot;              // the bot's turn writes and reads it; the search never does

    // Takes the profile's scan angles and shot preference; without an argument the stored profile
    // applies again.
    void Init(BehaviourProfile* baseBehaviourProfile) override;
    void Init();
    // Stops a search still running, then starts a new one; see AimBot.cpp for the steps.
    void StartCalculation(std::function<void()> callback, float delay) override;
    void StartCalculations();
    bool HasShots() const override { return !aiShots.empty(); }
    // The baseline spot from which the striker has a clear way to `coin`.
    Engine::Vector3 GetNearestValidPosition(const Coin& coin);

    // Target lists of the variants.
    void ConstructCoinList();
    void ConstructCoinListForPointBased();
    void ConstructCoinListForCricket();

    // The search chain: each routine waits for the routine it starts.
    Engine::Routine DoStartCalculation(float delay);
    Engine::Routine ProcessCoin(Engine::Ref<Coin> coin);
    Engine::Routine ProcessCoin(Engine::Ref<Coin> coin, Engine::Ref<VeriviHole> hole);
    Engine::Routine ProcessCoin_PocketedByStriker(Engine::Ref<Coin> coin, Engine::Ref<VeriviHole> hole);
    Engine::Routine ProcessCoin_PocketedByCoin(Engine::Ref<Coin> coin, Engine::Ref<VeriviHole> hole);
    Engine::Routine ProcessCoin_ByRebounceShot(Engine::Ref<Coin> coin, Engine::Ref<VeriviHole> hole);
    Engine::Routine ProcessCoin_ForThirdShot(Engine::Ref<Coin> coin, Engine::Ref<VeriviHole> hole);
    Engine::Routine ConstructAIShots_PocketedByStriker(Engine::Ref<Coin> coin, Engine::Ref<VeriviHole> hole,
                                                       std::shared_ptr<IntermediateHit> lastHit);
    Engine::Routine ConstructAIShots_PocketedByStrikerWithRebounce(Engine::Ref<Coin> coin, Engine::Ref<VeriviHole> hole,
                                                                   std::shared_ptr<IntermediateHit> lastHit);
    Engine::Routine ConstructAIShots_PocketedByStrikerForJustHitWithRebounce(Engine::Ref<Coin> coin,
                                                                             Engine::Ref<VeriviHole> hole,
                                                                             std::shared_ptr<IntermediateHit> lastHit,
                                                                             bool isClearShot);
    Engine::Routine ConstructAIShots_PocketedByCoin(Engine::Ref<Coin> coin, Engine::Ref<VeriviHole> hole,
                                                    std::shared_ptr<IntermediateHit> lastHit,
                                                    Engine::Ref<Coin> followingCoin);
    Engine::Routine ConstructAIShots_PocketedByStrikerWithThirdShot(
        Engine::Ref<Coin> coin, Engine::Ref<VeriviHole> hole, std::vector<std::shared_ptr<IntermediateHit>> lastHits);
    Engine::Routine ConstructAIShots_JustHitMyCoinWithClearShot();
    Engine::Routine ConstructAIShots_JustHitMyCoinWithoutClearShot();
    Engine::Routine ConstructAIShots_JustHitMyCoinWithRebounceAndClearShot();
    Engine::Routine ConstructAIShots_JustHitMyCoinWithoutClearShotWithRebounce();
    void OnCalcualtionComplete();
    void RaiseOnComplete();

    // Clearance tests. A hit belongs to a puck when the hit collider hangs under the puck's object.
    bool IsAnyCoinInBetween(const Coin& coin, Engine::Vector3 point);
    bool CircleCastCoin(const Coin* coin, Engine::Vector3 position, float radious, Engine::Vector3 direction,
                        float distance);
    bool OverLapCircleAll(const Coin* coin, Engine::Vector3 point, float radious, std::uint32_t layerMask);
    bool MakeCircleCastForWall(Engine::Vector3 point, float radious, Engine::Vector3 direction, float distance,
                               Engine::RaycastHit2D& hit);

    // Plane helpers. NaN and infinity fail every comparison, so degenerate lines never cross.
    static void FindIntersection(Engine::Vector3 a1, Engine::Vector3 a2, Engine::Vector3 b1, Engine::Vector3 b2,
                                 bool& segmentsIntersect, Engine::Vector3& intersection);
    static float SignedAngle(Engine::Vector3 from, Engine::Vector3 to, Engine::Vector3 axis);
    static float GetXOfLine(Engine::Vector3 pointOne, Engine::Vector3 pointTwo, float y);
    static float GetYOfLine(Engine::Vector3 pointOne, Engine::Vector3 pointTwo, float x);
    // `v` turned about +z, counter-clockwise for positive degrees.
    static Engine::Vector3 TurnAboutZ(Engine::Vector3 v, float degrees);
    VeriviHole* GetNearestHole(const Coin& coin) const;
    bool IsAngleValidForFollowCoin(const Coin& followingCoin, const IntermediateHit& lastHit) const;
    static PartitionHelper GetPartitionHelper(const IntermediateHit& lastHit, FanSense sense = FanSense::BY_X_SIGN);

    // Contact records for a target and a pocket; empty when the kind cannot be played.
    std::shared_ptr<IntermediateHit> CalculateLastHit_PocketedByStriker(const Coin& coin, const VeriviHole& hole);
    std::shared_ptr<IntermediateHit> CalculateLastHit_PocketedByCoin(const Coin& coin, const VeriviHole& hole);
    std::shared_ptr<IntermediateHit> CalculateLastHit_PocketedByRebounce(const Coin& coin, const VeriviHole& hole);
    std::vector<std::shared_ptr<IntermediateHit>> CalculateLastHit_PocketedByThirdShot(const Coin& coin,
                                                                                      const VeriviHole& hole);

    // Each drops the candidate, or completes it and appends it to `aiShots`.
    void ValidateAIShot_PocketedByStriker(AIShot aiShot);
    void ValidateAIShot_PocketedByStrikerForRebounce(AIShot aiShot);
    void ValidateAIShot_PocketedByStrikerForJustHitRebounce(AIShot aiShot, bool isClearShot);
    void ValidateAIShot_PocketedByThirdShot(AIShot aiShot);
    void ValidateAIShot_PocketedByCoin(AIShot aiShot, const Coin& followingCoin);

    // Scores and order.
    void SortShotsBasedOnPriority();
    void CalculatePriority();
    void CalculatePriority(AIShot& shot) const;
    void CalculatePriorityForDirectPocket(AIShot& shot) const;
    void CalculatePriorityForThirdPocket(AIShot& shot) const;
    void CalculatePriorityForRebouncePocket(AIShot& shot) const;
    void CalculatePriorityForFollowPocket(AIShot& shot) const;
    void CalculatePriorityForJustHitMyCoin(AIShot& shot) const;
    void AddExtraPriorityForKing(AIShot& shot) const;
    float GetShotLengthForPriorityCalculcation(const AIShot& shot) const;
    float GetShotLengthForPriorityCalculcationForThirdShot(const AIShot& shot) const;
    float GetShotLengthForPriorityCalculcationForJustHitMyCoin(const AIShot& shot) const;
    float GetShotAngleForPriorityCalculcation(const AIShot& shot) const;
    float GetShotAngleForPriorityCalculcationForJustHitMyCoin(const AIShot& shot) const;
    float GetShotReflectAngleForPriorityCalculcationForThirdShots(const AIShot& shot) const;
    float GetDistanceFromPocketForPriorityCalculcation(const AIShot& shot) const;
    // Writes the candidate's legs to the log, the diagnostic view of a path.
    void DrawShot(const AIShot& aiShot) const;

    // What the running or last search did; cleared when a search starts.
    const AimBotStats& stats() const { return stats_; }

    void RemapReferences(const Engine::CloneContext& ctx) override;

protected:
    // A search whose bot player or board went away between frames ends before its next step.
    void Update() override;

private:
    // How a traced leg picks the wall it bounces off.
    enum class WallPick { NEAREST, FARTHEST_AHEAD };

    // The baseline crossing of a finished trace, or of a single leg.
    struct Crossing {
        Engine::Vector3 point;
        Engine::Vector3 direction;  // the last record's outDir
        Engine::Vector3 at;         // where the leg crosses the baseline
    };

    float PuckTestRadius() const { return PUCK_RADIUS * checkingScaleOffsetFactor; }
    float StrikerTestRadius() const { return STRIKER_RADIUS * checkingScaleOffsetFactor; }
    Engine::Vector3 BaselineLeft() const;
    Engine::Vector3 BaselineRight() const;
    bool HasBoardAndPlayer() const;
    bool IsValidStrikerSpot(Engine::Vector3 point);
    bool CrossesBaseline(Engine::Vector3 point, Engine::Vector3 direction, Engine::Vector3& crossing) const;

    // Counted forms of the engine's queries.
    std::vector<Engine::RaycastHit2D> CastAll(Engine::Vector3 origin, float radius, Engine::Vector3 direction,
                                              float distance, std::uint32_t mask);
    Engine::RaycastHit2D CastNearest(Engine::Vector3 origin, float radius, Engine::Vector3 direction, float distance,
                                     std::uint32_t mask);
    std::vector<Engine::Collider2D*> OverlapAll(Engine::Vector3 point, float radius, std::uint32_t mask);

    // A batch's candidates: the base one, then the fan's pairs, each handed to `validate` at once.
    // Every candidate's path is `prefix` followed by the fanned record or a turned copy of it.
    void BuildBatch(AimBotBatch kind, const Engine::Ref<Coin>& coin, const Engine::Ref<VeriviHole>& hole,
                    const std::vector<std::shared_ptr<IntermediateHit>>& prefix,
                    const std::shared_ptr<IntermediateHit>& fanned, FanSense sense,
                    const std::function<void(AIShot)>& validate);
    Engine::Routine JustHitWithRebounceBatches(bool isClearShot);
    Engine::Routine JustHitBatch(bool isClearShot);
    // Traces the candidate backwards through wall bounces until a leg crosses the baseline; false
    // when it is rejected on the way.
    bool TraceToBaseline(AIShot& aiShot, WallPick wallPick, bool puckTest, Crossing& crossing);
    // The forward replay of the bounce next to the baseline.
    bool PassesForwardCheck(const AIShot& aiShot, const Crossing& crossing);
    // The single-leg validations of the third-pocket and follow kinds.
    void ValidateSingleLeg(AIShot aiShot, const Coin* ignoredCoin, AIShotType type);
    void Accept(AIShot aiShot);
    int PointsKey(const AIShot& shot) const;
    int Score(int base, float length, float normaliser, float angleInput, const AIShot& shot) const;

    AimBotStats stats_;
};

}  // namespace Kovra::Verivi
