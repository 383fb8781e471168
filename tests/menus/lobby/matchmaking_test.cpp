#include <gtest/gtest.h>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/IGameManager.h"
#include "core/assets/AssetManager.h"
#include "engine/render/Sprite.h"
#include "flow/GameManager.h"
#include "engine/scene/SceneManager.h"
#include "menus/BottomBar.h"
#include "menus/MainView.h"
#include "menus/lobby/GemToCoinPopup.h"
#include "menus/popups/PopupManager.h"
#include "menus/popups/PopupSingleButton.h"
#include "tests/menus/lobby/support/LobbyPhone.h"

namespace {

using namespace Kovra::Verivi;
using LobbyTest::LobbyPhone;
using LobbyTest::MatchmakingShown;
using LobbyTest::Purse;
using LobbyTest::RoomsShown;

FindingOpponentAnimationFx& Screen() { return *FindingOpponentAnimationFx::Instance; }
bool Revealed() { return Screen().textOpponentName->gameObject()->activeInHierarchy(); }

// The first room the player's coins cover twice over, of those his level opens.
TEST(RoomCarousel, OpensOnTheDearestRoomHalfTheCoinsCoverAmongTheOpenOnes) {
    struct Case {
        Purse purse;
        int centred;
    };
    // Entries 100, 250, 500, 1000, 2500, 5000 open at levels 0, 2, 4, 7, 10, 15.
    for (const Case& c : {Case{{1000, 0, 20}, 2}, Case{{1001, 0, 20}, 2}, Case{{1999, 0, 20}, 2}, Case{{2000, 0, 20}, 3},
                          Case{{2000, 0, 5}, 2}, Case{{150, 0, 20}, 0}, Case{{0, 0, 1}, 0}}) {
        LobbyPhone lobby(c.purse);
        ASSERT_TRUE(lobby.OpenRooms());
        EXPECT_EQ(RoomSelection::Instance->scroller->currentRoomCounter, c.centred) << c.purse.coins << " coins, level " << c.purse.level;
    }
}

TEST(RoomCarousel, CardsOfTheCricketVariantsShowBallsAndWicketsOrPieces) {
    LobbyPhone lobby({5000, 0, 20});
    ASSERT_TRUE(lobby.OpenRooms("Cricket"));
    const RoomModel& first = RoomSelection::Instance->scroller->panels.front()->roomData;
    EXPECT_EQ(RoomSelection::Instance->scroller->panels.front()->gameTypeText->text, "Cricket");
    EXPECT_EQ(RoomSelection::Instance->scroller->panels.front()->pucksCountText->text,
              std::to_string(first.shots) + " Balls, " + std::to_string(first.GetWickets()) + " Wickets");
    EXPECT_GT(first.GetWickets(), 0);
    lobby.TapPath("RoomSelection", "Back");
    ASSERT_TRUE(lobby.phone->Wait(LobbyTest::HomeShown));
    ASSERT_TRUE(lobby.OpenRooms("Free Style"));
    RoomItemView* card = RoomSelection::Instance->scroller->panels.front().get();
    EXPECT_EQ(card->pucksCountText->text, "Total Pieces: " + std::to_string(2 * card->roomData.freeStylePucks + 1));
    // No season runs: no card shows pass points.
    EXPECT_FALSE(card->veriviPassPointText->transform()->parent()->gameObject()->activeSelf());
}

// The room of 500 brought to the centre by its arrow and its play tapped.
bool TapPlayOnTheRoomOf500(LobbyPhone& lobby) {
    if (!lobby.OpenRooms() || !lobby.CentreRoom(2)) return false;
    lobby.TapAt(LobbyTest::Middle(lobby.Centred()->transform()->Find("Front/Play")));
    return true;
}

// 250 coins for the room of 500: 250 missing, 2.78 gems, so 3.
TEST(PlayGate, ShortOfCoinsAndGemsLeadsToTheShop) {
    LobbyPhone lobby({250, 2, 5});
    ASSERT_TRUE(TapPlayOnTheRoomOf500(lobby));
    PopupSingleButton* box = PopupManager::Instance->popupSingleButton.get();
    ASSERT_TRUE(lobby.phone->Wait([box] { return box->IsShown(); }, 3.0));
    EXPECT_EQ(box->textTitle->text, "Oo Oh !");
    EXPECT_EQ(box->textMessage->text, "You don't have enough Coins !");
    EXPECT_FALSE(MatchmakingShown());
    lobby.phone->app->StepSeconds(1.0);
    ASSERT_TRUE(lobby.TapPath("PopupSingleButton", "Card/Ok"));
    ASSERT_TRUE(lobby.phone->Wait(LobbyTest::HomeShown, 3.0));
    EXPECT_FALSE(RoomsShown());
    EXPECT_TRUE(lobby.phone->Wait([] { return MainView::Instance->bottomBar->ActiveTabIndex() == 4; }, 3.0));
    EXPECT_EQ(DataManager::Instance->revaroPlayerData.coins, 250);
    EXPECT_EQ(DataManager::Instance->revaroPlayerData.gems, 2);
}

TEST(PlayGate, EnoughGemsBuyTheMissingCoinsAndTheSearchStarts) {
    LobbyPhone lobby({250, 3, 5});
    ASSERT_TRUE(TapPlayOnTheRoomOf500(lobby));
    GemToCoinPopup* exchange = GemToCoinPopup::Instance.get();
    ASSERT_TRUE(lobby.phone->Wait([exchange] { return exchange->IsShown(); }, 3.0));
    EXPECT_EQ(exchange->_coinsAmount->text, "250");
    EXPECT_EQ(exchange->_gemsAmount->text, "3");
    // The carousel stays put behind the offer.
    EXPECT_FALSE(RoomSelection::Instance->scroller->canMove);
    lobby.phone->app->StepSeconds(1.0);
    ASSERT_TRUE(lobby.TapPath("GemToCoinPopup", "Card/Play"));
    ASSERT_TRUE(lobby.phone->Wait(MatchmakingShown, 3.0));
    EXPECT_EQ(DataManager::Instance->revaroPlayerData.coins, 500);
    EXPECT_EQ(DataManager::Instance->revaroPlayerData.gems, 0);
    EXPECT_EQ(IGameManager::Instance->CurrentSelectedRoom()->roomId, 2);
}

TEST(PlayGate, AStaleExchangeGrantsNothingAndAsksAgain) {
    LobbyPhone lobby({250, 3, 5});
    ASSERT_TRUE(TapPlayOnTheRoomOf500(lobby));
    GemToCoinPopup* exchange = GemToCoinPopup::Instance.get();
    ASSERT_TRUE(lobby.phone->Wait([exchange] { return exchange->IsShown(); }, 3.0));
    // The gems go elsewhere while the offer is open.
    DataManager::Instance->revaroPlayerData.gems = 1;
    lobby.phone->app->StepSeconds(1.0);
    ASSERT_TRUE(lobby.TapPath("GemToCoinPopup", "Card/Play"));
    PopupSingleButton* box = PopupManager::Instance->popupSingleButton.get();
    ASSERT_TRUE(lobby.phone->Wait([box] { return box->IsShown(); }, 3.0));
    EXPECT_EQ(box->textTitle->text, "Oo Oh !");
    EXPECT_EQ(DataManager::Instance->revaroPlayerData.coins, 250);
    EXPECT_EQ(DataManager::Instance->revaroPlayerData.gems, 1);
    EXPECT_FALSE(MatchmakingShown());
}

// A real opponent whose picture the room layer loads on the third frame: revealed on that frame;
// the coins fall by the fee from 1 s to 3 s later.
TEST(Matchmaking, RevealsARealOpponentWithThePictureAndCountsTheCoinsDown) {
    LobbyPhone lobby({1000, 0, 5});
    ASSERT_TRUE(lobby.OpenRooms());
    ASSERT_EQ(RoomSelection::Instance->scroller->currentRoomCounter, 2);
    ASSERT_TRUE(lobby.PlayCentred());
    EXPECT_EQ(Screen().textCoins->text, "1000");
    NetworkPlayerData opponent;
    opponent.networkID = 2;
    opponent.playerProfile.playerName = "<color=red>Abcdefghijklmnopqrstuvwxyz</color>";
    // A frame id no catalogue knows must not stop the reveal.
    opponent.playerProfile.frameId = static_cast<FrameId>(99);
    opponent.playerProfile.revaroPlayerData.xpLevel = 7;
    lobby.phone->app->StepWith([&] {
        NetworkManager::Instance->playersData.push_back(opponent);
        EventManager::RaiseOnMatchFound();
    });
    EXPECT_FALSE(Screen().buttonBack->interactable);
    lobby.phone->app->Step();
    EXPECT_FALSE(Revealed());
    // The picture the room layer loaded; a headless run paints none, so any sprite object does.
    const Engine::SpritePtr picture = Engine::Sprite::Create(nullptr);
    ASSERT_NE(picture, nullptr);
    lobby.phone->app->StepWith([&] { NetworkManager::Instance->playersData.back().playerProfile.profileSprite = picture; });
    EXPECT_TRUE(Revealed());
    EXPECT_EQ(Screen().imageOpponentImage->sprite, picture);
    EXPECT_FALSE(Screen().textOpponentName->richText);
    EXPECT_EQ(Screen().textOpponentName->text, "<color=red>Abcdefghi");
    EXPECT_EQ(Screen().textOpponentLevel->text, "7");
    EXPECT_EQ(Screen().textOpponentBetAmount->text, "500");
    lobby.phone->app->StepSeconds(0.95);
    EXPECT_EQ(Screen().textCoins->text, "1000");
    lobby.phone->app->StepSeconds(1.05);
    const int halfway = std::stoi(Screen().textCoins->text);
    EXPECT_GT(halfway, 650);
    EXPECT_LT(halfway, 850);
    lobby.phone->app->StepSeconds(1.1);
    EXPECT_EQ(Screen().textCoins->text, "500");
    // A display only: the fee is charged when the match starts.
    EXPECT_EQ(DataManager::Instance->revaroPlayerData.coins, 1000);
    // Escape after a reveal does nothing.
    lobby.input->Key(Engine::KeyCode::Escape);
    lobby.phone->app->Step(2);
    EXPECT_TRUE(MatchmakingShown());
    EXPECT_FALSE(RoomsShown());
}

TEST(Matchmaking, AnOpponentWhosePictureNeverComesIsShownWithTheDefaultFaceAfterFiveSeconds) {
    LobbyPhone lobby({1000, 0, 5});
    ASSERT_TRUE(lobby.OpenRooms());
    ASSERT_TRUE(lobby.PlayCentred());
    NetworkPlayerData opponent;
    opponent.networkID = 2;
    opponent.playerProfile.playerName = "Guest";
    lobby.phone->app->StepWith([&] {
        NetworkManager::Instance->playersData.push_back(opponent);
        EventManager::RaiseOnMatchFound();
    });
    lobby.phone->app->StepSeconds(4.8);
    EXPECT_FALSE(Revealed());
    lobby.phone->app->StepSeconds(0.4);
    EXPECT_TRUE(Revealed());
    EXPECT_EQ(Screen().imageOpponentImage->sprite, AssetManager::Instance->spriteDefaultAvtaar);
    EXPECT_EQ(Screen().textOpponentName->text, "Guest");
}

// The network's wait and a failed search both ask for the computer: one match starts, 4 s after
// the first ask.
TEST(Matchmaking, TwoAsksForTheComputerStartOneMatchFourSecondsAfterTheFirst) {
    LobbyPhone lobby({1000, 0, 5});
    ASSERT_TRUE(lobby.OpenRooms());
    ASSERT_TRUE(lobby.PlayCentred());
    lobby.phone->app->StepWith([] { Screen().StartFakeAIGame(); });
    EXPECT_TRUE(Revealed());
    EXPECT_FALSE(Screen().buttonBack->interactable);
    EXPECT_TRUE(IGameManager::Instance->IsFakeOnlineGame());
    lobby.phone->app->StepSeconds(1.0);
    lobby.phone->app->StepWith([] { Screen().StartFakeAIGame(); });
    lobby.phone->app->StepSeconds(2.8);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name, std::string("UI"));
    EXPECT_EQ(lobby.matchLoads, 0);
    ASSERT_TRUE(lobby.phone->Wait([&] { return lobby.matchLoads > 0; }, 8.0));
    lobby.phone->app->StepSeconds(8.0);
    EXPECT_EQ(lobby.matchLoads, 1);
}

