/*
 * Answers the search's geometric questions and builds the contacts from which shots are traced.
 * Paths run backwards: a contact's point is where the centre of the hitting piece must be, and its
 * outDir leads away from the target, towards where that piece comes from. Physics queries go
 * through small wrappers that count them in stats_, and the blocking tests are built on those
 * wrappers. A null record or an empty list means no usable contact for that target and pocket. The
 * board is read through Verivi::Instance and the baseline through player, so both must be set
 * before a search.
 */
#include <cstddef>
#include <limits>

#include "ai/search/AimBot.h"
#include "board/physics/PhysicsMath.h"
#include "board/player/BasePlayer.h"
#include "board/player/PlayerSide.h"
#include "board/player/Striker.h"
#include "board/table/Coin.h"
#include "board/table/Verivi.h"
#include "board/table/VeriviHole.h"
#include "engine/math/DetMath.h"
#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"

namespace Kovra::Verivi {

using Engine::RaycastHit2D;
using Engine::Vector3;
using kovra::Verivi2D::Physics::PhysicsMath;

namespace {

// The refinement of a third-pocket wall point: how far each pass turns the target's way towards
// the mirror direction, how close it must come, and how many passes it gets.
constexpr float kWallTurnShare = 0.7f;
constexpr float kWallAcceptDegrees = 0.9f;
constexpr int kWallPasses = 2;

Vector3 PositionOf(const Engine::Component& c) { return c.transform()->position(); }

bool BelongsTo(const Engine::Collider2D* collider, const Coin& coin) {
    return collider != nullptr && collider->attachedParent() == coin.transform();
}

// One wall of the third-pocket search: where the target first touches it and its normal into the
// board.
struct WallStart {
    Vector3 start;
    Vector3 normal;
    bool horizontal;  // the top and bottom walls keep y while the point moves
};

}  // namespace

// TurnAboutZ turns counterclockwise for positive degrees, hence the minus: with clockwise at 1, 30
// degrees turn (0, 1) to about (0.5, 0.87), and with -1 to the other side.
Vector3 AimBot::PartitionHelper::Turned(float degrees) const { return TurnAboutZ(direction, -clockwise * degrees); }

std::vector<RaycastHit2D> AimBot::CastAll(Vector3 origin, float radius, Vector3 direction, float distance,
                                          std::uint32_t mask) {
    ++stats_.castAll;
    return Engine::Physics2D::CircleCastAll(origin.xy(), radius, direction.xy(), distance, mask);
}

RaycastHit2D AimBot::CastNearest(Vector3 origin, float radius, Vector3 direction, float distance, std::uint32_t mask) {
    ++stats_.cast;
    return Engine::Physics2D::CircleCast(origin.xy(), radius, direction.xy(), distance, mask);
}

std::vector<Engine::Collider2D*> AimBot::OverlapAll(Vector3 point, float radius, std::uint32_t mask) {
    ++stats_.overlap;
    return Engine::Physics2D::OverlapCircleAll(point.xy(), radius, mask);
}

// Counted as an overlap query, although the test itself is left to the striker.
bool AimBot::IsValidStrikerSpot(Vector3 point) {
    ++stats_.overlap;
    return player->striker->IsPositionValid(point);
}

Vector3 AimBot::BaselineLeft() const { return player->side->left->position(); }
Vector3 AimBot::BaselineRight() const { return player->side->right->position(); }

// Only a leg of LEG_LENGTH and the stretch between the two baseline ends count. The crossing is
// written even when the result is false, and may then be NaN, so use it only after true.
bool AimBot::CrossesBaseline(Vector3 point, Vector3 direction, Vector3& crossing) const {
    bool crosses = false;
    FindIntersection(point, point + direction * LEG_LENGTH, BaselineLeft(), BaselineRight(), crosses, crossing);
    return crosses;
}

bool AimBot::IsAnyCoinInBetween(const Coin& coin, Vector3 point) {
    const Vector3 from = PositionOf(coin);
    const Vector3 way = point - from;
    // The sweep starts at the coin's own centre, so its own collider is an expected hit. A single
    // hit that belongs to the coin leaves the way free; one foreign hit, or two hits of whatever
    // kind, block it.
    const auto hits = CastAll(from, PuckTestRadius(), way.normalized(), way.magnitude(), maskCoin);
    if (hits.empty()) return false;
    return !(hits.size() == 1 && BelongsTo(hits.front().collider.get(), coin));
}

// A null coin excepts nobody, so one hit is enough to block. Otherwise that coin may be the sole
// hit.
bool AimBot::CircleCastCoin(const Coin* coin, Vector3 position, float radious, Vector3 direction, float distance) {
    const auto hits = CastAll(position, radious, direction, distance, maskCoin);
    if (hits.empty()) return false;
    if (coin == nullptr) return true;
    return !(hits.size() == 1 && BelongsTo(hits.front().collider.get(), *coin));
}

bool AimBot::OverLapCircleAll(const Coin* coin, Vector3 point, float radious, std::uint32_t layerMask) {
    const auto overlaps = OverlapAll(point, radious, layerMask);
    if (overlaps.empty()) return false;
    return !(coin != nullptr && overlaps.size() == 1 && BelongsTo(overlaps.front(), *coin));
}

// The walls a leg reaches, from the wall colliders' offsets (their centres relative to the board
// centre): the wall the leg starts beside, or one behind it, is passed over, and of the rest the
// last one reported (the farthest) is kept.
bool AimBot::MakeCircleCastForWall(Vector3 point, float radious, Vector3 direction, float distance,
                                   RaycastHit2D& hit) {
    // A pocket within reach ends the search before the walls are looked at, and hit stays as the
    // caller passed it.
    if (CastNearest(point, radious, direction, distance, maskVeriviHole)) return false;
    bool found = false;
    for (const RaycastHit2D& candidate : CastAll(point, radious, direction, distance, maskBorder)) {
        const Engine::Vector2 o = candidate.collider->offset;
        // For a top wall at offset y 4, a point at y 3.9 with radius 0.2 reaches 4.1, so that wall
        // is passed over; from y 3 it reaches 3.2 and the wall is kept. An offset of 0 on an axis
        // takes no part in that axis's test.
        const bool behind = (o.y > 0.0f && o.y <= point.y + radious) || (o.y < 0.0f && o.y >= point.y - radious) ||
                            (o.x > 0.0f && o.x <= point.x + radious) || (o.x < 0.0f && o.x >= point.x - radious);
        if (behind) continue;
        hit = candidate;
        found = true;
    }
    return found;
}

// Solves both lines for their parameters, t1 along a and t2 along b; the segments meet when both
// lie in 0 to 1. For a from (0, 2) to (0, -2) and b from (-1, 0) to (1, 0), den is -8, t1 = -4 /
// -8 = 0.5 and t2 = 4 / 8 = 0.5, which gives (0, 0).
void AimBot::FindIntersection(Vector3 a1, Vector3 a2, Vector3 b1, Vector3 b2, bool& segmentsIntersect,
                              Vector3& intersection) {
    const float d1x = a2.x - a1.x;
    const float d1y = a2.y - a1.y;
    const float d2x = b2.x - b1.x;
    const float d2y = b2.y - b1.y;
    const float den = d1y * d2x - d1x * d2y;
    const float t1 = ((a1.x - b1.x) * d2y + (b1.y - a1.y) * d2x) / den;
    segmentsIntersect = false;
    // Parallel lines that lie apart divide a nonzero number by 0 and end here. Lines on top of
    // each other give 0 / 0, a NaN that passes this test but fails the range comparisons below, so
    // they count as not meeting either.
    if (t1 == std::numeric_limits<float>::infinity() || t1 == -std::numeric_limits<float>::infinity()) {
        intersection = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN(), 0.0f};
        return;
    }
    intersection = {a1.x + d1x * t1, a1.y + d1y * t1, 0.0f};
    const float t2 = ((b1.x - a1.x) * d1y + (a1.y - b1.y) * d1x) / -den;
    segmentsIntersect = t1 >= 0.0f && t1 <= 1.0f && t2 >= 0.0f && t2 <= 1.0f;
}

