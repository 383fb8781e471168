/*
 * Plays matches to their end and checks what the game-over screen shows, what is booked in the
 * player's record and what is reported to analytics. An EndOfMatch launches the match, the test
 * edits the live record or the opponent's values, and EndAndWaitForGameOver then ends the match
 * and steps until the screen is open. The edits have to come before that call, because the result
 * is booked and the layout filled on the way to it. In the layout, item 0 is the side holding the
 * phone and item 1 its opponent. The two counting rules are tested through static functions,
 * without a match.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "board/match/PlayerTeam.h"
#include "core/DataManager.h"
#include "core/IGameManager.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "hud/TeamPanelView.h"
#include "hud/gameover/BaseGameOverType.h"
#include "hud/gameover/GameoverOneVsOneAnimation.h"
#include "inventory/CosmeticsManager.h"
#include "inventory/chests/ChestDataManager.h"
#include "progression/VeriviPassDataSO.h"
#include "progression/records/TaskEventHandler.h"
#include "rules/BaseGameMode.h"
#include "services/AdMostManager.h"
#include "tests/hud/gameover/support/EndOfMatch.h"

namespace {

using namespace Kovra::Verivi;
using GameOverTesting::EndOfMatch;
using GameOverTesting::Kind;

// A null pointer counts as inactive, so an object the layout lacks reads the same as a hidden one.
bool Active(const Engine::GameObject* o) { return o != nullptr && o->activeInHierarchy(); }
template <class T>
bool Active(const Engine::Ref<T>& c) {
    return c && c->gameObject()->activeInHierarchy();
}
// Without a selected room this is 0, and a win is then expected to leave the shown coins
// unchanged.
int WinCoins() {
    const auto room = IGameManager::Instance->CurrentSelectedRoom();
    return room ? room->winCoins : 0;
}

// --- The game-over table --------------------------------------------------------------------

struct Row {
    Kind kind;
    bool win;
    bool first;  // the player has completed no match yet
};

// Supplies both the text gtest prints for a failing row and, once its spaces are replaced, the
// row's test name.
std::ostream& operator<<(std::ostream& os, const Row& r) {
    // Indexed by the enum's value, so the order has to follow Kind: Local, Computer, FakeOnline. A
    // new kind needs a name here, or the lookup reads past the array.
    const char* kinds[] = {"local", "computer", "fakeOnline"};
    return os << kinds[static_cast<int>(r.kind)] << (r.win ? " win" : " loss") << (r.first ? " first" : " later");
}

class GameOverTable : public ::testing::TestWithParam<Row> {};

TEST_P(GameOverTable, BooksOnceOnlyOnlineTypeAndShowsWhatTheMatchKindEarns) {
    const Row& row = GetParam();
    EndOfMatch end(row.kind);
    // A reference to the live record, so the checks below see what the end of the match writes;
    // coinsBefore is a copy and keeps the old balance.
    auto& record = end.data().revaroPlayerData;
    record.totalGames = row.first ? 0 : 4;
    record.totalWin = 0;
    const int coinsBefore = record.coins;
    ASSERT_TRUE(end.EndAndWaitForGameOver(row.win));
    const bool online = row.kind == Kind::FakeOnline;
    ASSERT_EQ(IGameManager::Instance->IsOnlineGame(), online);
    GameOver1v1& layout = EndOfMatch::Layout();

    // For a later win, FakeOnline goes from 4 games and 0 wins to 5 and 1, while Local and
    // Computer stay at 4 and 0.
    EXPECT_EQ(record.totalGames, (row.first ? 0 : 4) + (online ? 1 : 0));
    EXPECT_EQ(record.totalWin, online && row.win ? 1 : 0);
    // Reports adds the key=value pairs to the name, so this pins the parameter as well as the
    // event. A later match, or a kind that is not online, expects an empty list.
    EXPECT_EQ(end.Reports("First_Match"), online && row.first ? std::vector<std::string>{"First_Match Tutorial_Step=Completed"}
                                                               : std::vector<std::string>{});
    EXPECT_EQ(end.Reports("GameComplete").size(), online ? 1u : 0u);
    EXPECT_EQ(Active(layout.playerItem[0].starObject[0].get()), online) << "levels";
    EXPECT_EQ(Active(layout.extraRewardButton), online);
    if (online) {
        const auto room = IGameManager::Instance->CurrentSelectedRoom();
        ASSERT_TRUE(room.has_value());
        // The offer depends on the result: the room's winAdReward after a win, its loseAdReward
        // after a loss.
        EXPECT_EQ(layout.extraCoinsText->text, std::string("+").append(std::to_string(row.win ? room->winAdReward : room->loseAdReward)));
        EXPECT_EQ(layout.playerItem[0].textPlayerXPLevel[0]->text, std::to_string(record.xpLevel));
    }
    // After the player's first match there is no rematch button whatever the mode says; from then
    // on the mode decides.
    EXPECT_EQ(Active(layout.buttonPlayAgain), !row.first && BaseGameMode::Running()->OffersRematch());
    EXPECT_FALSE(layout.buttonBack->interactable) << "back is usable before the show ends";

    // The count waits 1 s, then runs 2 s, and only on a win.
    end.app().StepSeconds(0.9);
    // At 0.9 s the wait still holds, so even a win shows the old balance.
    EXPECT_EQ(layout.textCoins->text, std::to_string(coinsBefore));
    end.app().StepSeconds(2.3);
    // 0.9 + 2.3 = 3.2 s, just past the 3 s that the wait and the count take together.
    EXPECT_EQ(layout.textCoins->text, std::to_string(coinsBefore + (row.win ? WinCoins() : 0)));

    // The screen opens once: a second call books and reports nothing more.
    PlayerTeam* winner = EndOfMatch::Screen()->winnerTeam;
    end.app().StepWith([winner] { EndOfMatch::Screen()->ShowView(winner); });
    // The same totals as before the second call: a later online match stays at 5 and does not
    // reach 6.
    EXPECT_EQ(record.totalGames, (row.first ? 0 : 4) + (online ? 1 : 0));
    EXPECT_EQ(end.Reports("GameComplete").size(), online ? 1u : 0u);
}

// Three kinds, win or loss, first or later: 12 rows.
std::vector<Row> AllRows() {
    std::vector<Row> rows;
    for (Kind kind : {Kind::Local, Kind::Computer, Kind::FakeOnline})
        for (bool win : {true, false})
            for (bool first : {true, false}) rows.push_back({kind, win, first});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, GameOverTable, ::testing::ValuesIn(AllRows()), [](const auto& named) {
    std::ostringstream name;
    name << named.param;
    std::string text = name.str();
    // gtest takes only letters, digits and underscores in a parameter's name, so "fakeOnline win
    // first" becomes fakeOnline_win_first.
    for (char& c : text) {
        if (c == ' ') c = '_';
    }
    return text;
});

// --- Counting ---------------------------------------------------------------------------------

TEST(GameOverCount, TheCountUpRoundsHalvesToEvenAndTheCountDownTruncates) {
    // Halfway from 0 to 5 is 2.5 and shows 2, from 0 to 7 is 3.5 and shows 4, from 0 to 3 is 1.5
    // and shows 2. Progress outside 0 to 1 is held to the ends: 1.7 gives the end value 300, -1
    // the start value 100.
    const struct {
        int start, end;
        float p;
        int shown;
    } ups[] = {{0, 5, 0.5f, 2}, {0, 7, 0.5f, 4}, {0, 3, 0.5f, 2}, {100, 300, 0.0f, 100}, {100, 300, 1.7f, 300}, {100, 300, -1.0f, 100}};
    for (const auto& c : ups) {
        SCOPED_TRACE(std::to_string(c.start) + "->" + std::to_string(c.end) + " at " + std::to_string(c.p));
        EXPECT_EQ(BaseGameOverType::CountValue(c.start, c.end, c.p), c.shown);
    }
    // 7 coins at 0.5 leave 3.5 and show 3, where rounding halves to even would show 4. Progress
    // past 1 stays at 0 and does not go negative.
    const struct {
        int coins;
        float p;
        int shown;
    } downs[] = {{200, 0.0f, 200}, {200, 0.5f, 100}, {7, 0.5f, 3}, {200, 1.0f, 0}, {200, 3.0f, 0}};
    for (const auto& c : downs) {
        SCOPED_TRACE(std::to_string(c.coins) + " at " + std::to_string(c.p));
        EXPECT_EQ(GameoverOneVsOneAnimation::CountDownValue(c.coins, c.p), c.shown);
    }
}

// --- Extra coins for an advert ----------------------------------------------------------------

// An advert layer whose answer the test gives when it likes, as a real advert answers later.
class PendingAds : public Kovra::AdMostManager {
public:
    int requests = 0;
    // Holds a copy of the caller's callback until Answer runs it, and is empty while no request is
    // outstanding.
    std::function<void(bool)> pending;
    void ShowRewardedVideo(const std::function<void(bool)>& onResult) override {
        ++requests;
        pending = onResult;
    }
    void Answer(bool watched) {
        // The callback is moved out and the member emptied before the call, so a new request made
        // from inside the callback is kept, and a second Answer without a request does nothing.
        auto answer = std::move(pending);
        pending = nullptr;
        if (answer) answer(watched);
    }
};

TEST(GameOverExtraCoins, TheButtonWaitsForTheAdvertAndOnlyAWatchedOneGrantsAndReportsOnce) {
    EndOfMatch end(Kind::FakeOnline);
    auto* ads = Engine::GameObject::Create("Ads")->AddComponent<PendingAds>();
    // Set before the match ends, so the request from the game-over screen's button reaches this
    // object; the reset at the end of the test takes it out again.
    Kovra::AdMostManager::Instance = ads;
    std::vector<int> extraCoinTasks;
    // The handler writes to a local vector, so it has to be cleared before that vector goes out of
    // scope. Progress on other task types is ignored.
    DailyTaskSystem::TaskEventHandler::onProgress.Add([&](DailyTaskSystem::TaskType type, int amount) {
        if (type == DailyTaskSystem::TaskType::CollectExtraCoin) extraCoinTasks.push_back(amount);
    });
    ASSERT_TRUE(end.EndAndWaitForGameOver(true));
    GameOver1v1& layout = EndOfMatch::Layout();
    ASSERT_TRUE(Active(layout.extraRewardButton));
    ASSERT_GT(layout.extraCoins, 0);
    // Longer than the 1 s wait and the 2 s win count, so the text check at the end concerns the
    // extra coins alone.
    end.app().StepSeconds(3.5);
    const int coins = end.data().revaroPlayerData.coins;

    // Two quick taps ask once; the button waits for the answer.
    end.app().StepWith([&] { layout.extraRewardButton->onClick.Raise(); });
    end.app().StepWith([&] { layout.extraRewardButton->onClick.Raise(); });
    EXPECT_EQ(ads->requests, 1);
    EXPECT_FALSE(layout.extraRewardButton->interactable);

    // A skipped advert grants nothing and gives the button back.
    end.app().StepWith([&] { ads->Answer(false); });
    EXPECT_TRUE(layout.extraRewardButton->interactable);
    EXPECT_TRUE(Active(layout.extraRewardButton));
    EXPECT_EQ(end.data().revaroPlayerData.coins, coins);
    EXPECT_TRUE(end.Reports("AdsInfoCount").empty());
    EXPECT_TRUE(extraCoinTasks.empty());

    end.app().StepWith([&] { layout.extraRewardButton->onClick.Raise(); });
    EXPECT_EQ(ads->requests, 2);
    end.app().StepWith([&] { ads->Answer(true); });
    // After the grant the button is hidden instead of given back, so the offer cannot be taken
    // twice.
    EXPECT_FALSE(Active(layout.extraRewardButton));
    EXPECT_EQ(end.data().revaroPlayerData.coins, coins + layout.extraCoins);
    EXPECT_EQ(end.Reports("AdsInfoCount"), std::vector<std::string>{"AdsInfoCount Location=Extra_Coins"});
    // One event of amount 1: the progress counts the collection, not the coins collected.
    EXPECT_EQ(extraCoinTasks, std::vector<int>{1});
    end.app().StepSeconds(2.2);
    EXPECT_EQ(layout.textCoins->text, std::to_string(coins + layout.extraCoins));

    DailyTaskSystem::TaskEventHandler::onProgress.Clear();
    Kovra::AdMostManager::Instance.reset();
}

// --- The values another phone sends ----------------------------------------------------------

TEST(GameOverPeerValues, AnUnknownFrameNoPictureFewerNamesAndMarkupShowDefaults) {
    EndOfMatch end(Kind::FakeOnline);
    ASSERT_TRUE(end.match().WaitForAim());
    BaseGameMode* mode = BaseGameMode::Running();
    PlayerTeam* opponent = mode->GetOpponentTeam(mode->myTeam);
    ASSERT_NE(opponent, nullptr);
    GameOver1v1& layout = EndOfMatch::Layout();
    // Both sprites are taken before the match ends, as filling the screen can replace them and
    // they are the fallbacks to compare with.
    const Engine::SpritePtr defaultPicture = layout.playerItem[1].imageProfilePic[0]->sprite;
    const Engine::SpritePtr defaultFrame = layout.playerItem[1].imageProfileFrame[0]->sprite;
    // Two names against the single profile set below, the first with markup in it.
    opponent->playerUserNames = {"<color=red>Rival</color>", "Ghost"};
    PlayerProfile hostile;
    hostile.frameId = static_cast<FrameId>(9999);
    hostile.profileSprite = nullptr;
    opponent->playerProfiles = {hostile};
    ASSERT_TRUE(end.EndAndWaitForGameOver(true));

    const GameOverTeamItemView& item = layout.playerItem[1];
    EXPECT_EQ(item.textPlayerNames[0]->text, "<color=red>Rival</color>");
    EXPECT_FALSE(item.textPlayerNames[0]->richText);
    // With rich text off, the tags are shown as literal characters and do not colour the name.
    EXPECT_EQ(item.textPlayerNames[0]->shownText(), "<color=red>Rival</color>");
    // The second name has no slot, and there is one id for the one seated player.
    EXPECT_EQ(item.textPlayerNames.size(), 1u);
    EXPECT_EQ(item.playerIds.size(), 1u);
    // No picture of its own: the one its panel showed through the match, else the layout's own.
    const auto* panel = dynamic_cast<const TeamPanelView*>(opponent->view);
    // The panel's players are read through the derived type, so the cast has to succeed before the
    // next line.
    ASSERT_NE(panel, nullptr);
    const Engine::SpritePtr shown = panel->players[0].imageProfilePic->sprite;
    EXPECT_EQ(item.imageProfilePic[0]->sprite, shown ? shown : defaultPicture);
    // Without a frame of that id, the frame shown stays the default one.
    EXPECT_EQ(item.imageProfileFrame[0]->sprite, CosmeticsManager::Instance ? CosmeticsManager::Instance->GetFrameSprite(FrameId::Frame0) : defaultFrame);
}

TEST(GameOverPeerValues, ASideWithoutNamesLeavesItsSlotEmptyAndRecordsNoId) {
    EndOfMatch end(Kind::FakeOnline);
    ASSERT_TRUE(end.match().WaitForAim());
    BaseGameMode* mode = BaseGameMode::Running();
    PlayerTeam* opponent = mode->GetOpponentTeam(mode->myTeam);
    opponent->playerUserNames.clear();
    opponent->playerProfiles.clear();
    ASSERT_TRUE(end.EndAndWaitForGameOver(false));
    const GameOverTeamItemView& item = EndOfMatch::Layout().playerItem[1];
    // An empty side must not stop the screen from opening; the player's own side still records its
    // one id, checked last.
    EXPECT_TRUE(item.playerIds.empty());
    EXPECT_EQ(item.textPlayerNames[0]->text, "");
    EXPECT_FALSE(Active(item.starObject[0].get())) << "a level shown for a side without profiles";
    EXPECT_EQ(EndOfMatch::Layout().playerItem[0].playerIds.size(), 1u);
}

}  // namespace
