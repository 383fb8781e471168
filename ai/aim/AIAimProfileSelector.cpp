/*
 * Grades a shot by a weighted sum of its cut angle, contacts and path length, then draws an aiming
 * animation from the list for that grade. The weight is matched against the authored ranges, and
 * the grade found there selects the list; whatever finds no match falls back to the default grade
 * or the default animation. The readers at the end fill the same values from the authored asset
 * and refuse unknown grade names and empty animation lists.
 */
#include "ai/aim/AIAimProfileSelector.h"

#include "ai/AIAssetReader.h"
#include "ai/aim/TakeAimProfile.h"
#include "ai/WorldPosition.h"
#include "board/physics/PhysicsMath.h"
#include "board/table/Coin.h"
#include "board/table/VeriviHole.h"

namespace Kovra::Verivi {

using Engine::Vector3;
using kovra::Verivi2D::Physics::PhysicsMath;

TakeAimProfile* AIAimProfileSelector::SelectProfileForAimingBasedOnDifficultyOfShot(const AIShot& shot) {
    return GetAimProfileBasedOnDifficulty(DetermineDifficultyOfShot(shot));
}

DifficultyOfShot AIAimProfileSelector::DetermineDifficultyOfShot(const AIShot& shot) const {
    const Vector3 coin = WorldPosition(shot.coin.get());
    const Vector3 toPocket = WorldPosition(shot.hole.get()) - coin;
    // The angle between the striker's direction and the line from coin to pocket; it is near 0
    // when the pocket lies straight ahead.
    const float cut = PhysicsMath::AngleDeg(shot.strikerDir.normalized(), toPocket.normalized());
    const float hits = static_cast<float>(shot.intermediateHits.size());
    // With weights of 1, 20 and 2, a cut of 30 degrees, one contact and a length of 10 give 30 +
    // 20 + 20 = 70.
    const float weight = cut * coinToHoleAngleWeight + hits * intermidiateHitWeight + GetShotLength(shot) * shotLengthWeight;
    return GetDifficultyOfShot(weight);
}

float AIAimProfileSelector::GetShotLength(const AIShot& shot) const {
    const Vector3 coin = WorldPosition(shot.coin.get());
    float length = Vector3::Distance(WorldPosition(shot.hole.get()), coin);
    // Each contact is measured from the coin, not from the contact before it: a rough size of the
    // path is all the grade needs.
    for (const auto& hit : shot.intermediateHits) length += Vector3::Distance(hit->point, coin);
    // The closing leg runs to the striker from the last contact, or from the coin on a direct
    // shot. With the pocket 3 from the coin, one contact 4 from the coin and the striker 5 from
    // that contact, the length is 3 + 4 + 5 = 12.
    const Vector3 last = shot.intermediateHits.empty() ? coin : shot.intermediateHits.back()->point;
    return length + Vector3::Distance(last, shot.strikerPos);
}

DifficultyOfShot AIAimProfileSelector::GetDifficultyOfShot(float weight) const {
    for (const WeightRangeOfProfile& range : weightRangeOfProfiles) {
        // Both ends belong to the range, so on a shared bound the earlier entry wins: with 0 to 30
        // before 30 to 60, a weight of 30 gets the first grade.
        if (range.weightRange.x <= weight && weight <= range.weightRange.y) return range.difficultyOfShot;
    }
    // Reached by a weight in a gap between ranges or outside them all, and by every weight when
    // the list is empty.
    return DifficultyOfShot::DEFAULT;
}

TakeAimProfile* AIAimProfileSelector::GetAimProfileBasedOnDifficulty(DifficultyOfShot grade) {
    for (const DifficultyProfile& entry : difficultyProfiles) {
        if (entry.difficultyOfShot != grade) continue;
        // Only the first entry of a grade counts; if its list is empty, later entries of that
        // grade are not tried.
        if (entry.takeAimProfiles.empty()) break;
        const int count = static_cast<int>(entry.takeAimProfiles.size());
        // The draw relies on Range leaving out its upper end: three animations give index 0, 1 or
        // 2. The caller gets a plain pointer, and the list keeps ownership.
        return entry.takeAimProfiles[static_cast<std::size_t>(random_->Range(0, count))].get();
    }
    // Null as long as no default animation has been applied.
    return defaultProfile.get();
}

DifficultyOfShot ReadDifficulty(const AIAssetReader& reader, const char* field) {
    const std::string name = reader.String(field);
    if (name == "EASY") return DifficultyOfShot::EASY;
    if (name == "MEDIUM") return DifficultyOfShot::MEDIUM;
    if (name == "HARD") return DifficultyOfShot::HARD;
    if (name == "DEFAULT") return DifficultyOfShot::DEFAULT;
    // Fail does not return, so no grade is needed after it. The match is exact, and a name in
    // lower case is refused.
    reader.Fail(field, "\"" + name + "\" is not EASY, MEDIUM, HARD or DEFAULT");
}

std::vector<DifficultyProfile> ReadDifficultyProfiles(const AIAssetReader& reader, const char* field) {
    std::vector<DifficultyProfile> out;
    const Engine::Json& list = reader.Array(field);
    if (list.empty()) reader.Fail(field, "needs at least one grade");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const AIAssetReader entry = reader.Element(field, list, i);
        DifficultyProfile profile;
        profile.difficultyOfShot = ReadDifficulty(entry, "difficultyOfShot");
        profile.takeAimProfiles = entry.Assets<TakeAimProfile>("takeAimProfiles");
        // Checked per entry, so lists read here never send a grade they contain to the default
        // animation for want of a choice.
        if (profile.takeAimProfiles.empty()) entry.Fail("takeAimProfiles", "needs at least one animation");
        out.push_back(std::move(profile));
    }
    return out;
}

void AimSelectorAsset::Read(AIAssetReader& reader) {
    values.defaultProfile = reader.Asset<TakeAimProfile>("defaultProfile");
    values.confusedProfile = reader.Asset<TakeAimProfile>("confusedProfile");
    values.difficultyProfiles = ReadDifficultyProfiles(reader, "difficultyProfiles");
    values.coinToHoleAngleWeight = reader.Float("coinToHoleAngleWeight");
    values.intermidiateHitWeight = reader.Float("intermidiateHitWeight");
    values.shotLengthWeight = reader.Float("shotLengthWeight");
    // Unlike the grades, the ranges may be an empty list. Their order in the file is kept, and it
    // decides which of two overlapping ranges wins.
    const Engine::Json& ranges = reader.Array("weightRangeOfProfiles");
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        const AIAssetReader entry = reader.Element("weightRangeOfProfiles", ranges, i);
        values.weightRangeOfProfiles.push_back({ReadDifficulty(entry, "difficultyOfShot"), entry.Range("weightRange")});
    }
}

}  // namespace Kovra::Verivi
