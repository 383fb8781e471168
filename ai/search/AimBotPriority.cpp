/*
 * Rates the found shots and puts the best first. Each shot's kind selects a base and the measures
 * of length and angle, which Score adds up together with the target's closeness to its pocket; a
 * king then earns a bonus. SortShotsBasedOnPriority rates all of aiShots before it orders them,
 * with the points a shot would bring deciding between equal priorities. The measures read the path
 * in intermediateHits, which runs from the pocket's side towards the striker, so strikerPos and
 * the path must be filled in first. DrawShot writes the legs of one shot to the log.
 */
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ai/search/AimBot.h"
#include "board/physics/PhysicsMath.h"
#include "board/table/Coin.h"
#include "board/table/VeriviHole.h"
#include "board/match/IMatchHost.h"
#include "board/match/IMatchVariant.h"
#include "core/Logger.h"
#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "rules/BaseVeriviGame.h"
#include "rules/CricketVeriviGame.h"

namespace Kovra::Verivi {

using Engine::Mathf;
using Engine::Vector3;
using kovra::Verivi2D::Physics::PhysicsMath;

namespace {

// A score is a base per kind plus three terms of up to this much each: the path's shortness, the
// cut angle as the profile's curve rates it, and the target's closeness to its pocket.
constexpr float kTermWeight = 33.0f;
// The three terms add at most 99. Without the bonus a direct shot (300 or more) therefore beats
// the best follow shot (299), and a mere hit (at most 99) stays below a rebound's 150. Follow,
// third and rebound ranges overlap, so there the terms can decide.
constexpr int kDirectBase = 300;
constexpr int kFollowBase = 200;
constexpr int kThirdBase = 175;
constexpr int kRebounceBase = 150;
constexpr int kJustHitBase = 0;
constexpr int kQueenBonus = 50;

// Null gives the origin, so a shot without a coin or pocket is measured from (0, 0, 0) instead of
// failing.
Vector3 PositionOf(const Engine::Component* c) { return c != nullptr ? c->transform()->position() : Vector3{}; }
Vector3 CoinCentre(const AIShot& shot) { return PositionOf(shot.coin.get()); }
Vector3 HoleCentre(const AIShot& shot) { return PositionOf(shot.hole.get()); }

// Rounded down; a value that is not a positive number counts 0.
int Whole(float term) { return term > 0.0f ? static_cast<int>(std::floor(term)) : 0; }

int LengthTerm(float length, float normaliser) {
    // Avoids a division by 0. Otherwise half the normaliser gives 33 - 16.5, rounded down to 16,
    // and a length at or beyond the normaliser gives 0.
    if (normaliser == 0.0f) return 0;
    return Whole(kTermWeight - kTermWeight * Mathf::Clamp01(length / normaliser));
}

// The curve's value at the input, counted up to 1 and never below 0.
int AngleTerm(const Engine::AnimationCurve& curve, float input) {
    // A value of 0.5 gives 16 and 1.4 counts as 1, giving 33. A NaN fails the comparison and gives
    // 0.
    const float preference = curve.Evaluate(input);
    return preference >= 0.0f ? Whole(kTermWeight * Mathf::Min(preference, 1.0f)) : 0;
}

int DistanceTerm(float distance) {
    return Whole(kTermWeight - kTermWeight * Mathf::Clamp01(distance / AimBot::LEG_LENGTH));
}

// Follow and rebound paths count against one leg more than they have entries.
float PerLegLength(const AIShot& shot) {
    // The entries, joined with the pocket at one end and the striker at the other, make one
    // segment more than there are entries: two entries are measured against three legs.
    return AimBot::LEG_LENGTH * static_cast<float>(shot.intermediateHits.size() + 1);
}

float AngleInput(float angle, int limit) {
    // A limit of 0 gives input 0 instead of a division. With a limit of 40, an angle of 20 gives
    // 0.5, and 40 or more gives 1.
    return limit == 0 ? 0.0f : Mathf::Clamp01(angle / static_cast<float>(limit));
}

std::string Point(Vector3 p) {
    std::ostringstream out;
    out << '(' << p.x << ", " << p.y << ')';
    return out.str();
}

void LogLeg(const char* colour, Vector3 from, Vector3 to, float seconds) {
    Logger::Log(std::string("Shot leg ") + colour + ": " + Point(from) + " to " + Point(to) + " for " +
                std::to_string(static_cast<int>(seconds)) + " s");
}

}  // namespace

// Sorts by the lesser key first: the second sort is stable and so keeps the points order among
// equal priorities. Shots of (priority, points) (310, 5), (310, 20) and (320, 0) end as (320, 0),
// (310, 20), (310, 5). Rating must come first, as both the order and later readers rely on
// priority.
void AimBot::SortShotsBasedOnPriority() {
    CalculatePriority();
    std::vector<std::pair<int, AIShot>> keyed;
    keyed.reserve(aiShots.size());
    // std::move is just a cast here; the shot is moved when the pair is built inside emplace_back,
    // after PointsKey has read it.
    for (AIShot& shot : aiShots) keyed.emplace_back(PointsKey(shot), std::move(shot));
    // Without a running game every key is 0, so this sort would change nothing.
    if (BaseVeriviGame::Running() != nullptr) {
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.second.priority > b.second.priority; });
    std::vector<AIShot> sorted;
    sorted.reserve(keyed.size());
    for (auto& entry : keyed) sorted.push_back(std::move(entry.second));
    // Replaces the whole list, so references and indices to entries taken before the sort no
    // longer hold.
    aiShots = std::move(sorted);
}

