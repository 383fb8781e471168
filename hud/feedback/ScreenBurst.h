#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace Engine {
namespace UI {
class Image;
}  // namespace UI
}  // namespace Engine

namespace Kovra::Verivi {

// A burst drawn on the match canvas: a ring that swells and fades with sparks flying out from it,
// in the colour it is given; the board's particle effects draw in the world, not on the canvas.
class ScreenBurst : public Engine::Component {
public:
    Engine::Color startColor = Engine::Color::white();
    float duration = 0.5f;
    float ringFrom = 0.4f, ringTo = 1.8f;
    // How far the sparks fly, in canvas units.
    float spread = 90.0f;
    Engine::Ref<Engine::UI::Image> ring;
    std::vector<Engine::Ref<Engine::UI::Image>> sparks;
    // A one-off burst goes with its object when done; a kept one only hides.
    bool destroyWhenDone = false;

    // From the start, also when a burst is under way.
    void Play();
    bool isPlaying() const { return playing_; }

private:
    Engine::Routine Run();
    bool playing_ = false;
};

}  // namespace Kovra::Verivi
