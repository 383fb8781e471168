/*
 * Forces a win in a running computer match, asks for a rematch and watches what comes of it: a
 * newly seated match, a message box, or a refusal. A panel bound in place of the result screen
 * records the chat bubbles and button changes, while coins, match counts and the active scene show
 * the lasting effects.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "board/match/PlayerTeam.h"
#include "board/player/AIPlayer.h"
#include "core/DDOL.h"
#include "core/DataManager.h"
#include "core/RoomManager.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "menus/popups/PopupManager.h"
#include "rules/IGameOverResultPanel.h"
#include "rules/OfflineAIGameMode.h"
#include "tests/rules/snapshot/support/SnapshotMatch.h"

// The rematch after a computer match: a plain match restarts by its variant, an online-looking one
// checks the coins, then lets the bot accept the first rematch of a series by the room's chance.
namespace {

using namespace Kovra::Verivi;
using SnapshotTesting::SnapshotMatch;

DataManager& Data() { return *DataManager::Instance; }

// Tells by the active scene's name whether the game has left the match.
bool InTheMenus() { return Engine::SceneManager::GetActiveScene().name == "UI"; }

// The game-over screen's result panel as the rematch drives it.
class RecordingResultPanel : public IGameOverResultPanel {
public:
    // Binds this object as the result panel for its own lifetime, so a test must create it before
    // asking for the rematch to catch the first bubble.
    RecordingResultPanel() : scope_(IGameOverResultPanel::Instance, *this) {}
    void ShowMessage(int sideSlot, int playerSlot, const std::string& message) override {
        bubbles.emplace_back(sideSlot, playerSlot, message);
    }
    void SetBackButtonInteractable(bool on) override { back = on; }
    void SetExtraRewardButtonInteractable(bool on) override { extraReward = on; }

    std::vector<std::tuple<int, int, std::string>> bubbles;
    // Empty until the button is first set, which lets a test tell "never touched" from "switched
    // off".
    std::optional<bool> back;
    std::optional<bool> extraReward;

private:
    // Declared last, so the recorded fields are already there when the binding is made and are
    // still there when it ends.
    Engine::Binding<IGameOverResultPanel>::Scope scope_;
};

// The win and the request go in as two separate steps, in this order, so the request meets a match
// that has already ended.
void EndAndAskForARematch(SnapshotMatch& match) {
    match.app().StepWith([&] { match.manager().ForceWin(); });
    match.app().StepWith([&] { match.mode().PlayAgain(); });
}

// Turns seconds into frames at 60 a second, so 6 gives 360. Refused rematches expect false here,
// which works only if the ended match's two players have left the list by then.
bool NextMatchSeated(SnapshotMatch& match, double seconds) {
    return match.app().StepUntil([&] { return match.mode().players.size() == 2; }, static_cast<int>(seconds * 60));
}

TEST(PlainRematch, BlackAndWhiteRestartsWithTheColoursSwapped) {
    SnapshotMatch match(VeriviGame::BLACK_AND_WHITE);
    match.LaunchPlain(1);
    ASSERT_TRUE(match.WaitForAim());
    // Fixes the starting colour, without which B after the rematch would not prove a swap.
    ASSERT_EQ(match.mode().teams[0]->coinType, CoinType::A);
    EndAndAskForARematch(match);
    // The count goes up with the request itself, before the next match is seated, and the odd
    // count then gives the person B.
    EXPECT_EQ(match.mode().noOfGames, 1);
    EXPECT_EQ(match.mode().attemptType, AttemptType::PLAY_AGAIN);
    ASSERT_TRUE(NextMatchSeated(match, 10));
    EXPECT_EQ(match.manager().currentVeriviGame->veriviGame, VeriviGame::BLACK_AND_WHITE);
    EXPECT_EQ(match.mode().teams[0]->coinType, CoinType::B);
    EXPECT_EQ(match.mode().teams[1]->playerUserNames, std::vector<std::string>{"AI"});
}

// Ours: the plain launch plays black and white, so a cricket rematch goes through the launch that
// keeps the variant, as the same-phone mode's does.
TEST(PlainRematch, CricketStaysCricketAndFreeStyleKeepsItsPuckCount) {
    for (const VeriviGame variant : {VeriviGame::CRICKET, VeriviGame::FREE_STYLE}) {
        SnapshotMatch match(variant);
        match.LaunchPlain(0);
        ASSERT_TRUE(match.WaitForAim());
        // Read before the rematch, as the manager's count afterwards is the value under test.
        const int pucks = match.manager().coinCount;
        EndAndAskForARematch(match);
        ASSERT_TRUE(NextMatchSeated(match, 10)) << VeriviGameName(variant);
        EXPECT_EQ(match.manager().currentVeriviGame->veriviGame, variant);
        EXPECT_EQ(match.manager().coinCount, pucks) << VeriviGameName(variant);
    }
}

TEST(PlainRematch, DiscPoolAndCricketStyleOfferNoneAndStartNothing) {
    for (const VeriviGame variant : {VeriviGame::DISC_POOL, VeriviGame::CRICKET_STYLE}) {
        SnapshotMatch match(variant);
        match.LaunchPlain(0);
        ASSERT_TRUE(match.WaitForAim());
        EXPECT_FALSE(match.mode().OffersRematch()) << VeriviGameName(variant);
        EndAndAskForARematch(match);
        // Six seconds without new seats, still outside the menus: the request neither starts a
        // match nor leaves for home.
        EXPECT_FALSE(NextMatchSeated(match, 6)) << VeriviGameName(variant);
        EXPECT_EQ(match.manager().gameState, GameState::NONE);
        EXPECT_FALSE(InTheMenus());
    }
}

// The balance before the request, the box it should bring up, and the balance that must remain
// afterwards.
struct CoinsCase {
    const char* name;
    int coins;
    const char* title;
    const char* message;
    int coinsAfter;
};

class ShortOfCoins : public ::testing::TestWithParam<CoinsCase> {};

// In the room of 500 with the first room at 100.
TEST_P(ShortOfCoins, ShowsTheBoxStartsNoRematchAndItsOkGoesHome) {
    SnapshotMatch match(VeriviGame::BLACK_AND_WHITE);
    PopupManager* popups = PopupManager::Create();
    popups->gameObject()->AddComponent<DDOL>();
    ASSERT_TRUE(match.LaunchToFirstAim());
    const RoomModel* room = RoomManager::Instance->GetRoomModel(2);
    ASSERT_EQ(room->entryCoins, 500);
    ASSERT_EQ(RoomManager::Instance->GetRoomModel(0)->entryCoins, 100);
    // The match was launched in the first room, so the dearer room is selected afterwards to make
    // the rematch check against a fee of 500.
    Data().currentSelectedRoom(*room);
    Data().revaroPlayerData.coins = GetParam().coins;
    RecordingResultPanel panel;
    EndAndAskForARematch(match);

    // Any gift is paid with the request, not with the OK button. The same check after going home
    // shows that OK does not pay a second time.
    EXPECT_EQ(Data().revaroPlayerData.coins, GetParam().coinsAfter);
    const PopupSingleButton* box = popups->popupSingleButton.get();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->textTitle->text, GetParam().title);
    EXPECT_EQ(box->textMessage->text, GetParam().message);
    EXPECT_TRUE(panel.bubbles.empty()) << "no rematch routine";
    match.app().StepWith([&] { popups->popupSingleButton->OnOK(); });
    EXPECT_TRUE(match.app().StepUntil(InTheMenus, 900));
    EXPECT_EQ(Data().revaroPlayerData.coins, GetParam().coinsAfter);
}

// With 50 coins the player cannot even enter the room at 100, so 400 are given, making 450. With
// 300 that room is still open, so nothing is given, though 500 is out of reach.
INSTANTIATE_TEST_SUITE_P(
    Coins, ShortOfCoins,
    ::testing::Values(CoinsCase{"BelowTheFirstRoom", 50, "Insufficient Coins!", "Click Ok to receive 400 coins!", 450},
                      CoinsCase{"EnoughForTheFirstRoomOnly", 300, "Oo Oh!", "Not Enough Coins to Rematch.", 300}),
    [](const auto& named) { return std::string(named.param.name); });

// Changes each entry with this room id; a room without an entry is left as it was, and nothing
// reports it.
void SetChance(OfflineAIGameMode& mode, int roomId, int chance) {
    for (AIRematchPossibility& entry : mode.rematchPossibility)
        if (entry.roomId == roomId) entry.possibility = chance;
}

using Bubble = std::tuple<int, int, std::string>;

TEST(OnlineLookingRematch, ACertainChanceAcceptsTheFirstRematchOfASeriesOnlyAndChargesTheFeeAgain) {
    SnapshotMatch match(VeriviGame::BLACK_AND_WHITE);
    ASSERT_TRUE(match.LaunchToFirstAim());
    // A chance of 100, like the 0 in the refusal test, takes the luck out of the bot's answer.
    SetChance(match.mode(), 0, 100);
    Data().revaroPlayerData.coins = 1000;
    {
        // The inner block ends this panel's binding before the second request gets a panel of its
        // own with no bubbles.
        RecordingResultPanel panel;
        EndAndAskForARematch(match);
        // Right after the request only the person's bubble is there; the bot's answer on side 1
        // comes while the frames are stepped.
        EXPECT_EQ(panel.bubbles, (std::vector<Bubble>{{0, 0, "Let's Play Again !"}}));
        ASSERT_TRUE(NextMatchSeated(match, 4 + 3 + 5));
        EXPECT_EQ(panel.bubbles, (std::vector<Bubble>{{0, 0, "Let's Play Again !"}, {1, 0, "Let's Play Again !"}}));
        // True only if the button was really set to off; an untouched, empty value does not equal
        // false.
        EXPECT_EQ(panel.back, false);
        // This count marks the series as having had its rematch, so the next request is refused
        // although the chance is still 100.
        EXPECT_EQ(match.variant().numberOfMatchesPlayed, 1);
        EXPECT_EQ(match.manager().currentVeriviGame, &match.variant());
        EXPECT_EQ(Data().revaroPlayerData.coins, 1000 - RoomManager::Instance->GetRoomModel(0)->entryCoins);
    }
    // The accepted rematch opens with the computer; the second request of the series is refused.
    ASSERT_TRUE(match.app().StepUntil([&] { return match.current() != nullptr; }, 600));
    EXPECT_EQ(match.current(), static_cast<BasePlayer*>(match.mode().backPlayer.get()));
    RecordingResultPanel panel;
    EndAndAskForARematch(match);
    EXPECT_FALSE(NextMatchSeated(match, 4 + 3 + 2));
    EXPECT_EQ(panel.bubbles, (std::vector<Bubble>{{0, 0, "Let's Play Again !"}, {1, 0, "Can't Play Right Now!"}}));
    EXPECT_EQ(panel.extraReward, true);
    // A refusal turns the extra reward button on and never touches the back button, unlike the
    // accepted rematch above.
    EXPECT_FALSE(panel.back.has_value());
}

TEST(OnlineLookingRematch, ANoChanceRoomRefusesTheFirstRematch) {
    SnapshotMatch match(VeriviGame::BLACK_AND_WHITE);
    ASSERT_TRUE(match.LaunchToFirstAim());
    SetChance(match.mode(), 0, 0);
    Data().revaroPlayerData.coins = 1000;
    RecordingResultPanel panel;
    EndAndAskForARematch(match);
    EXPECT_FALSE(NextMatchSeated(match, 4 + 3 + 2));
    EXPECT_EQ(panel.bubbles, (std::vector<Bubble>{{0, 0, "Let's Play Again !"}, {1, 0, "Can't Play Right Now!"}}));
    // A refusal leaves the series count at 0 and takes no fee.
    EXPECT_EQ(match.variant().numberOfMatchesPlayed, 0);
    EXPECT_EQ(Data().revaroPlayerData.coins, 1000);
}

}  // namespace