// The points a pocketing would bring in the points variants; 0 in the others.
int AimBot::PointsKey(const AIShot& shot) const {
    const BaseVeriviGame* game = BaseVeriviGame::Running();
    if (game == nullptr || !shot.coin) return 0;
    // A shot without a pocket gets multiplier 0, and with it a key of 0 in the two variants that
    // multiply.
    const int multiplier = shot.hole ? shot.hole->CurrentMultiplier() : 0;
    switch (game->veriviGame) {
        case VeriviGame::FREE_STYLE: {
            // Free style takes its points from the match variant by coin type and ignores the
            // pocket's multiplier. Without a host or variant the key is 0.
            const IMatchVariant* freeStyle = IMatchHost::Instance ? IMatchHost::Instance->VariantOf(VeriviGame::FREE_STYLE) : nullptr;
            return freeStyle != nullptr ? freeStyle->GetPuckPoints(shot.coin->type) : 0;
        }
        case VeriviGame::CRICKET_STYLE:
            // A coin worth 10 aimed at a pocket with multiplier 2 gives 20.
            return shot.coin->points * multiplier;
        case VeriviGame::CRICKET:
            return CricketVeriviGame::GetPoints(*shot.coin) * multiplier;
        default:
            return 0;
    }
}

void AimBot::CalculatePriority() {
    for (AIShot& shot : aiShots) CalculatePriority(shot);
}

void AimBot::CalculatePriority(AIShot& shot) const {
    switch (shot.type) {
        case AIShotType::DIRECT_POCKET:
            CalculatePriorityForDirectPocket(shot);
            break;
        case AIShotType::THIRD_POCKET:
            CalculatePriorityForThirdPocket(shot);
            break;
        case AIShotType::REBOUNCE_POCKET:
            CalculatePriorityForRebouncePocket(shot);
            break;
        case AIShotType::FOLLOW_POCKET:
            CalculatePriorityForFollowPocket(shot);
            break;
        case AIShotType::JUST_HIT_MY_COIN:
        case AIShotType::JUST_HIT_MY_COIN_WITH_REBOUNCE:
            CalculatePriorityForJustHitMyCoin(shot);
            break;
        case AIShotType::NONE:
            break;
    }
    // Must follow the switch, because the scoring methods assign priority and would overwrite the
    // bonus. For the kinds they score, that also keeps repeated rating from piling bonuses up. A
    // shot of kind NONE keeps the priority it had.
    AddExtraPriorityForKing(shot);
}

