/*
 * Sets up one side of a match, either with just its panel or from a snapshot record. The restoring
 * path takes the colour first, because the board's coin set is looked up by it, then the state,
 * and refreshes the panel last, so that it is rebuilt from finished values. Coin sets and credited
 * coins are found through the board, which must exist by then.
 */
#include "board/match/PlayerTeam.h"

#include "board/match/TeamData.h"

#include "board/player/BasePlayer.h"
#include "board/table/Coin.h"
#include "board/table/PlayerCoins.h"
#include "board/table/Verivi.h"
#include "board/views/PlayerTeamView.h"
#include "inventory/records/StrikerAndPucksManager.h"

namespace Kovra::Verivi {

PlayerTeam::PlayerTeam()
    : totalPlayerTime(StrikerAndPucksManager::Instance ? StrikerAndPucksManager::Instance->strikerData.defaultTime : 0.0f) {}

void PlayerTeam::InitCoins(CoinType type) {
    coinType = type;
    teamType = type == CoinType::A ? TeamType::BATTING : TeamType::BOWLING;
    // Cleared first, so a missing board or an unmatched colour leaves null instead of the former
    // colour's set.
    myCoins = nullptr;
    if (!Verivi::Instance) return;
    for (const Engine::Ref<PlayerCoins>& set : Verivi::Instance->playerCoins) {
        if (set && set->coinType == type) {
            myCoins = set.get();
            return;
        }
    }
}

void PlayerTeam::Init(PlayerTeamView* teamView) {
    view = teamView;
    if (view != nullptr) view->Init(this);
}

void PlayerTeam::Init(PlayerTeamView* teamView, const TeamData& teamData) {
    view = teamView;
    InitCoins(teamData.coinType);
    isOurCoinPocketedOnce = teamData.isOurCoinPocketedOnce;
    dueCounter = teamData.dueCounter;
    isKingCoverDoneByTeam = teamData.isKingCoverDoneByTeam;
    score = teamData.score;
    // Flags pair with players by position; with two players and one flag, only player 0 is
    // restored.
    for (std::size_t i = 0; i < players.size() && i < teamData.isTeamCoveringQueen.size(); ++i) {
        if (players[i] != nullptr) players[i]->isCoveringQueen = teamData.isTeamCoveringQueen[i];
    }
    // Emptied so that restoring again credits no coin twice; ids the board cannot resolve are
    // dropped.
    coins.clear();
    for (const int id : teamData.coinIds) {
        if (Coin* coin = Verivi::Instance ? Verivi::Instance->GetCoinById(id) : nullptr) coins.push_back(coin);
    }
    if (view != nullptr) {
        view->ReInit(this);
        view->InitPlayerXPLevels();
    }
}

void PlayerTeam::InitXPLevels() {
    if (view != nullptr) view->InitPlayerXPLevels();
}

int PlayerTeam::GetIndexOfPlayer(int id) const {
    for (std::size_t i = 0; i < players.size(); ++i) {
        if (players[i] != nullptr && players[i]->GetPlayerID() == id) return static_cast<int>(i);
    }
    return 0;
}

}  // namespace Kovra::Verivi
