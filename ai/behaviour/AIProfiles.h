#pragma once

#include <memory>
#include <vector>

#include "ai/AIAsset.h"
#include "ai/behaviour/AIType.h"

namespace Kovra::Verivi {

class BaseBehaviourProfile;

struct AIBehaviourDifficultyProfiles {
    BehaviourProfileMode behaviourProfileMode = BehaviourProfileMode::EASY;
    std::vector<std::shared_ptr<BaseBehaviourProfile>> aiProfiles;
};

// The profiles of one kind of match against the computer (0 a plain match, 1 an online-looking one).
struct AIBehavioursProfilesInfo {
    std::vector<AIBehaviourDifficultyProfiles> aIBehaviourDifficultyProfiles;
    int gameModeOfProfiles = 0;
};

// Every behaviour profile a bot may get, by kind of match and difficulty, and by strength for bots
// shown as online players (assets/ai/aiprofiles.json).
class AIProfiles : public AIAsset {
public:
    static constexpr const char* kAssetPath = "ai/aiprofiles.json";

    std::vector<AIBehavioursProfilesInfo> aIBehavioursProfilesInfos;
    std::vector<std::shared_ptr<BaseBehaviourProfile>> aiProfilesForOnlineBots;
    std::shared_ptr<BaseBehaviourProfile> behaviourProfileOfDefaultAI;

    void Read(AIAssetReader& reader) override;

    // The online-bot profile of a strength. The room table gives strengths too, and it comes from
    // remote configuration: a strength outside the list is kept to its ends (logged).
    std::shared_ptr<BaseBehaviourProfile> GetAIBehaviourProfile(int index) const;
    // A profile for a rank share of 0 to 1 among the online-looking profiles: the share picks the
    // difficulty, then its place inside that difficulty's band picks the profile.
    std::shared_ptr<BaseBehaviourProfile> GetAIBehaviourProfile(float rank) const;
    static int GetIndex(const AIBehavioursProfilesInfo& info, float rank);
    static int GetProfileIndex(const AIBehavioursProfilesInfo& info, float rank);
};

}  // namespace Kovra::Verivi
