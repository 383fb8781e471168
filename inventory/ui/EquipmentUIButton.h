#pragma once

#include "engine/object/Component.h"
#include "engine/object/Event.h"
#include "engine/ui/EventSystem.h"

namespace Kovra::Verivi {

// Runs its actions when a pointer goes down on the widget and when it is released.
class EquipmentUIButton : public Engine::Component, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
public:
    Engine::Event<> downEvents;
    Engine::Event<> upEvents;

    void OnPointerDown(Engine::PointerEventData&) override { downEvents.Raise(); }
    void OnPointerUp(Engine::PointerEventData&) override { upEvents.Raise(); }
};

}  // namespace Kovra::Verivi
