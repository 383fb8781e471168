#pragma once

#include <functional>
#include <vector>

#include "engine/object/Component.h"

namespace Kovra::Verivi::Showcase {

// The developer scene's script: starts the components' plays on a real-time schedule, so that the
// scene keeps showing every component in turn, whatever the game's time scale does meanwhile.
class ShowcaseDirector : public Engine::Component {
public:
    // `action` at `firstAt` real seconds after the scene starts, then every `period` seconds; once
    // when `period` is 0.
    void Every(float firstAt, float period, std::function<void()> action);
    // `action` every frame, with the real seconds since the scene started.
    void EachFrame(std::function<void(float)> action);

protected:
    void Update() override;

private:
    struct Beat {
        float nextAt;
        float period;
        std::function<void()> action;
    };
    std::vector<Beat> beats_;
    std::vector<std::function<void(float)>> frames_;
    float elapsed_ = 0.0f;
};

}  // namespace Kovra::Verivi::Showcase
