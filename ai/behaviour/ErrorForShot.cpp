/*
 * Turns a searched shot into a less exact one by working out a spoiled angle, power or striker
 * spot, while the shot passed in stays unchanged. The three getters follow one pattern: hand back
 * the shot's own value when their error is switched off, shift the configured range by the streak
 * growth, draw from it and pick a side. The static helpers hold the drawing and limiting rules and
 * take their settings as arguments, so a behaviour with its own settings can share them. Draws
 * come from one random source in a fixed order, so reordering them changes the outcome for the
 * same random sequence.
 */
#include "ai/behaviour/ErrorForShot.h"

#include <cmath>

#include "ai/AIAssetReader.h"
#include "ai/AIText.h"
#include "ai/behaviour/AIBehaviour.h"
#include "ai/WorldPosition.h"
#include "board/physics/PhysicsMath.h"
#include "board/player/AIPlayer.h"
#include "board/player/PlayerSide.h"
#include "board/player/Striker.h"
#include "board/player/Trajectory.h"
#include "board/table/Coin.h"
#include "board/table/VeriviHole.h"
#include "core/Logger.h"
#include "engine/math/Mathf.h"

namespace Kovra::Verivi {

using Engine::Mathf;
using Engine::Vector3;
using kovra::Verivi2D::Physics::PhysicsMath;

namespace {

// A bot without a behaviour, or with one that is not an AIBehaviour, counts as having no streak.
int StreakOf(const AIPlayer& player) {
    const auto* behaviour = dynamic_cast<const AIBehaviour*>(player.aiBehaviour.get());
    return behaviour != nullptr ? behaviour->currentCoinStreak : 0;
}

// One growth step per streak pocket from the threshold on, a share of the range's top.
float Growth(bool enabled, int streak, int threshold, float top, float percent) {
    // Reaching the threshold already counts as the first step: with top 2, percent 10, threshold 3
    // and streak 5 the growth is 2 * 0.1 * 3 = 0.6. A threshold of 0 gives one step even at streak
    // 0.
    if (!enabled || streak < threshold) return 0.0f;
    return top * percent / 100.0f * static_cast<float>(streak - threshold + 1);
}

}  // namespace

// With both ends positive the result stays at least `lo` away from zero: a range of 1 to 3 yields
// 1 to 3 or -3 to -1, nothing in between. The sign costs a second draw from the same source.
float ErrorForShot::SignedDraw(float lo, float hi, Engine::RandomSource& random, bool log) {
    float err = random.Range(lo, hi);
    if (random.Value() < 0.5f) {
        err = -err;
        if (log) Logger::Log("Minus Error");
    }
    return err;
}

// Starts from the general settings, lets a matching cut band replace them, then applies streak
// growth and the distance multiplier before drawing. The band and distance steps and their logging
// run even when the angle error is off.
float ErrorForShot::GetAngleWithError(AIPlayer& player, const AIShot& shot, Engine::RandomSource& random) const {
    float lo = angleErrorRange.x, hi = angleErrorRange.y;
    int threshold = coinStreak;
    bool grows = isAngleErrorIncreaseOnCoinStreak;
    float percent = angleErrorIncreasePercentage;
    const Vector3 coin = WorldPosition(shot.coin.get());
    const Vector3 hole = WorldPosition(shot.hole.get());
    if (isShotAngleRangeEnabled) {
        const float cut = PhysicsMath::AngleDeg(shot.strikerDir.normalized(), (hole - coin).normalized());
        Logger::Log("Coin To Hole Angle : " + AIText(cut));
        // The first matching band wins, so where two bands share an end the earlier one decides. A
        // cut outside all bands keeps the general settings.
        for (const AngleRangeInfo& band : angleRangeInfos) {
            if (band.angleRange.x <= cut && cut <= band.angleRange.y) {
                lo = band.angleErrorRange.x;
                hi = band.angleErrorRange.y;
                // A band replaces the streak rule as well as the range, so its own threshold and
                // percentage count from here on.
                threshold = band.coinStreak;
                grows = band.isAngleErrorIncreaseOnCoinStreak;
                percent = band.angleErrorIncreasePercentage;
                break;
            }
        }
    }
    float m = 1.0f;
    if (isCoinHoleDistanceCurveEnabled) {
        const float d = Vector3::Distance(coin, hole);
        Logger::Log("Coin To Hole Distance : " + AIText(d));
        const float w = Mathf::Clamp01(coinToHoleDistanceErrorCurve.Evaluate(Mathf::Clamp(d / FULL_DISTANCE, 0.0f, 1.0f)));
        // The curve's weight blends between no scaling and the full multiplier: with
        // errorMultiplier 3 and weight 0.5, m is 1 + 2 * 0.5 = 2. Weight 0 leaves the range as it
        // is.
        m = 1.0f + (errorMultiplier - 1.0f) * w;
        Logger::Log("Error Multiplier : " + AIText(m));
    }
    Logger::Log("Original Angle : " + AIText(shot.angle));
    Logger::Log(" Base Error Range : (" + AIText(lo) + "," + AIText(hi) + ")");
    if (!isAngleError) return shot.angle;
    // Growth is added to both ends, so it shifts the range instead of widening it. For a range of
    // 1 to 2 with growth 2 and m = 2, the draw runs from (2 + 1) * 2 = 6 to (2 + 2) * 2 = 8 before
    // the sign.
    const float g = Growth(grows, StreakOf(player), threshold, hi, percent);
    const float err = SignedDraw((g + lo) * m, (g + hi) * m, random, true);
    Logger::Log("Final Error Range : (" + AIText((g + lo) * m) + "," + AIText((g + hi) * m) + ")");
    return shot.angle + err;
}

// The error is drawn before PowerAfterError decides on a full-power shot, so its two draws are
// used up even when the result is then dropped.
float ErrorForShot::GetPowerWithError(AIPlayer& player, const AIShot& shot, Engine::RandomSource& random) const {
    if (!isPowerError) return shot.power;
    Logger::Log("Base Error Range : " + AIText(powerErrorRange.x) + "  " + AIText(powerErrorRange.y));
    const float g = Growth(isPowerErrorIncreaseOnCoinStreak, StreakOf(player), coinStreak, powerErrorRange.y,
                           powerErrorIncreasePercentage);
    Logger::Log("New Error Range : " + AIText(g + powerErrorRange.x) + "  " + AIText(g + powerErrorRange.y));
    const float err = SignedDraw(g + powerErrorRange.x, g + powerErrorRange.y, random, true);
    return PowerAfterError(player, shot.power, err, fullPowerShotPossibility, fullPowerRange, random, true);
}

float ErrorForShot::PowerAfterError(const AIPlayer& player, float power, float err, float fullChance,
                                    const std::vector<Engine::Vector2>& bands, Engine::RandomSource& random, bool log) {
    // A chance of 0 cannot pass, as the draw starts at 0. The test for empty bands keeps the index
    // draw below from running on an empty list.
    if (random.Range(0.0f, 100.0f) < fullChance && !bands.empty()) {
        if (log) Logger::Log("Full Power Selected");
        // The index draw relies on the integer Range leaving out its upper end; otherwise it could
        // index one past the last band.
        const Engine::Vector2 band = bands[static_cast<std::size_t>(random.Range(0, static_cast<int>(bands.size())))];
        return random.Range(band.x, band.y);
    }
    // Without a striker or an aim line the minimum falls back to 0, so a large negative error
    // still cannot make the power negative.
    const float floor = player.striker != nullptr && player.striker->trajectory ? player.striker->trajectory->minPowerOffset : 0.0f;
    const float spoiled = power + err;
    return spoiled < floor ? floor : Mathf::Min(spoiled, 1.0f);
}

Vector3 ErrorForShot::GetStrikerPosWithError(AIPlayer& player, const AIShot& shot, Engine::RandomSource& random) const {
    if (!isPositionError) return shot.strikerPos;
    Logger::Log("Base Error Range : " + AIText(positionError.x) + "  " + AIText(positionError.y));
    const float g = Growth(isPositionErrorIncreaseOnCoinStreak, StreakOf(player), coinStreak, positionError.y,
                           positionErrorIncreasePercentage);
    Logger::Log("New Error Range : " + AIText(g + positionError.x) + "  " + AIText(g + positionError.y));
    // The amount is a share of the baseline, so it is held to 0..1 however far the streak growth
    // has pushed the range.
    const float e = Mathf::Clamp01(random.Range(g + positionError.x, g + positionError.y));
    const float sign = random.Value() < 0.5f ? -1.0f : 1.0f;
    if (sign < 0.0f) Logger::Log("Minus Error");
    return MovedSpot(player, shot.strikerPos, e, sign, positionFindingSegments);
}

bool ErrorForShot::IsPositionInside(Vector3 point, Vector3 a, Vector3 b) {
    // On the segment the distances to both ends add up to its length; a point 0.1 past an end adds
    // 0.2 and fails. The tolerance limits that sum, not the sideways gap: on a segment of length
    // 4, a point 0.04 beside the middle adds only about 0.0008 and still passes.
    return std::fabs(Vector3::Distance(a, b) - (Vector3::Distance(point, a) + Vector3::Distance(point, b))) <
           ON_SEGMENT_TOLERANCE;
}

Vector3 ErrorForShot::MovedSpot(AIPlayer& player, Vector3 strikerPos, float e, float sign, int segments) {
    const PlayerSide* side = player.side;
    const Striker* striker = player.striker;
    if (side == nullptr || striker == nullptr || !side->left || !side->right) return strikerPos;
    const Vector3 left = side->left->position();
    const Vector3 right = side->right->position();
    // Every candidate must stay on the baseline: a spot past an end would be shown there and the
    // release refused, leaving the bot to wait out its timer.
    const auto usable = [&](Vector3 p) { return IsPositionInside(p, left, right) && striker->IsPositionValid(p); };
    // The share is squared, which keeps small errors small: 0.5 moves the striker by a quarter of
    // the baseline, 0.1 by a hundredth.
    const float offset = sign * e * e * Vector3::Distance(left, right);
    const Vector3 r = side->transform()->right();
    // p1 lies on the side chosen by `sign`, and p2 mirrors it on the other side, so a negative
    // sign tries the seat's left first.
    const Vector3 p1 = strikerPos + r * offset;
    if (usable(p1)) return p1;
    const Vector3 p2 = strikerPos - r * offset;
    if (usable(p2)) return p2;
    // Steps outward from the searched spot, so the smallest usable move wins: with 10 segments and
    // an offset of 1 it tries 0.1 on p1's side, 0.1 on p2's, then 0.2 and so on. With 0 segments
    // the loop, and its division, is skipped.
    for (int i = 1; i <= segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        const Vector3 a = strikerPos + (p1 - strikerPos) * t;
        if (usable(a)) return a;
        const Vector3 b = strikerPos + (p2 - strikerPos) * t;
        if (usable(b)) return b;
    }
    return strikerPos;
}

// Fields guarded by Has may be missing and then keep a default; the others are read
// unconditionally. Bands are appended, so this expects a fresh object.
void ErrorForShot::Read(const AIAssetReader& reader) {
    isAngleError = reader.Bool("isAngleError");
    angleErrorRange = reader.Range("angleErrorRange");
    isShotAngleRangeEnabled = reader.Has("isShotAngleRangeEnabled") && reader.Bool("isShotAngleRangeEnabled");
    if (reader.Has("angleRangeInfos")) {
        const Engine::Json& bands = reader.Array("angleRangeInfos");
        for (std::size_t i = 0; i < bands.size(); ++i) {
            const AIAssetReader band = reader.Element("angleRangeInfos", bands, i);
            angleRangeInfos.push_back({band.Range("angleRange"), band.Range("angleErrorRange"), band.Int("coinStreak"),
                                       band.Bool("isAngleErrorIncreaseOnCoinStreak"),
                                       band.Float("angleErrorIncreasePercentage")});
        }
    }
    isCoinHoleDistanceCurveEnabled = reader.Has("isCoinHoleDistanceCurveEnabled") && reader.Bool("isCoinHoleDistanceCurveEnabled");
    // The multiplier and curve are read only when the switch is on, so an asset that leaves it off
    // need not carry them.
    if (isCoinHoleDistanceCurveEnabled) {
        errorMultiplier = reader.Float("errorMultiplier");
        coinToHoleDistanceErrorCurve = reader.Curve("coinToHoleDistanceErrorCurve");
    }
    isPowerError = reader.Bool("isPowerError");
    powerErrorRange = reader.Range("powerErrorRange");
    fullPowerShotPossibility = reader.Has("fullPowerShotPossibility") ? reader.Float("fullPowerShotPossibility") : 0.0f;
    if (reader.Has("fullPowerRange")) fullPowerRange = reader.Ranges("fullPowerRange");
    // A full-power draw needs a band to draw from.
    if (fullPowerShotPossibility > 0.0f && fullPowerRange.empty())
        reader.Fail("fullPowerRange", "needs a band when fullPowerShotPossibility is above 0");
    isPositionError = reader.Bool("isPositionError");
    positionError = reader.Range("positionError");
    positionFindingSegments = reader.Has("positionFindingSegments") ? reader.Int("positionFindingSegments") : 10;
    // This one threshold serves the power and position errors and the general angle error; cut
    // bands bring their own.
    coinStreak = reader.Int("coinStreak");
    isAngleErrorIncreaseOnCoinStreak = reader.Bool("isAngleErrorIncreaseOnCoinStreak");
    angleErrorIncreasePercentage = reader.Float("angleErrorIncreasePercentage");
    isPowerErrorIncreaseOnCoinStreak = reader.Bool("isPowerErrorIncreaseOnCoinStreak");
    powerErrorIncreasePercentage = reader.Float("powerErrorIncreasePercentage");
    isPositionErrorIncreaseOnCoinStreak = reader.Bool("isPositionErrorIncreaseOnCoinStreak");
    positionErrorIncreasePercentage = reader.Float("positionErrorIncreasePercentage");
}

}  // namespace Kovra::Verivi
