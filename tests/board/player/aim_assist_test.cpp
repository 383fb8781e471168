/*
 * Checks how the aim assist is bought, priced, consumed and restored after an interruption, using
 * real managers with preferences held in memory. A use goes through OnUseAimAssist, and the
 * consumed event then ends it, as the hit would. The tests compare the manager's live state with
 * what DataManager has stored, while small recorders capture the analytics calls, task reports and
 * enable events. The events are shared beyond a single test, so the fixture unhooks its handlers
 * at the end.
 */
#include <gtest/gtest.h>

#include <optional>

#include <memory>
#include <string>
#include <vector>

#include "board/player/AimAssistManager.h"
#include "core/DataManager.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "flow/GameManager.h"
#include "progression/records/TaskEventHandler.h"
#include "rules/BaseGameMode.h"
#include "services/AnalyticsManager.h"
#include "tests/core/support/ManualDeviceClock.h"
#include "tests/support/TestApp.h"

namespace {

using namespace Kovra::Verivi;
using Kovra::Verivi::DailyTaskSystem::TaskEventHandler;
using Kovra::Verivi::DailyTaskSystem::TaskType;

class Analytics : public Kovra::Plugins::Analytics::AimAssistAnalyticsManager {
public:
    // One entry per reported use, with 0 for a free one. A refused use adds nothing, so the length
    // also counts the accepted uses.
    std::vector<int> gems;
    void OnAimAssistUsed(VeriviGame, const std::string&, int gemsSpent) override { gems.push_back(gemsSpent); }
};

// Records the task reports together with the free uses at the moment of each report.
struct TaskLog : Engine::Component {
    std::vector<int> freeUsesAtReport;
    void OnProgress(TaskType type, int amount) {
        // The free-use count is read inside the callback, which shows whether it was lowered
        // before or after the report went out.
        if (type == TaskType::USE_SUPER_AIM && amount == 1)
            freeUsesAtReport.push_back(DataManager::Instance->revaroPlayerData.aimAssists);
    }
};

struct AimAssistFixture : ::testing::Test {
    Testing::ManualDeviceClock clock;
    Analytics analytics;
    // Optional so that the binding can start in SetUp and end in TearDown, while the analytics
    // object it refers to still exists.
    std::optional<Engine::Binding<Kovra::Plugins::Analytics::AimAssistAnalyticsManager>::Scope> analyticsBound;
    int enables = 0;
    std::unique_ptr<Testing::TestApp> app;
    BaseGameMode* mode = nullptr;
    GameManager* manager = nullptr;
    DataManager* data = nullptr;
    AimAssistManager* assist = nullptr;
    TaskLog* tasks = nullptr;
    int enableToken = 0;

    void SetUp() override {
        Engine::PlayerPrefs::OpenInMemory();
        app = std::make_unique<Testing::TestApp>();
        manager = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        GameManager::Instance = manager;
        // A realtime room match unless a test says otherwise.
        mode = Engine::GameObject::Create("GameMode")->AddComponent<BaseGameMode>();
        mode->gameMode = GameMode::ONLINE;
        manager->currentGameMode = mode;
        data = Engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
        assist = Engine::GameObject::Create("AimAssist")->AddComponent<AimAssistManager>();
        tasks = Engine::GameObject::Create("Tasks")->AddComponent<TaskLog>();
        TaskEventHandler::onProgress.Add(tasks, &TaskLog::OnProgress);
        analyticsBound.emplace(Kovra::Plugins::Analytics::AimAssistAnalyticsManager::Instance, analytics);
        enableToken = AimAssistManager::onAimAssistEnable.Add([this] { ++enables; });
        app->Step();
    }
    void TearDown() override {
        // The handler captures this fixture, so leaving it registered would let a later raise call
        // into a destroyed object.
        AimAssistManager::onAimAssistEnable.Remove(enableToken);
        // Unhooked before the application is torn down, while the component is still there to be
        // named.
        TaskEventHandler::onProgress.Remove(tasks, &TaskLog::OnProgress);
        analyticsBound.reset();
        app.reset();
        GameManager::Instance.reset();
        Engine::PlayerPrefs::Close();
    }

