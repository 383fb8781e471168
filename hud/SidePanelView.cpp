/*
 * Redraws the whole panel from the bound team and the turn state in every LateUpdate, so nothing
 * has to tell it of a change. Parts that were not assigned are skipped, and with no team the texts
 * are empty and the colour icon is hidden.
 */
#include "hud/SidePanelView.h"

#include <algorithm>

#include "board/match/PlayerTeam.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/BaseVeriviGame.h"

namespace Kovra::Verivi {

int SidePanelView::ShownCount() const {
    BaseVeriviGame* game = BaseVeriviGame::Running();
    if (team == nullptr) return 0;
    if (game == nullptr) return team->score;
    // The points races show the score, the other variants the coin count taken from the game. With
    // no game running the score is the fallback.
    switch (game->veriviGame) {
        case VeriviGame::FREE_STYLE:
        case VeriviGame::CRICKET:
        case VeriviGame::CRICKET_STYLE: return team->score;
        case VeriviGame::BLACK_AND_WHITE:
        case VeriviGame::DISC_POOL: break;
    }
    return game->GetCoinCount(team);
}

void SidePanelView::LateUpdate() {
    if (nameText) nameText->text = (team != nullptr ? team->FirstPlayerName() : std::string());
    if (countText) countText->text = team != nullptr ? std::to_string(ShownCount()) : std::string();
    if (colourIcon) {
        // Type A shows light and any other type dark; NONE hides the icon below.
        const bool white = team != nullptr && team->coinType == CoinType::A;
        colourIcon->color = white ? Engine::Color{0.96f, 0.94f, 0.88f, 1} : Engine::Color{0.08f, 0.08f, 0.08f, 1};
        colourIcon->gameObject()->SetActive(team != nullptr && team->coinType != CoinType::NONE);
    }
    if (background)
        background->color = isTurnRingShown ? Engine::Color{0.8f, 0.55f, 0.12f, 0.95f} : Engine::Color{0.22f, 0.16f, 0.1f, 0.85f};
    if (turnBar) turnBar->SetActive(isTurnRingShown);
    if (turnFill) {
        // Timer is the part of the turn left. At exactly 0.25 the bar is already red.
        turnFill->setFillAmount(std::clamp(timer, 0.0f, 1.0f));
        turnFill->color = timer > LOW_TIME ? Engine::Color{0.1f, 0.8f, 0.2f, 1} : Engine::Color{0.9f, 0.1f, 0.1f, 1};
    }
}

}  // namespace Kovra::Verivi
