#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "board/table/BoardPrefabs.h"
#include "board/table/Coin.h"
#include "board/table/ShippedCoinPositions.h"
#include "board/table/Verivi.h"
#include "board/table/VerivisHolder.h"
#include "core/VeriviGame.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "flow/GameManager.h"
#include "tests/board/table/BoardFixture.h"
#include "tests/support/TestApp.h"

namespace {

using namespace Kovra::Verivi;
using Engine::Color32;
using Engine::Vector3;
using K = CricketCoinType;

// What a racked spot must show.
enum class Face { White, Black, King, Golden, Empty };
// The colour of the number drawn on a racked coin, if it carries one.
enum class Ink { None, Dark, Light, Red, Brown };

const char* FaceName(Face f) {
    switch (f) {
        case Face::White: return "white coin";
        case Face::Black: return "black coin";
        case Face::King: return "red king";
        case Face::Golden: return "golden coin";
        case Face::Empty: return "bare board";
    }
    return "?";
}

int Luma(Color32 c) { return (c.r * 77 + c.g * 150 + c.b * 29) >> 8; }

// The wooden playing surface; the cricket board is the paler, greener wood.
bool IsPlainWood(Color32 c) { return c.r > 170 && c.b > 90 && c.r - c.b > 55 && c.r - c.g > 18; }
bool IsCricketWood(Color32 c) { return c.r > 150 && c.b > 90 && c.r - c.b > 35 && std::abs(c.r - c.g) < 14; }
bool IsWood(Color32 c) { return IsPlainWood(c) || IsCricketWood(c); }

bool Shows(Face face, Color32 c, bool cricketBoard) {
    switch (face) {
        case Face::White: return Luma(c) > 200 && c.b > 180;
        case Face::Black: return Luma(c) < 60 && c.r < 80 && c.g < 80 && c.b < 80;
        case Face::King: return c.r > 150 && c.g < 70 && c.b < 70;
        case Face::Golden: return c.r > 190 && c.g > 130 && c.g < 215 && c.b < 90;
        case Face::Empty: return cricketBoard ? IsCricketWood(c) : IsPlainWood(c);
    }
    return false;
}

bool IsInk(Ink ink, Color32 c) {
    switch (ink) {
        case Ink::None: return false;
        case Ink::Dark: return Luma(c) < 120;
        case Ink::Light: return Luma(c) > 150;
        case Ink::Red: return c.r > 140 && c.g < 130 && c.r - c.g > 60;
        case Ink::Brown: return Luma(c) < 150 && c.r - c.b > 40;
    }
    return false;
}

const char* InkName(Ink ink) {
    switch (ink) {
        case Ink::None: return "none";
        case Ink::Dark: return "dark";
        case Ink::Light: return "light";
        case Ink::Red: return "red";
        case Ink::Brown: return "brown";
    }
    return "?";
}

std::string Describe(Color32 c) {
    std::ostringstream s;
    s << "rgb(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ")";
    return s.str();
}

struct VariantCase {
    const char* name;
    VeriviGame variant;
    int coinCount;
    int coinRotation;            // cluster rotation index, or degrees in the cricket rack
    std::vector<K> cricketKinds;  // the cricket rack's coin types
    bool cricketBoard;
};

void PrintTo(const VariantCase& c, std::ostream* os) { *os << c.name; }

struct Spot {
    Vector3 at;
    Face face;
    std::string what;
    Ink ink = Ink::None;  // the number's colour, for the numbered variants
};

Vector3 Turn(Vector3 p, float degrees) {
    const float r = degrees * 0.017453292f;
    return {p.x * std::cos(r) - p.y * std::sin(r), p.x * std::sin(r) + p.y * std::cos(r), 0.0f};
}