    void Price(int base, int increment, int max) {
        assist->aimAssistData = {base, increment, max};
        // The reset makes the new base the current price; changing the data alone would leave the
        // price of the previous case.
        assist->ResetAimAssistCost();
    }
    // One assisted shot: buy, then the hit ends it.
    bool UseAndShoot() {
        // The consumed event is raised even when the use was refused. Without it, an accepted use
        // would stay on and the next purchase would be turned down.
        const bool used = assist->OnUseAimAssist();
        AimAssistManager::RaiseOnAimAssistConsumed();
        return used;
    }
};

TEST_F(AimAssistFixture, PaidUsesRaiseThePriceUpToTheMaximum) {
    struct Case {
        int base, increment, max, gems;
        std::vector<int> paid;  // gems spent by each use in turn
        int priceAfter;
    };
    // In the first case the price goes 20, then 30 capped to 25, then stays at 25, so 70 of 100
    // gems are spent. In the second, 20 + 30 + 40 leaves 10 gems and a next price of 50.
    const Case cases[] = {
        {20, 10, 25, 100, {20, 25, 25}, 25},
        {20, 10, 100, 100, {20, 30, 40}, 50},
        {20, 10, 100, 50, {20, 30}, 40},  // the third use is refused: 50 − 20 − 30 = 0 gems
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.max);
        Price(c.base, c.increment, c.max);
        // With no free uses, each use has to be paid in gems.
        data->revaroPlayerData.aimAssists = 0;
        data->revaroPlayerData.gems = c.gems;
        // The cases share one fixture, so records from the previous case are dropped.
        analytics.gems.clear();
        for (int i = 0; i < 3; ++i) UseAndShoot();
        EXPECT_EQ(analytics.gems, c.paid);
        // A refused use must not raise the price: in the third case it stays at 40.
        EXPECT_EQ(assist->currentAimAssistCost, c.priceAfter);
        EXPECT_EQ(data->LastAimAssistCost(), c.priceAfter);
        int spent = 0;
        for (int g : c.paid) spent += g;
        EXPECT_EQ(data->revaroPlayerData.gems, c.gems - spent);
    }
}

TEST_F(AimAssistFixture, AFreeUseIsSpentBeforeTheReportThatSavesIt) {
    Price(20, 10, 25);
    data->revaroPlayerData.aimAssists = 1;
    data->revaroPlayerData.gems = 0;
    EXPECT_EQ(assist->GetAimAssistCost(), "Free: 1");
    // Counted from here because only the saves caused by this use matter.
    const int saves = data->playerDataSaveCount();
    EXPECT_TRUE(UseAndShoot());
    EXPECT_EQ(data->revaroPlayerData.aimAssists, 0);
    // The report already sees 0 free uses, so the single save expected below cannot store the
    // spent one.
    EXPECT_EQ(tasks->freeUsesAtReport, std::vector<int>{0});
    EXPECT_EQ(data->playerDataSaveCount(), saves + 1);
    EXPECT_EQ(analytics.gems, std::vector<int>{0});
    // A free use leaves the paid price at its base.
    EXPECT_EQ(assist->currentAimAssistCost, 20);
    EXPECT_EQ(assist->GetAimAssistCost(), "20");
    // No free use and no gems left: refused, nothing raised.
    EXPECT_FALSE(UseAndShoot());
    // Covers both attempts: one enable from the free use, none from the refusal.
    EXPECT_EQ(enables, 1);
}

