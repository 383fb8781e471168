#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/DataManager.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/InterfaceSystems.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameManager.h"
#include "flow/UIManager.h"
#include "menus/FindingOpponentAnimationFx.h"
#include "menus/lobby/RoomSelection.h"
#include "online/NetworkManager.h"
#include "online/PunNetwork.h"
#include "rules/OfflineAIGameMode.h"
#include "scenes/GameScenes.h"
#include "scenes/MatchScene.h"
#include "tests/menus/lobby/support/LobbyPhone.h"

namespace {

using namespace Kovra::Verivi;

using LobbyTest::HomeShown;
using LobbyTest::MatchmakingShown;
using LobbyTest::Middle;
using LobbyTest::RoomsShown;

RoomItemView* Card(int index) {
    Scroller* carousel = RoomSelection::Instance->scroller.get();
    return carousel->panels.at(static_cast<std::size_t>(index)).get();
}

// A new player (500 coins, level 1), the game's match scene behind the launches.
struct NewPlayerInLobby : ::testing::Test {
    std::unique_ptr<LobbyTest::LobbyPhone> lobby;
    StartupTest::StartupPhone* phone = nullptr;
    Testing::ScriptedInput* input = nullptr;

    void SetUp() override {
        lobby = std::make_unique<LobbyTest::LobbyPhone>(std::nullopt, true);
        phone = lobby->phone.get();
        input = lobby->input.get();
        ASSERT_TRUE(HomeShown());
    }
    void TearDown() override { lobby.reset(); }

