#pragma once

#include "engine/object/Ref.h"
#include "hud/gameover/BaseGameOverType.h"
#include "hud/gameover/GameoverOneVsOneAnimation.h"

namespace Kovra::Verivi {

// The one-versus-one layout of the game-over screen; enabling it starts its show and the coin
// count, and its back button becomes usable when the show's clip reaches its end.
class GameOver1v1 : public BaseGameOverType {
public:
    Engine::Ref<GameoverOneVsOneAnimation> gameOverAnimation;

    // Called by the game-over clip's last key frame.
    void OnAnimationComplete();

protected:
    void OnEnable() override;
};

}  // namespace Kovra::Verivi
