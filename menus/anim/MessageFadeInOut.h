#pragma once

#include <string>

#include "engine/anim/Animation.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"

// A message shown on its own object for a while, then animated out and taken away, on game time.
// An earlier message's wait is not cut short: the first one to end takes every message away.
class MessageFadeInOut : public Engine::Component {
public:
    // Seconds between the out-state starting and the message going.
    static constexpr float OUT_SECONDS = 0.5f;

    Engine::Ref<Engine::Text> messageText;
    Engine::Ref<Engine::Animator> animator;
    // The animator state that animates the message out.
    std::string outAnimation;

    void Show(const std::string& message, float waitTime);

private:
    Engine::Routine FadeOut(float waitTime);
};