    void TapAt(Engine::Vector2 at) { lobby->TapAt(at); }
    void Swipe(float dx) { lobby->Swipe(dx); }
    // Until the slide in progress has ended.
    void Settle() {
        ASSERT_TRUE(phone->Wait([] { return !RoomSelection::Instance->scroller->isMoving; }, 3.0));
        phone->app->Step(2);
    }
    int Centred() const { return RoomSelection::Instance->scroller->currentRoomCounter; }
    void OpenVeriviRooms() {
        ASSERT_TRUE(lobby->OpenRooms());
        phone->app->Step(2);
    }
};

TEST_F(NewPlayerInLobby, TakesTheFirstRoomPastALockedOneIntoAMatchAgainstAnOnlineLookingComputer) {
    OpenVeriviRooms();
    // Half of 500 covers the second room's 250, but it opens at level 2: the carousel opens on the first.
    ASSERT_EQ(RoomSelection::Instance->scroller->panels.size(), 6u);
    EXPECT_EQ(Centred(), 0);
    RoomItemView* first = Card(0);
    EXPECT_EQ(first->gameTypeText->text, "Verivi");
    EXPECT_EQ(first->entryFeeText->text, "Entry Fee : 100");
    EXPECT_EQ(first->pucksCountText->text, "Total Pieces: 19");
    EXPECT_EQ(first->winAmountText->text, "180");
    EXPECT_FALSE(first->lockPanel->gameObject()->activeInHierarchy());
    EXPECT_EQ(first->onlinePlayersText->text, "---");

    // A swipe shorter than a swipe moves nothing; a real one brings the second room in 0.4 s.
    Swipe(-30);
    Settle();
    EXPECT_EQ(Centred(), 0);
    Swipe(-400);
    EXPECT_TRUE(RoomSelection::Instance->scroller->isMoving);
    Settle();
    EXPECT_EQ(Centred(), 1);
    RoomItemView* second = Card(1);
    EXPECT_NEAR(Middle(second->transform()).x, 540.0f, 1.0f);
    ASSERT_TRUE(second->lockPanel->gameObject()->activeInHierarchy());
    EXPECT_EQ(second->unlockAtText->text, "Unlocks at Level 2");

    // Its play tap only shakes the lock, without the button sound.
    const Engine::Vector3 rest = second->lockPanel->transform()->localPosition();
    phone->speaker->ClearCalls();
    TapAt(Middle(second->lockPanel->transform()));
    bool moved = false;
    for (int i = 0; i < 20 && !moved; ++i) {
        phone->app->Step();
        moved = second->lockPanel->transform()->localPosition() != rest;
    }
    EXPECT_TRUE(moved);
    EXPECT_FALSE(phone->Sounding("S_UI_BUTTON_DEFAULT", Engine::AudioBusId::Sfx));
    EXPECT_TRUE(RoomsShown());
    EXPECT_FALSE(MatchmakingShown());

    // Back to the first, whose estimate of players online has come in meanwhile.
    Swipe(400);
    Settle();
    ASSERT_EQ(Centred(), 0);
    ASSERT_TRUE(phone->Wait([&] { return first->onlinePlayersText->text != "---"; }, 8.0));
    const int estimate = std::stoi(first->onlinePlayersText->text);
    // 61 to 63 % of 40 to 42 players, × 10.
    EXPECT_GE(estimate, 244);
    EXPECT_LE(estimate, 265);

    TapAt(Middle(first->transform()->Find("Front/Play")));
    ASSERT_TRUE(phone->Wait(MatchmakingShown));
    EXPECT_FALSE(RoomsShown());
    FindingOpponentAnimationFx* screen = FindingOpponentAnimationFx::Instance.get();
    EXPECT_EQ(GameManager::Instance->gameState, GameState::MATCHMAKING);
    EXPECT_TRUE(screen->buttonBack->interactable);
    EXPECT_EQ(screen->textPlayerBetAmount->text, "100");
    EXPECT_EQ(screen->matchmakingAnimation->totalBetCoins, 180);
    EXPECT_EQ(screen->matchmakingAnimation->playerBetCoins, 100);
    EXPECT_FALSE(screen->textOpponentName->gameObject()->activeInHierarchy());

    // Nobody comes: the computer is revealed as an online player, the coins fall by the fee, and
    // its match starts 4 s later with this room's settings.
    ASSERT_TRUE(phone->Wait([&] { return screen->textOpponentName->gameObject()->activeInHierarchy(); }, 30.0));
    EXPECT_FALSE(screen->buttonBack->interactable);
    EXPECT_FALSE(screen->textOpponentName->text.empty());
    ASSERT_TRUE(phone->Wait([&] { return screen->textCoins->text == "400"; }, 3.5));
    ASSERT_TRUE(phone->Wait([] { return Engine::SceneManager::GetActiveScene().name == Scenes::kGameplay; }, 30.0));
    GameManager* game = GameManager::Instance.get();
    // The seats of an online-looking match come with the computer mode's own work; the mode, its
    // kind and the settings are this road's.
    ASSERT_TRUE(phone->Wait([game] { return game->currentGameMode == game->offlineAIGameMode; }, 30.0));
    EXPECT_TRUE(game->IsFakeOnlineGame());
    EXPECT_EQ(game->CurrentVeriviGame(), VeriviGame::BLACK_AND_WHITE);
    ASSERT_TRUE(game->CurrentSelectedRoom().has_value());
    EXPECT_EQ(game->CurrentSelectedRoom()->roomId, 0);
    EXPECT_EQ(game->coinCount, 9);
    phone->app->StepSeconds(2.0);
    EXPECT_EQ(DataManager::Instance->revaroPlayerData.coins, 400);
}

TEST_F(NewPlayerInLobby, GoesBackFromTheSearchToARebuiltCarouselAndFromThereHome) {
    OpenVeriviRooms();
    const Engine::Ref<RoomItemView> before(Card(0));
    TapAt(Middle(Card(0)->transform()->Find("Front/Play")));
    ASSERT_TRUE(phone->Wait(MatchmakingShown));
    FindingOpponentAnimationFx* screen = FindingOpponentAnimationFx::Instance.get();
    phone->app->StepSeconds(1.0);
    ASSERT_TRUE(screen->buttonBack->interactable);
    ASSERT_TRUE(lobby->TapPath("FindingOpponentView", "Back"));
    ASSERT_TRUE(phone->Wait(RoomsShown));
    EXPECT_FALSE(MatchmakingShown());
    EXPECT_EQ(GameManager::Instance->gameState, GameState::NONE);
    ASSERT_EQ(RoomSelection::Instance->scroller->panels.size(), 6u);
    // Every card made anew.
    EXPECT_FALSE(before);
    EXPECT_EQ(Centred(), 0);
    // No computer match follows the cancelled search.
    phone->app->StepSeconds(12.0);
    EXPECT_NE(Engine::SceneManager::GetActiveScene().name, Scenes::kGameplay);
    EXPECT_FALSE(screen->fakeAiGameRoutine.IsRunning());

    // The back key leaves the room selection for home.
    input->Key(Engine::KeyCode::Escape);
    phone->app->Step(2);
    EXPECT_TRUE(phone->Wait(HomeShown, 3.0));
    EXPECT_FALSE(RoomsShown());
    EXPECT_EQ(GameManager::Instance->matchMode, MatchMode::NORMAL);
}

}  // namespace
