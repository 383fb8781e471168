#pragma once

#include "engine/object/Component.h"
#include "engine/routine/Routine.h"

// Shows its own object for a while, on game time.
class DeactiveUIAfterWait : public Engine::Component {
public:
    float waitTime = 1.0f;

    void Show();

private:
    Engine::Routine HideLater();
};
