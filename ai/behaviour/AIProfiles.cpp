/*
 * Loads the table of bot profiles from its asset and picks a profile from it by strength or by
 * rank. Read has to run first; it rejects a difficulty without profiles and an empty online list,
 * so the lookups have something to index. The int lookup goes straight to the online-bot list,
 * while the float lookup finds the FAKE_ONLINE entry, then uses GetIndex for the difficulty and
 * GetProfileIndex for the place inside it. The lookups hand out the table's own shared profiles,
 * not copies.
 */
#include "ai/behaviour/AIProfiles.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ai/AIAssetReader.h"
#include "ai/AIText.h"
#include "ai/behaviour/BaseBehaviourProfile.h"
#include "core/Logger.h"
#include "engine/math/Mathf.h"
#include "rules/OfflineAIGameMode.h"

namespace Kovra::Verivi {

void AIProfiles::Read(AIAssetReader& reader) {
    const Engine::Json& infos = reader.Array("aIBehavioursProfilesInfos");
    for (std::size_t i = 0; i < infos.size(); ++i) {
        const AIAssetReader info = reader.Element("aIBehavioursProfilesInfos", infos, i);
        AIBehavioursProfilesInfo made;
        made.gameModeOfProfiles = info.Int("gameModeOfProfiles");
        const Engine::Json& grades = info.Array("aIBehaviourDifficultyProfiles");
        for (std::size_t j = 0; j < grades.size(); ++j) {
            const AIAssetReader grade = info.Element("aIBehaviourDifficultyProfiles", grades, j);
            AIBehaviourDifficultyProfiles entry;
            const int mode = grade.Int("behaviourProfileMode");
            // Checked before the cast, because a number such as 3 would turn into an enum value
            // with no name.
            if (mode < 0 || mode > 2) grade.Fail("behaviourProfileMode", "needs 0 (easy), 1 (medium) or 2 (hard)");
            entry.behaviourProfileMode = static_cast<BehaviourProfileMode>(mode);
            entry.aiProfiles = grade.Assets<BaseBehaviourProfile>("aiProfiles");
            if (entry.aiProfiles.empty()) grade.Fail("aiProfiles", "needs at least one profile");
            made.aIBehaviourDifficultyProfiles.push_back(std::move(entry));
        }
        aIBehavioursProfilesInfos.push_back(std::move(made));
    }
    aiProfilesForOnlineBots = reader.Assets<BaseBehaviourProfile>("aiProfilesForOnlineBots");
    if (aiProfilesForOnlineBots.empty()) reader.Fail("aiProfilesForOnlineBots", "needs at least one profile");
    behaviourProfileOfDefaultAI = reader.Asset<BaseBehaviourProfile>("behaviourProfileOfDefaultAI");
}

// The argument's type chooses the overload: a plain 1 means strength 1 here, while 1.0f means the
// top rank in the other one.
std::shared_ptr<BaseBehaviourProfile> AIProfiles::GetAIBehaviourProfile(int index) const {
    // Must come before the clamp: an empty list would give last = -1, and std::clamp needs its
    // upper bound not to be below the lower. With 8 profiles, strength 10 becomes 7 and -2 becomes
    // 0.
    if (aiProfilesForOnlineBots.empty()) return nullptr;
    const int last = static_cast<int>(aiProfilesForOnlineBots.size()) - 1;
    const int kept = std::clamp(index, 0, last);
    if (kept != index) {
        Logger::LogError("GetAIBehaviourProfile: strength " + std::to_string(index) + " is outside the online-bot profiles 0 to " +
                         std::to_string(last) + "; " + std::to_string(kept) + " is used");
    }
    return aiProfilesForOnlineBots[static_cast<std::size_t>(kept)];
}

std::shared_ptr<BaseBehaviourProfile> AIProfiles::GetAIBehaviourProfile(float rank) const {
    const auto info = std::find_if(aIBehavioursProfilesInfos.begin(), aIBehavioursProfilesInfos.end(), [](const auto& i) {
        return i.gameModeOfProfiles == static_cast<int>(OfflineAIGameModeType::FAKE_ONLINE);
    });
    // Null means there is no online-looking entry or it has no difficulties; the second test also
    // keeps GetIndex's result of 0 from indexing an empty list.
    if (info == aIBehavioursProfilesInfos.end() || info->aIBehaviourDifficultyProfiles.empty()) return nullptr;
    const auto& grade = info->aIBehaviourDifficultyProfiles[static_cast<std::size_t>(GetIndex(*info, rank))];
    if (grade.aiProfiles.empty()) return nullptr;
    return grade.aiProfiles[static_cast<std::size_t>(GetProfileIndex(*info, rank))];
}

// Splits 0 to 1 into n equal bands, where an upper edge belongs to the band below it. With 4
// difficulties, rank 0.6 gives 2.4, rounded up to 3, so index 2, and rank 0.25 gives index 0. Rank
// 0 comes out as -1 and is clamped to 0, and a rank above 1 ends at the last band.
int AIProfiles::GetIndex(const AIBehavioursProfilesInfo& info, float rank) {
    const int n = static_cast<int>(info.aIBehaviourDifficultyProfiles.size());
    const float scaled = static_cast<float>(n) * rank;
    const int index = static_cast<int>(std::ceil(scaled)) - 1;
    Logger::Log("Index Def Float : " + AIText(scaled));
    Logger::Log("  Ceil - 1 : " + std::to_string(index));
    return std::clamp(index, 0, std::max(n - 1, 0));
}

int AIProfiles::GetProfileIndex(const AIBehavioursProfilesInfo& info, float rank) {
    const int n = static_cast<int>(info.aIBehaviourDifficultyProfiles.size());
    if (n == 0) return 0;
    const int index = GetIndex(info, rank);
    // Measures how far the rank lies inside its band. With 4 difficulties and rank 0.6 the band is
    // 0.5 to 0.75 and the share 0.4; among 3 profiles that is 0.4 * 2 = 0.8, rounded to index 1.
    const float lower = 1.0f / static_cast<float>(n) * static_cast<float>(index);
    const float upper = lower + 1.0f / static_cast<float>(n);
    const float share = lower == upper ? 0.0f : std::clamp((rank - lower) / (upper - lower), 0.0f, 1.0f);
    const auto& list = info.aIBehaviourDifficultyProfiles[static_cast<std::size_t>(index)].aiProfiles;
    const int count = static_cast<int>(list.size());
    const int pick = std::clamp(Engine::Mathf::RoundToInt(share * static_cast<float>(count - 1)), 0, std::max(count - 1, 0));
    Logger::Log("Lower Lim : " + AIText(lower) + "   Upper Lim : " + AIText(upper) + "   Final Rank Index : " + AIText(share) +
                " Final Index : " + std::to_string(pick));
    return pick;
}

}  // namespace Kovra::Verivi
