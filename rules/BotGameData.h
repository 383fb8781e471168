#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/PlayerData.h"
#include "core/PlayerProfile.h"
#include "core/RevaroPlayerData.h"

namespace Kovra::Verivi {

// An invented opponent as the saved bot match keeps it. The picture is not kept: `fakeAvatarId`
// finds it again in the invented-opponent table.
struct BotProfile {
    std::string userId;
    std::string playerName;
    int strikerIndex = 0;
    int strikerLevel = 0;
    int puckIndex = 0;
    int playerRank = 0;
    int fakeAvatarId = 0;
    FrameId frameId = FrameId::Frame0;
    RevaroPlayerData revaroPlayerData;

    static BotProfile From(const PlayerProfile& profile);
    // The profile without its picture, which the caller looks up.
    PlayerProfile ToPlayerProfile() const;

    template <class V>
    void Reflect(V& v) {
        v("userId", userId);
        v("playerName", playerName);
        v("strikerIndex", strikerIndex);
        v("strikerLevel", strikerLevel);
        v("puckIndex", puckIndex);
        v("playerRank", playerRank);
        v("fakeAvatarId", fakeAvatarId);
        v("frameId", frameId);
        v("revaroPlayerData", revaroPlayerData);
    }
};

// The saved online-looking bot match besides its board snapshot: who opened, the invented
// opponents and when it was saved, in whole seconds of the phone's boot clock.
struct BotGameData {
    int randomTurnIndex = 0;
    std::vector<BotProfile> onlineBotPlayerProfiles;
    std::int64_t connectionInterruptionTime = 0;

    template <class V>
    void Reflect(V& v) {
        v("randomTurnIndex", randomTurnIndex);
        v("onlineBotPlayerProfiles", onlineBotPlayerProfiles);
        v("connectionInterruptionTime", connectionInterruptionTime);
    }
};

}  // namespace Kovra::Verivi
