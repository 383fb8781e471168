/*
 * Moves content inside a viewport by drag, wheel, scrollbar and leftover velocity, and holds the
 * scrollbar's own value logic. Drag, wheel and inertia go through MoveContent, which pulls the
 * content back within the viewport's extent, while the bars go through setNormalizedPosition,
 * which places it directly. Both finish by updating the bars quietly and then raising
 * onValueChanged. A drag needs OnBeginDrag first, since OnDrag measures from the start values
 * recorded there.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace Engine {

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.get()) return v;
    return ComponentType::Cast<RectTransform>(transform());
}

void ScrollRect::Bounds(UIRect& c, UIRect& v) const {
    RectTransform* view = View();
    RectTransform* ct = content.get();
    v = view->rect();
    // Opposite corners are enough to rebuild the content's rectangle in the viewport's space, as
    // long as the content is not rotated against it.
    const auto corners = ct->GetWorldCorners();
    const Vector3 lo = view->InverseTransformPoint(corners[0]);
    const Vector3 hi = view->InverseTransformPoint(corners[2]);
    c = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vector2 ScrollRect::normalizedPosition() const {
    if (!content || View() == nullptr) return {};
    UIRect c, v;
    Bounds(c, v);
    const auto axis = [](float cMin, float cSize, float vMin, float vSize) {
        const float room = cSize - vSize;
        // Content 300 wide starting at -50 in a viewport 100 wide starting at 0 has 200 of room
        // and gives 0.25. Content that fits has no room and reports 0, which also avoids dividing
        // by zero.
        return room <= 0 ? 0.0f : (vMin - cMin) / room;
    };
    return {axis(c.x, c.width, v.x, v.width), axis(c.y, c.height, v.y, v.height)};
}

void ScrollRect::setNormalizedPosition(Vector2 p) {
    if (!content || View() == nullptr) return;
    UIRect c, v;
    Bounds(c, v);
    Vector2 delta;
    // The inverse of normalizedPosition: with that same 200 of room, 0.25 asks for a left edge at
    // -50. An axis on which the content fits is not moved.
    if (c.width > v.width) delta.x = (v.x - p.x * (c.width - v.width)) - c.x;
    if (c.height > v.height) delta.y = (v.y - p.y * (c.height - v.height)) - c.y;
    content->setAnchoredPosition(content->anchoredPosition() + delta);
    SyncScrollbars();
    onValueChanged.Raise(normalizedPosition());
}

void ScrollRect::SyncScrollbars() {
    // While this flag is up, the bar listeners added in Start do nothing, so a bar update cannot
    // move the content again.
    syncing_ = true;
    const Vector2 n = normalizedPosition();
    if (Scrollbar* h = horizontalScrollbar.get()) h->SetValueWithoutNotify(n.x);
    if (Scrollbar* v = verticalScrollbar.get()) v->SetValueWithoutNotify(n.y);
    syncing_ = false;
}

// Needs content to be set; the callers check that first.
void ScrollRect::MoveContent(Vector2 delta) {
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    content->setAnchoredPosition(content->anchoredPosition() + delta);
    // Clamped movement: the content never leaves the viewport's extent.
    const Vector2 n = normalizedPosition();
    UIRect c, v;
    Bounds(c, v);
    Vector2 fix;
    // Below 0 there is a gap at the left, so the left edges are lined up; above 1 the right edges
    // are. Content that fits is held at the left.
    if (c.width > v.width) fix.x = n.x < 0 ? v.x - c.x : (n.x > 1 ? (v.x + v.width) - (c.x + c.width) : 0);
    else fix.x = v.x - c.x;
    // The same for height, except that content that fits is held at the top rather than at the
    // minimum edge.
    if (c.height > v.height) fix.y = n.y < 0 ? v.y - c.y : (n.y > 1 ? (v.y + v.height) - (c.y + c.height) : 0);
    else fix.y = (v.y + v.height) - (c.y + c.height);
    if (!horizontal) fix.x = 0;
    if (!vertical) fix.y = 0;
    if (fix.sqrMagnitude() > 0) {
        content->setAnchoredPosition(content->anchoredPosition() + fix);
        // Reaching an end stops the glide on that axis only, so the other one can run on.
        if (fix.x != 0) velocity_.x = 0;
        if (fix.y != 0) velocity_.y = 0;
    }
    SyncScrollbars();
    onValueChanged.Raise(normalizedPosition());
}

void ScrollRect::Start() {
    // A bar moved by the player moves the content; the content's own moves update the bars quietly.
    if (Scrollbar* h = horizontalScrollbar.get()) {
        h->onValueChanged.Add(this, [this](float v) {
            if (!syncing_) setNormalizedPosition({v, normalizedPosition().y});
        });
    }
    if (Scrollbar* v = verticalScrollbar.get()) {
        v->onValueChanged.Add(this, [this](float value) {
            if (!syncing_) setNormalizedPosition({normalizedPosition().x, value});
        });
    }
    SyncScrollbars();
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!content) return;
    velocity_ = {};
    // Wheel up shows what is above: the content moves down.
    MoveContent({-e.scrollDelta.x * scrollSensitivity, -e.scrollDelta.y * scrollSensitivity});
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!content) return;
    dragging_ = true;
    velocity_ = {};
    startContent_ = content->anchoredPosition();
    Vector2 local;
    RectTransform::ScreenPointToLocalPointInRectangle(*View(), e.position, local);
    pressLocal_ = local;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !content) return;
    Vector2 local;
    RectTransform::ScreenPointToLocalPointInRectangle(*View(), e.position, local);
    // Measured from the start of the drag rather than step by step, so a pointer that went past an
    // end must come back the same distance before the content follows.
    const Vector2 target = startContent_ + (local - pressLocal_);
    const Vector2 before = content->anchoredPosition();
    MoveContent(target - before);
    const float dt = Time::unscaledDeltaTime();
    // Uses the distance really moved after clamping, so pulling against an end builds up no speed.
    if (dt > 0) velocity_ = (content->anchoredPosition() - before) / dt;
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void Scrollbar::Set(float v, bool notify) {
    v = Mathf::Clamp01(v);
    if (numberOfSteps > 1) {
        const float step = 1.0f / static_cast<float>(numberOfSteps - 1);
        // Five steps lie 0.25 apart, so 0.6 becomes 2.4 steps, rounds to 2 and ends as 0.5.
        v = std::round(v / step) * step;
    }
    if (v == value_) return;
    value_ = v;
    if (notify) onValueChanged.Raise(v);
}

void ScrollRect::LateUpdate() {
    if (dragging_ || !inertia || !content || velocity_.sqrMagnitude() < 1.0f) return;
    const float dt = Time::unscaledDeltaTime();
    // The power of the frame time makes the slowdown independent of the frame rate: at 0.135 per
    // second, about 0.37 of the speed is left after half a second however many frames that took.
    velocity_ *= std::pow(decelerationRate, dt);
    MoveContent(velocity_ * dt);
}

}  // namespace Engine
