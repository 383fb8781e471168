#pragma once

#include <cstdint>
#include <typeinfo>

#include "engine/app/FrameSystem.h"
#include "engine/math/Vector2.h"
#include "engine/object/CallbackGuard.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace Engine {

// What a pointer event carries: positions in screen pixels from the bottom-left.
struct PointerEventData {
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;
    Vector2 scrollDelta;
    Ref<GameObject> pointerPress;
    Ref<GameObject> pointerDrag;
    bool dragging = false;
};

// Handler interfaces; a component derives from the ones it handles beside Component.
struct IPointerDownHandler { virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData& e) = 0; };
struct IPointerUpHandler { virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData& e) = 0; };
struct IPointerClickHandler { virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData& e) = 0; };
struct IBeginDragHandler { virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData& e) = 0; };
struct IDragHandler { virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData& e) = 0; };
struct IEndDragHandler { virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData& e) = 0; };
struct IScrollHandler { virtual ~IScrollHandler() = default; virtual void OnScroll(PointerEventData& e) = 0; };
struct ISelectHandler { virtual ~ISelectHandler() = default; virtual void OnSelect() = 0; virtual void OnDeselect() = 0; };

// Step 5 of the frame: turns the polled pointer into events on UI nodes. The hit is the topmost
// raycast target in draw order (canvases by sort order, nodes depth-first in sibling order), skipping
// subtrees whose canvas groups do not block raycasts; an event goes to the nearest node at or above the
// hit that handles it, to every handling component there in component order; a hit with no handler
// swallows the event. Up goes to the node that got down; a drag starts after 10 px of movement.
class EventSystem : public FrameSystem {
public:
    static constexpr float DragThreshold = 10.0f;

    EventSystem();
    ~EventSystem() override;
    static EventSystem* current();

    void DispatchEvents() override;

    // Layers of world colliders that take pointer events through the main camera.
    std::uint32_t worldEventMask = 0xFFFFFFFFu;

    // The topmost raycast target under a screen point, or null: UI first, then world colliders.
    GameObject* RaycastTop(Vector2 screenPoint) const;
    GameObject* RaycastUI(Vector2 screenPoint) const;
    GameObject* RaycastWorld(Vector2 screenPoint) const;
    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* object);

private:
    void Press(Vector2 at);
    void Move(Vector2 at);
    void Release(Vector2 at);

    EventSystem* previous_ = nullptr;
    PointerEventData data_;
    Ref<GameObject> pressRaw_;
    Ref<GameObject> selected_;
    bool pressed_ = false;
};

// The nearest node at or above `from` with a component of type T that is active and enabled.
template <class T>
GameObject* FindHandler(GameObject* from) {
    for (GameObject* o = from; o != nullptr; o = o->parentObject()) {
        for (const auto& c : o->components()) {
            if (c->isActiveAndEnabled() && ComponentType::Cast<T>(c.get()) != nullptr) return o;
        }
    }
    return nullptr;
}

// Calls `f` on every active component of `target` that is a T, in component order.
template <class T, class F>
void Execute(GameObject* target, F&& f) {
    if (target == nullptr) return;
    std::vector<Ref<Component>> comps;
    for (const auto& c : target->components()) comps.emplace_back(c.get());
    for (const Ref<Component>& r : comps) {
        Component* c = r.get();
        if (c == nullptr || !c->isActiveAndEnabled()) continue;
        if (auto* h = ComponentType::Cast<T>(c)) CallbackGuard::Run(c, Boundary::TypeName(typeid(T)), [&] { f(*h); });
    }
}

}  // namespace Engine
