#pragma once

#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineCore.h"
#include "engine/ui/Image.h"

// The opponent's picture while one is searched: a random face in a random frame, again after a
// random pause, until stopped.
class MatchMakingAnimation : public Engine::Component {
public:
    // Bounds of the pause between two faces, seconds of game time.
    float minDelay = 0.12f;
    float maxDelay = 0.25f;
    Engine::Ref<Engine::UI::Image> profileImage;
    Engine::Ref<Engine::UI::Image> frameImage;
    std::vector<Engine::SpritePtr> profileSprites;
    std::vector<Engine::SpritePtr> frameSprites;
    Engine::RoutineHandle mmCo;

    void StartMMCo();
    void StopMMCo();

private:
    Engine::Routine Shuffle();
};
