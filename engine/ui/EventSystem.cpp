/*
 * Finds the node under the pointer and turns button changes, movement and the wheel into handler
 * calls. DispatchEvents runs Press, Move and Release in that order, so a press and release seen in
 * the same frame still make a complete click. The three share data_, which is reset at each press
 * and remembers which node owns the press and which owns the drag. Those nodes are held as Ref
 * across frames and may be null by the time an event is due, which Execute accepts.
 */
#include "engine/ui/EventSystem.h"

#include <functional>

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/query2d/Collider2D.h"
#include "engine/query2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Engine {

namespace {
EventSystem* g_current = nullptr;

// Appends a parent before its children, so reading the list backwards meets the topmost graphic
// first. An inactive node ends the descent, as does a nested canvas with its own sorting, which is
// walked separately.
void CollectTargets(GameObject* node, const GameObject* from, std::vector<Graphic*>& out) {
    if (!node->activeInHierarchy() || Canvas::StartsOwnDrawing(node, from)) return;
    for (const auto& c : node->components()) {
        auto* g = ComponentType::Cast<Graphic>(c.get());
        if (g != nullptr && g->isActiveAndEnabled() && g->raycastTarget) out.push_back(g);
    }
    for (const auto& child : node->children()) CollectTargets(child.get(), from, out);
}
}  // namespace

EventSystem::EventSystem() : previous_(g_current) { g_current = this; }
EventSystem::~EventSystem() {
    if (g_current == this) g_current = previous_;
}
EventSystem* EventSystem::current() { return g_current; }

GameObject* EventSystem::RaycastTop(Vector2 p) const {
    if (GameObject* ui = RaycastUI(p)) return ui;
    return RaycastWorld(p);
}

GameObject* EventSystem::RaycastWorld(Vector2 p) const {
    Camera* cam = Camera::main();
    if (cam == nullptr) return nullptr;
    const Vector3 w = cam->ScreenToWorldPoint({p.x, p.y, 0});
    const bool hitTriggers = Physics2D::queriesHitTriggers;
    GameObject* best = nullptr;
    std::pair<int, int> bestOrder{0, 0};
    for (Collider2D* c : Collider2D::All()) {
        if ((Mathf::LayerBit(c->layer()) & worldEventMask) == 0u || (!hitTriggers && c->isTrigger)) continue;
        // A radius of zero turns the circle test into a point test.
        if (!Physics2D::OverlapsCircle(c->WorldShape(), {w.x, w.y}, 0.0f)) continue;
        // The one drawn on top wins; ties keep collider order.
        std::pair<int, int> order{0, 0};
        if (auto* sr = c->GetComponentInParent<SpriteRenderer>()) order = {sr->sortingLayerIndex(), sr->sortingOrder()};
        // Pairs compare the layer first and the order within it second, so {1, 0} beats {0, 50}. A
        // collider with no sprite at or above it ranks as {0, 0}.
        if (best == nullptr || order > bestOrder) {
            best = c->gameObject();
            bestOrder = order;
        }
    }
    return best;
}

GameObject* EventSystem::RaycastUI(Vector2 p) const {
    std::vector<Graphic*> drawOrder;
    for (Canvas* canvas : Canvas::AllInDrawOrder()) CollectTargets(canvas->gameObject(), canvas->gameObject(), drawOrder);
    for (auto it = drawOrder.rbegin(); it != drawOrder.rend(); ++it) {
        Graphic* g = *it;
        if (!CanvasGroup::BlocksRaycastsOf(g->gameObject())) continue;
        if (g->Raycast(p)) return g->gameObject();
    }
    return nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    if (selected_.get() == object) return;
    GameObject* old = selected_.get();
    // The new selection is stored before either callback runs, so a handler that asks for the
    // current selection already sees the new one.
    selected_ = object;
    if (old != nullptr) Execute<ISelectHandler>(old, [](ISelectHandler& h) { h.OnDeselect(); });
    if (object != nullptr) Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::DispatchEvents() {
    const Vector2 at = Input::mousePosition();
    if (Input::GetMouseButtonDown(0)) Press(at);
    if (pressed_) Move(at);
    // A release without a recorded press is ignored.
    if (Input::GetMouseButtonUp(0) && pressed_) Release(at);
    const Vector2 wheel = Input::mouseScrollDelta();
    if (wheel.sqrMagnitude() > 0.0f) {
        // The wheel uses an event of its own, so scrolling during a press leaves the drag state in
        // data_ alone.
        PointerEventData e;
        e.position = at;
        e.scrollDelta = wheel;
        Execute<IScrollHandler>(FindHandler<IScrollHandler>(RaycastTop(at)), [&](IScrollHandler& h) { h.OnScroll(e); });
    }
}

void EventSystem::Press(Vector2 at) {
    pressed_ = true;
    data_ = PointerEventData{};
    data_.position = at;
    data_.pressPosition = at;
    GameObject* hit = RaycastTop(at);
    pressRaw_ = hit;
    GameObject* selectable = FindHandler<Selectable>(hit);
    SetSelectedGameObject(selectable);
    GameObject* down = FindHandler<IPointerDownHandler>(hit);
    // A node that handles only clicks still becomes the owner of the press, because Release
    // compares the click target with this node.
    data_.pointerPress = down != nullptr ? down : FindHandler<IPointerClickHandler>(hit);
    Execute<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(data_); });
}

void EventSystem::Move(Vector2 at) {
    data_.delta = at - data_.position;
    data_.position = at;
    if (!data_.dragging) {
        // The distance is taken from the press and not from the previous frame, so slow movement
        // adds up: at 4 px a frame in one direction, 4 and 8 are still below the threshold and 12
        // starts the drag.
        if ((at - data_.pressPosition).magnitude() < DragThreshold) return;
        GameObject* drag = FindHandler<IDragHandler>(pressRaw_.get());
        if (drag == nullptr) return;
        data_.dragging = true;
        data_.pointerDrag = drag;
        // When another node takes over the drag, the pressed node gets its up event now and loses
        // the click. A node that handles both keeps the press and can still be clicked at release.
        if (data_.pointerPress && data_.pointerPress.get() != drag) {
            Execute<IPointerUpHandler>(data_.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
            data_.pointerPress = nullptr;
        }
        // The drag begins where the press was, so handlers measure from the press.
        const Vector2 position = data_.position;
        data_.position = data_.pressPosition;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
        data_.position = position;
        // The first drag event carries the whole way from the press, so the distance covered below
        // the threshold is not lost.
        data_.delta = at - data_.pressPosition;
        Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data_); });
        return;
    }
    if (data_.delta.sqrMagnitude() > 0.0f) {
        Execute<IDragHandler>(data_.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(data_); });
    }
}

void EventSystem::Release(Vector2 at) {
    pressed_ = false;
    data_.position = at;
    GameObject* press = data_.pointerPress.get();
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
    // The click needs a fresh raycast that leads back to the pressed node, so letting go elsewhere
    // cancels it. It is sent before the drag ends, while data_.dragging is still set, which lets a
    // handler tell a click after a drag from a plain one.
    if (press != nullptr && FindHandler<IPointerClickHandler>(RaycastTop(at)) == press) {
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data_); });
    }
    if (data_.dragging) {
        Execute<IEndDragHandler>(data_.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(data_); });
    }
    data_.pointerPress = nullptr;
    data_.pointerDrag = nullptr;
    data_.dragging = false;
}

}  // namespace Engine