// Where each racked coin must lie and what it must look like, from the shipped layout rather than
// from the board's own coins.
std::vector<Spot> ExpectedRack(const VariantCase& c) {
    std::vector<Spot> spots;
    if (c.variant == VeriviGame::CRICKET) {
        const auto& slots = ShippedCoinPositions::ForCoinCount(9)->clusterRotationPositions[0].coinPositions;
        for (std::size_t k = 0; k < c.cricketKinds.size(); ++k) {
            Face face = Face::Empty;
            Ink ink = Ink::None;
            switch (c.cricketKinds[k]) {
                case K::One:
                case K::Two:
                case K::Four: face = Face::White, ink = Ink::Dark; break;
                case K::Six: face = Face::Golden, ink = Ink::Brown; break;
                case K::Wicket: face = Face::Black, ink = Ink::Red; break;
                default: break;  // no coin takes this kind; its spot stays bare
            }
            spots.push_back({Turn(slots[k], static_cast<float>(c.coinRotation)), face,
                             "kind " + std::to_string(static_cast<int>(c.cricketKinds[k])) + " at index " + std::to_string(k), ink});
        }
        return spots;
    }
    const CoinPosition* layout = ShippedCoinPositions::ForVariant(c.variant, c.coinCount);
    const auto& slots = layout->clusterRotationPositions[static_cast<std::size_t>(c.coinRotation)].coinPositions;
    for (std::size_t i = 0; i < static_cast<std::size_t>(2 * c.coinCount + 1); ++i) {
        if (!layout->isCoinActive[i]) {
            spots.push_back({slots[i], Face::Empty, "unused slot " + std::to_string(i)});
            continue;
        }
        Face face = i % 2 == 1 ? Face::White : Face::Black;
        if (i == 0) face = c.variant == VeriviGame::CRICKET_STYLE ? Face::Golden : Face::King;
        Ink ink = Ink::None;
        if (c.variant == VeriviGame::CRICKET_STYLE) ink = face == Face::Golden ? Ink::Brown : (face == Face::White ? Ink::Dark : Ink::Light);
        spots.push_back({slots[i], face, "slot " + std::to_string(i), ink});
    }
    return spots;
}

// Hands the rack the layout the variant plays with.
class VariantGame : public BaseVeriviGame {
public:
    int coinCount = 9;
    const CoinPosition* GetCoinPosition() override { return ShippedCoinPositions::ForVariant(veriviGame, coinCount); }
};

class RackedBoardInWindow : public ::testing::TestWithParam<VariantCase> {};