// A friend host's wait, which no computer ends: the estimate counts down once and keeps its last
// second.
TEST(Matchmaking, AnEstimateCountsDownOnceAndKeepsItsLastSecond) {
    LobbyPhone lobby({1000, 0, 5});
    ASSERT_TRUE(lobby.OpenRooms());
    // What the friends' variant choice leaves before the host picks a room.
    IGameManager::Instance->matchMode = MatchMode::FRIENDLY_MATCH;
    ASSERT_TRUE(lobby.PlayCentred());
    // The room service may have made the room already: then its code shows instead.
    EXPECT_TRUE(Screen().creatingRoomIndicator->activeSelf() || Screen().roomNamePanel->activeSelf());
    lobby.phone->app->StepWith([] { Screen().ShowEstimatedTime(7); });
    EXPECT_EQ(Screen().estimatedTimeText->text, "Estimated Wait 7s");
    lobby.phone->app->StepSeconds(0.5);
    lobby.phone->app->StepWith([] { Screen().ShowEstimatedTime(7); });
    lobby.phone->app->StepSeconds(1.0);
    EXPECT_EQ(Screen().estimatedTimeText->text, "Estimated Wait 6s");
    lobby.phone->app->StepSeconds(6.0);
    EXPECT_EQ(Screen().estimatedTimeText->text, "Estimated Wait 1s");
    lobby.phone->app->StepSeconds(3.0);
    EXPECT_EQ(Screen().estimatedTimeText->text, "Estimated Wait 1s");
    EXPECT_TRUE(Screen().estimatedTimeText->gameObject()->activeInHierarchy());
}

