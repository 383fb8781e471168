/*
 * Opens the equipment page in a real window and checks its cards, both from the state of the
 * widgets and from pixels read back. For each window size SetUp starts a server process, points
 * the account services at it, stores a returning guest in PlayerPrefs, loads the menu scene and
 * steps until the home screen shows, then turns to the equipment page. The tests work in canvas
 * units of 1080 by 1920: Canvas converts widget rectangles to them and At converts a canvas point
 * back to a pixel. The expected texts follow from the guest's record.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "core/Constants.h"
#include "core/EventManager.h"
#include "core/RevaroPlayerData.h"
#include "core/DDOL.h"
#include "core/account/FacebookManager.h"
#include "core/account/PlayFabManager.h"
#include "menus/popups/TermsAndConditionPopup.h"
#include "core/net/ServiceAddress.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSystem.h"
#include "engine/json/JsonUtility.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/InterfaceSystems.h"
#include "engine/ui/RectTransform.h"
#include "flow/UIManager.h"
#include "inventory/EquipmentSprites.h"
#include "inventory/ui/EquipmentView.h"
#include "scenes/StartupObjects.h"
#include "tests/server/process/ServerProcess.h"
#include "tests/support/TestApp.h"

namespace {

using namespace Kovra::Verivi;
using Engine::Color32;

// One run of the page tests; shot names the PNG and differs per size, so the runs do not overwrite
// each other's picture.
struct WindowSize {
    int width;
    int height;
    const char* shot;
};

// The channels are widened to int because a byte-sized value would go to the stream as a
// character.
std::string Describe(Color32 c) {
    std::ostringstream s;
    s << "rgb(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ")";
    return s.str();
}
// The weights add up to 256, so the shift brings the result back to 0..255: white gives 255 and
// pure green 149.
int Luma(Color32 c) { return (c.r * 77 + c.g * 150 + c.b * 29) >> 8; }

// A returning guest with one striker in each state and one puck set of each kind, so every card
// look is on the page.
void GuestWithEveryState() {
    TermsAndConditionPopup::TermsAndConditionAccepted(1);
    Engine::PlayerPrefs::SetInt(Constants::LOGIN_KEY, 1);
    RevaroPlayerData record;
    record.totalGames = 3;
    record.coins = 5000;
    record.previousXpLevel = record.xpLevel;  // no level-up popup over the page
    // Striker 0 at level 10 reads MAX; 1 has 12 cards and reads 2/5, so ten went to the unlock; 2
    // has 35 cards and can be upgraded; 3 has 7 and stays locked. Puck set 1 has no entry. The
    // inventory is itself JSON text held in a string field, so the stored record nests one
    // document in another.
    record.inventoryData =
        R"({"strikerInventoryInfos":[{"strikerId":0,"totalStrikerCards":100,"currentLevel":10},)"
        R"({"strikerId":1,"totalStrikerCards":12,"currentLevel":1},{"strikerId":2,"totalStrikerCards":35,"currentLevel":1},)"
        R"({"strikerId":3,"totalStrikerCards":7,"currentLevel":1}],)"
        R"("puckInventoryInfos":[{"puckId":0,"numberOfPuckCards":0,"currentPuckState":1},{"puckId":2,"numberOfPuckCards":5}]})";
    Engine::PlayerPrefs::SetString(Constants::PLAYER_DATA_PREFS, Engine::JsonUtility::ToJson(record));
}

class EquipmentPageInWindow : public ::testing::TestWithParam<WindowSize> {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Started());
        const std::string base = server.BaseUrl();
        // Drops the scheme: with a four-letter scheme the separator is found at 4, so the host
        // starts at 7.
        ServiceAddress::SetHost(base.substr(base.find("://") + 3));
        PlayFabManager::serviceUrl = base;
        FacebookManager::serviceUrl = base;
        // This list is static and could still hold objects from the previous test.
        DDOL::objs().clear();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        const char* driver = SDL_GetCurrentVideoDriver();
        // SDL can pick another video driver when no X server is there, so the run stops here with
        // a hint instead of failing later on pixels.
        ASSERT_TRUE(driver != nullptr && std::string(driver) == "x11") << "run the window tests under an X server (xvfb-run)";
        auto window = Engine::SdlRenderer::CreateWindow("verivi equipment window test", GetParam().width, GetParam().height, 1080, 1920);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        window->setKeepFrames(true);
        Engine::AppOptions options = Testing::TestApp::Headless();
        options.headless = false;
        app = std::make_unique<Testing::TestApp>(options);
        render = static_cast<Engine::RenderSystem*>(app->app().AddSystem(std::make_unique<Engine::RenderSystem>(std::move(window))));
        app->app().AddSystem(std::make_unique<Engine::AudioSystem>(std::make_unique<Engine::NullAudioBackend>()));
        Engine::InstallInterface(app->app());
        // Has to come before the guest is written, or it would wipe the record the menu scene is
        // about to load.
        Engine::PlayerPrefs::DeleteAll();
        GuestWithEveryState();
        Engine::SceneManager::Register("UI", 0, [] { Scenes::CreateMenuScene(); });
        Engine::SceneManager::LoadSceneAsync("UI");
        // The instance and its panel may not exist during the first steps, hence the checks before
        // activeInHierarchy. The wait is bounded by 60 * 20 = 1200, so a scene that never gets
        // there fails instead of hanging.
        ASSERT_TRUE(app->StepUntil([] {
            const UIManager* registry = UIManager::Instance.get();
            return registry != nullptr && registry->panelMainView && registry->panelMainView->activeInHierarchy();
        }, 60 * 20)) << "the home screen never showed";
        // Sent once the home screen is up; the first test then expects the equipment view to be
        // shown.
        EventManager::RaiseOnHomePageUpdate(3);
        // The loading bar fades out after the home screen shows.
        app->StepSeconds(3.0);
    }
    void TearDown() override {
        // The app goes first, while the server is still running: server and dir are members and
        // are destroyed after TearDown.
        app.reset();
        DDOL::objs().clear();
    }

    // Returns the image even if the read failed, in which case no PNG is written, so a caller has
    // to check the size before using pixels.
    Engine::Image Shot() const {
        Engine::Image image;
        if (render->renderer().ReadPixels(image)) Engine::SavePng(image, GetParam().shot);
        return image;
    }
    // The shot's pixel at a canvas point given from the bottom-left in canvas units.
    static Color32 At(const Engine::Image& image, float x, float y) {
        // In a 540 by 960 window the canvas middle (540, 960) is pixel (270, 480). The clamp
        // matters at the edges: y 0 maps to row 960, one past the last, and is pulled back to 959.
        const int px = std::clamp(static_cast<int>(x * image.width / 1080.0f), 0, image.width - 1);
        const int py = std::clamp(static_cast<int>((1920.0f - y) * image.height / 1920.0f), 0, image.height - 1);
        return image.at(px, py);
    }
    // The canvas rectangle of a widget, bottom-left origin, in canvas units.
    Engine::UIRect Canvas(const Engine::Transform* widget) const {
        // ScreenRect is in window pixels, so a 540 wide window needs a scale of 2. One factor
        // serves both axes because the tested sizes have the canvas's proportions. The cast
        // requires a widget with a RectTransform.
        Engine::UIRect r = static_cast<const Engine::RectTransform*>(widget)->ScreenRect();
        const float scale = 1080.0f / static_cast<float>(render->renderer().width());
        return {r.x * scale, r.y * scale, r.width * scale, r.height * scale};
    }

    // Must stay above server, whose initializer uses its path; in reverse order, the directory
    // also outlives the server.
    VeriviTest::TempDir dir;
    VeriviTest::ServerProcess server{dir.Path() / "server"};
    std::unique_ptr<Testing::TestApp> app;
    Engine::RenderSystem* render = nullptr;
};

// Strict comparisons, so cards that merely share an edge do not overlap.
bool Overlap(const Engine::UIRect& a, const Engine::UIRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
// The half unit allows for rounding on the far edges; the near edges get no such slack.
bool Inside(const Engine::UIRect& r) { return r.x >= 0 && r.y >= 0 && r.x + r.width <= 1080.5f && r.y + r.height <= 1920.5f; }

TEST_P(EquipmentPageInWindow, ShowsEveryCardWithItsArtRarityStateAndLevel) {
    ASSERT_TRUE(EquipmentView::Instance && EquipmentView::Instance->IsShown());
    const Engine::Image shot = Shot();
    ASSERT_EQ(shot.width, GetParam().width);
    ASSERT_EQ(shot.height, GetParam().height);
    const auto& cards = EquipmentView::Instance->strikerItems;
    ASSERT_EQ(cards.size(), StrikerAndPucksManager::Instance->strikerData.strikerInfos.size());
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const StrikerShopItem& card = *cards[i];
        const Engine::UIRect r = Canvas(card.transform());
        EXPECT_TRUE(Inside(r)) << "card " << card.itemId << " is clipped";
        for (std::size_t j = i + 1; j < cards.size(); ++j)
            EXPECT_FALSE(Overlap(r, Canvas(cards[j]->transform()))) << "cards " << card.itemId << " and " << cards[j]->itemId;
        // The disc's picture is the catalogue's, drawn: its middle is not the card's face.
        ASSERT_TRUE(card.itemImage->sprite);
        // Sprites are looked up by itemId and not by the card's place in the list.
        EXPECT_EQ(card.itemImage->sprite, EquipmentSprites::Instance->strikerSprites[static_cast<std::size_t>(card.itemId)]);
        const Engine::UIRect picture = Canvas(card.itemImage->transform());
        // The disc is sampled at 28 percent of the picture's height from its bottom, and the face
        // 12 units in from the card's left edge, at half height.
        const Color32 disc = At(shot, picture.x + picture.width * 0.5f, picture.y + picture.height * 0.28f);
        const Color32 face = At(shot, r.x + 12, r.y + r.height * 0.5f);
        // Red and blue are added to the brightness difference so that a disc as bright as the face
        // but of another hue still counts as drawn.
        EXPECT_GT(std::abs(Luma(disc) - Luma(face)) + std::abs(int{disc.r} - int{face.r}) + std::abs(int{disc.b} - int{face.b}), 30)
            << "card " << card.itemId << ": disc " << Describe(disc) << " on face " << Describe(face);
        // The name and the rarity are written, and readable at the card's size.
        EXPECT_FALSE(card.itemName->text.empty());
        EXPECT_LE(card.itemName->preferredSize().x, Canvas(card.itemName->transform()).width + 0.5f)
            << "the name of card " << card.itemId << " runs past its card";
        EXPECT_EQ(card.itemType->text, RarityName(card.rarity));
        // Measured in window pixels: in the 540 wide window a font size of 40 comes to 20 and just
        // passes.
        EXPECT_GE(card.itemName->fontSize * shot.width / 1080, 20) << "names too small to read";
        // Text and bars stay inside the card.
        for (const Engine::Transform* part : {card.itemName->transform(), card.itemType->transform(), card.itemImage->transform(),
                                              card.currentProgressParent->transform()}) {
            const Engine::UIRect p = Canvas(part);
            EXPECT_TRUE(p.x >= r.x - 0.5f && p.y >= r.y - 0.5f && p.x + p.width <= r.x + r.width + 0.5f &&
                        p.y + p.height <= r.y + r.height + 0.5f)
                << "a part of card " << card.itemId << " leaves it";
        }
    }
    // One card of each state: the top, unlocked with its level, upgradable with its price, locked.
    const auto card = [&](int id) -> const StrikerShopItem& {
        for (const auto& c : cards)
            if (c->itemId == id) return *c;
        // A reference has to come back even for an unknown id, so the first card stands in and the
        // expectations on its texts fail; the list must not be empty.
        return *cards.front();
    };
    EXPECT_EQ(card(0).currentAmountOfCards->text, "MAX");
    EXPECT_EQ(card(0).currentLevel->text, "Lv 10");
    EXPECT_EQ(card(1).currentAmountOfCards->text, "2/5");
    EXPECT_EQ(card(2).requiredCoinsText->text, "200 Coins");
    EXPECT_TRUE(card(2).upgradeButton->gameObject()->activeInHierarchy());
    EXPECT_TRUE(card(3).isLocked);
    // While locked, the cards count from zero towards the unlock, so all 7 show.
    EXPECT_EQ(card(3).currentAmountOfCards->text, "7/20");
    EXPECT_TRUE(card(3).lockImage->gameObject()->activeInHierarchy());
}

TEST_P(EquipmentPageInWindow, ThePuckTabShowsEveryPuckSetWithItsState) {
    EquipmentView* view = EquipmentView::Instance.get();
    ASSERT_NE(view, nullptr);
    // Switches panels the way a user would; the steps after it let the page react and be drawn
    // before the pixels are read.
    view->pucksPanelToggle->setIsOn(true);
    app->Step(3);
    EXPECT_FALSE(view->strikerPanel->activeSelf());
    ASSERT_TRUE(view->pucksPanel->activeSelf());
    Engine::Image shot;
    ASSERT_TRUE(render->renderer().ReadPixels(shot));
    // The prefix keeps this picture apart from the striker page's, as in
    // pucks_equipment_page_540x960.png.
    Engine::SavePng(shot, std::string("pucks_") + GetParam().shot);
    const auto& cards = view->puckItems;
    ASSERT_EQ(cards.size(), StrikerAndPucksManager::Instance->pucksData.puckInfos.size());
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const PuckShopItem& card = *cards[i];
        EXPECT_TRUE(Inside(Canvas(card.transform()))) << "puck card " << card.itemId << " is clipped";
        for (std::size_t j = i + 1; j < cards.size(); ++j)
            EXPECT_FALSE(Overlap(Canvas(card.transform()), Canvas(cards[j]->transform())));
        EXPECT_EQ(card.itemImage->sprite, EquipmentSprites::Instance->puckSprites[static_cast<std::size_t>(card.itemId)]);
        EXPECT_LE(card.itemName->preferredSize().x, Canvas(card.itemName->transform()).width + 0.5f)
            << "the name of puck card " << card.itemId << " runs past its card";
        // Only set 0 has a state in the guest's record; set 1 has no entry and set 2 has cards but
        // no state, so both count as locked.
        EXPECT_EQ(card.isLocked, card.itemId != 0) << card.itemId;
    }
    const auto card = [&](int id) -> const PuckShopItem& {
        for (const auto& c : cards)
            if (c->itemId == id) return *c;
        return *cards.front();
    };
    // Puck set 1 is still to be unlocked by adverts; 2 holds 5 of its 20 cards.
    EXPECT_TRUE(card(1).adEquipmentRewardParent->activeSelf());
    EXPECT_EQ(card(1).currentAdProgressText->text, "0/2");
    EXPECT_EQ(card(2).currentAmountOfCards->text, "5/20");
    EXPECT_TRUE(card(0).usingOrNewImage->gameObject()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Sizes, EquipmentPageInWindow,
                         ::testing::Values(WindowSize{540, 960, "equipment_page_540x960.png"},
                                           WindowSize{1080, 1920, "equipment_page_1080x1920.png"}),
                         [](const ::testing::TestParamInfo<WindowSize>& p) {
                             // Gives names such as 540x960; GoogleTest wants each parameter name
                             // unique and made of letters, digits or underscores.
                             return std::to_string(p.param.width) + "x" + std::to_string(p.param.height);
                         });

}  // namespace
