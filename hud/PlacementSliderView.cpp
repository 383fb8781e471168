#include "hud/PlacementSliderView.h"

#include <algorithm>

#include "board/player/BasePlayer.h"
#include "board/player/Striker.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "rules/BaseGameMode.h"

namespace Kovra::Verivi {

void PlacementSliderView::ShowView(bool reset, std::function<void(float)> positionChange) {
    StrikerPowerView::ShowView(reset, std::move(positionChange));
    pressed_ = false;
    gameObject()->SetActive(true);
    if (track) {
        track->interactable = true;
        track->SetValueWithoutNotify(value);
    }
    if (!reset || !handleImage) return;
    // The handle wears the current player's striker.
    const BaseGameMode* mode = BaseGameMode::Running();
    const BasePlayer* player = mode != nullptr ? mode->currentPlayer.get() : nullptr;
    const Striker* striker = player != nullptr ? player->striker : nullptr;
    if (striker != nullptr && striker->mySpriteRenderer && striker->mySpriteRenderer->sprite())
        handleImage->sprite = striker->mySpriteRenderer->sprite();
}

void PlacementSliderView::HideView() {
    StrikerPowerView::HideView();
    pressed_ = false;
    if (track) track->interactable = false;
    gameObject()->SetActive(false);
}

void PlacementSliderView::SetSliderPosAt(float sliderValue) {
    StrikerPowerView::SetSliderPosAt(sliderValue);
    if (track) track->SetValueWithoutNotify(value);
}

void PlacementSliderView::OnTrackDown() {
    if (!interactable) return;
    pressed_ = true;
    sliderPower.actionsToCallOnDown.Raise();
}

void PlacementSliderView::OnTrackValue(float v) {
    if (!interactable) return;
    value = v;
    if (onPositionChange) onPositionChange(v);
}

void PlacementSliderView::OnTrackUp() {
    // A release completes the placement only after a press on the track; its actions always run.
    if (interactable && pressed_) {
        pressed_ = false;
        if (onPositionChange) onPositionChange(value);
        onSliderChangeOver.Raise();
    }
    sliderPower.actionsToCallOnUp.Raise();
}

void PlacementSliderView::LateUpdate() {
    const float shown = std::clamp(value, 0.0f, 1.0f);
    // The track keeps the value however it was set, so that a touch where the handle last stood
    // still counts as a change once the value moved elsewhere.
    if (track) track->SetValueWithoutNotify(shown);
    if (handle) handle->setAnchoredPosition({(shown - 0.5f) * TRACK_WIDTH, 0.0f});
}

}  // namespace Kovra::Verivi
