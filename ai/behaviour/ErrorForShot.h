#pragma once

#include <vector>

#include "board/player/AIShot.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Kovra::Verivi {

class AIAssetReader;
class AIPlayer;

// Angle error settings for shots whose cut lies in `angleRange` (degrees, both ends included).
struct AngleRangeInfo {
    Engine::Vector2 angleRange;
    Engine::Vector2 angleErrorRange;
    int coinStreak = 0;
    bool isAngleErrorIncreaseOnCoinStreak = false;
    float angleErrorIncreasePercentage = 0.0f;
};

// How a bot spoils one type of shot: an angle error (by cut band, scaled by the coin's distance to
// its pocket), a power error (or a full-power shot now and then) and a moved striker spot, each
// growing once the bot's pocket streak reaches `coinStreak`.
class ErrorForShot {
public:
    virtual ~ErrorForShot() = default;

    bool isAngleError = false;
    Engine::Vector2 angleErrorRange;
    bool isShotAngleRangeEnabled = false;
    std::vector<AngleRangeInfo> angleRangeInfos;
    bool isCoinHoleDistanceCurveEnabled = false;
    float errorMultiplier = 1.0f;
    Engine::AnimationCurve coinToHoleDistanceErrorCurve;
    bool isPowerError = false;
    Engine::Vector2 powerErrorRange;
    std::vector<Engine::Vector2> fullPowerRange;
    float fullPowerShotPossibility = 0.0f;
    bool isPositionError = false;
    Engine::Vector2 positionError;
    int positionFindingSegments = 10;
    int coinStreak = 0;
    bool isAngleErrorIncreaseOnCoinStreak = false;
    float angleErrorIncreasePercentage = 0.0f;
    bool isPowerErrorIncreaseOnCoinStreak = false;
    float powerErrorIncreasePercentage = 0.0f;
    bool isPositionErrorIncreaseOnCoinStreak = false;
    float positionErrorIncreasePercentage = 0.0f;

    // Beyond this distance from its pocket a coin takes the distance curve's full value.
    static constexpr float FULL_DISTANCE = 10.1f;
    static constexpr float ON_SEGMENT_TOLERANCE = 0.001f;

    virtual float GetAngleWithError(AIPlayer& player, const AIShot& shot, Engine::RandomSource& random) const;
    virtual float GetPowerWithError(AIPlayer& player, const AIShot& shot, Engine::RandomSource& random) const;
    virtual Engine::Vector3 GetStrikerPosWithError(AIPlayer& player, const AIShot& shot, Engine::RandomSource& random) const;

    // Whether `point` lies on the segment from `a` to `b`, within the tolerance.
    static bool IsPositionInside(Engine::Vector3 point, Engine::Vector3 a, Engine::Vector3 b);
    // The spot `e` of the baseline away from `strikerPos`, tried on the seat's right, then its left,
    // then stepwise closer on either side; the searched spot when none is free and on the baseline.
    static Engine::Vector3 MovedSpot(AIPlayer& player, Engine::Vector3 strikerPos, float e, float sign, int segments);
    // A full-power shot drawn from one of `bands` at `fullChance` percent, used as drawn; otherwise
    // `power + err` raised to the aim line's minimum and capped at 1.
    static float PowerAfterError(const AIPlayer& player, float power, float err, float fullChance,
                                 const std::vector<Engine::Vector2>& bands, Engine::RandomSource& random, bool log);
    // Uniform between the ends, made negative on a second draw below 0.5.
    static float SignedDraw(float lo, float hi, Engine::RandomSource& random, bool log);

    void Read(const AIAssetReader& reader);
};

}  // namespace Kovra::Verivi
