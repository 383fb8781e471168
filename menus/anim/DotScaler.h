#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"

namespace UIEffects {

// One dot of the dot wave: it grows in and fades up, shrinks out and fades down, and starts over,
// for as long as its object stays active.
class DotScaler : public Engine::Component {
public:
    // Seconds of each half of a pulse.
    float time = 1.0f;
    Engine::Ref<Engine::UI::Image> image;

    void DoScaleAnimation();
    void setup();
    Engine::Routine ScaleAnimation();

private:
    void Show(float scale, float alpha);
};

}  // namespace UIEffects