// What a joined friend's room names, as the room layer hands it over: only a variant offered to
// friends in a room of the table sets a match up and shows the search without its way back.
TEST(FriendsMatch, TheHostsRoomSetsTheMatchUpOnlyForAFriendsVariantInAKnownRoom) {
    LobbyPhone lobby({5000, 0, 20});
    GameManager* game = GameManager::Instance.get();
    struct Case {
        int variant;
        int room;
        bool setUp;
    };
    for (const Case& c : {Case{static_cast<int>(VeriviGame::DISC_POOL), 1, false}, Case{9, 1, false},
                          Case{static_cast<int>(VeriviGame::CRICKET), 42, false}, Case{static_cast<int>(VeriviGame::CRICKET), 1, true}}) {
        game->matchMode = MatchMode::NORMAL;
        lobby.phone->app->StepWith([&] { game->SetFriendlyMatchData(static_cast<VeriviGame>(c.variant), c.room); });
        EXPECT_EQ(MatchmakingShown(), c.setUp) << c.variant << " in " << c.room;
        EXPECT_EQ(game->matchMode == MatchMode::FRIENDLY_MATCH, c.setUp) << c.variant << " in " << c.room;
    }
    EXPECT_EQ(game->CurrentVeriviGame(), VeriviGame::CRICKET);
    EXPECT_EQ(game->CurrentSelectedRoom()->roomId, 1);
    EXPECT_FALSE(Screen().buttonBack->interactable);
}

}  // namespace
