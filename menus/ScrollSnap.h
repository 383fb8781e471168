#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "menus/BottomBar.h"

namespace Kovra::Verivi {

// The home screen's row of pages: the player drags it and it snaps to whole pages, a quick flick
// turning a page; it reports each page change and each drag offset to the bottom bar and turns to
// the page of a tapped tab. It sits on the scroll view's object and glides after every other
// update, so the scroll view's own moves of a frame are settled first.
class ScrollSnap : public Engine::Component,
                   public Engine::IBeginDragHandler,
                   public Engine::IDragHandler,
                   public Engine::IEndDragHandler {
public:
    enum class Direction { Horizontal = 0, Vertical = 1 };

    // The first scroller made, until it is destroyed; then the next one made. Callers that outlive
    // a menu-scene reload (the events' "Let's Go") reach the live bar through it.
    static inline Engine::Ref<ScrollSnap> instance;

    Engine::Ref<BottomBar> bottomBar;
    int activeScreenIndex = 0;
    Engine::Ref<Engine::ScrollRect> _scroll_rect;
    Engine::Ref<Engine::RectTransform> _scrollRectTransform;
    Engine::Ref<Engine::RectTransform> _listContainerRectTransform;
    int _pages = 0;
    int _startingPage = 2;
    std::vector<Engine::Vector3> _pageAnchorPositions;
    Engine::Vector3 _lerpTarget;
    bool _lerp = false;
    float _listContainerMinPosition = 0.0f;
    float _listContainerMaxPosition = 0.0f;
    float _listContainerSize = 0.0f;
    Engine::Vector2 _listContainerCachedSize;
    float _itemSize = 0.0f;
    int _itemsCount = 0;
    bool _startDrag = true;
    Engine::Vector3 _positionOnDragStart;
    int _pageOnDragStart = 0;
    bool _fastSwipeTimer = false;
    int _fastSwipeCounter = 0;
    int _fastSwipeTarget = 50;
    Engine::Ref<Engine::Button> NextButton;
    Engine::Ref<Engine::Button> PrevButton;
    int ItemsVisibleAtOnce = 1;
    bool AutoLayoutItems = true;
    bool LinkScrolbarSteps = false;
    bool LinkScrolrectScrollSensitivity = false;
    bool UseFastSwipe = true;
    int FastSwipeThreshold = 100;
    Engine::Event<int> onPageChange;
    Direction direction = Direction::Horizontal;
    float resetSpeed = 10.0f;
    float _currentCententPosition = 0.0f;
    float _remaningScreenLoadPersent = 0.0f;
    float _screenWidth = 0.0f;
    Engine::Ref<Engine::RectTransform> _canvasRectTransform;
    bool fastSwipe = false;

    void SelectedScreen(int page);
    void NextScreen();
    void PreviousScreen();
    void ChangePage(int page);
    int CurrentPage() const;
    void SetLerp(bool on) { _lerp = on; }
    Engine::RectTransform* GetScrollRectContent() const { return _listContainerRectTransform.get(); }

    void OnBeginDrag(Engine::PointerEventData& e) override;
    void OnEndDrag(Engine::PointerEventData& e) override;
    void OnDrag(Engine::PointerEventData& e) override;

    int ExecutionOrder() const override { return 1000; }

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void UpdateLayout();
    void PageChanged(int page);
    // Raises the game's page event for the page a command or a drag settles on, once a change;
    // the pages a glide passes are not announced. Pages other screens draw (the equipment page)
    // follow it.
    void AnnouncePage(int page);
    int announcedPage_ = -1;
    void TellBar(int page);
    void GlideTo(int page);
    void SetScrollbarSteps(int steps);
    void BeginDrag(Engine::Vector2 pointer);
    float ContentPosition() const;
    bool Horizontal() const { return direction == Direction::Horizontal; }
};

}  // namespace Kovra::Verivi
