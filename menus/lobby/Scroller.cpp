/*
 * Runs a row of room cards moved one at a time by swipe or arrow, with one counter naming the
 * centred card. SetPanels lays out the row and must run first, once panels and
 * defaultRoomOpenIndex are filled. Update turns a drag into live scaling and, on release, into the
 * same MoveLeft and MoveRight the arrows call. Both end in Move, which changes the counter before
 * it starts the slide, the backdrop fade and the arrow refresh, since these work from the new
 * value. After the slide, Rebase puts the row's parent back home, ready for the next one.
 */
#include "menus/lobby/Scroller.h"

#include <algorithm>
#include <cmath>

#include "core/IGameManager.h"
#include "core/assets/AssetManager.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "menus/lobby/RoomItemView.h"

namespace Kovra::Verivi {

namespace {

Engine::Vector3 Uniform(float s) { return {s, s, s}; }

// Without a game manager the variant is empty, and an empty optional equals neither value, so the
// plain backdrops are used.
bool CricketBackdrops() {
    const IGameManager* game = IGameManager::Instance.get();
    const std::optional<VeriviGame> variant = game != nullptr ? game->CurrentVeriviGame() : std::nullopt;
    return variant == VeriviGame::CRICKET || variant == VeriviGame::CRICKET_STYLE;
}

Engine::SpritePtr Backdrop(int index) {
    const AssetManager* assets = AssetManager::Instance.get();
    if (assets == nullptr) return nullptr;
    const AssetManager::SpriteList& list = CricketBackdrops() ? assets->stadiumBackGrounds : assets->plainBackGrounds;
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)];
}

// Moves `node` under `parent` keeping its place on screen, its anchored position following.
void KeepPlaceUnder(Engine::RectTransform* node, Engine::Transform* parent) {
    node->SetParent(parent, true);
    const Engine::Vector3 wanted = node->localPosition();
    // Reading the local position before and after Refresh gives the shift to undo: if 720 was
    // wanted and 1440 comes back, the anchored x goes down by 720.
    node->Refresh();
    const Engine::Vector3 derived = node->localPosition();
    node->setAnchoredPosition(node->anchoredPosition() + Engine::Vector2{wanted.x - derived.x, wanted.y - derived.y});
}

}  // namespace

void Scroller::SetPanels() {
    currentRoomCounter = defaultRoomOpenIndex;
    for (int i = 0; i < static_cast<int>(panels.size()); ++i) {
        RoomItemView* card = panels[static_cast<std::size_t>(i)].get();
        if (card == nullptr) continue;
        auto* rt = static_cast<Engine::RectTransform*>(card->transform());
        rt->setAnchoredPosition({panelGap * static_cast<float>(i - defaultRoomOpenIndex), 0});
        rt->setLocalScale(Uniform(i == defaultRoomOpenIndex ? 1.0f : minScale));
    }
    // A slide left running would keep moving the parent and scaling cards over this layout. Once
    // stopped it never reaches its own end, so isMoving is cleared here by hand.
    if (slide_.IsRunning()) StopCoroutine(slide_);
    if (Engine::RectTransform* parent = scrollParent.get()) {
        parent->setAnchoredPosition({scrollParentDefaultPosition.x, scrollParentDefaultPosition.y});
    }
    isMoving = false;
    canMove = true;
    panelObjectsScale.assign(panels.size(), Uniform(1.0f));
    panelObjectsTargetScale.assign(panels.size(), Uniform(1.0f));
    SetBackground(0);
    const Engine::Ref<Scroller> self(this);
    if (Engine::Button* left = buttonLeft.get()) {
        // Dropping this object's earlier handlers first keeps repeated SetPanels calls from
        // stacking them. OnDisable drops them too, so the arrows need SetPanels again after a
        // disable.
        left->onClick.RemoveAll(this);
        left->onClick.Add(this, [self] {
            if (self) self->MoveLeft();
        });
    }
    if (Engine::Button* right = buttonRight.get()) {
        right->onClick.RemoveAll(this);
        right->onClick.Add(this, [self] {
            if (self) self->MoveRight();
        });
    }
    OnRoomChange(currentRoomCounter);
}

