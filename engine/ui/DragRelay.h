#pragma once

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventSystem.h"

namespace Engine {

// Hands the drags that start on its node to the drag handlers of another object: a screen shown
// over one page of a row of pages lets a swipe that starts on it move the row. Nothing happens
// while the target is gone.
class DragRelay : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Ref<GameObject> target;

    void OnBeginDrag(PointerEventData& e) override {
        Execute<IBeginDragHandler>(target.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
    }
    void OnDrag(PointerEventData& e) override {
        Execute<IDragHandler>(target.get(), [&](IDragHandler& h) { h.OnDrag(e); });
    }
    void OnEndDrag(PointerEventData& e) override {
        Execute<IEndDragHandler>(target.get(), [&](IEndDragHandler& h) { h.OnEndDrag(e); });
    }
};

}  // namespace Engine
