/*
 * Builds and drives the loading bar. Requests to start or raise the percentage go through RiseTo,
 * which keeps at most one Rise routine running; that routine advances `progress` each frame and
 * ShowValue turns it into the fill and the light's place. A full bar resets and hides itself,
 * while StartReveseLoadAnimation does so immediately. RiseTo ignores calls while the panel is
 * hidden, so a load has to begin with StartLoadAnimation.
 */
#include "menus/LoadingPercentage.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Color.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/RenderSystem.h"
#include "engine/routine/Waits.h"
#include "menus/art/MenuArt.h"

namespace Kovra::Verivi {

namespace {

constexpr float BAR_WIDTH = 900.0f;
constexpr int FULL = 100;

Engine::RectTransform* Node(const char* name, Engine::Transform* parent, Engine::Vector2 size, Engine::Vector2 at) {
    auto* rt = static_cast<Engine::RectTransform*>(
        Engine::GameObject::Create<Engine::RectTransform>(name, parent)->transform());
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(at);
    return rt;
}

}  // namespace

LoadingPercentage* LoadingPercentage::Create(Engine::Transform* parent) {
    auto* root = Engine::GameObject::Create<Engine::RectTransform>("LoadingPercentage", parent);
    // Above every screen of the menus and the match, since it covers scene changes.
    root->AddComponent<Engine::Canvas>()->sortingOrder = 100;
    auto* view = root->AddComponent<LoadingPercentage>();
    auto* panel = Node("Panel", root->transform(), {BAR_WIDTH, 60}, {0, -700});
    view->panel = Engine::Ref<Engine::GameObject>(panel->gameObject());
    auto* back = Node("Background", panel, {BAR_WIDTH, 36}, {0, 0})->gameObject()->AddComponent<Engine::UI::Image>();
    back->color = {0.1f, 0.12f, 0.2f, 0.9f};
    auto* fill = Node("Fill", panel, {BAR_WIDTH, 36}, {0, 0})->gameObject()->AddComponent<Engine::UI::Image>();
    fill->color = {0.35f, 0.85f, 0.45f, 1.0f};
    fill->type = Engine::ImageType::Filled;
    fill->fillMethod = Engine::FillMethod::Horizontal;
    fill->fillOrigin = 0;
    view->imageProgressFill = Engine::Ref<Engine::UI::Image>(fill);
    auto* light = Node("Light", panel, {90, 90}, {0, 0});
    auto* glow = light->gameObject()->AddComponent<Engine::UI::Image>();
    Engine::RenderSystem* render = Engine::RenderSystem::Current();
    glow->sprite = MenuArt(render != nullptr ? &render->art() : nullptr).SoftGlow(90, {0.85f, 1.0f, 0.85f, 1});
    glow->raycastTarget = false;
    light->gameObject()->SetActive(false);
    view->cameraLights = Engine::Ref<Engine::Transform>(light);
    // The light runs from one end of the bar to the other, -450 to 450: at 40 % it stands at -450
    // + 900 * 0.4 = -90.
    view->startPos = {-BAR_WIDTH * 0.5f, 0, 0};
    view->endPos = {BAR_WIDTH * 0.5f, 0, 0};
    view->startScale = {0.6f, 0.6f, 1};
    view->endScale = {1, 1, 1};
    // Needs the references and end points set above; it places the fill and the light at 0.
    view->ShowValue();
    panel->gameObject()->SetActive(false);
    return view;
}

// The latest bar to wake takes the slot, and OnDestroy clears it only if it still points to this
// one.
void LoadingPercentage::Awake() { Instance = Engine::Ref<LoadingPercentage>(this); }

void LoadingPercentage::OnDestroy() {
    if (Instance.get() == this) Instance = {};
}

bool LoadingPercentage::IsShown() const { return panel && panel->activeSelf(); }

void LoadingPercentage::StartLoadAnimation() {
    // A bar that reached, or is rising to, 100 has finished its load; the new load starts from the
    // bottom instead of hiding under it.
    if (progress >= FULL || (riseRoutine.IsRunning() && target_ >= FULL)) {
        riseRoutine.Stop();
        Reset();
    }
    // The panel has to be active first, or RiseTo would drop the request.
    if (panel) panel->SetActive(true);
    RiseTo(FIRST_STEP);
}

void LoadingPercentage::SetProgress(int percent) { RiseTo(percent); }

void LoadingPercentage::RiseTo(int percent) {
    // The comparison is with the shown value, not the target: at 30 on the way to 80, a call with
    // 50 makes the bar head for 50.
    if (!IsShown() || percent <= progress) return;
    // Two routines would both write `progress`, so the old rise ends before the new one starts
    // from the value it reached.
    riseRoutine.Stop();
    // Anything above 100 heads for 100, which also lets Rise recognise a full bar.
    target_ = std::min(percent, FULL);
    riseRoutine = StartCoroutine(Rise(target_));
}

void LoadingPercentage::StartReveseLoadAnimation() {
    riseRoutine.Stop();
    Reset();
    if (panel) panel->SetActive(false);
}

Engine::Routine LoadingPercentage::Rise(int to) {
    if (cameraLights) cameraLights->gameObject()->SetActive(true);
    const int from = progress;
    float t = 0.0f;
    while (t < 1.0f) {
        // Unscaled time keeps the bar moving while game time is paused. A frame longer than the
        // whole rise lands exactly on 1.
        t = std::min(1.0f, t + Engine::Time::unscaledDeltaTime() / RISE_SECONDS);
        // Rounding up shows progress early: from 0 to 10 at t = 0.25 gives 2.5, shown as 3. At t =
        // 1 the value is exactly `to`.
        progress = static_cast<int>(std::ceil(static_cast<float>(from) + static_cast<float>(to - from) * t));
        ShowValue();
        co_await Engine::NextFrame{};
    }
    co_await Engine::WaitForSeconds{REST_SECONDS};
    if (cameraLights) cameraLights->gameObject()->SetActive(false);
    // A lower target leaves the bar on show, waiting for the next call.
    if (to >= FULL) {
        Reset();
        if (panel) panel->SetActive(false);
    }
    // Clears the handle of the finished rise, so TargetProgress reports the shown value again.
    riseRoutine = {};
}

// Does not stop a running rise, which would overwrite the zero on its next frame; outside callers
// stop the routine first, and Rise calls this only after its last step.
void LoadingPercentage::Reset() {
    progress = 0;
    target_ = 0;
    if (cameraLights) cameraLights->gameObject()->SetActive(false);
    ShowValue();
}

void LoadingPercentage::ShowValue() {
    // One fraction drives both fill and light, so they stay together; at 50 % the light is at the
    // middle with scale 0.8.
    const float k = std::clamp(static_cast<float>(progress) / static_cast<float>(FULL), 0.0f, 1.0f);
    if (imageProgressFill) imageProgressFill->setFillAmount(k);
    if (Engine::Transform* light = cameraLights.get()) {
        light->setLocalPosition(startPos + (endPos - startPos) * k);
        light->setLocalScale(startScale + (endScale - startScale) * k);
    }
}

}  // namespace Kovra::Verivi
