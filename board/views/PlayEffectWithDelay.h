#pragma once

#include "engine/object/Component.h"

namespace Kovra::Verivi {

// Plays a list of particle effects one after another with a delay between them; each coin set
// holds one as the highlight its owner's turn starts.
class PlayEffectWithDelay : public Engine::Component {
public:
    bool isPlaying = false;

    virtual void PlayEffect() { isPlaying = true; }
    virtual void StopEffect() { isPlaying = false; }
};

}  // namespace Kovra::Verivi
