#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/math/AnimationCurve.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineCore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Kovra::Verivi {

// The two players' stakes on the matchmaking screen: an intro that settles into an idle loop while
// the opponent is searched, then both stakes shown and poured into the pot.
class MatchmakingOneVsOneAnimation : public Engine::Component {
public:
    // The coins that fly from each stake to the pot during the pour.
    Engine::Ref<Engine::RectTransform> leftPlayerCoins;
    Engine::Ref<Engine::RectTransform> rightPlayerCoins;
    Engine::Ref<Engine::Text> numberOfLeftPlayerCoins;
    Engine::Ref<Engine::Text> numberOfRightPlayerCoins;
    Engine::Ref<Engine::Text> numberOfTotalBetCoins;
    // Seconds of the pour, game time.
    float coinAnimationTime = 1.5f;
    int totalBetCoins = 400;
    int playerBetCoins = 0;
    Engine::AnimationCurve curve{{0, 0, 0, 0}, {1, 1, 0, 0}};
    Engine::Ref<Engine::ClipPlayer> matchmakingAnimation;
    std::string introName = "match making intro";
    std::string afterFindingName = "match making found";
    static constexpr const char* IDLE_NAME = "match making idle";
    // Seconds of game time the intro plays before the idle loop takes over.
    static constexpr float INTRO_SECONDS = 1.9f;
    Engine::Ref<Engine::Transform> starPlayer;

    void StartMatchmakingAnimation();
    void OnOpponentFound();
    void PlayCoinAnimation();

protected:
    void OnDisable() override;

private:
    Engine::Routine Intro();
    Engine::Routine Pour();
    void ShowCoins(bool on);
    void PlaceCoins(float p);

    Engine::RoutineHandle intro_;
    Engine::RoutineHandle pour_;
};

}  // namespace Kovra::Verivi
