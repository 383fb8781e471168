/*
 * Tests the list of rewards that were handed in but not yet paid, and how it survives a restart.
 * The manager keeps a static list and a stored copy in PlayerPrefs; the tests change both through
 * AddUnClaimedRewards and TakeFirst, then call Reloaded to replace the list with the stored copy.
 * An expectation on Reloaded therefore proves what was saved, not what was still in memory.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "inventory/UnClaimedRewardManager.h"
#include "tests/core/support/CoreWorld.h"
#include "tests/support/TestApp.h"

namespace {

using namespace Kovra::Verivi;
using RT = RewardType;

struct UnclaimedWorld {
    Testing::TestApp app;
    UnclaimedWorld() {
        Testing::ResetCoreState();
        // The list is static and would otherwise carry one test's rewards into the next.
        UnClaimedRewardManager::unClaimedRewardDataList.clear();
    }
    ~UnclaimedWorld() {
        UnClaimedRewardManager::unClaimedRewardDataList.clear();
        Testing::ResetCoreState();
    }
    // What a fresh launch would load.
    static std::vector<RewardData> Reloaded() {
        UnClaimedRewardManager::LoadData();
        return UnClaimedRewardManager::unClaimedRewardDataList;
    }
};

TEST(UnclaimedRewards, KeepTheOrderTheyWereHandedInAcrossARestart) {
    UnclaimedWorld w;
    EXPECT_TRUE(UnclaimedWorld::Reloaded().empty());
    UnClaimedRewardManager::AddUnClaimedRewards({RewardData(RT::COINS, 100, 0, 0), RewardData(RT::GEMS, 10, 0, 0)});
    UnClaimedRewardManager::AddUnClaimedRewards({RewardData(RT::SILVER, 0, 0, 3)});
    EXPECT_EQ(UnclaimedWorld::Reloaded(), (std::vector<RewardData>{RewardData(RT::COINS, 100, 0, 0), RewardData(RT::GEMS, 10, 0, 0),
                                                                   RewardData(RT::SILVER, 0, 0, 3)}));
}

TEST(UnclaimedRewards, TakingOneStoresTheRestBeforeItIsPaid) {
    UnclaimedWorld w;
    UnClaimedRewardManager::AddUnClaimedRewards({RewardData(RT::COINS, 100, 0, 0), RewardData(RT::GEMS, 10, 0, 0)});
    const auto first = UnClaimedRewardManager::TakeFirst();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(*first, RewardData(RT::COINS, 100, 0, 0));
    // Whatever happens to the claim from here, a restart pays only what is left.
    EXPECT_EQ(UnclaimedWorld::Reloaded(), (std::vector<RewardData>{RewardData(RT::GEMS, 10, 0, 0)}));
    // The reload above left the gems in the list, so this take returns them and the next one finds
    // nothing and gives an empty optional.
    EXPECT_TRUE(UnClaimedRewardManager::TakeFirst().has_value());
    EXPECT_FALSE(UnClaimedRewardManager::TakeFirst().has_value());
    EXPECT_TRUE(UnclaimedWorld::Reloaded().empty());
}

TEST(UnclaimedRewards, ABadStoredEntryIsDroppedAndTheRestLoads) {
    UnclaimedWorld w;
    Engine::LogCapture log;
    // Counted from 0, entry 1 is dropped for its type 42, entry 2 for text in place of a type and
    // entry 3 for its negative amount. Entry 4 names no amount and still loads, with 0 in its
    // place.
    Engine::PlayerPrefs::SetString(UnClaimedRewardManager::UNCLAIMED_REWARD_PREFS_KEY,
                                   R"([{"typeOfReward":0,"amountOfReward":100},{"typeOfReward":42,"amountOfReward":1},)"
                                   R"({"typeOfReward":"x"},{"typeOfReward":1,"amountOfReward":-5},{"typeOfReward":6,"roomId":2}])");
    EXPECT_EQ(UnclaimedWorld::Reloaded(), (std::vector<RewardData>{RewardData(RT::COINS, 100, 0, 0), RewardData(RT::GOLD, 0, 0, 2)}));
    EXPECT_TRUE(log.Contains("dropped stored reward 1"));
    EXPECT_TRUE(log.Contains("dropped stored reward 3"));

    // An object where an array belongs gives an empty list and a log line, and the rewards loaded
    // before do not linger.
    Engine::PlayerPrefs::SetString(UnClaimedRewardManager::UNCLAIMED_REWARD_PREFS_KEY, "{}");
    EXPECT_TRUE(UnclaimedWorld::Reloaded().empty());
    EXPECT_TRUE(log.Contains("cannot be read"));
}

}  // namespace
