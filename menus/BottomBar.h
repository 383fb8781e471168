#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineCore.h"
#include "engine/ui/RectTransform.h"
#include "menus/BottomTabDetails.h"

namespace Kovra::Verivi {

// The home screen's tab bar, one tab a page: the active tab is half as wide again as an even share
// and highlighted, a selector slides under it, and a tapped tab is handed to the page scroller. It
// plays no sound.
class BottomBar : public Engine::Component {
public:
    static constexpr float kSlideSpeed = 500.0f;
    static constexpr float kJumpSlideSpeed = 1500.0f;

    bool _showTabIcon = true;
    bool _showTabText = false;
    int _activeTabIndex = 0;
    Engine::Ref<Engine::RectTransform> _tabSelectorRectTransform;
    float tabSelectorOffsetInY = -5.0f;
    // Its width is the bar's width.
    Engine::Ref<Engine::RectTransform> _canvasRectTransform;
    Engine::Color highlightColor = Engine::Color::white();
    // In page order.
    std::vector<BottomTabDetails> _bottomTabsList;
    float _defaultTabSize = 195.0f;
    float _activeTabSize = 296.0f;
    float _currentTabSelectorPosition = 0.0f;
    Engine::RoutineHandle _slideMoveCO;
    bool _isDragging = false;
    // Told the page of each tap and redirect.
    Engine::Event<int> _onTabAction;
    float _screenWidth = 0.0f;

    int ActiveTabIndex() const { return _activeTabIndex; }

    void SetOnTabAction(Engine::Event<int>::Handler action) { _onTabAction.Add(std::move(action)); }
    template <class C>
    void SetOnTabAction(C* owner, void (C::*method)(int)) {
        _onTabAction.Add(owner, method);
    }
    void OnTabClick(int index);
    void RedirectTo(int page);
    void SetActiveTab(int index);
    void SnapToTab(int index) { SetActiveTab(index); }
    // The tab's notification dot, unless it is the active tab.
    void ShowPromptImage(int index);
    void OnDrageStart() { _isDragging = false; }
    // A drag of `percent` of a screen width moves the selector by that share of an inactive tab.
    void OnDrag(float percent);
    void SetDefaultActiveTab();
    bool IsSliding() const { return _slideMoveCO.IsRunning(); }

protected:
    void Start() override;

private:
    void ApplyLooks();
    void StartSlide();
    Engine::Routine SlideSelector();
    // Tab positions as the layout leaves them after a width change.
    void Relayout();
};

}  // namespace Kovra::Verivi
