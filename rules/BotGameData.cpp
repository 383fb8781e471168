/*
 * Copies an opponent's profile field by field into its saved form and back.
 */
#include "rules/BotGameData.h"

namespace Kovra::Verivi {

BotProfile BotProfile::From(const PlayerProfile& profile) {
    BotProfile saved;
    saved.userId = profile.userId;
    saved.playerName = profile.playerName;
    saved.strikerIndex = profile.strikerIndex;
    saved.strikerLevel = profile.strikerLevel;
    saved.puckIndex = profile.puckIndex;
    saved.playerRank = profile.playerRank;
    saved.fakeAvatarId = profile.fakeAvatarId;
    saved.frameId = profile.frameId;
    saved.revaroPlayerData = profile.revaroPlayerData;
    return saved;
}

// Mirrors From: a field added to one has to be added to the other and to Reflect, or it comes back
// with its default value after a restore. Fields that BotProfile does not hold keep the defaults
// of PlayerProfile.
PlayerProfile BotProfile::ToPlayerProfile() const {
    PlayerProfile profile;
    profile.userId = userId;
    profile.playerName = playerName;
    profile.strikerIndex = strikerIndex;
    profile.strikerLevel = strikerLevel;
    profile.puckIndex = puckIndex;
    profile.playerRank = playerRank;
    profile.fakeAvatarId = fakeAvatarId;
    profile.frameId = frameId;
    profile.revaroPlayerData = revaroPlayerData;
    return profile;
}

}  // namespace Kovra::Verivi
