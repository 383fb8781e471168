#include <gtest/gtest.h>

#include "engine/render/HeadlessRenderer.h"
#include "engine/render/Presentation.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceSystems.h"
#include "engine/ui/Text.h"
#include "tests/support/TestApp.h"

using Engine::GameObject;
using Engine::RectTransform;

namespace {

RectTransform* Node(const char* name, Engine::Transform* parent, Engine::Vector2 size, Engine::Vector2 at = {}) {
    auto* rt = static_cast<RectTransform*>(GameObject::Create<RectTransform>(name, parent)->transform());
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(at);
    return rt;
}

TEST(UiDrawing, HierarchyOrderGroupAlphaAndMasks) {
    Testing::TestApp app;
    Engine::InstallPresentation(app.app());
    Engine::InstallInterface(app.app());
    auto* canvasRoot = GameObject::Create<RectTransform>("Canvas");
    canvasRoot->AddComponent<Engine::Canvas>();
    RectTransform* back = Node("back", canvasRoot->transform(), {1080, 1920});
    back->gameObject()->AddComponent<Engine::UI::Image>();
    RectTransform* view = Node("view", canvasRoot->transform(), {400, 400});
    view->gameObject()->AddComponent<Engine::RectMask2D>();
    view->gameObject()->AddComponent<Engine::CanvasGroup>()->alpha = 0.5f;
    RectTransform* item = Node("item", view, {400, 400}, {300, 0});  // half outside the mask on the right
    item->gameObject()->AddComponent<Engine::UI::Image>()->color = {1, 0, 0, 0.8f};
    RectTransform* label = Node("label", canvasRoot->transform(), {600, 100}, {0, -600});
    label->gameObject()->AddComponent<Engine::Text>()->text = "<color=#00FF00>Play</color> now";
    app.Step();

    auto& rec = static_cast<Engine::HeadlessRenderer&>(Engine::RenderSystem::Current()->renderer());
    const Engine::DrawRecord* b = rec.Find("back");
    const Engine::DrawRecord* i = rec.Find("item");
    ASSERT_NE(b, nullptr);
    ASSERT_NE(i, nullptr);
    EXPECT_LT(b->index, i->index);
    // The mask spans x 340..740; the item would reach 1040.
    EXPECT_NEAR(i->bounds.x, 640, 1e-3f);
    EXPECT_NEAR(i->bounds.width, 100, 1e-3f);
    EXPECT_NEAR(i->color.a, 0.4f, 1e-4f);
    EXPECT_NEAR(i->color.r, 1.0f, 1e-4f);
    EXPECT_EQ(label->gameObject()->GetComponent<Engine::Text>()->shownText(), "Play now");
    EXPECT_NE(rec.Find("Play now"), nullptr);

    // Moved wholly outside its mask, the item is not drawn.
    item->setAnchoredPosition({900, 0});
    app.Step();
    EXPECT_EQ(rec.Find("item"), nullptr);
}

}  // namespace