void Scroller::SetScale(int index, float scale) {
    if (!Exists(index)) return;
    if (RoomItemView* card = panels[static_cast<std::size_t>(index)].get()) card->transform()->setLocalScale(Uniform(scale));
}

float Scroller::ScaleOf(int index) const {
    const RoomItemView* card = Exists(index) ? panels[static_cast<std::size_t>(index)].get() : nullptr;
    return card != nullptr ? card->transform()->localScale().x : 1.0f;
}

void Scroller::Update() {
    if (isMoving || !canMove || panels.empty()) return;
    const float x = Engine::Input::mousePosition().x;
    if (Engine::Input::GetMouseButtonDown(0)) startXPosition = x;
    if (Engine::Input::GetMouseButton(0)) {
        const float width = std::max(1.0f, Engine::Input::screenSize().x);
        // Dragging half the screen width gives 1 - 0.25 * 0.5 = 0.875 for the centred card, and
        // the neighbour being pulled in gets scaleCurve at 0.125.
        const float t = std::clamp(1.0f - 0.25f * std::fabs(startXPosition - x) / width, 0.65f, 1.0f);
        SetScale(currentRoomCounter, t);
        const float moved = startXPosition - x;
        if (moved > 0.0f && Exists(currentRoomCounter + 1)) {
            SetScale(currentRoomCounter + 1, scaleCurve.Evaluate(1.0f - t));
        } else if (moved < 0.0f && Exists(currentRoomCounter - 1)) {
            SetScale(currentRoomCounter - 1, scaleCurve.Evaluate(1.0f - t));
        }
    } else {
        // A 0.016 s frame closes 0.16 of the remaining gap, so 0.85 goes to 0.874. The cap at 1
        // makes a very long frame land on the target instead of passing it.
        const float k = std::min(1.0f, 10.0f * Engine::Time::unscaledDeltaTime());
        const auto ease = [&](int index, float target) {
            if (Exists(index)) SetScale(index, ScaleOf(index) + (target - ScaleOf(index)) * k);
        };
        ease(currentRoomCounter, 1.0f);
        ease(currentRoomCounter - 1, 0.65f);
        ease(currentRoomCounter + 1, 0.65f);
    }
    if (Engine::Input::GetMouseButtonUp(0)) {
        // A pointer that ends to the right of its start pulls in the card on the left. Travel has
        // to exceed minDistance; after a shorter drag the cards just ease back.
        if (startXPosition < x - minDistance && currentRoomCounter > 0) {
            MoveLeft();
        } else if (startXPosition > x + minDistance && currentRoomCounter < static_cast<int>(panels.size()) - 1) {
            MoveRight();
        }
    }
}

void Scroller::MoveLeft() {
    if (!Exists(currentRoomCounter - 1)) return;
    Move(-1);
}

void Scroller::MoveRight() {
    if (!Exists(currentRoomCounter + 1)) return;
    Move(+1);
}

void Scroller::Move(int step) {
    // Arrow taps bypass Update, so the busy test is repeated here; a second step during a slide
    // would start from a half-moved parent.
    if (isMoving || !canMove) return;
    currentRoomCounter += step;
    // The cards slide the opposite way to the room counter.
    slide_ = StartCoroutine(Slide(animationTime, static_cast<float>(-step)));
    // The offset points back at the room just left: going from 2 to 3 passes -1, so 3 - 1 = 2
    // fades out while 3 fades in.
    SetBackground(-step);
    OnRoomChange(currentRoomCounter);
}

