/*
 * Scrolls a row or column of pages and brings it to rest on one of them. UpdateLayout measures the
 * content and stores a resting position for each page; buttons, tabs and drags pick a page,
 * GlideTo sets it as the target, and LateUpdate moves the content there. PageChanged keeps the
 * bar, the arrow buttons and the listeners in step, also for pages passed on the way, while
 * AnnouncePage reports a chosen page to the rest of the game.
 */
#include "menus/ScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "core/EventManager.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/LayoutGroup.h"

namespace Kovra::Verivi {

namespace {
// The home page, shown first.
constexpr int kFirstPage = 2;
// The easing covers a share of the remaining distance each frame and might never arrive exactly,
// so below this distance the content is put on the target.
constexpr float kSnapDistance = 0.001f;
}  // namespace

void ScrollSnap::Awake() {
    if (!instance) instance = Engine::Ref<ScrollSnap>(this);
}

void ScrollSnap::OnDestroy() {
    if (instance.get() == this) instance = {};
}

void ScrollSnap::Start() {
    _lerp = false;
    _screenWidth = _canvasRectTransform ? _canvasRectTransform->rect().width : 0.0f;
    if (bottomBar) bottomBar->SetOnTabAction(this, &ScrollSnap::SelectedScreen);
    if (!_scroll_rect) _scroll_rect = Engine::Ref<Engine::ScrollRect>(gameObject()->GetComponent<Engine::ScrollRect>());
    if (_scroll_rect && !_listContainerRectTransform) _listContainerRectTransform = _scroll_rect->content;
    if (!_scrollRectTransform) _scrollRectTransform = Engine::Ref<Engine::RectTransform>(dynamic_cast<Engine::RectTransform*>(transform()));
    // Needs the scroll rect, its content and its own rectangle, so the missing references are
    // filled in first.
    UpdateLayout();
    if (Engine::RectTransform* content = _listContainerRectTransform.get()) content->setAnchoredPosition({0, 0});
    // Also stores the page as the starting page, which the next measurement of the content scrolls
    // back to.
    PageChanged(kFirstPage);
    AnnouncePage(kFirstPage);
    if (NextButton) NextButton->onClick.Add(this, &ScrollSnap::NextScreen);
    if (PrevButton) PrevButton->onClick.Add(this, &ScrollSnap::PreviousScreen);
}

float ScrollSnap::ContentPosition() const {
    const Engine::RectTransform* content = _listContainerRectTransform.get();
    if (content == nullptr) return 0.0f;
    return Horizontal() ? content->anchoredPosition().x : content->anchoredPosition().y;
}

void ScrollSnap::UpdateLayout() {
    Engine::RectTransform* content = _listContainerRectTransform.get();
    Engine::RectTransform* view = _scrollRectTransform.get();
    Engine::ScrollRect* scroll = _scroll_rect.get();
    if (content == nullptr || view == nullptr || scroll == nullptr) return;
    const Engine::Vector2 viewSize = view->rect().size();
    // The length of one page along the scroll axis: a view 1080 wide with two items visible gives
    // 540. The lower bound of 1 prevents a division by zero.
    _itemSize = (Horizontal() ? viewSize.x : viewSize.y) / static_cast<float>(std::max(ItemsVisibleAtOnce, 1));
    if (LinkScrolrectScrollSensitivity) scroll->scrollSensitivity = _itemSize;
    const Engine::Vector2 contentSize = content->rect().size();
    const float contentLength = Horizontal() ? contentSize.x : contentSize.y;
    std::vector<Engine::Transform*> pages;
    for (int i = 0; i < content->childCount(); ++i) {
        // Inactive children are left out, so a page number is a place among the active children,
        // not a child index.
        if (Engine::Transform* child = content->GetChild(i); child->gameObject()->activeSelf()) pages.push_back(child);
    }
    // Uses the item count of the previous measurement. The minimum sizes set here can change the
    // content's size, which the test below then notices.
    if (AutoLayoutItems && _itemsCount > 0 && contentLength / static_cast<float>(_itemsCount) != _itemSize) {
        for (Engine::Transform* page : pages) {
            auto* element = page->gameObject()->GetComponent<Engine::LayoutElement>();
            if (element == nullptr) element = page->gameObject()->AddComponent<Engine::LayoutElement>();
            (Horizontal() ? element->minWidth : element->minHeight) = _itemSize;
        }
    }
    // This runs every frame through LateUpdate, so the costly part is done only when the content's
    // size has changed.
    if (contentSize.x == _listContainerCachedSize.x && contentSize.y == _listContainerCachedSize.y) return;
    const int n = static_cast<int>(pages.size());
    _itemsCount = 0;
    _pageAnchorPositions.resize(static_cast<std::size_t>(n));
    if (n > 0) {
        // Counts resting positions, not children: five children with two visible at once give four
        // pages.
        _pages = std::max(n - ItemsVisibleAtOnce + 1, 1);
        const Engine::Vector2 keep = scroll->normalizedPosition();
        const Engine::Vector3 at = content->localPosition();
        if (Horizontal()) {
            // The limits are found by scrolling to both ends and reading where the content lands.
            // Horizontally the content moves left as pages advance, so the first page is at the
            // maximum; vertically the first page is at the top and at the minimum.
            scroll->setNormalizedPosition({0, keep.y});
            _listContainerMaxPosition = content->anchoredPosition().x;
            scroll->setNormalizedPosition({1, keep.y});
            _listContainerMinPosition = content->anchoredPosition().x;
        } else {
            scroll->setNormalizedPosition({keep.x, 1});
            _listContainerMinPosition = content->anchoredPosition().y;
            scroll->setNormalizedPosition({keep.x, 0});
            _listContainerMaxPosition = content->anchoredPosition().y;
        }
        _listContainerSize = _listContainerMaxPosition - _listContainerMinPosition;
        const Engine::Vector2 a = content->anchoredPosition();
        for (int i = 0; i < n; ++i) {
            // With a maximum of 0 and pages 1080 wide, page 3 rests at -3240.
            _pageAnchorPositions[static_cast<std::size_t>(i)] =
                Horizontal() ? Engine::Vector3{_listContainerMaxPosition - _itemSize * static_cast<float>(i), a.y, at.z}
                             : Engine::Vector3{a.x, _listContainerMinPosition + _itemSize * static_cast<float>(i), at.z};
        }
        SetScrollbarSteps(LinkScrolbarSteps ? _pages : 0);
        _startingPage = std::min(_startingPage, _pages);
        // Measuring has moved the content, so it is scrolled back to the starting page. Page 1 of
        // five is 0.25 horizontally, but 0.75 vertically, where 1 is the top. A single page avoids
        // the division by zero.
        const float restore = _pages < 2 ? 0.0f
                              : Horizontal() ? static_cast<float>(_startingPage) / static_cast<float>(_pages - 1)
                                             : static_cast<float>(_pages - _startingPage - 1) / static_cast<float>(_pages - 1);
        const Engine::Vector2 now = scroll->normalizedPosition();
        scroll->setNormalizedPosition(Horizontal() ? Engine::Vector2{restore, now.y} : Engine::Vector2{now.x, restore});
    }
    // The count was set to 0 above, so any measurement that finds pages reports the current one
    // again.
    if (n != _itemsCount) PageChanged(CurrentPage());
    _itemsCount = n;
    _listContainerCachedSize = contentSize;
}

int ScrollSnap::CurrentPage() const {
    if (_itemSize <= 0.0f || _pages <= 0) return 0;
    const float distance = Horizontal() ? std::clamp(_listContainerMaxPosition - ContentPosition(), 0.0f, _listContainerSize)
                                        : ContentPosition() - _listContainerMinPosition;
    // Rounds to the nearest page: with a maximum of 0 and pages 1080 wide, -1500 gives 1.39 and
    // page 1, while -1700 gives 1.57 and page 2. The clamp keeps a pull beyond either end on a
    // real page.
    return std::clamp(Engine::Mathf::RoundToInt(distance / _itemSize), 0, _pages - 1);
}

void ScrollSnap::PageChanged(int page) {
    TellBar(page);
    _startingPage = page;
    // The arrows are disabled at the two ends, where they have no page to go to.
    if (NextButton) NextButton->interactable = page < _pages - 1;
    if (PrevButton) PrevButton->interactable = page > 0;
    onPageChange.Raise(page);
}

void ScrollSnap::AnnouncePage(int page) {
    // A drag that ends on the page it started from raises no second event.
    if (page == announcedPage_) return;
    announcedPage_ = page;
    EventManager::RaiseOnHomePageUpdate(page);
}

void ScrollSnap::TellBar(int page) {
    if (bottomBar) bottomBar->SetActiveTab(page);
    activeScreenIndex = page;
}

void ScrollSnap::GlideTo(int page) {
    // A page without a stored position is refused, which also covers calls made before the content
    // has been measured.
    if (page < 0 || page >= static_cast<int>(_pageAnchorPositions.size())) return;
    _lerpTarget = _pageAnchorPositions[static_cast<std::size_t>(page)];
    _lerp = true;
}

void ScrollSnap::SetScrollbarSteps(int steps) {
    Engine::ScrollRect* scroll = _scroll_rect.get();
    if (scroll == nullptr) return;
    if (Engine::Scrollbar* bar = (Horizontal() ? scroll->horizontalScrollbar : scroll->verticalScrollbar).get()) {
        bar->numberOfSteps = steps;
    }
}

void ScrollSnap::SelectedScreen(int page) {
    if (CurrentPage() == page) return;
    // Refreshes the stored positions first, so the glide does not aim at a place from an older
    // layout.
    UpdateLayout();
    GlideTo(page);
    PageChanged(page);
    AnnouncePage(page);
}

void ScrollSnap::NextScreen() {
    UpdateLayout();
    const int page = CurrentPage();
    if (page + 1 >= _pages) return;
    GlideTo(page + 1);
    PageChanged(page + 1);
    AnnouncePage(page + 1);
}

void ScrollSnap::PreviousScreen() {
    UpdateLayout();
    const int page = CurrentPage();
    if (page < 1) return;
    GlideTo(page - 1);
    PageChanged(page - 1);
    AnnouncePage(page - 1);
}

void ScrollSnap::ChangePage(int page) {
    // Checked against the last measurement, as this path does not call UpdateLayout itself.
    if (page < 0 || page >= _pages) return;
    GlideTo(page);
    PageChanged(page);
    AnnouncePage(page);
}

void ScrollSnap::LateUpdate() {
    UpdateLayout();
    Engine::RectTransform* content = _listContainerRectTransform.get();
    if (_lerp && content != nullptr) {
        // The scrollbar's steps are off during the glide and come back once it lands.
        SetScrollbarSteps(0);
        // Capped at 1, since the interpolation below is not: at speed 10 a frame of 0.2 seconds
        // would give 2 and overshoot the target.
        const float t = Engine::Mathf::Clamp01(resetSpeed * Engine::Time::deltaTime());
        const Engine::Vector2 at = content->anchoredPosition();
        const Engine::Vector2 target{_lerpTarget.x, _lerpTarget.y};
        Engine::Vector2 next{Engine::Mathf::LerpUnclamped(at.x, target.x, t), Engine::Mathf::LerpUnclamped(at.y, target.y, t)};
        if (Engine::Vector2::Distance(next, target) < kSnapDistance) {
            next = target;
            _lerp = false;
            SetScrollbarSteps(LinkScrolbarSteps ? _pages : 0);
        }
        content->setAnchoredPosition(next);
        PageChanged(CurrentPage());
    }
    // Counts frames, not seconds, from the start of a drag; OnEndDrag uses the count to tell a
    // flick from a slow drag.
    if (_fastSwipeTimer) ++_fastSwipeCounter;
}

void ScrollSnap::BeginDrag(Engine::Vector2 pointer) {
    SetScrollbarSteps(0);
    _startDrag = false;
    if (bottomBar) bottomBar->OnDrageStart();
    _fastSwipeCounter = 0;
    _fastSwipeTimer = true;
    _currentCententPosition = ContentPosition();
    _positionOnDragStart = {pointer.x, pointer.y, 0};
    _pageOnDragStart = CurrentPage();
}

void ScrollSnap::OnBeginDrag(Engine::PointerEventData& e) { BeginDrag(e.position); }

void ScrollSnap::OnDrag(Engine::PointerEventData& e) {
    // A glide still running is stopped, or LateUpdate would pull the content against the finger.
    _lerp = false;
    // The share of the screen width dragged so far, positive towards the next page: from -1080 to
    // -1350 on a width of 1080 is 25. An unknown width gives 0.
    _remaningScreenLoadPersent = _screenWidth > 0.0f ? (_currentCententPosition - ContentPosition()) * 100.0f / _screenWidth : 0.0f;
    if (bottomBar) bottomBar->OnDrag(_remaningScreenLoadPersent);
    // The mark is set when a drag ends, so a drag event that comes without a new begin starts a
    // fresh drag here.
    if (_startDrag) BeginDrag(e.position);
}

void ScrollSnap::OnEndDrag(Engine::PointerEventData& e) {
    _startDrag = true;
    const int p = CurrentPage();
    // Positive travel: the finger moved left (or up), towards the next page.
    const float travel = Horizontal() ? _positionOnDragStart.x - e.position.x : e.position.y - _positionOnDragStart.y;
    bool flick = false;
    if (UseFastSwipe) {
        fastSwipe = false;
        _fastSwipeTimer = false;
        // A flick must be both short in frames and longer in distance than the threshold.
        flick = _fastSwipeCounter <= _fastSwipeTarget && std::fabs(travel) > static_cast<float>(FastSwipeThreshold);
    }
    if (!flick) {
        // A slow drag settles on the nearest page; the glide then updates the arrows and listeners
        // through LateUpdate.
        GlideTo(p);
        TellBar(p);
        AnnouncePage(p);
        return;
    }
    fastSwipe = true;
    if (travel > 0.0f) {
        if (_pageOnDragStart < _pages - 1) {
            // Counted from the page where the drag began, so content already dragged past the
            // halfway point does not skip a page: from page 2 with one item visible, the target is
            // 3.
            const int target = std::min(_pageOnDragStart + ItemsVisibleAtOnce, _pages - 1);
            GlideTo(target);
            PageChanged(target);
            AnnouncePage(target);
        }
        // The page nearest at release decides the tab: if it is still the starting page, the tab
        // moves on by one; if the drag has already crossed over, it stays on that page.
        TellBar(p < _pages - 1 && p == _pageOnDragStart ? p + 1 : p);
    } else {
        if (_pageOnDragStart >= 1) {
            const int target = std::max(_pageOnDragStart - ItemsVisibleAtOnce, 0);
            GlideTo(target);
            PageChanged(target);
            AnnouncePage(target);
        }
        TellBar(p >= 1 && p == _pageOnDragStart ? p - 1 : p);
    }
}

}  // namespace Kovra::Verivi
