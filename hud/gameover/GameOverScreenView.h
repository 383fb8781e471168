#pragma once

#include <array>
#include <string>

#include "board/views/GameOverView.h"
#include "engine/object/Ref.h"
#include "hud/gameover/GameCompleteView.h"
#include "hud/gameover/GameOver1v1.h"

namespace Kovra::Verivi {

// The game-over screen: opens once a match, lays out both sides, books an online-type match's
// result and offers home and play again; also holds the winner banner shown before it.
class GameOverScreenView : public GameOverView {
public:
    static constexpr const char* REMATCH_OUT_STATE = "Game Over Rematch Out Animation";

    // The local side, then the opponent.
    std::array<PlayerTeam*, 2> teams{};
    Engine::Ref<BaseGameOverType> gameOverType;
    Engine::Ref<GameOver1v1> gameOver1V1;
    Engine::Ref<GameCompleteView> gameCompleteView;

    void ShowView(PlayerTeam* winner) override;
    void HideView() override;
    void ShowWinnerBanner(PlayerTeam* winner, bool isMeWin) override;
    void OnHome();
    void OnPlayAgain();

protected:
    void Update() override;
};

}  // namespace Kovra::Verivi