TEST_P(RackedBoardInWindow, ShowsTheBoardFaceAndEachRackedCoinAtItsSpot) {
    const VariantCase& c = GetParam();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    const char* driver = SDL_GetCurrentVideoDriver();
    ASSERT_STREQ(driver != nullptr ? driver : "none", "x11") << "run the window tests under an X server (xvfb-run)";
    auto win = Engine::SdlRenderer::CreateWindow("verivi board window test", 540, 960, 1080, 1920);
    ASSERT_NE(win, nullptr) << SDL_GetError();
    win->setKeepFrames(true);

    VariantGame game;
    game.veriviGame = c.variant;
    const int coinCount = c.variant == VeriviGame::CRICKET ? 9 : c.coinCount;
    game.coinCount = coinCount;
    Engine::Image shot;
    Vector3 toCanvas[2];  // canvas size, and the board camera's pixel size
    float canvasPerUnit = 0;  // canvas pixels per world unit across the screen
    std::vector<std::pair<Spot, Vector3>> spots;  // expected spot with its screen point
    std::vector<std::pair<Vector3, std::string>> surface, frame, pockets, outside;
    {
        Testing::TestApp app;
        auto* sys = static_cast<Engine::RenderSystem*>(app.app().AddSystem(std::make_unique<Engine::RenderSystem>(std::move(win))));
        auto* manager = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        GameManager::Instance = manager;
        manager->currentVeriviGame = &game;
        manager->coinCount = coinCount;
        manager->cricketCoinTypes = c.cricketKinds;
        // The points of the cricket-style rack: 1, 2, 3 in turn. A room match takes its points
        // from the room instead of drawing them, so the rack keeps these.
        auto* roomMode = Engine::GameObject::Create("GameMode")->AddComponent<BaseGameMode>();
        roomMode->gameMode = GameMode::ONLINE;
        manager->currentGameMode = roomMode;
        manager->pointsList.clear();
        for (int i = 0; i < coinCount; ++i) manager->pointsList.push_back(i % 3 + 1);

        Verivi* board = Prefabs::CreateBoard();
        app.Step();
        // As the match start does it: the board shape with its camera width, the face of the variant,
        // then the rack.
        ASSERT_NE(VerivisHolder::Instance.get(), nullptr);
        VerivisHolder::Instance->EnableVerivi(VeriviType::DEFAULT_SQUARE);
        VerivisHolder::Instance->SetVeriviSprite();
        board->SetCoinRotation(c.coinRotation);
        board->OnGameStart();
        app.Step(3);
        ASSERT_TRUE(sys->renderer().ReadPixels(shot));
        EXPECT_TRUE(Engine::SavePng(shot, std::string("board_window_") + c.name + ".png"));

        Engine::Camera* cam = Engine::Camera::main();
        ASSERT_NE(cam, nullptr);
        toCanvas[0] = {static_cast<float>(sys->renderer().width()), static_cast<float>(sys->renderer().height()), 0};
        toCanvas[1] = {static_cast<float>(cam->pixelWidth()), static_cast<float>(cam->pixelHeight()), 0};
        for (const Spot& s : ExpectedRack(c)) spots.emplace_back(s, cam->WorldToScreenPoint(s.at));
        canvasPerUnit = cam->WorldToScreenPoint({1, 0, 0}).x - cam->WorldToScreenPoint({0, 0, 0}).x;
        // Bare wood between the printed lines, clear of the cluster.
        for (Vector3 p : {Vector3{0, 2.6f, 0}, Vector3{2.6f, 0, 0}, Vector3{-2.6f, 0, 0}, Vector3{0, -2.6f, 0},
                          Vector3{4.3f, 1.0f, 0}, Vector3{-4.3f, -1.0f, 0}, Vector3{1.0f, 4.3f, 0}}) {
            surface.emplace_back(cam->WorldToScreenPoint(p), "surface");
        }
        for (Vector3 p : {Vector3{0, 5.7f, 0}, Vector3{5.7f, 0, 0}, Vector3{0, -5.7f, 0}, Vector3{-5.7f, 0, 0}}) {
            frame.emplace_back(cam->WorldToScreenPoint(p), "frame");
        }
        for (float sx : {-1.0f, 1.0f}) {
            for (float sy : {-1.0f, 1.0f}) {
                pockets.emplace_back(cam->WorldToScreenPoint({sx * Prefabs::kPocketCentre, sy * Prefabs::kPocketCentre, 0}), "pocket");
            }
        }
        outside.emplace_back(cam->WorldToScreenPoint({0, 8.0f, 0}), "beyond the frame");
        outside.emplace_back(cam->WorldToScreenPoint({-3.0f, -8.0f, 0}), "beyond the frame");
        GameManager::Instance = nullptr;
    }
    ASSERT_EQ(shot.width, 540);
    ASSERT_EQ(shot.height, 960);
    ASSERT_EQ(toCanvas[0].x, toCanvas[1].x) << "the board camera draws over the whole canvas";
    ASSERT_EQ(toCanvas[0].y, toCanvas[1].y);

    // Screen point of the camera (origin bottom-left, y up) to the screenshot's pixel (rows from the top).
    auto pixel = [&](Vector3 screen, int dx = 0, int dy = 0) {
        const int x = static_cast<int>(std::floor(screen.x * static_cast<float>(shot.width) / toCanvas[0].x)) + dx;
        const int y = static_cast<int>(std::floor((toCanvas[0].y - screen.y) * static_cast<float>(shot.height) / toCanvas[0].y)) + dy;
        EXPECT_TRUE(x >= 0 && x < shot.width && y >= 0 && y < shot.height) << x << ", " << y;
        return shot.at(std::clamp(x, 0, shot.width - 1), std::clamp(y, 0, shot.height - 1));
    };

    for (const auto& [p, what] : surface) {
        const Color32 px = pixel(p);
        EXPECT_TRUE(c.cricketBoard ? IsCricketWood(px) : IsPlainWood(px))
            << what << " at screen (" << p.x << ", " << p.y << ") shows " << Describe(px) << ", not the "
            << (c.cricketBoard ? "cricket" : "plain") << " board";
        EXPECT_FALSE(c.cricketBoard ? IsPlainWood(px) : IsCricketWood(px)) << what << ": the other variant's board " << Describe(px);
    }
    for (const auto& [p, what] : frame) {
        const Color32 px = pixel(p);
        EXPECT_TRUE(Luma(px) < 80 && px.r > px.b + 40) << what << " shows " << Describe(px);
    }
    for (const auto& [p, what] : pockets) {
        const Color32 px = pixel(p);
        EXPECT_LT(Luma(px), 25) << what << " shows " << Describe(px);
    }
    for (const auto& [p, what] : outside) {
        const Color32 px = pixel(p);
        EXPECT_LT(Luma(px), 35) << what << " shows " << Describe(px);
        EXPECT_FALSE(IsWood(px));
    }

    ASSERT_FALSE(spots.empty());
    int coinsSeen = 0;
    // Screenshot pixels per world unit.
    const float shotPerUnit = canvasPerUnit * static_cast<float>(shot.width) / toCanvas[0].x;
    ASSERT_GT(shotPerUnit, 0.0f);
    const int numberedSpots = static_cast<int>(std::count_if(spots.begin(), spots.end(), [](const auto& s) { return s.first.ink != Ink::None; }));
    EXPECT_EQ(numberedSpots > 0, c.variant == VeriviGame::CRICKET || c.variant == VeriviGame::CRICKET_STYLE);
    for (const auto& [spot, screen] : spots) {
        // The centre of the spot and its four neighbours one pixel away; a numbered coin's centre
        // carries its number, so its body is read between its rings, a little over half its radius out.
        const int body = spot.ink == Ink::None ? 1 : static_cast<int>(std::lround(0.55f * Coin::RADIUS * shotPerUnit));
        std::vector<std::pair<int, int>> samples = {{body, 0}, {-body, 0}, {0, body}, {0, -body}};
        if (spot.ink == Ink::None) samples.emplace_back(0, 0);
        for (auto [dx, dy] : samples) {
            const Color32 px = pixel(screen, dx, dy);
            EXPECT_TRUE(Shows(spot.face, px, c.cricketBoard))
                << spot.what << " at world (" << spot.at.x << ", " << spot.at.y << ") +(" << dx << ", " << dy << ") px should show the "
                << FaceName(spot.face) << ", shows " << Describe(px);
            if (spot.face != Face::Empty) {
                EXPECT_FALSE(IsWood(px)) << spot.what << ": the board shows through, " << Describe(px);
            }
        }
        coinsSeen += spot.face != Face::Empty;
        if (spot.ink == Ink::None) continue;
        // The number: pixels of its colour inside the coin's inner ring.
        const int inner = static_cast<int>(std::floor(0.3f * Coin::RADIUS * shotPerUnit));
        int inked = 0;
        for (int dy = -inner; dy <= inner; ++dy) {
            for (int dx = -inner; dx <= inner; ++dx) {
                if (dx * dx + dy * dy <= inner * inner) inked += IsInk(spot.ink, pixel(screen, dx, dy));
            }
        }
        EXPECT_GE(inked, 4) << spot.what << ": no number in " << InkName(spot.ink) << " ink at the coin's centre, centre shows "
                            << Describe(pixel(screen));
    }
    const int expectedCoins = c.variant == VeriviGame::CRICKET ? 5 : (c.variant == VeriviGame::DISC_POOL ? 2 * c.coinCount : 2 * c.coinCount + 1);
    EXPECT_EQ(coinsSeen, expectedCoins);
}

// Each variant racks from its own layout of its puck count: every slot is used, the king's included,
// except in disc pool, whose centre stays bare, and in cricket, where the Six takes the king, gilded.
INSTANTIATE_TEST_SUITE_P(
    Variants, RackedBoardInWindow,
    ::testing::Values(VariantCase{"BlackAndWhite", VeriviGame::BLACK_AND_WHITE, 9, 0, {}, false},
                      VariantCase{"DiscPool", VeriviGame::DISC_POOL, 9, 1, {}, false},
                      VariantCase{"FreeStyleFive", VeriviGame::FREE_STYLE, 5, 2, {}, false},
                      VariantCase{"FreeStyleSeven", VeriviGame::FREE_STYLE, 7, 3, {}, false},
                      // Three has no coin, so its spot (index 2) stays bare; the rack is turned by 90 degrees.
                      VariantCase{"Cricket", VeriviGame::CRICKET, 9, 90, {K::One, K::Two, K::Three, K::Four, K::Six, K::Wicket}, true},
                      VariantCase{"CricketStyle", VeriviGame::CRICKET_STYLE, 9, 3, {}, true}),
    [](const ::testing::TestParamInfo<VariantCase>& p) { return p.param.name; });

}  // namespace
