#pragma once

#include "board/player/ExactCloneable.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventSystem.h"

namespace Kovra::Verivi {

class Striker;

// The touch target on the striker disc: hands a press and a release on the disc to the owner's
// aim action while the aim action lets it.
class StrikerButton : public ExactCloneable<StrikerButton>, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
public:
    Engine::Ref<Striker> myStriker;
    bool isInteractable = false;

    void RemapReferences(const Engine::CloneContext& ctx) override;

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
};

}  // namespace Kovra::Verivi
