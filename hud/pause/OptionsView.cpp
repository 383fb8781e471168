/*
 * Shows the stored settings on the popup's switches and writes a player's flip back to where the
 * setting is kept. Enabling the view fills the toggles through SetData. A change event comes in at
 * OnToggleControl, which plays the click and passes the row's index to ChangeToggleData. The
 * isSetData flag separates the two directions.
 */
#include "hud/pause/OptionsView.h"

#include "core/DataManager.h"
#include "core/SoundManager.h"
#include "hud/HudSound.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Selectable.h"

namespace Kovra::Verivi {

namespace {

// Marked maybe_unused because its callers are compiled out when VERIVI_DEVELOPER is defined.
[[maybe_unused]] void SetActive(const Engine::Ref<Engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

void Set(const Engine::Ref<Engine::Toggle>& toggle, bool on) {
    if (toggle) toggle->setIsOn(on);
}

}  // namespace

void OptionsView::OnEnable() {
    // A developer build offers its buttons; any other build never shows them.
#ifndef VERIVI_DEVELOPER
    SetActive(winGo, false);
    SetActive(loseGo, false);
    SetActive(changeInningGo, false);
#endif
    SetData();
}

void OptionsView::SetData() {
    // While this is up OnToggleControl returns at once, so a change event raised by the fill
    // neither clicks nor flips the setting being shown.
    isSetData = true;
    const DataManager* data = DataManager::Instance.get();
    Set(toggleSound, SoundManager::IsSoundOn());
    Set(toggleMusic, SoundManager::IsMusicOn());
    Set(toggleVibrate, Vibrator::IsVibrateOn());
    // Without a data manager chat and tap-to-place show as on.
    Set(toggleChat, data == nullptr || data->CanShowOpponentChat());
    Set(toggleStriker, data == nullptr || data->TapToPlaceStriker());
    isSetData = false;
}

void OptionsView::OnClose() {
    PlayHudSound(SoundType::S_UI_BUTTON_CLOSE);
    HideView();
}

void OptionsView::OnToggleControl(int index) {
    if (isSetData) return;
    PlayHudSound(SoundType::S_UI_BUTTON_DEFAULT);
    ChangeToggleData(index);
}

// Inverts the stored value and does not read the toggle, so the two stay in step as long as one
// event means one flip.
void OptionsView::ChangeToggleData(int index) {
    DataManager* data = DataManager::Instance.get();
    SoundManager* sound = SoundManager::Instance.get();
    switch (index) {
        case 1:
            if (sound != nullptr) {
                sound->ToggleSound();
            } else {
                SoundManager::IsSoundOn(!SoundManager::IsSoundOn());
            }
            break;
        case 2:
            if (sound != nullptr) {
                sound->ToggleMusic();
            } else {
                SoundManager::IsMusicOn(!SoundManager::IsMusicOn());
            }
            break;
        case 3: Vibrator::IsVibrateOn(!Vibrator::IsVibrateOn()); break;
        case 4:
            if (data != nullptr) data->CanShowOpponentChat(!data->CanShowOpponentChat());
            break;
        case 5:
            if (data != nullptr) data->TapToPlaceStriker(!data->TapToPlaceStriker());
            break;
        default: break;
    }
}

}  // namespace Kovra::Verivi
