#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace Engine {
class GameObject;
}

namespace Kovra::Verivi {

class BaseView;
class GamePauseView;
class OptionsView;

// The match screen's way into the pause popup: the pause button and the back key while a match is
// in play. When the match is decided the button goes and the open pause, options and leave
// confirmation close, until the next match starts.
class PauseControls : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> goPause;
    Engine::Ref<GamePauseView> gamePauseView;
    Engine::Ref<OptionsView> optionsView;
    Engine::Ref<BaseView> quitView;

    void OnPause();

protected:
    void Update() override;
    // The back key opens the pause after every popup's own update, so the popup it opens does not
    // take the same press as its close.
    void LateUpdate() override;

private:
    bool decided_ = false;
};

}  // namespace Kovra::Verivi