// The cross product supplies the sign: about the axis (0, 0, 1), going from (1, 0) to (0, 1) is
// +90 and the reverse is -90. A zero product keeps the plus sign.
float AimBot::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    const float angle = PhysicsMath::AngleDeg(from, to);
    return Vector3::Dot(axis, Vector3::Cross(from, to)) >= 0.0f ? angle : -angle;
}

// The points must differ in y, since their difference is the divisor. Through (0, 0) and (2, 4), y
// = 2 gives 0 + (-2 * 2) / -4 = 1.
float AimBot::GetXOfLine(Vector3 pointOne, Vector3 pointTwo, float y) {
    return pointOne.x + (pointOne.x - pointTwo.x) * (y - pointOne.y) / (pointOne.y - pointTwo.y);
}

float AimBot::GetYOfLine(Vector3 pointOne, Vector3 pointTwo, float x) {
    return pointOne.y + (pointOne.y - pointTwo.y) * (x - pointOne.x) / (pointOne.x - pointTwo.x);
}

Vector3 AimBot::TurnAboutZ(Vector3 v, float degrees) {
    const float radians = degrees * Engine::Mathf::Deg2Rad;
    const float c = Engine::DetMath::Cos(radians);
    const float s = Engine::DetMath::Sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// Empty entries are skipped, a tie keeps the earlier pocket, and the result is null when there is
// none. The board's list keeps ownership of the returned pocket.
VeriviHole* AimBot::GetNearestHole(const Coin& coin) const {
    VeriviHole* nearest = nullptr;
    float best = 0.0f;
    const Vector3 centre = PositionOf(coin);
    for (const auto& hole : Verivi::Instance->holes) {
        if (!hole) continue;
        const float d = Vector3::Distance(PositionOf(*hole), centre);
        if (nearest == nullptr || d < best) {
            nearest = hole.get();
            best = d;
        }
    }
    return nearest;
}

bool AimBot::IsAngleValidForFollowCoin(const Coin& followingCoin, const IntermediateHit& lastHit) const {
    Vector3 way = PositionOf(followingCoin) - lastHit.point;
    // Dropping z leaves the angle in the board plane alone. The comparison is strict, so a limit
    // of 0 admits nothing.
    way.z = 0.0f;
    return PhysicsMath::AngleDeg(way, lastHit.outDir) < static_cast<float>(hitAngleForFollow);
}

AimBot::PartitionHelper AimBot::GetPartitionHelper(const IntermediateHit& lastHit, FanSense sense) {
    const Vector3 d = lastHit.outDir;
    // A component of exactly 0 counts as clockwise, so every direction gets a definite sense.
    const bool clockwise = sense == FanSense::BY_X_SIGN ? d.x >= 0.0f : d.y >= 0.0f;
    return {d, clockwise ? 1.0f : -1.0f};
}

std::shared_ptr<IntermediateHit> AimBot::CalculateLastHit_PocketedByStriker(const Coin& coin, const VeriviHole& hole) {
    const Vector3 centre = PositionOf(coin);
    // The line from the pocket through the target, carried on to the far side: a piece arriving
    // there against this direction drives the target at the pocket. With the target at (1, 0) and
    // the pocket at (3, 0), away is (-1, 0).
    const Vector3 away = (centre - PositionOf(hole)).normalized();
    const Vector3 touch = centre + away * STRIKER_TOUCH;
    if (OverLapCircleAll(&coin, touch, StrikerTestRadius(), maskCoinBorder)) return nullptr;
    return std::make_shared<IntermediateHit>(IntermediateHit{touch, away, {}, {}});
}

std::shared_ptr<IntermediateHit> AimBot::CalculateLastHit_PocketedByCoin(const Coin& coin, const VeriviHole& hole) {
    const Vector3 centre = PositionOf(coin);
    const Vector3 away = (centre - PositionOf(hole)).normalized();
    const Vector3 touch = centre + away * PUCK_TOUCH;
    // Just maskBorder is tested, so a puck already standing at the touch point does not reject the
    // contact.
    if (OverLapCircleAll(nullptr, touch, PuckTestRadius(), maskBorder)) return nullptr;
    return std::make_shared<IntermediateHit>(IntermediateHit{touch, away, {}, {}});
}

std::shared_ptr<IntermediateHit> AimBot::CalculateLastHit_PocketedByRebounce(const Coin& coin, const VeriviHole& hole) {
    const Vector3 centre = PositionOf(coin);
    const Vector3 away = (centre - PositionOf(hole)).normalized();
    const Vector3 touch = centre + away * STRIKER_TOUCH;
    // The touch point need only lie within the board's dimensions; whether it is occupied is not
    // tested here.
    if (!Verivi::Instance->CheckIfThePointIsInsideVeriviDimensions(touch)) return nullptr;
    return std::make_shared<IntermediateHit>(IntermediateHit{touch, away, {}, {}});
}

// For each wall, the point where the target, driven against it, leaves towards the pocket: it
// starts halfway between target and pocket along the wall and is moved along the wall until the
// bounce's mirror direction points at the pocket.
std::vector<std::shared_ptr<IntermediateHit>> AimBot::CalculateLastHit_PocketedByThirdShot(const Coin& coin,
                                                                                          const VeriviHole& hole) {
    const Verivi& board = *Verivi::Instance;
    const Vector3 c = PositionOf(coin);
    const Vector3 h = PositionOf(hole);
    const Engine::Vector2 hr = board.veriviHorizontalRange;
    const Engine::Vector2 vr = board.veriviVerticalRange;
    // Each start lies one puck radius inside its wall, because m is the target's centre at the
    // bounce. In both ranges x is the low end and y the high end.
    const WallStart walls[] = {
        {{(h.x + c.x) / 2.0f, vr.y - PUCK_RADIUS, 0.0f}, {0.0f, -1.0f, 0.0f}, true},
        {{hr.x + PUCK_RADIUS, (h.y + c.y) / 2.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, false},
        {{(h.x + c.x) / 2.0f, vr.x + PUCK_RADIUS, 0.0f}, {0.0f, 1.0f, 0.0f}, true},
        {{hr.y - PUCK_RADIUS, (h.y + c.y) / 2.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}, false},
    };
    std::vector<std::shared_ptr<IntermediateHit>> records;
    for (const WallStart& wall : walls) {
        Vector3 m = wall.start;
        bool accepted = false;
        for (int pass = 0; pass < kWallPasses && !accepted; ++pass) {
            const Vector3 v = m - c;
            const Vector3 r = Vector3::Reflect(v, wall.normal);
            // Reflection reverses the sense of a turn, so turning v by a positive angle turns r by
            // the negative one, back towards the pocket's direction. When target and pocket are
            // equally far from the wall, as (0, 0) and (4, 0) with m at (2, 3), phi is 0 and the
            // first pass accepts.
            const float phi = SignedAngle(h - m, r, Vector3::forward());
            const Vector3 turned = TurnAboutZ(v, kWallTurnShare * phi);
            if (wall.horizontal) m.x = GetXOfLine(c + turned, c, m.y);
            else m.y = GetYOfLine(c + turned, c, m.x);
            // Measured after m has moved, so acceptance holds for the very point that is kept. A
            // wall still too far off after the last pass yields no record.
            const float error = PhysicsMath::AngleDeg(Vector3::Reflect(turned, wall.normal).normalized(), (h - m).normalized());
            accepted = error <= kWallAcceptDegrees;
        }
        if (!accepted) continue;
        const Vector3 toWall = m - c;
        const Vector3 w = toWall.normalized();
        if (CircleCastCoin(&coin, c, PuckTestRadius(), w, toWall.magnitude())) continue;
        const Vector3 toPocket = h - m;
        // Here nobody is excepted, so the target's collider at its starting place also blocks the
        // way from wall to pocket.
        if (CircleCastCoin(nullptr, m, PuckTestRadius(), toPocket.normalized(), toPocket.magnitude())) continue;
        // The striker's centre sits behind the target as seen from the wall, so that the push goes
        // along w.
        const Vector3 touch = c - w * STRIKER_TOUCH;
        if (OverLapCircleAll(&coin, touch, StrikerTestRadius(), maskCoinBorder)) continue;
        records.push_back(std::make_shared<IntermediateHit>(IntermediateHit{touch, -w, {m.x, m.y, 0.0f}, wall.normal}));
    }
    return records;
}

}  // namespace Kovra::Verivi
