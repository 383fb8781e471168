#pragma once

#include <vector>

#include "engine/object/Ref.h"
#include "board/views/TimeLeftAnimation.h"

namespace Engine {
class Text;
namespace UI {
class Image;
}  // namespace UI
}  // namespace Engine

namespace Kovra::Verivi {

// The turn-time warning: a red frame round the screen that blinks twice a second, with the whole
// seconds left of the running turn in the middle of the screen's top (those it was released with, once
// the shot is played).
class TurnWarningView : public TimeLeftAnimation {
public:
    static constexpr float BLINKS_PER_SECOND = 2.0f;

    Engine::Ref<Engine::Text> secondsText;
    std::vector<Engine::Ref<Engine::UI::Image>> edges;

protected:
    void Update() override;
};

}  // namespace Kovra::Verivi
