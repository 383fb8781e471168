#pragma once

#include "board/match/PlayerTeam.h"
#include "board/player/ActionHandler.h"
#include "board/player/BasePlayer.h"
#include "board/player/Striker.h"
#include "core/PlayerProfile.h"

namespace Kovra::Verivi {

// The set-up that the local and the computer player share once each has chosen its profile: its
// own striker from the template, the striker's catalogue entry and stats, its seat and side, the
// side's coin pictures, then the striker, the actions and the team are told.
template <class Player>
void SetUpFromProfile(Player& player, PlayerSide* playerSide, int playerIndex, PlayerTeam* playerTeam,
                      const PlayerProfile& profile) {
    player.striker = Player::CreateProfileStriker(profile.strikerIndex);
    player.strikerInfo = Player::FindStrikerInfo(profile.strikerIndex);
    player.SetCurrentStrikerStats(profile.strikerLevel);
    if (player.striker != nullptr && playerTeam != nullptr) playerTeam->myStriker.push_back(player.striker);
    player.side = playerSide;
    player.index = playerIndex;
    player.team = playerTeam;
    player.ChangePlayerCoinSprites(profile.puckIndex);
    if (player.striker != nullptr) player.striker->Init(&player);
    if (player.actionHandler) player.actionHandler->Init(&player);
    if (player.team != nullptr) player.team->AddPlayer(&player);
    player.SetParameters();
}

}  // namespace Kovra::Verivi
