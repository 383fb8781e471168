#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "board/match/PlayerTeam.h"
#include "board/player/AIPlayer.h"
#include "board/player/ActionHandler.h"
#include "board/player/OfflinePlayer.h"
#include "core/DataManager.h"
#include "core/DeviceClock.h"
#include "core/VeriviGame.h"
#include "flow/GameManager.h"
#include "flow/UIManager.h"
#include "rules/BaseVeriviGame.h"
#include "rules/OfflineAIGameMode.h"
#include "engine/scene/SceneManager.h"
#include "scenes/GameScenes.h"
#include "scenes/MatchScene.h"
#include "tests/flow/startup/support/StartupPhone.h"

// The start-up chain's resume of a saved online-looking computer match, for a returning guest whose
// log-in goes to a local server: within half a minute of boot time the menus are skipped for the
// saved match, later they are not.
namespace {

using namespace Kovra::Verivi;
using StartupTest::StartupPhone;

// The phone's own clocks with the boot clock moved on by the test, so that a save can be made to
// be seconds old without waiting for it.
class MovedBootClock final : public DeviceClock {
public:
    MovedBootClock() { DeviceClock::SetCurrent(this); }
    ~MovedBootClock() override { DeviceClock::SetCurrent(nullptr); }
    MovedBootClock(const MovedBootClock&) = delete;
    MovedBootClock& operator=(const MovedBootClock&) = delete;

    Engine::DateTime UtcNow() const override { return System().UtcNow(); }
    Engine::DateTime LocalNow() const override { return System().LocalNow(); }
    Engine::TimeSpan StandardUtcOffset() const override { return System().StandardUtcOffset(); }
    std::int64_t ElapsedRealtime() const override { return System().ElapsedRealtime() + movedMilliseconds; }

    std::int64_t movedMilliseconds = 0;
};

bool HomeShown() {
    const UIManager* registry = UIManager::Instance.get();
    return registry != nullptr && registry->panelMainView && registry->panelMainView->activeInHierarchy();
}

bool PersonMayAim(const OfflineAIGameMode& mode) {
    const OfflinePlayer* person = mode.frontPlayer.get();
    const ActionHandler* handler = person != nullptr ? person->actionHandler.get() : nullptr;
    return handler != nullptr && mode.currentPlayer.get() == person && handler->currentAction &&
           handler->currentAction.get() == handler->strikerAimAction.get();
}

struct SavedMatch {
    std::string opponent;
    int coinsAfterFee = 0;
};

// From the home screen, the online-looking match the matchmaking screen starts when nobody is
// found, played to the person's first turn, then sent to the background and brought back.
SavedMatch PlayToThePersonsTurnAndSwitchAway(StartupPhone& phone) {
    SavedMatch saved;
    GameManager* game = GameManager::Instance.get();
    OfflineAIGameMode* mode = game->offlineAIGameMode;
    phone.app->StepWith([&] {
        game->SetOnlineGameType(VeriviGame::BLACK_AND_WHITE);
        mode->SetForFakeOnlineMode();
        mode->OnFetchFakeOnlinePlayerData(1);
        game->StartOfflineAIGame(true);
    });
    EXPECT_TRUE(phone.Wait([&] { return PersonMayAim(*mode); }));
    saved.opponent = mode->onlineBotPlayerProfiles.at(0).playerName;
    saved.coinsAfterFee = DataManager::Instance->revaroPlayerData.coins;
    phone.app->app().SetApplicationPaused(true);
    phone.app->Step();
    phone.app->app().SetApplicationPaused(false);
    phone.app->Step();
    EXPECT_FALSE(DataManager::Instance->BotGameData().empty());
    // A new process knows no opponent: whatever the resume shows comes from the save.
    mode->onlineBotPlayerProfiles.clear();
    return saved;
}

// A returning guest's phone, with the real match scene a match needs, that saved an online-looking
// match at the person's first turn.
class BotMatchRejoin : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::SceneManager::Register(Scenes::kGameplay, 1, Scenes::BuildMatchScene);
        ASSERT_TRUE(phone.server.Started());
        phone.Launch();
        ASSERT_TRUE(phone.Wait(HomeShown));
        saved = PlayToThePersonsTurnAndSwitchAway(phone);
    }
    // The menus start again, `seconds` of boot time after the save.
    void StartAgainAfter(int seconds) {
        clock.movedMilliseconds = static_cast<std::int64_t>(seconds) * 1000;
        phone.log.Clear();
        phone.app->StepWith([] { GameManager::Instance->LoadUIScene(); });
    }

    MovedBootClock clock;
    StartupPhone phone{StartupTest::ReturningGuest};
    SavedMatch saved;
};

TEST_F(BotMatchRejoin, AStartTenSecondsLaterResumesTheSavedMatchInsteadOfTheMenus) {
    StartAgainAfter(10);
    OfflineAIGameMode* mode = GameManager::Instance->offlineAIGameMode;
    bool homeMeanwhile = false;
    phone.app->BeforeEachFrame([&] { homeMeanwhile = homeMeanwhile || (phone.log.Contains("IsRejoin(): True") && HomeShown()); });
    ASSERT_TRUE(phone.Wait([&] { return phone.log.Contains("IsRejoin(): True") && PersonMayAim(*mode); }, 30.0));
    EXPECT_FALSE(homeMeanwhile);
    EXPECT_EQ(GameManager::Instance->currentGameMode, mode);
    EXPECT_EQ(mode->modeType, OfflineAIGameModeType::FAKE_ONLINE);
    ASSERT_EQ(mode->onlineBotPlayerProfiles.size(), 1u);
    EXPECT_EQ(mode->onlineBotPlayerProfiles[0].playerName, saved.opponent);
    EXPECT_EQ(mode->teams.at(1)->playerUserNames, std::vector<std::string>{saved.opponent});
    EXPECT_EQ(DataManager::Instance->revaroPlayerData.coins, saved.coinsAfterFee) << "the resume took a fee";
}

TEST_F(BotMatchRejoin, AStartFortySecondsLaterGoesHomeAndDropsTheSave) {
    StartAgainAfter(40);
    ASSERT_TRUE(phone.Wait(HomeShown, 30.0));
    EXPECT_TRUE(phone.log.Contains("IsRejoin(): False"));
    EXPECT_TRUE(DataManager::Instance->BotGameData().empty());
    EXPECT_TRUE(DataManager::Instance->OfflineGameRejoinData().empty());
}

}  // namespace
