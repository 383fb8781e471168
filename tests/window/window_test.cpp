#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/ArtKit.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/TestApp.h"

using namespace Engine;

namespace {

// A developer scene of the art kit: a wooden board with rings, black, white and red discs and a
// line of text, drawn by the real window backend.
void BuildScene(ArtKit& art) {
    SortingLayers::Set({"Board", "Coins"});
    auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
    cam->setOrthographicSize(26.0f);
    auto sprite = [&](const char* name, TexturePtr tex, Vector3 pos, float ppu, const char* layer) {
        auto* go = GameObject::Create(name);
        go->transform()->setPosition(pos);
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->setSprite(Sprite::Create(std::move(tex), {0.5f, 0.5f}, ppu));
        sr->setSortingLayerName(layer);
        return sr;
    };
    auto board = art.Get("test:board", 512, 512, [](Image& img) {
        Paint::FillRoundedRect(img, 0, 0, 512, 512, 24, {0.45f, 0.26f, 0.12f, 1});
        Image wood(472, 472);
        Paint::WoodGrain(wood, {0.93f, 0.78f, 0.55f, 1}, {0.80f, 0.62f, 0.40f, 1}, 7);
        for (int y = 0; y < 472; ++y) {
            for (int x = 0; x < 472; ++x) img.at(x + 20, y + 20) = wood.at(x, y);
        }
        Paint::Ring(img, 256, 256, 60, 4, {0.55f, 0.1f, 0.08f, 1});
        Paint::Ring(img, 256, 256, 150, 3, {0.2f, 0.12f, 0.06f, 1});
    });
    // 512 px over 29.25 units: the board fills the canvas width.
    sprite("board", board, {0, 0, 0}, 512.0f / 29.25f, "Board");
    const float discPpu = 128.0f / 2.0f;
    auto disc = [&](const char* key, Color c) {
        return art.Get(key, 128, 128, [c](Image& img) {
            Paint::SoftShadow(img, 66, 68, 56, 6, {0, 0, 0, 0.5f});
            Paint::FillCircle(img, 64, 64, 56, c);
            Paint::Ring(img, 64, 64, 40, 3, {c.r * 0.8f, c.g * 0.8f, c.b * 0.8f, 1});
        });
    };
    sprite("black", disc("test:black", {0.08f, 0.08f, 0.08f, 1}), {-8, 0, 0}, discPpu, "Coins");
    sprite("white", disc("test:white", {0.97f, 0.95f, 0.9f, 1}), {8, 0, 0}, discPpu, "Coins");
    sprite("red", disc("test:red", {0.85f, 0.08f, 0.1f, 1}), {0, 0, 0}, discPpu, "Coins");
}

int Luma(Color32 c) { return (c.r * 77 + c.g * 150 + c.b * 29) >> 8; }

TEST(Window, ArtKitSceneAppearsInTheScreenshot) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // Without a display SDL falls back to an off-screen driver; this test is about a real window.
    const char* driver = SDL_GetCurrentVideoDriver();
    ASSERT_STREQ(driver != nullptr ? driver : "none", "x11") << "run the window tests under an X server (xvfb-run)";
    auto win = SdlRenderer::CreateWindow("verivi window test", 540, 960, 1080, 1920);
    ASSERT_NE(win, nullptr) << SDL_GetError();
    win->setKeepFrames(true);
    Testing::TestApp app;
    auto* sys = static_cast<RenderSystem*>(app.app().AddSystem(std::make_unique<RenderSystem>(std::move(win))));
    ArtKit art(sys->renderer());
    BuildScene(art);
    TextStyle style;
    style.fontSize = 72;
    style.alignment = TextAnchor::MiddleCenter;
    sys->AddOverlay([&](Renderer& r) {
        sys->text().Draw(r, "<color=#ffd000>CARROM</color> test", style, {0, 1500, 1080, 200});
    });
    app.Step(3);
    Image shot;
    ASSERT_TRUE(sys->renderer().ReadPixels(shot));
    ASSERT_EQ(shot.width, 540);
    ASSERT_EQ(shot.height, 960);
    const std::string out = std::string(std::getenv("VERIVI_ASSETS") ? std::getenv("VERIVI_ASSETS") : ".") + "/../window_test.png";
    EXPECT_TRUE(SavePng(shot, out));

    // Canvas point (x, y up) to the screenshot's pixel (half size, rows from the top).
    auto at = [&](float cx, float cy) { return shot.at(static_cast<int>(cx / 2), static_cast<int>((1920 - cy) / 2)); };
    const float ppu = 1920.0f / 52.0f;
    auto world = [&](float wx, float wy) { return at(540 + wx * ppu, 960 + wy * ppu); };
    const Color32 red = world(0, 0), black = world(-8, 0), white = world(8, 0), wood = world(-5, 8);
    EXPECT_GT(red.r, 180);
    EXPECT_LT(red.g, 60);
    EXPECT_LT(Luma(black), 40);
    EXPECT_GT(Luma(white), 220);
    EXPECT_GT(wood.r, wood.b + 60);  // warm wood
    EXPECT_GT(Luma(wood), 130);
    // Outside the board: the clear colour, dark.
    EXPECT_LT(Luma(at(540, 100)), 40);
    // The text line: some yellow glyph pixels in its band, none above it.
    int yellow = 0, above = 0;
    for (int y = 1550; y < 1650; y += 2) {
        for (int x = 100; x < 980; x += 2) {
            const Color32 p = at(static_cast<float>(x), static_cast<float>(y));
            if (p.r > 200 && p.g > 160 && p.b < 80) ++yellow;
        }
    }
    for (int x = 100; x < 980; x += 2) {
        if (Luma(at(static_cast<float>(x), 1800)) > 100) ++above;
    }
    EXPECT_GT(yellow, 50);
    EXPECT_EQ(above, 0);
}

}  // namespace
