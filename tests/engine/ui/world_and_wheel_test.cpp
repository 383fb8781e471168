#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/query2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "tests/engine/ui/support/UiFixture.h"

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;

namespace {

// Counts presses on a world object.
class WorldPress : public Engine::Component, public Engine::IPointerDownHandler {
public:
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(Engine::PointerEventData&) override { log->push_back(gameObject()->name()); }
};

GameObject* WorldDisc(const char* name, Vector2 at, int layer, int order, std::vector<std::string>* log) {
    GameObject* o = GameObject::Create(name);
    o->setLayer(layer);
    o->transform()->setPosition({at.x, at.y, 0});
    o->AddComponent<Engine::CircleCollider2D>()->radius = 1.0f;
    o->AddComponent<Engine::SpriteRenderer>()->setSortingOrder(order);
    o->AddComponent<WorldPress>()->log = log;
    return o;
}

TEST(WorldHits, UiFirstThenTopmostColliderOnTheEventLayers) {
    UiTest::Ui ui;
    auto* cam = GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
    cam->setOrthographicSize(10.0f);  // 96 px per world unit on a 1920 px high screen
    std::vector<std::string> log;
    WorldDisc("under", {0, 0}, 8, 1, &log);
    WorldDisc("over", {0.5f, 0}, 8, 5, &log);
    WorldDisc("otherLayer", {0, 0}, 9, 9, &log);
    ui.app.Step();
    auto* es = ui.app.app().FindSystem<Engine::EventSystem>();
    ASSERT_NE(es, nullptr);
    es->worldEventMask = Engine::Mathf::LayerBit(8);

    const auto tap = [&](Vector2 at) {
        ui.input.Press(at);
        ui.app.Step();
        ui.input.Release(at);
        ui.app.Step();
    };
    tap({540, 960});              // both discs on layer 8: the higher sorting order takes it
    tap({540 - 0.8f * 96, 960});  // only "under" reaches there
    // A UI panel over the same spot takes the tap before the world.
    ui.Panel("panel", {400, 400});
    tap({540, 960});
    EXPECT_EQ(log, (std::vector<std::string>{"over", "under"}));
}

TEST(ScrollView, WheelAndScrollbarStepsMoveTheContent) {
    UiTest::Ui ui;
    RectTransform* view = ui.Panel("view", {400, 600});
    RectTransform* content = UiTest::Ui::Node("content", view, {400, 1800});
    content->setAnchorMin({0, 1});
    content->setAnchorMax({0, 1});
    content->setPivot({0, 1});
    auto* scroll = view->gameObject()->AddComponent<Engine::ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    scroll->scrollSensitivity = 30.0f;
    auto* bar = ui.Node("bar", {20, 600}, {250, 0})->gameObject()->AddComponent<Engine::Scrollbar>();
    bar->numberOfSteps = 5;
    scroll->verticalScrollbar = bar;
    ui.app.Step();
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);

    // Two wheel notches down move the content up by 60 units; the bar follows quietly, in steps.
    Engine::Input::QueuePointerMove({540, 960});
    Engine::Input::QueueScroll({0, -2});
    ui.app.Step();
    EXPECT_NEAR(content->anchoredPosition().y, 60.0f, 1e-3f);
    EXPECT_NEAR(scroll->normalizedPosition().y, 1.0f - 60.0f / 1200.0f, 1e-4f);
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);  // 0.95 snaps to the nearest of five steps

    // The bar set by the player moves the content to its step.
    bar->setValue(0.3f);  // snaps to 0.25
    EXPECT_FLOAT_EQ(bar->value(), 0.25f);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.25f, 1e-4f);
    EXPECT_NEAR(content->anchoredPosition().y, 900.0f, 1e-3f);
}

TEST(Button, PressFeedbackTintsTheTargetGraphic) {
    UiTest::Ui ui;
    RectTransform* rt = ui.Panel("button", {300, 100});
    auto* button = rt->gameObject()->AddComponent<Engine::Button>();
    auto* image = rt->gameObject()->GetComponent<Engine::UI::Image>();
    int downs = 0, ups = 0;
    button->onPointerDown.Add([&] { ++downs; });
    button->onPointerUp.Add([&] { ++ups; });
    ui.app.Step();
    EXPECT_EQ(image->transitionTint, button->normalColor);
    ui.input.Press({540, 960});
    ui.app.Step();
    EXPECT_EQ(image->transitionTint, button->pressedColor);
    ui.input.Release({540, 960});
    ui.app.Step();
    EXPECT_EQ(image->transitionTint, button->normalColor);
    button->interactable = false;
    ui.app.Step();
    EXPECT_EQ(image->transitionTint, button->disabledColor);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
}

}  // namespace
