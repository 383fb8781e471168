/*
 * Feeds one reward at a time into DataManager and checks what changed across the saved records,
 * the inventory, the cosmetics and the raised events. A table of cases drives the main test: a
 * case names the entry point, the reward and the expected Outcome, and the fixture builds a fresh
 * world for it. Event handlers fill part of the observed Outcome during the call, and the test
 * body reads the rest from the records afterwards. Every case must also raise one player data
 * event, followed by one save. Two separate tests cover the JSON form of rewards and the inventory
 * text kept inside the player records.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/RewardData.h"
#include "core/Utility.h"
#include "engine/json/JsonUtility.h"
#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "inventory/CosmeticsManager.h"
#include "inventory/InventoryManager.h"
#include "inventory/records/StrikerAndPucksManager.h"
#include "progression/SkillShotManager.h"
#include "engine/object/World.h"
#include "tests/core/support/CoreWorld.h"
#include "tests/support/TestApp.h"

namespace {

using namespace Kovra::Verivi;
using Kovra::Verivi::DailyTaskSystem::TaskEventHandler;
using Kovra::Verivi::DailyTaskSystem::TaskType;
using Orlek::Verivi::InventorySystem::InventoryManager;
using Orlek::Verivi::InventorySystem::InventoryPlayerData;
using RT = RewardType;

// Picks the entry point: General calls AddReward and Any calls AddAnyReward. The two can differ
// for the same reward: 3 jackpot tickets give 3 tickets through General but 3 coins through Any.
enum class Route { General, Any };

// What one reward call changed, read from the records and the receivers.
struct Outcome {
    int coins = 0, gems = 0, aimAssists = 0, tickets = 0, freeStrikes = 0, goldenStrikes = 0;
    bool noAds = false;
    // Task progress in the order it was raised, as "type:amount" with the type as a number, so a
    // charge of 500 coins reads "23:500".
    std::vector<std::string> tasks;
    int gemsEvents = 0;
    std::vector<int> avatars, frames, emotes;
    int strikerCards = 0, puckCards = 0;
    // True once any striker record is in a state other than LOCKED, whichever striker it is.
    bool strikerOwned = false;
};

struct RewardCase {
    const char* label;
    Route route;
    RewardData reward;
    Outcome expected;
};

// GoogleTest finds this overload by argument lookup and shows the label on failure instead of the
// raw bytes of the case.
void PrintTo(const RewardCase& c, std::ostream* os) { *os << c.label; }

// The items the cases grant: strikers 3 and 6 and puck set 1, each needing more cards than a case gives.
void MakeCatalogue() {
    Engine::ConstructionScope scope;
    auto* catalogue = Testing::MakeComponent<StrikerAndPucksManager>("Catalogue");
    for (int id : {3, 6}) {
        StrikerInfo striker(id, RarityType::STANDARD, StrikerStats::Of(1, 1, 1), StrikerStats::Of(2, 2, 2));
        // The StrikerCards case gives 5 cards, below these 10, so its striker must stay locked.
        striker.numberOfRequiredCardsToUnlockStriker = 10;
        striker.numberOfRequiredCardsToUpgradeStriker = 5;
        catalogue->strikerData.strikerInfos.push_back(striker);
    }
    PuckInfo puck(1, RarityType::STANDARD);
    puck.numberOfCardsRequiredToUnlockPuck = 10;
    catalogue->pucksData.puckInfos.push_back(puck);
}

// Turns typed ids into plain ints, keeping their order, so unlock lists compare directly with
// literals such as {5}.
template <class Id>
std::vector<int> Numbers(const std::vector<Id>& ids) {
    std::vector<int> numbers;
    for (Id id : ids) numbers.push_back(static_cast<int>(id));
    return numbers;
}

// Builds an expected Outcome from the untouched state, so a case spells out just what its reward
// changes. Aim assists start at -1 because that is what fresh records hold: granting 3 must
// therefore give 2, and the other cases expect -1.
Outcome Expect(std::initializer_list<std::function<void(Outcome&)>> edits) {
    Outcome o;
    o.aimAssists = -1;
    for (const auto& e : edits) e(o);
    return o;
}

class Rewards : public ::testing::TestWithParam<RewardCase> {
protected:
    void SetUp() override {
        Testing::ResetCoreState();
        data = Testing::MakeRecords();
        MakeCatalogue();
        inventory = Testing::MakeComponent<InventoryManager>("Inventory");
        cosmetics = Testing::MakeComponent<CosmeticsManager>("Cosmetics");
        Testing::MakeComponent<LuckyShot::SkillShotManager>("SkillShot");
        // The handlers capture this fixture, so none of them may be called once it is destroyed.
        TaskEventHandler::onProgress.Add([this](TaskType t, int a) {
            got.tasks.push_back(std::to_string(static_cast<int>(t)) + ":" + std::to_string(a));
        });
        EventManager::onGemsUpdated.Add([this] { ++got.gemsEvents; });
        EventManager::onUpdatePlayerData.Add([this] {
            ++playerDataEvents;
            // Records how many saves had happened when the event fired, which lets the test prove
            // the order of event and save.
            savesAtEvent = data->playerDataSaveCount();
        });
    }
    void TearDown() override { Testing::ResetCoreState(); }

    // The handlers write tasks and gemsEvents while the reward is applied; the remaining fields
    // stay at their defaults until the test body copies them.
    Outcome got;
    int playerDataEvents = 0;
    // Starts at a value no save count takes, so an event that is not raised cannot look like one
    // raised at zero saves.
    int savesAtEvent = -1;
    // As a member it exists before SetUp runs and outlasts TearDown, so both resets happen while
    // the app is alive.
    Testing::TestApp app;
    DataManager* data = nullptr;
    InventoryManager* inventory = nullptr;
    CosmeticsManager* cosmetics = nullptr;
};

TEST_P(Rewards, RoutedByTypeWithOneEventAndOneSave) {
    const RewardCase& c = GetParam();
    // Saves are compared as a difference, so any made during setup do not count towards the one
    // expected.
    const int savesBefore = data->playerDataSaveCount();
    if (c.route == Route::General) data->AddReward(c.reward); else data->AddAnyReward(c.reward);

    const auto& r = data->revaroPlayerData;
    got.coins = r.coins;
    got.gems = r.gems;
    got.aimAssists = r.aimAssists;
    got.tickets = r.jackpotTickets;
    got.noAds = r.noAdsPurchased;
    got.freeStrikes = r.skillShotPlayerData.numberOfFreeStrikes;
    got.goldenStrikes = r.skillShotPlayerData.numberOfGoldenStrikes;
    got.avatars = Numbers(cosmetics->cosmeticsUnlockData.unlockedAvatars);
    got.frames = Numbers(cosmetics->cosmeticsUnlockData.unlockedFrames);
    got.emotes = Numbers(cosmetics->cosmeticsUnlockData.unlockedEmotes);
    // Cards are summed over the whole inventory, so cases compare a total and not the record of a
    // single striker.
    for (const auto& s : inventory->strikerInventoryInfos) {
        got.strikerCards += s.totalStrikerCards;
        got.strikerOwned = got.strikerOwned || s.currentStrikerState != Orlek::Verivi::InventorySystem::StrikerState::LOCKED;
    }
    for (const auto& p : inventory->puckInventoryInfos) got.puckCards += p.numberOfPuckCards;

    const Outcome& e = c.expected;
    EXPECT_EQ(got.coins, e.coins);
    EXPECT_EQ(got.gems, e.gems);
    EXPECT_EQ(got.aimAssists, e.aimAssists);
    EXPECT_EQ(got.tickets, e.tickets);
    EXPECT_EQ(got.noAds, e.noAds);
    EXPECT_EQ(got.freeStrikes, e.freeStrikes);
    EXPECT_EQ(got.goldenStrikes, e.goldenStrikes);
    EXPECT_EQ(got.tasks, e.tasks);
    EXPECT_EQ(got.gemsEvents, e.gemsEvents);
    EXPECT_EQ(got.avatars, e.avatars);
    EXPECT_EQ(got.frames, e.frames);
    EXPECT_EQ(got.emotes, e.emotes);
    EXPECT_EQ(got.strikerCards, e.strikerCards);
    EXPECT_EQ(got.puckCards, e.puckCards);
    EXPECT_EQ(got.strikerOwned, e.strikerOwned);

    EXPECT_EQ(playerDataEvents, 1);
    EXPECT_EQ(data->playerDataSaveCount() - savesBefore, 1);
    EXPECT_EQ(savesAtEvent, savesBefore);  // the event comes first, then the save
    // The stored text must match the records as they are now, which shows that the save was made
    // after the reward had been applied.
    EXPECT_EQ(Engine::PlayerPrefs::GetString("RevaroPlayerData"), Engine::JsonUtility::ToJson(r));
}

// Shortens the table rows. The third argument is the inventory id, used for strikers, pucks and
// cosmetics; it is 0 where a case leaves it out.
RewardData R(RT type, int amount, int id = 0, int room = 0) { return RewardData(type, amount, id, room); }

// Coin changes report task progress with a positive amount: -500 gives "23:500" and 300 gives
// "2:300". A zero amount reports no task but must still raise the event and save. NONE and the
// undefined number 42 also add coins, yet without the task entry that a COINS grant makes. Gems
// granted through General raise onGemsUpdated once, while the same grant through Any raises none.
INSTANTIATE_TEST_SUITE_P(
    Table, Rewards,
    ::testing::Values(
        RewardCase{"CoinsCharge", Route::General, R(RT::COINS, -500), Expect({[](Outcome& o) { o.coins = -500; o.tasks = {"23:500"}; }})},
        RewardCase{"CoinsGrant", Route::Any, R(RT::COINS, 300), Expect({[](Outcome& o) { o.coins = 300; o.tasks = {"2:300"}; }})},
        RewardCase{"CoinsZero", Route::General, R(RT::COINS, 0), Expect({})},
        RewardCase{"GemsGeneral", Route::General, R(RT::GEMS, 20), Expect({[](Outcome& o) { o.gems = 20; o.gemsEvents = 1; }})},
        RewardCase{"GemsAny", Route::Any, R(RT::GEMS, 20), Expect({[](Outcome& o) { o.gems = 20; }})},
        RewardCase{"GemsChargeAny", Route::Any, R(RT::GEMS, -7), Expect({[](Outcome& o) { o.gems = -7; o.tasks = {"9:7"}; }})},
        RewardCase{"StrikerCards", Route::General, R(RT::STRIKER_CARDS, 5, 3), Expect({[](Outcome& o) { o.strikerCards = 5; }})},
        RewardCase{"PuckCards", Route::Any, R(RT::PUCK_CARDS, 4, 1), Expect({[](Outcome& o) { o.puckCards = 4; }})},
        RewardCase{"Striker", Route::General, R(RT::STRIKER, 1, 6), Expect({[](Outcome& o) {
                       o.strikerOwned = true;
                       // Granting a striker outright also credits cards: with no earlier record
                       // the total becomes 10, the unlock requirement set in the catalogue.
                       o.strikerCards = 10;
                   }})},
        RewardCase{"SuperAim", Route::General, R(RT::SUPER_AIM, 3), Expect({[](Outcome& o) { o.aimAssists = 2; }})},
        RewardCase{"NoAds", Route::Any, R(RT::NO_ADS, 0), Expect({[](Outcome& o) { o.noAds = true; }})},
        RewardCase{"FreeStrikes", Route::General, R(RT::Free_Lucky_Strike, 2), Expect({[](Outcome& o) { o.freeStrikes = 2; }})},
        RewardCase{"GoldenStrikes", Route::Any, R(RT::Gold_Lucky_Strike, 1), Expect({[](Outcome& o) { o.goldenStrikes = 1; }})},
        RewardCase{"TicketsGeneral", Route::General, R(RT::Jackpot_Ticket, 3), Expect({[](Outcome& o) { o.tickets = 3; }})},
        RewardCase{"TicketsAnyAreCoins", Route::Any, R(RT::Jackpot_Ticket, 3), Expect({[](Outcome& o) { o.coins = 3; }})},
        RewardCase{"Avatar", Route::General, R(RT::Avatar, 0, 5), Expect({[](Outcome& o) { o.avatars = {5}; }})},
        RewardCase{"Frame", Route::Any, R(RT::Frame, 0, 12), Expect({[](Outcome& o) { o.frames = {12}; }})},
        RewardCase{"Emote", Route::General, R(RT::Emote, 0, 0), Expect({[](Outcome& o) { o.emotes = {0}; }})},
        RewardCase{"NoneIsCoins", Route::General, R(RT::NONE, 100), Expect({[](Outcome& o) { o.coins = 100; }})},
        RewardCase{"UnknownNumberIsCoins", Route::Any, R(static_cast<RT>(42), 60), Expect({[](Outcome& o) { o.coins = 60; }})}),
    [](const ::testing::TestParamInfo<RewardCase>& p) { return std::string(p.param.label); });

TEST(RewardDataJson, GeneralFormAndAnEmptyOneIsNoCoins) {
    const RewardData empty;
    EXPECT_EQ(Utility::SerializeObject(empty), R"({"typeOfReward":0,"amountOfReward":0,"inventoryRewardId":0,"roomId":0})");
    // The card extends the plain reward, and its own flag is written after the four shared fields.
    ChestRewardCard card;
    card.typeOfReward = RT::PUCK_CARDS;
    card.amountOfReward = 4;
    card.inventoryRewardId = 2;
    card.isAdReward = true;
    const std::string text = Utility::SerializeObject(card);
    EXPECT_EQ(text, R"({"typeOfReward":3,"amountOfReward":4,"inventoryRewardId":2,"roomId":0,"isAdReward":true})");
    // Reading the card's text as a plain reward ignores the extra isAdReward field and keeps the
    // four shared values.
    EXPECT_EQ(Utility::DeserializeObject<RewardData>(text), RewardData(RT::PUCK_CARDS, 4, 2, 0));
}

TEST(RewardsInventory, CardsLandInTheRecordsInventoryText) {
    Testing::ResetCoreState();
    Testing::TestApp app;
    auto* data = Testing::MakeRecords();
    MakeCatalogue();
    auto* inventory = Testing::MakeComponent<InventoryManager>("Inventory");
    data->AddReward(RewardData(RT::STRIKER_CARDS, 5, 3, 0));
    data->AddReward(RewardData(RT::STRIKER_CARDS, 2, 3, 0));
    // Striker 3 already has a record with 5 + 2 = 7 cards, so neither of these grants may add
    // cards or a second record.
    data->AddAnyReward(RewardData(RT::STRIKER, 1, 3, 0));
    data->AddAnyReward(RewardData(RT::STRIKER, 1, 3, 0));
    ASSERT_EQ(inventory->strikerInventoryInfos.size(), 1u);
    EXPECT_EQ(inventory->strikerInventoryInfos[0].totalStrikerCards, 7);
    // The inventory is kept as JSON text inside the player data, so it is parsed again before
    // being compared with the live records.
    const auto stored = Engine::JsonUtility::FromJson<InventoryPlayerData>(data->revaroPlayerData.inventoryData);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->strikerInventoryInfos, inventory->strikerInventoryInfos);
    // Four rewards make four saves: calls are not merged, and updating the inventory text adds no
    // save of its own.
    EXPECT_EQ(data->playerDataSaveCount(), 4);
    Testing::ResetCoreState();
}

}  // namespace
