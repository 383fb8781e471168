/*
 * Paints avatars, frames, emotes and six striker discs into one window and checks from the pixels
 * that each shows something and that no two look alike. Place fills the grid cell by cell and
 * remembers the centres; after a few steps the frame is read back, each cell is reduced to a list
 * of colour samples, and the lists are compared with the bare backdrop and with each other. The
 * window is as large as the 1080 by 1920 canvas, so canvas units are pixels here.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/account/ScreenParts.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InterfaceSystems.h"
#include "inventory/CosmeticIds.h"
#include "inventory/art/CosmeticArt.h"
#include "inventory/art/EquipmentArt.h"
#include "inventory/records/StrikerInfo.h"
#include "tests/support/TestApp.h"

namespace {

using namespace Kovra::Verivi;
namespace Parts = AccountScreens;

// Seven cells of 150 take 1050 of the 1080 units across.
constexpr float kCell = 150.0f;
constexpr int kColumns = 7;

// Every cosmetic and every striker disc painted at about the size a profile or card shows them,
// one per cell of a grid, in a real window.
class ArtSheet : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        auto window = Engine::SdlRenderer::CreateWindow("verivi art sheet", 1080, 1920, 1080, 1920);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        window->setKeepFrames(true);
        Engine::AppOptions options = Testing::TestApp::Headless();
        options.headless = false;
        app = std::make_unique<Testing::TestApp>(options);
        // The app owns the render system, which has taken over the window; render is a borrowed
        // pointer, good only while app lives.
        render = static_cast<Engine::RenderSystem*>(app->app().AddSystem(std::make_unique<Engine::RenderSystem>(std::move(window))));
        Engine::InstallInterface(app->app());
        root = Engine::GameObject::Create<Engine::RectTransform>("Sheet")->transform();
        root->gameObject()->AddComponent<Engine::Canvas>();
        Parts::Fill(Parts::Cover("Back", root), {0.09f, 0.11f, 0.17f, 1});
    }

    // Puts a picture in the next cell; returns the cell's centre, bottom-left origin.
    Engine::Vector2 Place(Engine::SpritePtr sprite) {
        // The number of stored centres is the next free index. Index 8 is column 1 of row 1: its
        // offset from the middle is (-300, 655) and the centre returned is (240, 1615).
        const int i = static_cast<int>(centres.size());
        const Engine::Vector2 at{(static_cast<float>(i % kColumns) - (kColumns - 1) * 0.5f) * kCell,
                                 880.0f - kCell * 0.5f - static_cast<float>(i / kColumns) * kCell};
        auto* image = Parts::Fill(Parts::Node("Cell" + std::to_string(i), root, {kCell - 14, kCell - 14}, at), Engine::Color::white());
        image->sprite = std::move(sprite);
        centres.push_back({540.0f + at.x, 960.0f + at.y});
        return centres.back();
    }

    std::unique_ptr<Testing::TestApp> app;
    Engine::RenderSystem* render = nullptr;
    Engine::Transform* root = nullptr;
    std::vector<Engine::Vector2> centres;
};

// A cell's look as a few samples across it.
std::vector<int> Samples(const Engine::Image& shot, Engine::Vector2 centre) {
    // 21 steps each way with three channels give 1323 values.
    std::vector<int> values;
    // Every 6 pixels out to the ring a frame draws near the cell's edge.
    for (float dy = -60.0f; dy <= 60.0f; dy += 6.0f)
        for (float dx = -60.0f; dx <= 60.0f; dx += 6.0f) {
            // Image rows count from the top, so y is flipped: a centre at y 1765 is read around
            // row 155.
            const int x = static_cast<int>(centre.x + dx), y = static_cast<int>(1920.0f - (centre.y + dy));
            const Engine::Color32 c = shot.at(x, y);
            values.insert(values.end(), {c.r, c.g, c.b});
        }
    return values;
}

int Difference(const std::vector<int>& a, const std::vector<int>& b) {
    int d = 0;
    // Both lists must have the same length, as the loop runs over the size of a alone.
    for (std::size_t i = 0; i < a.size(); ++i) d += std::abs(a[i] - b[i]);
    return d;
}

TEST_F(ArtSheet, EveryAvatarFrameEmoteAndStrikerIsPaintedAndNoTwoLookAlike) {
    const CosmeticArt cosmetics(&render->art());
    const EquipmentArt equipment(&render->art());
    for (int id = 0; id < AVATAR_ID_COUNT; ++id) Place(cosmetics.Avatar(id));
    for (int id = 0; id < FRAME_ID_COUNT; ++id) Place(cosmetics.Frame(id));
    for (int id = 0; id < EMOTE_ID_COUNT; ++id) Place(cosmetics.Emote(id));
    for (int id = 0; id < 6; ++id) {
        StrikerInfo striker;
        striker.itemId = id;
        // Gives two ids to each rarity (0, 0, 1, 1, 2, 2), so discs of one rarity must still
        // differ.
        striker.rarityType = static_cast<RarityType>(id / 2);
        Place(equipment.Striker(striker));
    }
    app->Step(3);
    Engine::Image shot;
    ASSERT_TRUE(render->renderer().ReadPixels(shot));
    // Saved before the size and look checks, so a run that fails them leaves the picture to
    // inspect.
    Engine::SavePng(shot, "art_sheet.png");
    ASSERT_EQ(shot.width, 1080);
    ASSERT_EQ(shot.height, 1920);
    ASSERT_EQ(shot.pixels.size(), static_cast<std::size_t>(1080 * 1920));
    std::vector<std::vector<int>> looks;
    // The empty backdrop under the last row.
    const std::vector<int> blank = Samples(shot, {540, 200});
    for (const auto& centre : centres) looks.push_back(Samples(shot, centre));
    for (std::size_t i = 0; i < looks.size(); ++i) {
        // Over 1323 values, 6000 is an average of about 4.5 per channel away from the backdrop;
        // the 2000 asked of a pair is about 1.5.
        EXPECT_GT(Difference(looks[i], blank), 6000) << "cell " << i << " shows nothing";
        for (std::size_t j = i + 1; j < looks.size(); ++j)
            EXPECT_GT(Difference(looks[i], looks[j]), 2000) << "cells " << i << " and " << j << " look alike: " << Difference(looks[i], looks[j]);
    }
}

}  // namespace
