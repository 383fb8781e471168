/*
 * Sizes the home screen's tabs, highlights the active one and slides the selector to it. Start
 * works out the two tab widths, ApplyLooks puts them on the tabs and rebuilds the layout, and
 * StartSlide has to come after that so it aims at the new positions. Taps and redirects only raise
 * _onTabAction; the active tab changes when SetActiveTab is called. A drag stops the slide and
 * moves the selector directly until a new slide is started.
 */
#include "menus/BottomBar.h"

#include <cmath>

#include "engine/math/Vector2.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"

namespace Kovra::Verivi {

namespace {

// Returns the target itself once it is within one step, so the selector does not overshoot. The
// zero test keeps the division below from a length of 0.
Engine::Vector2 MoveTowards(Engine::Vector2 from, Engine::Vector2 to, float maxStep) {
    const Engine::Vector2 d = to - from;
    const float length = d.magnitude();
    if (length <= maxStep || length == 0.0f) return to;
    return from + d * (maxStep / length);
}

}  // namespace

void BottomBar::Start() {
    const float w = _canvasRectTransform ? _canvasRectTransform->rect().width : 0.0f;
    _screenWidth = w;
    const int n = static_cast<int>(_bottomTabsList.size());
    // With a single tab or no canvas width the default sizes stay, and n - 1 below cannot be zero.
    if (n > 1 && w > 0.0f) {
        const float share = w / static_cast<float>(n);
        const float extra = share * 50.0f / 100.0f;
        // What the active tab gains is taken evenly from the others, so the widths still add up to
        // w. With w = 1000 and five tabs the share is 200 and the extra 100: four tabs of 175 and
        // an active one of 300.
        _defaultTabSize = share - extra / static_cast<float>(n - 1);
        _activeTabSize = share + extra;
    }
    for (BottomTabDetails& tab : _bottomTabsList) {
        if (tab.tabLayoutElement) tab.tabLayoutElement->minWidth = _defaultTabSize;
        if (tab.iconImage) tab.iconImage->gameObject()->SetActive(_showTabIcon);
        if (tab.tabNameText) tab.tabNameText->gameObject()->SetActive(_showTabText);
    }
    ApplyLooks();
    // Placed straight on the active tab, after ApplyLooks has settled the layout, so the first
    // slide has no distance to cover.
    if (Engine::RectTransform* selector = _tabSelectorRectTransform.get()) {
        if (_activeTabIndex >= 0 && _activeTabIndex < n && _bottomTabsList[_activeTabIndex].tabRectTransform) {
            const Engine::Vector2 at = _bottomTabsList[_activeTabIndex].tabRectTransform->anchoredPosition();
            selector->setAnchoredPosition({at.x, at.y + tabSelectorOffsetInY});
        }
        selector->setSizeDelta({_activeTabSize, selector->sizeDelta().y});
    }
    StartSlide();
}

void BottomBar::OnTabClick(int index) { _onTabAction.Raise(index); }

void BottomBar::RedirectTo(int page) { _onTabAction.Raise(page); }

void BottomBar::SetActiveTab(int index) {
    if (index != _activeTabIndex) {
        _activeTabIndex = index;
        ApplyLooks();
    }
    StartSlide();
}

void BottomBar::ShowPromptImage(int index) {
    // The active tab gets no dot, in keeping with ApplyLooks, which turns the dot off when a tab
    // becomes active.
    if (index == _activeTabIndex || index < 0 || index >= static_cast<int>(_bottomTabsList.size())) return;
    if (auto& dot = _bottomTabsList[index].notificationIcon) dot->SetActive(true);
}

void BottomBar::OnDrag(float percent) {
    Engine::RectTransform* selector = _tabSelectorRectTransform.get();
    if (selector == nullptr) return;
    if (!_isDragging) {
        // Taken once a drag, because percent is applied to the position the drag began at;
        // OnDrageStart resets the flag for the next one.
        _currentTabSelectorPosition = selector->anchoredPosition().x;
        _isDragging = true;
    }
    // A slide left running would pull the selector back to its tab every frame.
    _slideMoveCO.Stop();
    // With an inactive tab of 175, a percent of 50 puts the selector 87.5 to the right of where
    // the drag began.
    selector->setAnchoredPosition({_currentTabSelectorPosition + _defaultTabSize * percent / 100.0f, selector->anchoredPosition().y});
}

void BottomBar::SetDefaultActiveTab() {
    ApplyLooks();
    StartSlide();
}

void BottomBar::ApplyLooks() {
    const int n = static_cast<int>(_bottomTabsList.size());
    if (_activeTabIndex < 0 || _activeTabIndex >= n) return;
    BottomTabDetails& active = _bottomTabsList[_activeTabIndex];
    if (active.notificationIcon) active.notificationIcon->SetActive(false);
    for (BottomTabDetails& tab : _bottomTabsList) {
        if (tab.tabLayoutElement) tab.tabLayoutElement->minWidth = _defaultTabSize;
        if (tab.tabNameText) tab.tabNameText->gameObject()->SetActive(false);
        if (tab.iconImage) tab.iconImage->color = Engine::Color::white();
    }
    // The loop above has reset all tabs, this one included, so the active look must be applied
    // after it.
    if (active.tabLayoutElement) active.tabLayoutElement->minWidth = _activeTabSize;
    if (active.tabNameText) active.tabNameText->gameObject()->SetActive(true);
    if (active.iconImage) active.iconImage->color = highlightColor;
    // The rebuild cannot wait for a later layout pass, as callers start a slide next and that
    // reads the tab's position.
    Relayout();
}

void BottomBar::Relayout() {
    const int n = static_cast<int>(_bottomTabsList.size());
    if (n == 0 || !_bottomTabsList[0].tabRectTransform) return;
    if (auto* row = dynamic_cast<Engine::RectTransform*>(_bottomTabsList[0].tabRectTransform->parent())) {
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    }
}

void BottomBar::StartSlide() {
    _slideMoveCO.Stop();
    // An inactive bar starts no slide, though the old one has already been stopped.
    if (!gameObject()->activeInHierarchy()) return;
    _slideMoveCO = StartCoroutine(SlideSelector());
}

Engine::Routine BottomBar::SlideSelector() {
    Engine::RectTransform* selector = _tabSelectorRectTransform.get();
    const int n = static_cast<int>(_bottomTabsList.size());
    if (selector == nullptr || _activeTabIndex < 0 || _activeTabIndex >= n || !_bottomTabsList[_activeTabIndex].tabRectTransform) {
        co_return;
    }
    const Engine::Ref<Engine::RectTransform> selectorRef(selector);
    const Engine::RectTransform& tab = *_bottomTabsList[_activeTabIndex].tabRectTransform;
    // Read once before the first wait, so a later layout change needs a new StartSlide to be
    // followed.
    const float tabX = tab.anchoredPosition().x;
    float speed = kSlideSpeed;
    // Jumps of more than one tab move three times as fast.
    if (std::fabs(std::fabs(selector->anchoredPosition().x) - std::fabs(tabX)) > tab.rect().width) speed = kJumpSlideSpeed;
    const Engine::Vector2 target{tabX, tab.anchoredPosition().y + tabSelectorOffsetInY};
    // Reaching the target does not end the loop; it ends when the handle is stopped or the
    // selector is gone, which the Ref tells after each wait.
    while (selectorRef) {
        const Engine::Vector2 at = selectorRef->anchoredPosition();
        selectorRef->setAnchoredPosition(MoveTowards(at, target, speed * Engine::Time::deltaTime()));
        co_await Engine::NextFrame{};
    }
}

}  // namespace Kovra::Verivi
