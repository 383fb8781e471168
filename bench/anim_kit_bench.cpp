// Cost of a frame with 300 animation components running at once on a canvas: 60 each of scale
// pulses, alpha fades, edge fills, shakes and time-left blinks, in the headless backend (the
// frame includes laying out and recording the draws of their 300 images).
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/render/Presentation.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceSystems.h"
#include "engine/ui/RectTransform.h"
#include "menus/anim/AnimateScaleWithCurve.h"
#include "menus/anim/ImageFadeAnimation.h"
#include "menus/anim/ObjectShakeAnimation.h"
#include "menus/anim/TimeLeftAnimation.h"
#include "menus/anim/UIPerfectFill.h"
#include "tests/support/TestApp.h"

namespace {

constexpr int kEachKind = 60;
// Long enough that no fade, shake or blink ends while the benchmark runs.
constexpr float kLong = 3600.0f;

const Engine::AnimationCurve kRise{{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
const Engine::AnimationCurve kBump{{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};

// A bar's owner fills it every frame, as a player panel fills its turn bar.
class FillDriver : public Engine::Component {
public:
    Engine::Ref<UIPerfectFill> fill;

protected:
    void Update() override {
        if (fill) fill->Fill(std::fmod(Engine::Time::time() * 0.25f, 1.0f));
    }
};

Engine::RectTransform* Cell(Engine::Transform* canvas, int index) {
    auto* object = Engine::GameObject::Create<Engine::RectTransform>("cell" + std::to_string(index), canvas);
    auto* rt = static_cast<Engine::RectTransform*>(object->transform());
    rt->setSizeDelta({60, 40});
    rt->setAnchoredPosition({-480.0f + 64.0f * static_cast<float>(index % 16), 900.0f - 48.0f * static_cast<float>(index / 16)});
    object->AddComponent<Engine::UI::Image>();
    return rt;
}

void BuildKit(Engine::Transform* canvas) {
    int index = 0;
    for (int k = 0; k < kEachKind; ++k) {
        auto* pulse = Cell(canvas, index++)->gameObject()->AddComponent<AnimateScaleWithCurve>();
        pulse->startSize = Engine::Vector3::one();
        pulse->endSize = {1.2f, 1.2f, 1.0f};
        pulse->speed = 1.5f;
        pulse->animationCurve = kBump;
        pulse->useLoop = true;
    }
    for (int k = 0; k < kEachKind; ++k) {
        Engine::RectTransform* cell = Cell(canvas, index++);
        auto* fade = cell->gameObject()->AddComponent<ImageFadeAnimation>();
        fade->image = cell->gameObject()->GetComponent<Engine::UI::Image>();
        fade->fadeSpeed = kLong;
        fade->curve = kRise;
        fade->AnimateIn();
    }
    for (int k = 0; k < kEachKind; ++k) {
        Engine::RectTransform* cell = Cell(canvas, index++);
        auto* fill = cell->gameObject()->AddComponent<UIPerfectFill>();
        fill->totalWidth = 60.0f;
        cell->gameObject()->AddComponent<FillDriver>()->fill = fill;
    }
    for (int k = 0; k < kEachKind; ++k) {
        Engine::RectTransform* cell = Cell(canvas, index++);
        auto* shake = cell->gameObject()->AddComponent<ObjectShakeAnimation>();
        shake->shakeObject = Engine::Ref<Engine::Transform>(cell);
        shake->radius = 4.0f;
        shake->time = kLong;
        shake->shakeCurve = kRise;
        shake->Shake();
    }
    for (int k = 0; k < kEachKind; ++k) {
        Engine::RectTransform* cell = Cell(canvas, index++);
        auto* blink = cell->gameObject()->AddComponent<TimeLeftAnimation>();
        blink->redFlow = cell->gameObject()->AddComponent<Engine::CanvasGroup>();
        blink->speed = {1.0f, 4.0f};
        blink->minValue = {0.1f, 0.3f};
        blink->maxValue = {0.3f, 0.9f};
        blink->blinkCurve = kBump;
        blink->overTimeCurve = kRise;
        blink->Show(kLong);
    }
}

// kit: with the components (1) or their 300 images alone (0), so the components' own share shows;
// drawn: with the headless presentation recording the canvas's draws (1) or without drawing (0).
void BM_FrameWith300KitComponents(benchmark::State& state) {
    Testing::TestApp run;
    if (state.range(1) != 0) Engine::InstallPresentation(run.app());
    Engine::InstallInterface(run.app());
    auto* canvas = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    if (state.range(0) != 0) {
        BuildKit(canvas->transform());
    } else {
        for (int k = 0; k < 5 * kEachKind; ++k) Cell(canvas->transform(), k);
    }
    run.Step(10);
    for (auto _ : state) run.Step(1);
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_FrameWith300KitComponents)->ArgsProduct({{1, 0}, {1, 0}})->ArgNames({"kit", "drawn"})->Unit(benchmark::kMicrosecond);
