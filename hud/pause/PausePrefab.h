#pragma once

namespace Engine {
class Transform;
}

namespace Kovra::Verivi {
class GamePauseView;
class OptionsView;
class PauseControls;
}  // namespace Kovra::Verivi

namespace Prefabs {

// The pause popup, the options popup and the pause button of one match screen.
struct MatchPause {
    Kovra::Verivi::GamePauseView* pause = nullptr;
    Kovra::Verivi::OptionsView* options = nullptr;
    Kovra::Verivi::PauseControls* controls = nullptr;
};

// The pause button on the match screen (`screenRoot`, top left under the side panels) and the two
// popups over the canvas (`uiRoot`): pause with resume, options and leave; options with five
// switches and close, and in developer builds win, lose and change innings. Both popups start
// hidden; the leave confirmation is the scene's to give.
MatchPause CreatePause(Engine::Transform* uiRoot, Engine::Transform* screenRoot);

}  // namespace Prefabs
