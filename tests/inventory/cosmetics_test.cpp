/*
 * Checks how CosmeticsManager turns stored or rewarded ids into unlocked avatars, frames and
 * emotes. LoadData fills two views of the same unlocks: cosmeticsUnlockData holds the bare ids in
 * the order they were made, and lists such as unlockedAvatars hold the catalogue's entries for
 * them. A test that needs a stored record writes it under PREFS_KEY before calling LoadData,
 * because the manager already exists by then.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/Utility.h"
#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "inventory/CosmeticsCatalogue.h"
#include "inventory/CosmeticsManager.h"
#include "tests/core/support/CoreWorld.h"
#include "tests/support/TestApp.h"

namespace {

using namespace Kovra::Verivi;

// Core state is reset on both sides of a test, so unlocks and preferences don't leak into the next
// one. The destructor's body runs before the members are destroyed, so the closing reset still has
// a live app.
struct CosmeticsWorld {
    Testing::TestApp app;
    DataManager* data = nullptr;
    CosmeticsManager* cosmetics = nullptr;
    CosmeticsWorld() {
        Testing::ResetCoreState();
        data = Testing::MakeRecords();
        // Woken without a catalogue, the manager takes the authored one.
        cosmetics = Testing::MakeComponent<CosmeticsManager>("Cosmetics");
    }
    ~CosmeticsWorld() { Testing::ResetCoreState(); }
};

// Keeps the list's order, so a comparison with the result checks the sorting as well as the
// contents.
std::vector<int> Ids(const std::vector<AvatarData>& list) {
    std::vector<int> ids;
    for (const auto& a : list) ids.push_back(static_cast<int>(a.avatarId));
    return ids;
}

TEST(Cosmetics, ANewPlayerHasTheAuthoredDefaultsAndNothingIsWrittenUntilTheFirstUnlock) {
    CosmeticsWorld w;
    const auto table = CosmeticsCatalogue::LoadFromAssets();
    ASSERT_TRUE(table.has_value());
    w.cosmetics->LoadData();
    EXPECT_EQ(w.cosmetics->cosmeticsUnlockData, table->defaultUnlocks);
    EXPECT_EQ(w.cosmetics->unlockedFrames.size(), table->defaultUnlocks.unlockedFrames.size());
    // Loading the defaults leaves the key absent; a save inside LoadData would break this.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(CosmeticsManager::PREFS_KEY));
    w.cosmetics->OnFrameUnlocked("Frame9");
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey(CosmeticsManager::PREFS_KEY));
}

TEST(Cosmetics, AStoredListInAnyOrderLoadsInCatalogueOrder) {
    CosmeticsWorld w;
    Engine::PlayerPrefs::SetString(CosmeticsManager::PREFS_KEY,
                                   R"({"unlockedAvatars":[9,2,20],"unlockedFrames":[3],"unlockedEmotes":[]})");
    w.cosmetics->LoadData();
    // Stored as 9, 2, 20, the display list comes out as 2, 9, 20.
    EXPECT_EQ(Ids(w.cosmetics->unlockedAvatars), (std::vector<int>{2, 9, 20}));
    // The unlocks themselves keep the order they were made in.
    EXPECT_EQ(w.cosmetics->cosmeticsUnlockData.unlockedAvatars,
              (std::vector<AvatarId>{AvatarId::Avatar9, AvatarId::Avatar2, AvatarId::Avatar20}));
}

TEST(Cosmetics, AnAvatarRewardUnlocksTheAvatarOfItsNumberOnce) {
    CosmeticsWorld w;
    w.cosmetics->LoadData();
    // The third argument is the item's number, so 12 stands for Avatar12.
    w.data->AddReward(RewardData(RewardType::Avatar, 0, 12, 0));
    EXPECT_TRUE(w.cosmetics->IsAvatarUnlocked(AvatarId::Avatar12));
    const std::string stored = Engine::PlayerPrefs::GetString(CosmeticsManager::PREFS_KEY);
    w.data->AddReward(RewardData(RewardType::Avatar, 0, 12, 0));
    const auto& ids = w.cosmetics->cosmeticsUnlockData.unlockedAvatars;
    EXPECT_EQ(std::count(ids.begin(), ids.end(), AvatarId::Avatar12), 1);
    EXPECT_EQ(std::count_if(w.cosmetics->unlockedAvatars.begin(), w.cosmetics->unlockedAvatars.end(),
                            [](const AvatarData& a) { return a.avatarId == AvatarId::Avatar12; }),
              1);
    // The repeated reward must leave the saved text unchanged as well as both lists, which is why
    // the text was copied before it.
    EXPECT_EQ(Engine::PlayerPrefs::GetString(CosmeticsManager::PREFS_KEY), stored);
}

TEST(Cosmetics, NamesOutsideTheCatalogueUnlockNothing) {
    CosmeticsWorld w;
    w.cosmetics->LoadData();
    const CosmeticsUnlockData before = w.cosmetics->cosmeticsUnlockData;
    Engine::LogCapture log;
    // Each name fails in its own way: a number past the catalogue, no number, a negative one,
    // trailing text after a valid number, and a frame's name given to the avatar handler.
    for (const char* name : {"Avatar27", "Avatar", "Avatar-1", "Avatar3x", "Frame2"}) w.cosmetics->OnAvatarUnlocked(name);
    w.cosmetics->OnEmoteUnlocked("Emote11");
    EXPECT_EQ(w.cosmetics->cosmeticsUnlockData, before);
    EXPECT_TRUE(log.Contains("no avatar Avatar27"));
    EXPECT_TRUE(log.Contains("no emote Emote11"));
}

TEST(Cosmetics, BadStoredEntriesAreDroppedAndAnUnreadableRecordGivesTheDefaults) {
    CosmeticsWorld w;
    Engine::LogCapture log;
    Engine::PlayerPrefs::SetString(CosmeticsManager::PREFS_KEY,
                                   R"({"unlockedAvatars":[5,"x",99,5],"unlockedFrames":7,"unlockedEmotes":[10]})");
    w.cosmetics->LoadData();
    // Of 5, "x", 99, 5 only the first 5 stays: "x" is not a number, 99 is not in the catalogue and
    // the last 5 is a repeat. The log counts entries from zero, so these first two losses are
    // entries 1 and 2.
    EXPECT_EQ(w.cosmetics->cosmeticsUnlockData.unlockedAvatars, (std::vector<AvatarId>{AvatarId::Avatar5}));
    // A field that is not a list falls back to its own defaults, while the fields beside it keep
    // what was stored.
    EXPECT_EQ(w.cosmetics->cosmeticsUnlockData.unlockedFrames, w.cosmetics->defaultUnlockedCosmeticsData.unlockedFrames);
    EXPECT_EQ(w.cosmetics->cosmeticsUnlockData.unlockedEmotes, (std::vector<EmoteId>{EmoteId::Emote10}));
    EXPECT_TRUE(log.Contains("dropped stored entry 1 of unlockedAvatars"));
    EXPECT_TRUE(log.Contains("dropped stored entry 2 of unlockedAvatars"));

    Engine::PlayerPrefs::SetString(CosmeticsManager::PREFS_KEY, "not json");
    w.cosmetics->LoadData();
    EXPECT_EQ(w.cosmetics->cosmeticsUnlockData, w.cosmetics->defaultUnlockedCosmeticsData);
}

TEST(Cosmetics, ASocialPictureReplacesAvatarZeroOnly) {
    CosmeticsWorld w;
    w.cosmetics->LoadData();
    // The sprite has no texture; only its identity is compared below.
    const auto picture = Engine::Sprite::Create(nullptr);
    const auto second = w.cosmetics->GetAvatarSprite(AvatarId::Avatar1);
    w.cosmetics->AddFaceBookProfilePic(picture);
    EXPECT_EQ(w.cosmetics->GetAvatarSprite(AvatarId::Avatar0), picture);
    EXPECT_EQ(w.cosmetics->GetAvatarSprite(AvatarId::Avatar1), second);
    // The unlocked list's entries carry a sprite of their own, so the new picture has to reach
    // them too, not just the lookup by id.
    EXPECT_EQ(w.cosmetics->unlockedAvatars.front().avatarSprite, picture);
}

}  // namespace
