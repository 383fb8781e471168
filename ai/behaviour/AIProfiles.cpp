#include "ai/behaviour/AIProfiles.h"

#include "ai/AIAssetReader.h"
#include "ai/behaviour/BaseBehaviourProfile.h"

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

}  // namespace Kovra::Verivi
