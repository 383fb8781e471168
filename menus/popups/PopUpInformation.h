#pragma once

#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "menus/view/BaseView.h"

namespace Kovra::Verivi {

// The rules of the variant about to be played, on a panel that scales in and out on two curves.
class PopUpInformation : public BaseView {
public:
    // Element 0 the black-and-white rules, element 1 the disc-pool rules; the other variants have none.
    std::vector<Engine::Ref<Engine::Text>> textGameModeInformations;
    Engine::Ref<Engine::Transform> popUp;
    Engine::AnimationCurve showCurve;
    Engine::AnimationCurve hideCurve;
    // Seconds of game time per animation.
    float speed = 0.3f;

    void ShowView() override;
    // The close button.
    void OnClose();

    static PopUpInformation* Create();

private:
    Engine::Routine Show();
    Engine::Routine Hide();
    void Scale(float s);
};

}  // namespace Kovra::Verivi
