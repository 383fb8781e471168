#pragma once

#include <memory>
#include <vector>

#include "ai/AIAsset.h"
#include "ai/aim/WeightRangeOfProfile.h"
#include "board/player/AIShot.h"
#include "board/player/BotProfile.h"
#include "board/player/ExactCloneable.h"
#include "engine/math/Random.h"

namespace Kovra::Verivi {

class TakeAimProfile;

// What the selector is configured with; the bot's authored values (ai/aimselector.json).
struct AimSelectorValues {
    std::shared_ptr<TakeAimProfile> defaultProfile;
    // Played for each shot the confused behaviour abandons.
    std::shared_ptr<TakeAimProfile> confusedProfile;
    // Only a default until set-up: the bot's behaviour profile replaces it with its own lists.
    std::vector<DifficultyProfile> difficultyProfiles;
    float coinToHoleAngleWeight = 0.0f;  // per degree of cut
    float intermidiateHitWeight = 0.0f;  // per bounce or follow contact
    float shotLengthWeight = 0.0f;       // per board unit of path
    std::vector<WeightRangeOfProfile> weightRangeOfProfiles;  // searched in order
};

// The authored selector values as an asset of the loader.
class AimSelectorAsset : public AIAsset {
public:
    AimSelectorValues values;
    void Read(AIAssetReader& reader) override;
};

// Picks the aiming animation for a shot: the harder the shot looks (cut, bounces, length), the more
// hesitant the animation drawn from that grade's list.
class AIAimProfileSelector : public ExactCloneable<AIAimProfileSelector>, public AimSelectorValues {
public:
    TakeAimProfile* SelectProfileForAimingBasedOnDifficultyOfShot(const AIShot& shot);
    DifficultyOfShot DetermineDifficultyOfShot(const AIShot& shot) const;
    float GetShotLength(const AIShot& shot) const;
    DifficultyOfShot GetDifficultyOfShot(float weight) const;
    TakeAimProfile* GetAimProfileBasedOnDifficulty(DifficultyOfShot grade);

    void Apply(const AimSelectorValues& authored) { static_cast<AimSelectorValues&>(*this) = authored; }
    // Where the pick within a grade is drawn; the engine's gameplay source unless one is handed in.
    void SetRandomSource(Engine::RandomSource& source) { random_ = &source; }

private:
    Engine::RandomSource* random_ = &Engine::Random::Gameplay();
};

// The grade read from its name ("EASY", "MEDIUM", "HARD", "DEFAULT").
DifficultyOfShot ReadDifficulty(const AIAssetReader& reader, const char* field);
// A list of grade entries, each {"difficultyOfShot", "takeAimProfiles": [files]} with at least one file.
std::vector<DifficultyProfile> ReadDifficultyProfiles(const AIAssetReader& reader, const char* field);

}  // namespace Kovra::Verivi