Engine::Routine Scroller::Slide(float duration, float direction) {
    const std::size_t n = panels.size();
    panelObjectsScale.assign(n, Uniform(1.0f));
    panelObjectsTargetScale.assign(n, Uniform(minScale));
    for (std::size_t i = 0; i < n; ++i) {
        panelObjectsScale[i] = Uniform(ScaleOf(static_cast<int>(i)));
        if (static_cast<int>(i) == currentRoomCounter) panelObjectsTargetScale[i] = Uniform(1.0f);
    }
    isMoving = true;
    Engine::RectTransform* parent = scrollParent.get();
    const Engine::Vector2 start = parent != nullptr ? parent->anchoredPosition() : Engine::Vector2{};
    const Engine::Vector2 end{scrollParentDefaultPosition.x + direction * panelGap, scrollParentDefaultPosition.y};
    float p = 0.0f;
    while (p < 1.0f) {
        co_await Engine::NextFrame{};
        p += Engine::Time::unscaledDeltaTime() / duration;
        const float c = Engine::Mathf::Clamp01(motionCurve.Evaluate(p));
        if (parent != nullptr) parent->setAnchoredPosition(start + (end - start) * c);
        for (std::size_t i = 0; i < n; ++i) {
            const Engine::Vector3 from = panelObjectsScale[i], to = panelObjectsTargetScale[i];
            SetScale(static_cast<int>(i), from.x + (to.x - from.x) * p);
        }
    }
    isMoving = false;
    Rebase();
}

// Cards are parked under tempParent while the parent jumps home, because as its children they
// would jump along. Without this, with home at 0 and a gap of 720, a second step right would start
// and end at -720 and show no movement.
void Scroller::Rebase() {
    Engine::RectTransform* parent = scrollParent.get();
    Engine::RectTransform* holder = tempParent.get();
    if (parent == nullptr || holder == nullptr) return;
    for (const Engine::Ref<RoomItemView>& card : panels) {
        if (card) KeepPlaceUnder(static_cast<Engine::RectTransform*>(card->transform()), holder);
    }
    parent->setAnchoredPosition({scrollParentDefaultPosition.x, scrollParentDefaultPosition.y});
    for (const Engine::Ref<RoomItemView>& card : panels) {
        if (card) KeepPlaceUnder(static_cast<Engine::RectTransform*>(card->transform()), parent);
    }
}

void Scroller::SetBackground(int offset) {
    if (Engine::UI::Image* leaving = privBg.get()) leaving->sprite = Backdrop(offset + currentRoomCounter);
    if (Engine::UI::Image* arriving = nextBg.get()) arriving->sprite = Backdrop(currentRoomCounter);
    if (fade_.IsRunning()) StopCoroutine(fade_);
    fade_ = StartCoroutine(CrossFade());
}

Engine::Routine Scroller::CrossFade() {
    Engine::UI::Image* leaving = privBg.get();
    Engine::UI::Image* arriving = nextBg.get();
    float p = 0.0f;
    while (true) {
        const float k = std::min(1.0f, p);
        if (leaving != nullptr) leaving->color = {1, 1, 1, 1.0f - k};
        if (arriving != nullptr) arriving->color = {1, 1, 1, k};
        // The test comes after the colours are written, so the last pass leaves exactly 0 and 1
        // even when p overshoots, say at 1.1.
        if (p >= 1.0f) break;
        co_await Engine::NextFrame{};
        p += Engine::Time::deltaTime() / FADE_SECONDS;
    }
}

void Scroller::OnRoomChange(int index) {
    if (Engine::Button* left = buttonLeft.get()) left->gameObject()->SetActive(index > 0);
    if (Engine::Button* right = buttonRight.get()) right->gameObject()->SetActive(index < static_cast<int>(panels.size()) - 1);
    // Calling a copy lets the callback replace or clear resetAction while it runs.
    if (auto reset = resetAction) reset();
}

void Scroller::OnDisable() {
    if (Engine::Button* left = buttonLeft.get()) left->onClick.RemoveAll(this);
    if (Engine::Button* right = buttonRight.get()) right->onClick.RemoveAll(this);
    resetAction = {};
}

}  // namespace Kovra::Verivi
