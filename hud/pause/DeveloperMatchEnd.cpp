/*
 * Ends the running match, or changes its cricket innings, on demand, and does nothing once the
 * match is decided.
 */
#include "hud/pause/DeveloperMatchEnd.h"

#include "board/match/PlayerTeam.h"
#include "hud/pause/GamePauseView.h"
#include "rules/BaseGameMode.h"
#include "rules/CricketVeriviGame.h"

namespace Kovra::Verivi {

namespace {
void End(bool localWins) {
    BaseGameMode* mode = BaseGameMode::Running();
    if (mode == nullptr || GamePauseView::IsMatchDecided()) return;
    // The timer stops first, so it cannot run on into the ended match.
    mode->StopTimer();
    mode->EndGame(localWins ? mode->myTeam : mode->GetOpponentTeam(mode->myTeam));
}
}  // namespace

void DeveloperMatchEnd::Win() { End(true); }

void DeveloperMatchEnd::Lose() { End(false); }

void DeveloperMatchEnd::ChangeInnings() {
    // The cast also gives null when no game is running.
    auto* cricket = dynamic_cast<CricketVeriviGame*>(BaseVeriviGame::Running());
    const BaseGameMode* mode = BaseGameMode::Running();
    if (cricket == nullptr || mode == nullptr || GamePauseView::IsMatchDecided()) return;
    for (const PlayerTeam* team : mode->teams) {
        if (team == nullptr || team->teamType != TeamType::BATTING) continue;
        // The target is one above the batting side's score: 57 gives 58.
        cricket->ChangeInnings(team->score + 1, "100/2");
        return;
    }
}

}  // namespace Kovra::Verivi
