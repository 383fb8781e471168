#pragma once

#include "rules/BaseGameMode.h"

namespace Kovra::Verivi {

// The two kinds of a match against the computer: a plain one, or the computer standing in for an
// online opponent.
enum class OfflineAIGameModeType { AI = 0, FAKE_ONLINE = 1 };

// The mode of every match against the computer. Only its kind is here so far, which the scene flow
// reads to tell an online-looking match from a plain one; the match itself (players, bot strength,
// rematch, saved match) comes with the computer-opponent mode.
class OfflineAIGameMode : public BaseGameMode {
public:
    OfflineAIGameMode() { gameMode = GameMode::OFFLINE_AI; }

    OfflineAIGameModeType modeType = OfflineAIGameModeType::AI;

    void SetForFakeOnlineMode() { modeType = OfflineAIGameModeType::FAKE_ONLINE; }
};

}  // namespace Kovra::Verivi
