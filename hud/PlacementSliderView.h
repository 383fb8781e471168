#pragma once

#include <functional>

#include "board/views/GameplayUIManager.h"
#include "engine/object/Ref.h"

namespace Engine {
class Slider;
class RectTransform;
namespace UI {
class Image;
}  // namespace UI
}  // namespace Engine

namespace Kovra::Verivi {

// The striker placement slider along the bottom of the screen. The engine slider on the track
// reports presses, values and releases; the handle follows `value` however it was set.
class PlacementSliderView : public StrikerPowerView {
public:
    static constexpr float TRACK_WIDTH = 820.0f;

    Engine::Ref<Engine::Slider> track;
    Engine::Ref<Engine::RectTransform> handle;
    Engine::Ref<Engine::UI::Image> handleImage;

    void ShowView(bool reset, std::function<void(float)> positionChange) override;
    void HideView() override;
    void SetSliderPosAt(float sliderValue) override;

    // Bound to the track's events.
    void OnTrackDown();
    void OnTrackValue(float v);
    void OnTrackUp();

protected:
    void LateUpdate() override;

private:
    bool pressed_ = false;
};

}  // namespace Kovra::Verivi
