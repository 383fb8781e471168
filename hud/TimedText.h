#pragma once

#include <string>

#include "engine/object/Ref.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Kovra::Verivi {

// One label of the match screen that shows a text for a while, counted in real time so a slowed
// game does not keep it up longer; a new text restarts the count. A time of 0 keeps it shown.
class TimedText {
public:
    Engine::Ref<Engine::Text> text;

    void Show(const std::string& value, float seconds);
    void Hide();
    // Counts the frame's real time down and hides the label when its time is up.
    void Tick();
    bool IsShown() const;

private:
    float left_ = 0.0f;
    bool timed_ = false;
};

}  // namespace Kovra::Verivi
