#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace Kovra::Verivi {

// What the pockets and walls read of a striker and the one operation they call.
class Striker : public Engine::Component {
public:
    int id = 19;
    Engine::Ref<Engine::SpriteRenderer> mySpriteRenderer;
    // Highest speed at which the striker can drop into a pocket.
    float maxVelocityOfPocket = 0.0f;
    // True while the striker is in play.
    bool isEnabled = false;
    // Takes the striker out of play.
    virtual void Hide() = 0;
};

}  // namespace Kovra::Verivi