void AimBot::CalculatePriorityForDirectPocket(AIShot& shot) const {
    shot.priority = Score(kDirectBase, GetShotLengthForPriorityCalculcation(shot), LONG_PATH_LENGTH,
                          AngleInput(GetShotAngleForPriorityCalculcation(shot), hitAngle), shot);
}

void AimBot::CalculatePriorityForThirdPocket(AIShot& shot) const {
    // The curve's input here is how exactly the bounce mirrors, not a cut angle, so 1 is the best
    // case. The measure drops below 0 for poor bounces, hence the clamp.
    shot.priority = Score(kThirdBase, GetShotLengthForPriorityCalculcationForThirdShot(shot), LONG_PATH_LENGTH,
                          Mathf::Clamp01(GetShotReflectAngleForPriorityCalculcationForThirdShots(shot)), shot);
}

void AimBot::CalculatePriorityForRebouncePocket(AIShot& shot) const {
    shot.priority = Score(kRebounceBase, GetShotLengthForPriorityCalculcation(shot), PerLegLength(shot),
                          AngleInput(GetShotAngleForPriorityCalculcation(shot), hitAngle), shot);
}

void AimBot::CalculatePriorityForFollowPocket(AIShot& shot) const {
    // Follow shots are rated against their own angle limit, so the same angle can give another
    // curve input than in a direct shot.
    shot.priority = Score(kFollowBase, GetShotLengthForPriorityCalculcation(shot), PerLegLength(shot),
                          AngleInput(GetShotAngleForPriorityCalculcation(shot), hitAngleForFollow), shot);
}

void AimBot::CalculatePriorityForJustHitMyCoin(AIShot& shot) const {
    shot.priority = Score(kJustHitBase, GetShotLengthForPriorityCalculcationForJustHitMyCoin(shot), LONG_PATH_LENGTH,
                          AngleInput(GetShotAngleForPriorityCalculcationForJustHitMyCoin(shot), hitAngle), shot);
}

// The kind's base, then the path's shortness against its normaliser, the curve at the angle input
// and the target's closeness to its pocket.
int AimBot::Score(int base, float length, float normaliser, float angleInput, const AIShot& shot) const {
    // Each term is rounded down on its own before the sum. A direct shot with half the
    // normaliser's length (16), a curve value of 1 (33) and a target a quarter of LEG_LENGTH from
    // the pocket (33 - 8.25, so 24) scores 300 + 73 = 373.
    return base + LengthTerm(length, normaliser) + AngleTerm(shotSelectionAngleCurve, angleInput) +
           DistanceTerm(GetDistanceFromPocketForPriorityCalculcation(shot));
}

void AimBot::AddExtraPriorityForKing(AIShot& shot) const {
    if (shot.coin && shot.coin->type == CoinType::KING) shot.priority += kQueenBonus;
}

float AimBot::GetShotLengthForPriorityCalculcation(const AIShot& shot) const {
    const auto& hits = shot.intermediateHits;
    if (hits.empty()) return 0.0f;
    // Walks from the pocket over the contact and the bounces to the striker's spot. It relies on
    // the front entry being the contact at the target and the back entry the last point before the
    // baseline.
    float length = Vector3::Distance(HoleCentre(shot), hits.front()->point);
    for (std::size_t i = 0; i + 1 < hits.size(); ++i) length += Vector3::Distance(hits[i]->point, hits[i + 1]->point);
    return length + Vector3::Distance(hits.back()->point, shot.strikerPos);
}

float AimBot::GetShotLengthForPriorityCalculcationForThirdShot(const AIShot& shot) const {
    if (shot.intermediateHits.empty()) return 0.0f;
    // The route goes by way of the wall point, which is held in middleHitPos and not as an entry
    // of its own, so the general length would leave out the detour.
    const Vector3 c = CoinCentre(shot);
    const Vector3 m = shot.intermediateHits.front()->middleHitPos;
    return Vector3::Distance(shot.strikerPos, c) + Vector3::Distance(c, m) + Vector3::Distance(m, HoleCentre(shot));
}

