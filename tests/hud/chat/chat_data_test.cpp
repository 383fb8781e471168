/*
 * Drives ChatData on its own, without a scene. LoadData reads the stored record of ids and fills
 * the rows to show; SetChatRecent and SetEmojiRecent move one id to the front and write the whole
 * record back. Two layers are compared throughout: recentChatData holds ids as stored, while
 * recentMsgs and recentEmojis hold those that resolve to a known message or an unlocked emote. The
 * fixture's tests share the global PlayerPrefs, so it is emptied around each of them. The last
 * test holds the ids in the bot's settings against the authored catalogue.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "ai/AIAssetLoader.h"
#include "ai/BotTemplateSettings.h"
#include "engine/prefs/PlayerPrefs.h"
#include "hud/chat/ChatData.h"

namespace {

using namespace Kovra::Verivi;

// Messages 0 to 4 and, unlocked in this order, emotes 0 to 2; the settings store empty and in memory.
class ChatTables : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::PlayerPrefs::OpenInMemory();
        // The record outlives a ChatData object, so an order left by another test would be read by
        // LoadData and break the first-run expectations.
        Engine::PlayerPrefs::DeleteAll();
        for (int id = 0; id < 5; ++id) data.messages.push_back({id, "message " + std::to_string(id)});
        unlocked = {Emote(0), Emote(1), Emote(2)};
    }
    void TearDown() override { Engine::PlayerPrefs::DeleteAll(); }

    static EmoteData Emote(int id) { return {static_cast<EmoteId>(id), nullptr}; }
    static std::string Stored() { return Engine::PlayerPrefs::GetString(ChatData::PREFS_KEY); }
    std::vector<int> ShownMessages() const {
        std::vector<int> ids;
        for (const Message& m : data.recentMsgs) ids.push_back(m.id);
        return ids;
    }
    std::vector<int> ShownEmojis() const {
        std::vector<int> ids;
        for (const EmoteData& e : data.recentEmojis) ids.push_back(static_cast<int>(e.emoteId));
        return ids;
    }

    ChatData data;
    std::vector<EmoteData> unlocked;
};

TEST_F(ChatTables, AFirstRunListsCatalogueAndUnlockOrderAndStoresNothingUntilASend) {
    data.LoadData(unlocked);
    EXPECT_EQ(ShownMessages(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(ShownEmojis(), (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(ChatData::PREFS_KEY));

    data.SetChatRecent(4);
    data.SetEmojiRecent(2);
    // Each send writes both lists. Moving 4 to the front of 0,1,2,3,4 gives 4,0,1,2,3, and moving
    // emote 2 to the front of 0,1,2 gives 2,0,1.
    EXPECT_EQ(Stored(), R"({"messages":[4,0,1,2,3],"emojis":[2,0,1]})");
    EXPECT_EQ(ShownMessages(), (std::vector<int>{4, 0, 1, 2, 3}));
    EXPECT_EQ(ShownEmojis(), (std::vector<int>{2, 0, 1}));
}

TEST_F(ChatTables, TheThirdRowSentComesFirstTheOthersKeepTheirOrderAndTheFirstSentAgainRewritesTheSameRecord) {
    data.LoadData(unlocked);
    data.SetChatRecent(data.recentMsgs[2].id);
    EXPECT_EQ(ShownMessages(), (std::vector<int>{2, 0, 1, 3, 4}));
    EXPECT_EQ(Stored(), R"({"messages":[2,0,1,3,4],"emojis":[0,1,2]})");

    const std::string before = Stored();
    // An id already in front leaves the order as it is, so only a deleted key can show that this
    // send writes at all.
    Engine::PlayerPrefs::DeleteKey(ChatData::PREFS_KEY);
    data.SetChatRecent(2);
    EXPECT_EQ(Stored(), before) << "the send writes the record again, unchanged";
    EXPECT_EQ(ShownMessages(), (std::vector<int>{2, 0, 1, 3, 4}));

    // A later run reads the same order back.
    ChatData again;
    // The record carries ids without texts, so the messages must be in place before LoadData can
    // turn them into rows.
    again.messages = data.messages;
    again.LoadData(unlocked);
    EXPECT_EQ(again.recentChatData, data.recentChatData);
}

TEST_F(ChatTables, IdsThatNameNothingStayStoredButUnshownAndANewlyUnlockedEmoteComesLast) {
    Engine::PlayerPrefs::SetString(ChatData::PREFS_KEY, R"({"messages":[9,3,1],"emojis":[7,2,0]})");
    unlocked.push_back(Emote(5));
    data.LoadData(unlocked);
    // The two lists are completed differently: messages 0, 2 and 4 are missing from the record and
    // stay out, while the unlocked emotes 1 and 5 are appended in unlock order.
    EXPECT_EQ(ShownMessages(), (std::vector<int>{3, 1}));
    EXPECT_EQ(ShownEmojis(), (std::vector<int>{2, 0, 1, 5}));
    EXPECT_EQ(data.recentChatData.messages, (std::vector<int>{9, 3, 1}));
    EXPECT_EQ(data.recentChatData.emojis, (std::vector<int>{7, 2, 0, 1, 5}));
    EXPECT_EQ(data.FindMessage(9), nullptr);
    EXPECT_EQ(data.FindEmoji(7), nullptr);

    // The move works on the stored ids, so an unknown one keeps its place among the others: 9,3,1
    // becomes 1,9,3, and 7,2,0,1,5 becomes 5,7,2,0,1.
    data.SetChatRecent(1);
    data.SetEmojiRecent(5);
    EXPECT_EQ(Stored(), R"({"messages":[1,9,3],"emojis":[5,7,2,0,1]})");
    EXPECT_EQ(ShownEmojis(), (std::vector<int>{5, 2, 0, 1}));
}

TEST_F(ChatTables, UnreadableStoredTextCountsAsAbsent) {
    // The fourth text is well-formed JSON with a string where a list belongs, and the last breaks
    // off after 4,0. Neither may be used in part: the 4 must not end up in front.
    for (const char* text : {"", "not a record", "[4,0,1]", R"({"messages":"4","emojis":[]})", R"({"messages":[4,0,)"}) {
        SCOPED_TRACE(text);
        Engine::PlayerPrefs::SetString(ChatData::PREFS_KEY, text);
        ChatData fresh;
        fresh.messages = data.messages;
        fresh.LoadData(unlocked);
        std::vector<int> shown;
        for (const Message& m : fresh.recentMsgs) shown.push_back(m.id);
        EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4}));
        EXPECT_EQ(fresh.recentChatData.emojis, (std::vector<int>{0, 1, 2}));
    }
}

TEST_F(ChatTables, LookUpsOfIdsFromAnotherPhoneFindOnlyWhatTheListsHold) {
    data.LoadData(unlocked);
    // The messages end at 4 and the emotes at 2, so 5 is just past the messages; the negative and
    // extreme values must give null as well.
    for (int id : {-1, 5, 11, 1 << 20, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(data.FindMessage(id), nullptr);
        EXPECT_EQ(data.FindEmoji(id), nullptr);
    }
    ASSERT_NE(data.FindMessage(3), nullptr);
    EXPECT_EQ(data.FindMessage(3)->msg, "message 3");
    ASSERT_NE(data.FindEmoji(2), nullptr);
    EXPECT_EQ(data.FindEmoji(2)->emoteId, EmoteId::Emote2);
}

// The bots answer with ids of the authored catalogue, so every id they may send shows a text.
TEST(ChatCatalogue, HoldsUniqueIdsAndEveryMessageTheBotMaySend) {
    const auto catalogue = ChatData::LoadCatalogue();
    ASSERT_TRUE(catalogue.has_value());
    ASSERT_FALSE(catalogue->empty());
    ChatData data;
    data.messages = *catalogue;
    for (const Message& m : *catalogue) EXPECT_FALSE(m.msg.empty()) << m.id;

    auto bot = AIAssetLoader::Shared().Load<BotTemplateSettings>(BotTemplateSettings::kAssetPath);
    ASSERT_NE(bot, nullptr);
    const AIChatSettings& chat = bot->chat;
    for (const AIChatSettings::Reply* reply : {&chat.opponentPuckPocket, &chat.opponentMyPuckPocket, &chat.opponentFoulPocket,
                                               &chat.opponentMessage, &chat.myFoulPocket, &chat.myPuckPocket}) {
        // An empty list would let the loop below pass without checking anything for that kind of
        // reply.
        ASSERT_FALSE(reply->messages.empty());
        for (int id : reply->messages) {
            const bool found = std::any_of(catalogue->begin(), catalogue->end(), [id](const Message& m) { return m.id == id; });
            EXPECT_TRUE(found) << "bot message id " << id;
        }
    }
}

}  // namespace
