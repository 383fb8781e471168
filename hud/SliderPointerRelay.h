#pragma once

#include "board/views/SliderCustom.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventSystem.h"

namespace Kovra::Verivi {

// Hands the pointer's press, drag and release on its node to the placement slider: as the
// handle's own, or as the track's, which the slider takes only while tapping the track is on.
class SliderPointerRelay : public Engine::Component,
                           public Engine::IPointerDownHandler,
                           public Engine::IDragHandler,
                           public Engine::IPointerUpHandler {
public:
    Engine::Ref<SliderCustom> slider;
    bool isTrack = false;

    void OnPointerDown(Engine::PointerEventData& e) override;
    void OnDrag(Engine::PointerEventData& e) override;
    void OnPointerUp(Engine::PointerEventData& e) override;
};

}  // namespace Kovra::Verivi