float AimBot::GetShotLengthForPriorityCalculcationForJustHitMyCoin(const AIShot& shot) const {
    const Vector3 c = CoinCentre(shot);
    return Vector3::Distance(shot.strikerPos, c) + Vector3::Distance(c, HoleCentre(shot));
}

float AimBot::GetShotAngleForPriorityCalculcation(const AIShot& shot) const {
    if (shot.intermediateHits.empty()) return 0.0f;
    // 0 when the contact's direction runs straight away from the pocket through the target; it
    // grows as the direction is turned off that line.
    return PhysicsMath::AngleDeg((CoinCentre(shot) - HoleCentre(shot)).normalized(), shot.intermediateHits.front()->outDir);
}

float AimBot::GetShotAngleForPriorityCalculcationForJustHitMyCoin(const AIShot& shot) const {
    const Vector3 c = CoinCentre(shot);
    return PhysicsMath::AngleDeg((c - shot.strikerPos).normalized(), (c - HoleCentre(shot)).normalized());
}

// Above 0 only when the target's angles of arrival at and departure from the wall differ by less
// than a degree.
float AimBot::GetShotReflectAngleForPriorityCalculcationForThirdShots(const AIShot& shot) const {
    if (shot.intermediateHits.empty()) return 0.0f;
    const IntermediateHit& hit = *shot.intermediateHits.front();
    const Vector3 m = hit.middleHitPos;
    // Both directions start at the wall point, so a perfect mirror bounce gives equal angles and a
    // result of 1. Angles of 40 and 40.3 give 0.7.
    const float departure = PhysicsMath::AngleDeg((HoleCentre(shot) - m).normalized(), hit.middleHitPosNormal);
    const float arrival = PhysicsMath::AngleDeg((CoinCentre(shot) - m).normalized(), hit.middleHitPosNormal);
    return 1.0f - Mathf::Abs(departure - arrival);
}

float AimBot::GetDistanceFromPocketForPriorityCalculcation(const AIShot& shot) const {
    return Vector3::Distance(HoleCentre(shot), CoinCentre(shot));
}

void AimBot::DrawShot(const AIShot& aiShot) const {
    Logger::Log("Shot drawn: " + std::string(AIShotTypeName(aiShot.type)) + ", priority " +
                std::to_string(aiShot.priority));
    const auto& hits = aiShot.intermediateHits;
    // With no path to follow, the single leg is drawn from the striker's direction instead.
    if (aiShot.type == AIShotType::JUST_HIT_MY_COIN || hits.empty()) {
        LogLeg("cyan", aiShot.strikerPos, aiShot.strikerPos + aiShot.strikerDir * LEG_LENGTH, drawTime);
        return;
    }
    const Vector3 h = HoleCentre(aiShot);
    // The pocket and the contact are not joined directly here: the target travels by way of the
    // wall point, so that leg is split in two.
    if (aiShot.type == AIShotType::THIRD_POCKET) {
        const Vector3 m = hits.front()->middleHitPos;
        LogLeg("red", h, m, drawTime);
        LogLeg("green", m, CoinCentre(aiShot), drawTime);
        LogLeg("green", CoinCentre(aiShot), hits.front()->point, drawTime);
        LogLeg("cyan", hits.front()->point, aiShot.strikerPos, drawTime);
        return;
    }
    LogLeg("red", h, hits.front()->point, drawTime);
    for (std::size_t i = 0; i + 1 < hits.size(); ++i) LogLeg("green", hits[i]->point, hits[i + 1]->point, drawTime);
    LogLeg("cyan", hits.back()->point, aiShot.strikerPos, drawTime);
}

}  // namespace Kovra::Verivi
