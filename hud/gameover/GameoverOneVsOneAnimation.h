#pragma once

#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineCore.h"
#include "engine/anim/Animation.h"
#include "engine/object/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Kovra::Verivi {

// The one-versus-one game-over show: the winner's glow and burst, the win amount counted down as
// it is collected, and for online-type matches the chest the next win earns and the season-pass
// points. Its clip calls PlayWinnerParticles and PlayCoinAnimation at its key frames.
class GameoverOneVsOneAnimation : public Engine::Component {
public:
    Engine::Ref<Engine::ParticleSystem> playerWinParticles;
    Engine::Ref<Engine::ParticleSystem> opponentWinParticles;
    Engine::Ref<Engine::GameObject> playerGlow;
    Engine::Ref<Engine::GameObject> opponentGlow;
    Engine::Ref<Engine::Text> playerWinText;
    Engine::Ref<Engine::Text> opponentWinText;
    Engine::Ref<Engine::UI::Image> winChest;
    Engine::Ref<Engine::Text> totalWinningAmountText;
    Engine::Ref<Engine::Text> kitNameText;
    Engine::Ref<Engine::Text> veriviPointsText;
    Engine::Ref<Engine::Animator> mainAnim;
    // The coins the winner takes; a display value only.
    int winnerCoins = 0;
    float coinDecreaseAnimationTime = 1.0f;
    bool isPlayerWinner = false;
    bool isLocalGame = false;
    bool canStoreChest = false;
    std::string mainAnimationName;
    Engine::Ref<Engine::GameObject> chestSlotsFullMsg;
    Engine::Ref<Engine::GameObject> rewards;
    Engine::Ref<Engine::GameObject> coinsRewardParent;
    Engine::Ref<Engine::GameObject> chestRewardParent;
    Engine::Ref<Engine::GameObject> veriviPointsRewardParent;

    void SetDefaults();
    void StartAnimating();
    void PlayWinnerParticles();
    void PlayCoinAnimation();

    // The amount the count-down shows at progress `p`.
    static int CountDownValue(int winnerCoins, float p);

private:
    Engine::Routine CountDown();
};

}  // namespace Kovra::Verivi
