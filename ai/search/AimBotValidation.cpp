/*
 * Decides which candidate paths become shots. A candidate starts with its contact at the target
 * and is followed backwards, over wall bounces where its kind allows them, until a leg crosses the
 * baseline. The crossing becomes the striker's spot and the reversed last leg its direction, and
 * Accept takes the finished shot. Candidates arrive by value, so bounces are added to the method's
 * own path, which must already hold at least one entry.
 */
#include <cstddef>
#include <memory>
#include <utility>

#include "ai/search/AimBot.h"
#include "board/physics/PhysicsMath.h"
#include "board/table/Coin.h"
#include "board/table/VeriviHole.h"
#include "engine/object/Transform.h"

namespace Kovra::Verivi {

using Engine::RaycastHit2D;
using Engine::Vector3;
using kovra::Verivi2D::Physics::PhysicsMath;

namespace {

// The striker must meet the target within this angle of the pocketing line after the bounce next
// to the baseline, and the cast that finds that bounce reaches a little past the bounce point.
constexpr float kForwardCheckDegrees = 10.0f;
constexpr float kBackCastReach = 1.1f;

Vector3 InPlane(Engine::Vector2 v) { return {v.x, v.y, 0.0f}; }

}  // namespace

bool AimBot::TraceToBaseline(AIShot& aiShot, WallPick wallPick, bool puckTest, Crossing& crossing) {
    const float radius = StrikerTestRadius();
    for (;;) {
        // Ends the loop. With a collisionCount of 2, paths of one or two entries are examined,
        // meaning the contact and at most one bounce; a third entry gives up.
        if (static_cast<int>(aiShot.intermediateHits.size()) > collisionCount) return false;
        const IntermediateHit& last = *aiShot.intermediateHits.back();
        const Vector3 p = last.point;
        const Vector3 d = last.outDir;
        Vector3 at;
        // Tested before pucks, pockets and walls, so the leg that reaches the baseline is returned
        // unexamined and the callers must sweep it themselves.
        if (CrossesBaseline(p, d, at)) {
            crossing = {p, d, at};
            return true;
        }
        if (puckTest && CircleCastCoin(aiShot.coin.get(), p, radius, d, LEG_LENGTH)) return false;
        if (CastNearest(p, radius, d, LEG_LENGTH, maskVeriviHole)) return false;
        RaycastHit2D wall;
        if (wallPick == WallPick::NEAREST) {
            wall = CastNearest(p, radius, d, LEG_LENGTH, maskBorder);
            if (!wall) return false;
        } else if (!MakeCircleCastForWall(p, radius, d, LEG_LENGTH, wall)) {
            return false;
        }
        const Vector3 normal = InPlane(wall.normal);
        auto bounce = std::make_shared<IntermediateHit>();
        // The cast reports the touch on the wall, while the path needs the striker's centre, one
        // radius off it: a wall at y 2 with normal (0, -1) and radius 0.2 gives y 1.8. A direction
        // (0.6, 0.8) goes on as (0.6, -0.8).
        bounce->point = InPlane(wall.point) + normal * STRIKER_RADIUS;
        bounce->outDir = Vector3::Reflect(d, normal);
        aiShot.intermediateHits.push_back(std::move(bounce));
    }
}

// Replays the bounce next to the baseline forwards from the striker's spot: the striker must come
// off that wall towards the target along the pocketing line.
bool AimBot::PassesForwardCheck(const AIShot& aiShot, const Crossing& crossing) {
    if (!aiShot.coin || !aiShot.hole) return false;
    const float radius = StrikerTestRadius();
    // From the striker's spot to the last bounce, which is the first wall the striker meets in
    // play.
    const Vector3 toBounce = crossing.point - crossing.at;
    const RaycastHit2D first =
        CastNearest(crossing.at, radius, toBounce.normalized(), kBackCastReach * toBounce.magnitude(), maskBorder);
    if (!first) return false;
    const Vector3 outgoing = Vector3::Reflect(toBounce, InPlane(first.normal));
    const Vector3 c = aiShot.coin->transform()->position();
    const Vector3 h = aiShot.hole->transform()->position();
    const RaycastHit2D touch =
        CastNearest(crossing.point, radius, outgoing, Vector3::Distance(crossing.point, c), maskCoinBorder);
    if (!touch) return false;
    // The striker's centre at the moment of touch; the target is pushed along the line from here
    // through its own centre.
    const Vector3 q = InPlane(touch.point) + InPlane(touch.normal) * STRIKER_RADIUS;
    // With the target at (0, 0) and the pocket at (0, 2), q at (0.1, -1) is about 5.7 degrees off
    // and passes, while (0.2, -1) is about 11.3 degrees off and fails.
    return PhysicsMath::AngleDeg(h - c, c - q) < kForwardCheckDegrees;
}

void AimBot::ValidateAIShot_PocketedByStriker(AIShot aiShot) {
    Crossing x;
    if (!TraceToBaseline(aiShot, WallPick::NEAREST, true, x)) return;
    if (CircleCastCoin(nullptr, x.point, StrikerTestRadius(), x.direction, Vector3::Distance(x.point, x.at))) return;
    if (!IsValidStrikerSpot(x.at)) return;
    // The first entry is the contact itself, so a single entry means no wall was used.
    aiShot.type = aiShot.intermediateHits.size() == 1 ? AIShotType::DIRECT_POCKET : AIShotType::REBOUNCE_POCKET;
    aiShot.strikerPos = x.at;
    aiShot.strikerDir = -x.direction;
    Accept(std::move(aiShot));
}

void AimBot::ValidateAIShot_PocketedByStrikerForRebounce(AIShot aiShot) {
    Crossing x;
    if (!TraceToBaseline(aiShot, WallPick::FARTHEST_AHEAD, true, x)) return;
    if (CircleCastCoin(nullptr, x.point, StrikerTestRadius(), x.direction, Vector3::Distance(x.point, x.at))) return;
    if (!IsValidStrikerSpot(x.at)) return;
    const bool bounced = aiShot.intermediateHits.size() >= 2;
    // Just bounced paths are replayed; a direct one has no wall to come off.
    if (bounced && !PassesForwardCheck(aiShot, x)) return;
    aiShot.type = bounced ? AIShotType::REBOUNCE_POCKET : AIShotType::DIRECT_POCKET;
    aiShot.strikerPos = x.at;
    aiShot.strikerDir = -x.direction;
    Accept(std::move(aiShot));
}

// The last leg is tested over its full length, so pucks beyond the baseline along it count too.
void AimBot::ValidateAIShot_PocketedByStrikerForJustHitRebounce(AIShot aiShot, bool isClearShot) {
    Crossing x;
    // isClearShot decides whether pucks block the legs before a bounce; the last leg is swept for
    // pucks in either case.
    if (!TraceToBaseline(aiShot, WallPick::FARTHEST_AHEAD, isClearShot, x)) return;
    const float radius = StrikerTestRadius();
    if (CircleCastCoin(nullptr, x.point, radius, x.direction, LEG_LENGTH)) return;
    if (!IsValidStrikerSpot(x.at)) return;
    const Vector3 toBounce = x.point - x.at;
    // The wall must be found again from the striker's spot. Without a bounce x.point is the
    // contact, so such a path passes only if a wall lies within this reach.
    if (!CastNearest(x.at, radius, toBounce.normalized(), kBackCastReach * toBounce.magnitude(), maskBorder)) return;
    aiShot.type = AIShotType::JUST_HIT_MY_COIN_WITH_REBOUNCE;
    aiShot.strikerPos = x.at;
    aiShot.strikerDir = -x.direction;
    Accept(std::move(aiShot));
}

void AimBot::ValidateAIShot_PocketedByThirdShot(AIShot aiShot) {
    ValidateSingleLeg(std::move(aiShot), nullptr, AIShotType::THIRD_POCKET);
}

void AimBot::ValidateAIShot_PocketedByCoin(AIShot aiShot, const Coin& followingCoin) {
    ValidateSingleLeg(std::move(aiShot), &followingCoin, AIShotType::FOLLOW_POCKET);
}

// Allows no bounce: the contact's own leg must cross the baseline. The ignored coin may be the
// sole hit on the way; null excepts nobody.
void AimBot::ValidateSingleLeg(AIShot aiShot, const Coin* ignoredCoin, AIShotType type) {
    const IntermediateHit& last = *aiShot.intermediateHits.back();
    Vector3 at;
    if (!CrossesBaseline(last.point, last.outDir, at)) return;
    if (CircleCastCoin(ignoredCoin, last.point, StrikerTestRadius(), last.outDir, Vector3::Distance(last.point, at))) {
        return;
    }
    if (!IsValidStrikerSpot(at)) return;
    aiShot.type = type;
    aiShot.strikerPos = at;
    // last refers into aiShot's path, so it is read before aiShot is moved into Accept.
    aiShot.strikerDir = -last.outDir;
    Accept(std::move(aiShot));
}

}  // namespace Kovra::Verivi
