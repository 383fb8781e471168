#pragma once

#include "engine/object/Ref.h"
#include "hud/pause/PopupView.h"

namespace Engine {
class GameObject;
class Toggle;
}  // namespace Engine

namespace Kovra::Verivi {

// The in-match switches: sound, music, vibration, the opponent's chat and tap-to-place; in
// developer builds also win, lose and change innings.
class OptionsView : public PopupView {
public:
    Engine::Ref<Engine::Toggle> toggleSound;
    Engine::Ref<Engine::Toggle> toggleMusic;
    Engine::Ref<Engine::Toggle> toggleVibrate;
    Engine::Ref<Engine::Toggle> toggleChat;
    Engine::Ref<Engine::Toggle> toggleStriker;
    // The developer buttons; none in a release build.
    Engine::Ref<Engine::GameObject> winGo;
    Engine::Ref<Engine::GameObject> loseGo;
    Engine::Ref<Engine::GameObject> changeInningGo;
    // The toggles are being set from the stored values.
    bool isSetData = false;

    void SetData();
    void OnClose();
    // 1 sound, 2 music, 3 vibration, 4 opponent chat, 5 tap-to-place; any other index does nothing.
    void OnToggleControl(int index);

protected:
    void OnEnable() override;

private:
    static void ChangeToggleData(int index);
};

}  // namespace Kovra::Verivi
