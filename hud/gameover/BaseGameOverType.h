#pragma once

#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineCore.h"
#include "hud/gameover/GameOverTeamItemView.h"

namespace Engine {
class Animator;
class Button;
class Text;
namespace UI {
class Image;
}  // namespace UI
}  // namespace Engine

namespace Kovra::Verivi {

class CoinCollectAnimation;
class PlayerTeam;

// A layout of the game-over screen: both sides, the room's picture, the player's coins and gems,
// home, play again and extra coins for a rewarded advert.
class BaseGameOverType : public Engine::Component {
public:
    // One item a side, in the screen's order: the local side first.
    std::vector<GameOverTeamItemView> playerItem;
    // Not interactable until the layout's animation has ended.
    Engine::Ref<Engine::Button> buttonBack;
    Engine::Ref<Engine::Button> buttonPlayAgain;
    Engine::Ref<Engine::Button> extraRewardButton;
    Engine::Ref<Engine::Text> extraCoinsText;
    Engine::Ref<Engine::UI::Image> imageRoom;
    Engine::Ref<Engine::Text> textCoins;
    Engine::Ref<Engine::Text> textGems;
    Engine::Ref<Engine::Animator> outAnimation;
    Engine::Ref<CoinCollectAnimation> coinCollectAnimation;
    // 0 when the local side won, 1 otherwise.
    int winnerPlayerIndex = 0;
    // Coins the advert grants.
    int extraCoins = 0;

    // Play again is offered once the player has completed a match.
    void Init();
    // Names, pictures and frames of each side's players; ids kept for the notices.
    void SetData(const std::vector<PlayerTeam*>& playerTeams);
    virtual void ShowView(PlayerTeam* winnerTeam);
    void SetActiveExtraCoinButton(bool isWin);
    void SetXPLevels(const std::vector<PlayerTeam*>& playerTeams);
    void SetCurrencyData();
    void CoinLerp(int startValue, int endValue, float mainSpeed, Engine::Text* text, float wait);
    void OnExtraReward();
    void PlayCollectAnimation();

    // The number a count from `start` to `end` shows at progress `p`: halves go to the even
    // neighbour.
    static int CountValue(int start, int end, float p);


private:
    Engine::Routine CoinAmountLerp(int startValue, int endValue, float mainSpeed, Engine::Ref<Engine::Text> text, float wait);
    void OnAdvertAnswered(bool watched);
};

}  // namespace Kovra::Verivi
