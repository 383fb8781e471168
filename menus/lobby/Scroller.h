#pragma once

#include <functional>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineCore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Kovra::Verivi {

class RoomItemView;

// The room carousel: the centred card full size, the others shrunk, one room a swipe or arrow tap
// with a curve-driven slide on real time and a cross-fade of the backdrop on game time.
class Scroller : public Engine::Component {
public:
    std::vector<Engine::Ref<RoomItemView>> panels;
    int defaultRoomOpenIndex = 0;
    // Between card centres, local units.
    float panelGap = 720.0f;
    // Pointer travel that makes a swipe, screen pixels.
    float minDistance = 60.0f;
    Engine::Ref<Engine::UI::Image> privBg;
    Engine::Ref<Engine::UI::Image> nextBg;
    Engine::Ref<Engine::Button> buttonLeft;
    Engine::Ref<Engine::Button> buttonRight;
    // Run on every room change; holds each card's turn back to its front.
    std::function<void()> resetAction;
    Engine::Ref<Engine::RectTransform> scrollParent;
    Engine::Ref<Engine::RectTransform> tempParent;
    Engine::AnimationCurve motionCurve;
    Engine::AnimationCurve scaleCurve;
    bool isMoving = false;
    // Off while a popup over the room selection is shown.
    bool canMove = true;
    int currentRoomCounter = 0;
    float startXPosition = 0.0f;
    Engine::Vector3 scrollParentDefaultPosition;
    std::vector<Engine::Vector3> panelObjectsScale;
    std::vector<Engine::Vector3> panelObjectsTargetScale;
    // Seconds of real time a slide takes.
    float animationTime = 0.4f;
    float minScale = 0.65f;
    // Seconds of game time the backdrop cross-fade takes.
    static constexpr float FADE_SECONDS = 0.5f;

    void SetPanels();
    void MoveLeft();
    void MoveRight();
    // The backdrop of the card at that position, for the current variant.
    void SetBackground(int offset);

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Move(int direction);
    void OnRoomChange(int index);
    void SetScale(int index, float scale);
    float ScaleOf(int index) const;
    bool Exists(int index) const { return index >= 0 && index < static_cast<int>(panels.size()); }
    Engine::Routine Slide(float duration, float direction);
    Engine::Routine CrossFade();
    void Rebase();

    Engine::RoutineHandle slide_;
    Engine::RoutineHandle fade_;
    bool pressed_ = false;
};

}  // namespace Kovra::Verivi
