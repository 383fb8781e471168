/*
 * Runs the interface's drawing path end to end and checks the draws it records. DrawnCanvas sets
 * up an app with presentation and interface installed and one root canvas; the tests hang nodes
 * with images, text, masks and groups under it. Layout and drawing happen in a step, so a test
 * changes the tree or a material, steps, and then looks at the last frame through the recorder.
 */
#include <gtest/gtest.h>

#include "engine/render/ArtKit.h"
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

// Creating the object with RectTransform as its transform is what makes the cast valid. The
// anchors are left alone, so the position counts from the parent's middle: 300 in a view centred
// at 540 puts the node's centre at 840.
RectTransform* Node(const char* name, Engine::Transform* parent, Engine::Vector2 size, Engine::Vector2 at = {}) {
    auto* rt = static_cast<RectTransform*>(GameObject::Create<RectTransform>(name, parent)->transform());
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(at);
    return rt;
}

// A headless run that draws, with a canvas to draw on.
struct DrawnCanvas {
    // Both installs come before the canvas is created, so the systems are in place when its
    // component is added.
    DrawnCanvas() {
        Engine::InstallPresentation(app.app());
        Engine::InstallInterface(app.app());
        canvasRoot = GameObject::Create<RectTransform>("Canvas");
        canvasRoot->AddComponent<Engine::Canvas>();
    }
    // The static_cast checks nothing: it holds just as long as the current render system runs on a
    // HeadlessRenderer.
    Engine::HeadlessRenderer& recorded() const {
        return static_cast<Engine::HeadlessRenderer&>(Engine::RenderSystem::Current()->renderer());
    }
    Testing::TestApp app;
    GameObject* canvasRoot = nullptr;
};

TEST(UiDrawing, HierarchyOrderGroupAlphaAndMasks) {
    DrawnCanvas drawn;
    Testing::TestApp& app = drawn.app;
    GameObject* canvasRoot = drawn.canvasRoot;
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

    auto& rec = drawn.recorded();
    const Engine::DrawRecord* b = rec.Find("back");
    const Engine::DrawRecord* i = rec.Find("item");
    ASSERT_NE(b, nullptr);
    ASSERT_NE(i, nullptr);
    // The index rises in draw order, and the earlier sibling with its whole subtree is drawn below
    // the later one.
    EXPECT_LT(b->index, i->index);
    // The mask spans x 340..740; the item would reach 1040.
    EXPECT_NEAR(i->bounds.x, 640, 1e-3f);
    // The item starts at 540 + 300 - 200 = 640 and the mask ends at 740, which leaves 100 of its
    // 400 units.
    EXPECT_NEAR(i->bounds.width, 100, 1e-3f);
    // The group's alpha multiplies into the image's, 0.8 * 0.5 = 0.4, and leaves the colour
    // channels as they are.
    EXPECT_NEAR(i->color.a, 0.4f, 1e-4f);
    EXPECT_NEAR(i->color.r, 1.0f, 1e-4f);
    EXPECT_EQ(label->gameObject()->GetComponent<Engine::Text>()->shownText(), "Play now");
    // Text is recorded under the string it shows, without tags, so it is looked up by that and not
    // by the node's name.
    EXPECT_NE(rec.Find("Play now"), nullptr);

    // Moved wholly outside its mask, the item is not drawn.
    item->setAnchoredPosition({900, 0});
    app.Step();
    EXPECT_EQ(rec.Find("item"), nullptr);
}

// A shared material's grey-scale amount lays a grey copy over every image drawn with it: the
// texture's grey twin, or for a flat image its colour's grey.
TEST(UiDrawing, GreyScaleAmountOfASharedMaterialGreysEveryImageWithIt) {
    DrawnCanvas drawn;
    Testing::TestApp& app = drawn.app;
    GameObject* canvasRoot = drawn.canvasRoot;
    auto material = std::make_shared<Engine::Material>("grey");
    auto* flat = Node("flat", canvasRoot->transform(), {200, 200}, {-300, 0})->gameObject()->AddComponent<Engine::UI::Image>();
    flat->color = {1, 0, 0, 1};
    flat->material = material;
    auto* pictured = Node("pictured", canvasRoot->transform(), {200, 200}, {300, 0})->gameObject()->AddComponent<Engine::UI::Image>();
    // The painter does nothing because the test compares texture keys and tints, not pixels.
    auto texture = Engine::RenderSystem::Current()->art().Get("test:tile", 8, 8, [](Engine::Image&) {}, true);
    pictured->sprite = Engine::Sprite::Create(texture, {0.5f, 0.5f}, 8);
    pictured->material = material;
    auto& rec = drawn.recorded();
    // Records are copied out, so a list stays usable whatever later frames do to the recorder.
    auto draws = [&](const char* label) {
        std::vector<Engine::DrawRecord> out;
        for (const auto& d : rec.lastFrame()) {
            if (d.tag.label == label) out.push_back(d);
        }
        return out;
    };

    app.Step();
    // With no amount set on the material, one draw per image is enough.
    EXPECT_EQ(draws("flat").size(), 1u);
    EXPECT_EQ(draws("pictured").size(), 1u);

    // Both images hold the same material object, so this one call reaches the two of them at the
    // next step.
    material->SetFloat("_GrayscaleAmount", 0.25f);
    app.Step();
    const auto flatDraws = draws("flat");
    ASSERT_EQ(flatDraws.size(), 2u);
    // The grey of a colour weighs red by 0.299, so pure red gives 0.299 in each channel. The
    // amount becomes the alpha of the copy, which comes second and so lies over the unchanged
    // first draw.
    EXPECT_NEAR(flatDraws[1].color.r, 0.299f, 1e-4f);
    EXPECT_NEAR(flatDraws[1].color.g, 0.299f, 1e-4f);
    EXPECT_NEAR(flatDraws[1].color.a, 0.25f, 1e-4f);
    const auto picturedDraws = draws("pictured");
    ASSERT_EQ(picturedDraws.size(), 2u);
    EXPECT_EQ(picturedDraws[0].textureKey, "test:tile");
    // The grey twin is a separate texture whose key is the first one's with "#grey" added.
    EXPECT_EQ(picturedDraws[1].textureKey, "test:tile#grey");
    EXPECT_NEAR(picturedDraws[1].color.a, 0.25f, 1e-4f);
}

}  // namespace