TEST_F(AimAssistFixture, AnAssistThatIsOnIsNotBoughtAgain) {
    Price(20, 10, 100);
    data->revaroPlayerData.aimAssists = 0;
    data->revaroPlayerData.gems = 100;
    EXPECT_TRUE(assist->OnUseAimAssist());
    EXPECT_FALSE(assist->OnUseAimAssist());
    AimAssistManager::RaiseOnAimAssistEnable();  // a re-raise while on costs nothing
    // Only the first purchase was charged: 100 - 20 = 80.
    EXPECT_EQ(data->revaroPlayerData.gems, 80);
    EXPECT_TRUE(assist->isAimAssistOn);
    EXPECT_TRUE(data->IsAimAssistOn());
    AimAssistManager::RaiseOnAimAssistConsumed();
    EXPECT_FALSE(assist->isAimAssistOn);
    EXPECT_FALSE(data->IsAimAssistOn());
}

TEST_F(AimAssistFixture, OnOnePhoneAUseIsAcceptedButNothingIsConsumedOrReported) {
    mode->gameMode = GameMode::OFFLINE;
    Price(20, 10, 100);
    data->revaroPlayerData.aimAssists = 2;
    EXPECT_TRUE(assist->OnUseAimAssist());
    // The use returns true, yet the enable event is not raised and the assist stays off.
    EXPECT_EQ(enables, 0);
    EXPECT_EQ(data->revaroPlayerData.aimAssists, 2);
    EXPECT_TRUE(tasks->freeUsesAtReport.empty());
    EXPECT_FALSE(assist->isAimAssistOn);
}

TEST_F(AimAssistFixture, AnInterruptedTurnGetsItsAssistBackOnlyWithinTheWindow) {
    struct Case {
        const char* name;
        std::int64_t secondsLater;
        bool restored;
    };
    // The window includes its last second, 40. The negative case moves the clock from 5000 s back
    // to 2000 s, so the stamp lies in the future and must not count as recent.
    const Case cases[] = {
        {"same second", 0, true},
        {"at 40 s", 40, true},
        {"at 41 s", 41, false},
        {"stamp from before a reboot", -3000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Price(20, 10, 100);
        data->revaroPlayerData.aimAssists = 0;
        data->revaroPlayerData.gems = 100;
        // Set again for each case, because the previous one moved the clock.
        clock.bootMilliseconds = 5'000'000;
        ASSERT_TRUE(assist->OnUseAimAssist());
        const int gems = data->revaroPlayerData.gems;
        // The application closes before the shot; the stored state is all that is left.
        assist->isAimAssistOn = false;
        clock.bootMilliseconds += c.secondsLater * 1000;
        // The purchase has already raised the event once; clearing the count leaves only what the
        // restore raises.
        enables = 0;
        AimAssistManager::RaiseOnAimAssistUpdate();
        EXPECT_EQ(assist->isAimAssistOn, c.restored);
        EXPECT_EQ(data->IsAimAssistOn(), c.restored);
        EXPECT_EQ(enables, c.restored ? 1 : 0);
        EXPECT_EQ(data->revaroPlayerData.gems, gems);  // a restored assist is not paid again
        // Ends a restored assist so that the next case can buy its own.
        AimAssistManager::RaiseOnAimAssistConsumed();
    }
}

TEST_F(AimAssistFixture, AnUnreadableStampEndsAStoredAssist) {
    data->IsAimAssistOn(true);
    // The stamp starts with digits but is not a whole number, so reading just the leading 12 would
    // not be enough to accept it.
    data->LastUsedAimAssistTime("12a");
    AimAssistManager::RaiseOnAimAssistUpdate();
    EXPECT_FALSE(data->IsAimAssistOn());
    EXPECT_EQ(enables, 0);
}

TEST_F(AimAssistFixture, ARejoinedMatchKeepsItsStoredPrice) {
    Price(20, 10, 100);
    data->LastAimAssistCost(40);
    // The stored 40 replaces the base price of 20 for the rejoined match, and the stored value is
    // then cleared to -1.
    assist->ResetAimAssistCost(data->LastAimAssistCost());
    EXPECT_EQ(assist->currentAimAssistCost, 40);
    EXPECT_EQ(data->LastAimAssistCost(), -1);
    // -1 stands for no stored price, so the reset falls back to the base.
    assist->ResetAimAssistCost(-1);
    EXPECT_EQ(assist->currentAimAssistCost, 20);
}

}  // namespace
