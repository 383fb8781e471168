#include "menus/LoadingPercentage.h"

#include <algorithm>

#include "engine/math/Color.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Kovra::Verivi {

namespace {

constexpr int FIRST_STEP = 10;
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
    auto* panel = Node("Panel", root->transform(), {900, 160}, {0, -700});
    view->panel = Engine::Ref<Engine::GameObject>(panel->gameObject());
    auto* back = Node("Background", panel, {900, 60}, {0, -30})->gameObject()->AddComponent<Engine::UI::Image>();
    back->color = Engine::Color::gray();
    auto* fill = Node("Fill", panel, {900, 60}, {0, -30})->gameObject()->AddComponent<Engine::UI::Image>();
    fill->color = Engine::Color::green();
    fill->type = Engine::ImageType::Filled;
    fill->fillMethod = Engine::FillMethod::Horizontal;
    fill->fillOrigin = 0;
    view->fill = Engine::Ref<Engine::UI::Image>(fill);
    auto* text = Node("Percent", panel, {900, 80}, {0, 40})->gameObject()->AddComponent<Engine::Text>();
    text->alignment = Engine::TextAnchor::MiddleCenter;
    view->percentText = Engine::Ref<Engine::Text>(text);
    view->ShowValue(0.0f);
    panel->gameObject()->SetActive(false);
    return view;
}

void LoadingPercentage::Awake() { Instance = Engine::Ref<LoadingPercentage>(this); }

void LoadingPercentage::OnDestroy() {
    if (Instance.get() == this) Instance = {};
}

bool LoadingPercentage::IsShown() const { return panel && panel->activeSelf(); }

void LoadingPercentage::StartLoadAnimation() {
    hideIn_ = -1.0f;
    target_ = FIRST_STEP;
    ShowValue(static_cast<float>(FIRST_STEP));
    Show(true);
}

void LoadingPercentage::SetProgress(int progress) {
    if (!IsShown() || progress <= target_) return;
    target_ = std::min(progress, FULL);
}

void LoadingPercentage::StartReveseLoadAnimation() {
    hideIn_ = -1.0f;
    target_ = 0;
    ShowValue(0.0f);
    Show(false);
}

void LoadingPercentage::Update() {
    if (!IsShown()) return;
    const float dt = Engine::Time::unscaledDeltaTime();
    if (shown_ < static_cast<float>(target_)) {
        ShowValue(std::min(static_cast<float>(target_), shown_ + FILL_SPEED * dt));
        if (shown_ >= static_cast<float>(FULL)) hideIn_ = HIDE_DELAY;
        return;
    }
    if (hideIn_ < 0.0f) return;
    hideIn_ -= dt;
    if (hideIn_ <= 0.0f) StartReveseLoadAnimation();
}

void LoadingPercentage::Show(bool shown) {
    if (panel) panel->SetActive(shown);
}

void LoadingPercentage::ShowValue(float value) {
    shown_ = value;
    if (fill) fill->setFillAmount(value / static_cast<float>(FULL));
    if (percentText) percentText->text = std::to_string(static_cast<int>(value)) + "%";
}

}  // namespace Kovra::Verivi
