#pragma once

#include <string>

#include "board/views/PopupGameplayMassage.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineCore.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Kovra::Verivi {

class PopUpAnimation;

// The short message in the centre of the board ("Clock is Ticking !", the queen and cricket hints):
// it pops in, stays 3 s of game time from the latest message and pops out; a row of puck icons may
// stand between two texts, and sparkles either side mark a covered queen.
class PopupBoxView : public PopupGameplayMassage {
public:
    static constexpr float SHOW_TIME = 3.0f;

    Engine::Ref<Engine::Text> textMassage;
    Engine::Ref<Engine::GameObject> kingCoverLeftPS;
    Engine::Ref<Engine::GameObject> kingCoverRightPS;
    Engine::Ref<Engine::Text> textAfterPucks;
    Engine::Ref<Engine::GameObject> puckW;
    Engine::Ref<Engine::GameObject> puck1;
    Engine::Ref<Engine::GameObject> puck2;
    Engine::Ref<Engine::GameObject> puck4;
    Engine::Ref<Engine::GameObject> puck6;
    Engine::Ref<PopUpAnimation> popUpAnimation;
    // The running hide timer; empty while none runs.
    Engine::RoutineHandle popUpCo;

    void ShowView(int row, const std::string& textBefore, const std::string& textAfter) override;
    void ShowView(const std::string& msg) override;
    void HideView() override;
    void KingCoverEffect(bool isActive) override;
    // Whether the popup is on screen (also while it pops out).
    bool IsOnScreen() const;

protected:
    void Update() override;

private:
    void HidePucks();
    void Open();
    Engine::Routine HideAfter();
};

}  // namespace Kovra::Verivi
