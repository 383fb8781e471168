#pragma once

#include "board/views/GameOverView.h"
#include "engine/object/Ref.h"

namespace Engine {
class Text;
class Button;
}  // namespace Engine

namespace Kovra::Verivi {

// The game-over screen: the winner's line and the play-again and home buttons.
class GameOverScreenView : public GameOverView {
public:
    Engine::Ref<Engine::Text> resultText;
    Engine::Ref<Engine::Button> playAgainButton;
    Engine::Ref<Engine::Button> homeButton;

    void ShowView(PlayerTeam* winner) override;
    void HideView() override;
    void OnPlayAgain();
    void OnHome();
};

}  // namespace Kovra::Verivi
