/*
 * Connects the on-screen slider with whoever places the striker. Slider events arrive in the two
 * OnSliderPowerValue methods, which store the value and pass it to the position callback given to
 * ShowView. Showing the view enables input and, on a reset, centres the handle and dresses it for
 * the current player; hiding disables input first.
 */
#include "hud/PlacementSliderView.h"

#include "board/player/BasePlayer.h"
#include "board/player/Striker.h"
#include "core/EventManager.h"
#include "core/assets/AssetManager.h"
#include "engine/anim/Animation.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "rules/BaseGameMode.h"

namespace Kovra::Verivi {

void PlacementSliderView::ShowView(bool reset, std::function<void(float)> positionChange) {
    StrikerPowerView::ShowView(reset, std::move(positionChange));
    if (sliderPower) sliderPower->isInteractable = true;
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    // A showing without a reset leaves the position and pictures as they were.
    if (!reset) return;
    ResetPositionSlider();
    // The handle wears the current player's striker.
    const BaseGameMode* mode = BaseGameMode::Running();
    const BasePlayer* player = mode != nullptr ? mode->currentPlayer.get() : nullptr;
    const Striker* striker = player != nullptr ? player->striker : nullptr;
    // If any link to the striker's picture is absent, the handle keeps the sprite it already has.
    if (imageStrikerHandle && striker != nullptr && striker->mySpriteRenderer && striker->mySpriteRenderer->sprite())
        imageStrikerHandle->sprite = striker->mySpriteRenderer->sprite();
    if (player != nullptr) SetSpriteData();
}

// Listens for picture updates only while enabled; the matching removal in OnDisable keeps a hidden
// slider from being called.
void PlacementSliderView::OnEnable() { EventManager::onGameplaySpriteUpdate.Add(this, &PlacementSliderView::SetSpriteData); }

void PlacementSliderView::OnDisable() { EventManager::onGameplaySpriteUpdate.Remove(this, &PlacementSliderView::SetSpriteData); }

void PlacementSliderView::SetSpriteData() {
    const AssetManager* assets = AssetManager::Instance.get();
    const Engine::SpritePtr picture = assets != nullptr ? assets->GetSpriteFromList(assets->powerSliderBgSprites) : nullptr;
    // Without a picture the track keeps its present look.
    if (picture && sliderPower && sliderPower->sliderBg) sliderPower->sliderBg->sprite = picture;
}

void PlacementSliderView::HideView() {
    StrikerPowerView::HideView();
    if (sliderPower) sliderPower->isInteractable = false;
    gameObject()->SetActive(false);
}

void PlacementSliderView::SetSliderPosAt(float sliderValue) {
    value = sliderValue;
    if (sliderPower) sliderPower->SetValue(sliderValue);
}

void PlacementSliderView::ResetPositionSlider() { SetSliderPosAt(0.5f); }

void PlacementSliderView::ResetSliderQuick() {
    if (sliderPower) sliderPower->ResetAnimTarget();
}

void PlacementSliderView::PlayHandleAnim() {
    if (handleAnimator) handleAnimator->Play(HINT_STATE);
}

void PlacementSliderView::StopHandleAnim() {
    if (handleAnimator) handleAnimator->Play(STILL_STATE);
}

void PlacementSliderView::OnSliderPowerValueChange(float v) {
    value = v;
    if (onPositionChange) onPositionChange(v);
}

void PlacementSliderView::OnSliderPowerValueChangeComplete(float v) {
    value = v;
    // The final position goes out before the event, so its listeners find the striker's last
    // placement already reported.
    if (onPositionChange) onPositionChange(v);
    onSliderChangeOver.Raise();
}

}  // namespace Kovra::Verivi
