#pragma once

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

// A scroll view: content moved inside a viewport by dragging, clamped to the content's extent, with
// inertia after release. Normalised position 0 is the left/bottom end, 1 the right/top end.
class Scrollbar;

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler, public IScrollHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // the scroll view's own rect when empty
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    float scrollSensitivity = 1.0f;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    Event<Vector2> onValueChanged;

    Vector2 normalizedPosition() const;
    void setNormalizedPosition(Vector2 p);
    Vector2 velocity() const { return velocity_; }

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    // A wheel step moves the content by the sensitivity in canvas units.
    void OnScroll(PointerEventData& e) override;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    RectTransform* View() const;
    // The content's rectangle and the viewport's, both in the viewport's space.
    void Bounds(UIRect& contentRect, UIRect& viewRect) const;
    void MoveContent(Vector2 delta);
    void SyncScrollbars();
    bool syncing_ = false;
    Vector2 startContent_;
    Vector2 pressLocal_;
    Vector2 velocity_;
    bool dragging_ = false;
};

// A bar whose value 0..1 follows a scroll view and moves it. With a step count above 1 the value
// snaps to that many evenly spaced places.
class Scrollbar : public Component {
public:
    int numberOfSteps = 0;
    float size = 0.2f;
    Event<float> onValueChanged;

    float value() const { return value_; }
    void setValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }

private:
    void Set(float v, bool notify);
    float value_ = 0.0f;
};

}  // namespace Engine
