#pragma once

#include <string>

namespace Kovra::Verivi::LuckyShot {

// The lucky-shot state; it lives inside the progress record and travels in its JSON form.
class SkillShotPlayerData {
public:
    // Server time of the last daily free strike; empty when never used.
    std::string skillShotPlayTime;
    int freeStrikeIndex = 0;
    int goldenStrikeIndex = 0;
    int numberOfFreeStrikes = 0;
    int numberOfGoldenStrikes = 0;
    // Ring states, ring 0 first, "1" open and "0" hit, joined by "$".
    std::string targetInfo;

    bool IsGoldenStrikeAvailable() const { return numberOfGoldenStrikes > 0; }
    bool IsFreeStrikeAvailable() const { return numberOfFreeStrikes > 0; }
    void ResetTarget() { targetInfo = "1$1$1"; }

    bool operator==(const SkillShotPlayerData&) const = default;

    template <class V>
    void Reflect(V& v) {
        v("skillShotPlayTime", skillShotPlayTime);
        v("freeStrikeIndex", freeStrikeIndex);
        v("goldenStrikeIndex", goldenStrikeIndex);
        v("numberOfFreeStrikes", numberOfFreeStrikes);
        v("numberOfGoldenStrikes", numberOfGoldenStrikes);
        v("targetInfo", targetInfo);
    }
};

}  // namespace Kovra::Verivi::LuckyShot
