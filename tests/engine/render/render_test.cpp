/*
 * Exercises sprite drawing, camera projection and pixel read-back on a renderer that records its
 * draws. The fixture gives the renderer to a render system inside the app and keeps a plain
 * pointer to it. Sprite tests place a camera and sprites, step the app, and read the records of
 * the last frame; a change to the scene needs another step before it shows there. The camera cases
 * call the camera directly without a step, and the read-back test drives a renderer of its own
 * with no app.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/ArtKit.h"
#include "engine/render/Camera.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/TestApp.h"

using namespace Engine;

namespace {

struct RenderFixture : ::testing::Test {
    // Members are destroyed in reverse order, so art, which was built on the renderer, goes before
    // the app whose render system owns that renderer.
    Testing::TestApp app;
    HeadlessRenderer* rec = nullptr;
    RenderSystem* sys = nullptr;
    std::unique_ptr<ArtKit> art;

    void SetUp() override {
        auto r = std::make_unique<HeadlessRenderer>(1080, 1920);
        // The pointer is taken before the move below empties r. It stays valid as long as the
        // render system keeps the renderer.
        rec = r.get();
        sys = static_cast<RenderSystem*>(app.app().AddSystem(std::make_unique<RenderSystem>(std::move(r))));
        art = std::make_unique<ArtKit>(*rec);
    }
    // The size is half the view's height in world units: 26 spreads 52 units over 1920 px, about
    // 36.92 px a unit, so the 1080 px width shows 29.25 units.
    Camera* MakeCamera(float size = 26.0f) {
        auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
        cam->setOrthographicSize(size);
        return cam;
    }
    SpriteRenderer* MakeSprite(const char* name, const char* layer, int order, Vector3 pos = {}) {
        auto* go = GameObject::Create(name);
        go->transform()->setPosition(pos);
        auto* sr = go->AddComponent<SpriteRenderer>();
        // The pivot is in the middle, so the recorded bounds are centred on the projected pos.
        sr->setSprite(Sprite::Create(art->Circle(64, Color::white()), {0.5f, 0.5f}, 64.0f));
        sr->setSortingLayerName(layer);
        sr->setSortingOrder(order);
        return sr;
    }
    // Labels keep the order of the records, so comparing the list checks the draw order. A sprite
    // drawn in two pieces appears twice.
    std::vector<std::string> Labels(DrawKind kind) const {
        std::vector<std::string> out;
        for (const auto& r : rec->lastFrame()) {
            if (r.tag.kind == kind) out.push_back(r.tag.label);
        }
        return out;
    }
};

// Layer rank beats sorting order: the board at 50 still comes first and the striker at -100 last.
// A layer missing from the list ranks with Default, here between Board and Coins. coinA and coinC
// tie at 0 and fall back on creation order.
TEST_F(RenderFixture, SpritesDrawInLayerThenOrderThenCreationOrder) {
    SortingLayers::Set({"Board", "Default", "Coins", "Striker"});
    MakeCamera();
    MakeSprite("coinA", "Coins", 0);
    MakeSprite("striker", "Striker", -100);
    MakeSprite("board", "Board", 50);
    MakeSprite("coinB", "Coins", -1);
    MakeSprite("coinC", "Coins", 0);
    MakeSprite("unknownLayer", "NoSuchLayer", 0);
    app.Step();
    EXPECT_EQ(Labels(DrawKind::Sprite),
              (std::vector<std::string>{"board", "unknownLayer", "coinB", "coinA", "coinC", "striker"}));

    GameObject::Find("coinB")->SetActive(false);
    // Within Striker the orders now decide, so the board at 50 follows the striker at -100
    // although it was created later with a lower layer.
    GameObject::Find("board")->GetComponent<SpriteRenderer>()->setSortingLayerName("Striker");
    app.Step();
    EXPECT_EQ(Labels(DrawKind::Sprite), (std::vector<std::string>{"unknownLayer", "coinA", "coinC", "striker", "board"}));
    // The layer list is not set through the fixture's app, so it is put back to Default alone for
    // the tests that follow.
    SortingLayers::Set({"Default"});
}

TEST_F(RenderFixture, SpritePlacementColourFlipAndMaterialTint) {
    MakeCamera(26.0f);
    // 1 world unit = 1920 / 52 px; a 64 px sprite at 64 ppu is 1 unit wide.
    auto* sr = MakeSprite("disc", "Default", 0, {2.0f, 1.0f, 0.0f});
    sr->setColor({1, 0, 0, 1});
    auto mat = std::make_shared<Material>();
    mat->setColor({1, 1, 1, 0.5f});
    sr->setSharedMaterial(mat);
    app.Step();
    const DrawRecord* d = rec->Find("disc");
    ASSERT_NE(d, nullptr);
    const float ppu = 1920.0f / 52.0f;
    // Two units right of the middle is 540 + 73.85 = 613.85 px. One unit up adds to y, since
    // screen y grows upwards.
    EXPECT_NEAR(d->bounds.center().x, 540.0f + 2.0f * ppu, 0.01f);
    EXPECT_NEAR(d->bounds.center().y, 960.0f + 1.0f * ppu, 0.01f);
    EXPECT_NEAR(d->bounds.width, ppu, 0.01f);
    // Sprite and material colours multiply channel by channel: red at alpha 1 times white at alpha
    // 0.5 gives red at 0.5.
    EXPECT_EQ(d->color, (Color{1, 0, 0, 0.5f}));

    // An own material is a copy: the shared one keeps its colour.
    sr->material().setColor({0, 1, 0, 1});
    EXPECT_EQ(mat->color(), (Color{1, 1, 1, 0.5f}));
}

TEST_F(RenderFixture, TextureOffsetSplitsAtTheSeam) {
    MakeCamera();
    auto* sr = MakeSprite("arrow", "Default", 0);
    auto mat = std::make_shared<Material>();
    // With this offset the sprite covers u from 0.25 to 1.25 and crosses the texture's edge at 1,
    // so one sprite needs two quads.
    mat->setMainTextureOffset({0.25f, 0.0f});
    sr->setSharedMaterial(mat);
    app.Step();
    ASSERT_EQ(Labels(DrawKind::Sprite).size(), 2u);
    const auto& f = rec->lastFrame();
    // 0.75 of the width shows uv 0.25..1, the rest uv 0..0.25.
    EXPECT_NEAR(f[0].bounds.width / (f[0].bounds.width + f[1].bounds.width), 0.75f, 1e-4f);
}

// Screen positions are pixels from the bottom left corner, so the world point (-14.625, -26) under
// an unturned camera at the origin maps to (0, 0).
struct CameraCase {
    float rotationDeg;
    Vector3 camPos;
    Vector3 world;
    Vector2 expectedScreen;
};

// RenderFixture is already a testing::Test, so just the parameter interface is added;
// TestWithParam would bring in a second Test base.
class CameraRoundTrip : public RenderFixture, public ::testing::WithParamInterface<CameraCase> {};

TEST_P(CameraRoundTrip, WorldToScreenAndBack) {
    const CameraCase c = GetParam();
    Camera* cam = MakeCamera(26.0f);
    cam->transform()->setPosition(c.camPos);
    cam->transform()->setEulerAngles({0, 0, c.rotationDeg});
    const Vector3 s = cam->WorldToScreenPoint(c.world);
    EXPECT_NEAR(s.x, c.expectedScreen.x, 0.01f);
    EXPECT_NEAR(s.y, c.expectedScreen.y, 0.01f);
    const Vector3 back = cam->ScreenToWorldPoint(s);
    EXPECT_NEAR(back.x, c.world.x, 1e-4f);
    EXPECT_NEAR(back.y, c.world.y, 1e-4f);
    // Exact equality holds for these cases because their points lie on the z = 0 plane, with the
    // camera at z = -10.
    EXPECT_EQ(back.z, 0.0f);
}

// With the camera at (1, 1) and turned by 180 degrees, the point (2, 2) is one unit right and up
// in the world but appears one unit left and down, at about (503.1, 923.1). Turned by 90 degrees,
// world up points to the right of the screen.
INSTANTIATE_TEST_SUITE_P(Cases, CameraRoundTrip,
                         ::testing::Values(CameraCase{0, {0, 0, -10}, {0, 26, 0}, {540, 1920}},
                                           CameraCase{0, {0, 0, -10}, {-14.625f, -26, 0}, {0, 0}},
                                           CameraCase{0, {3, -2, -10}, {3, -2, 0}, {540, 960}},
                                           // Seat at the far side: the board turned half a turn.
                                           CameraCase{180, {0, 0, -10}, {0, 26, 0}, {540, 0}},
                                           CameraCase{180, {0, 0, -10}, {14.625f, 0, 0}, {0, 960}},
                                           CameraCase{180, {1, 1, -10}, {2, 2, 0}, {540 - 1920.0f / 52, 960 - 1920.0f / 52}},
                                           CameraCase{90, {0, 0, -10}, {0, 10, 0}, {540 + 10 * 1920.0f / 52, 960}}));

}  // namespace

namespace {

// A renderer that keeps pixels shows the last finished frame when read, not an earlier one nor
// the one being drawn, and reads the same again.
TEST(KeptPixels, ReadingGivesTheLastFinishedFrame) {
    HeadlessRenderer r(64, 64, true);
    const TexturePtr white = r.CreateTexture(Image(4, 4, {255, 255, 255, 255}), "white");
    const auto frame = [&](Color clear, Color quad) {
        r.BeginFrame(clear);
        const Vector2 corners[4] = {{8, 8}, {24, 8}, {24, 24}, {8, 24}};
        r.DrawQuad(white.get(), corners, {0, 0, 1, 1}, quad, DrawTag{});
        r.EndFrame();
    };
    Image none;
    EXPECT_FALSE(r.ReadPixels(none));  // nothing finished yet
    // The frames share no colour, so a wrong read gives itself away: red or green means the
    // earlier frame, white the unfinished one.
    frame(Color{1, 0, 0, 1}, Color{0, 1, 0, 1});
    frame(Color{0, 0, 1, 1}, Color{1, 1, 0, 1});
    r.BeginFrame(Color{1, 1, 1, 1});  // a frame begun but not finished
    Image shot;
    ASSERT_TRUE(r.ReadPixels(shot));
    ASSERT_EQ(shot.width, 64);
    // Row 10 from the top is row 53 from the bottom, clear of the quad.
    const Color32 background = shot.at(50, 10);
    const Color32 inside = shot.at(16, 64 - 16);  // rows from the top; the quad is 8..24 from the bottom
    EXPECT_EQ((std::array<int, 3>{background.r, background.g, background.b}), (std::array<int, 3>{0, 0, 255}));
    EXPECT_EQ((std::array<int, 3>{inside.r, inside.g, inside.b}), (std::array<int, 3>{255, 255, 0}));
    Image again;
    ASSERT_TRUE(r.ReadPixels(again));
    EXPECT_TRUE(again.pixels == shot.pixels);
}

}  // namespace
