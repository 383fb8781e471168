/*
 * Forwards pointer events to the slider's track or handle methods as isTrack says, and drops them
 * while no slider is set. All three handlers branch alike, so a press and its release reach the
 * same part.
 */
#include "hud/SliderPointerRelay.h"

namespace Kovra::Verivi {

void SliderPointerRelay::OnPointerDown(Engine::PointerEventData& e) {
    if (!slider) return;
    if (isTrack) slider->OnDownSlider(e);
    else slider->OnDown(e);
}

void SliderPointerRelay::OnDrag(Engine::PointerEventData& e) {
    if (!slider) return;
    if (isTrack) slider->OnDragSlider(e);
    else slider->OnDrag(e);
}

void SliderPointerRelay::OnPointerUp(Engine::PointerEventData& e) {
    if (!slider) return;
    if (isTrack) slider->OnUpSlider(e);
    else slider->OnUp(&e);
}

}  // namespace Kovra::Verivi
