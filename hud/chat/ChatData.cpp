/*
 * Keeps the order of quick-chat messages and emotes in two forms: full entries for the panel and
 * bare ids for the settings store. LoadData turns the ids into entries, and a send moves its id to
 * the front in both forms and saves the ids. `messages` has to be filled before LoadData, as
 * Current does, because message ids are looked up in it.
 */
#include "hud/chat/ChatData.h"

#include <algorithm>
#include <string>

#include "core/AssetLocator.h"
#include "core/DataManager.h"
#include "core/Logger.h"
#include "core/Utility.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Kovra::Verivi {

namespace {

// The top level of the catalogue file: one object whose "messages" key holds the list.
struct Catalogue {
    std::vector<Message> messages;

    template <class V>
    void Reflect(V& v) {
        v("messages", messages);
    }
};

int IdOf(const Message& m) { return m.id; }
int IdOf(const EmoteData& e) { return static_cast<int>(e.emoteId); }

template <class Entry>
const Entry* FirstWithId(const std::vector<Entry>& list, int id) {
    const auto it = std::find_if(list.begin(), list.end(), [id](const Entry& e) { return IdOf(e) == id; });
    return it != list.end() ? &*it : nullptr;
}

// The first entry with that id goes to the front; the others keep their order.
template <class Entry>
void ToFront(std::vector<Entry>& list, int id) {
    const auto it = std::find_if(list.begin(), list.end(), [id](const Entry& e) { return IdOf(e) == id; });
    // Rotating just this stretch keeps the rest in order: 5, 7, 9 with id 9 becomes 9, 5, 7.
    if (it != list.end()) std::rotate(list.begin(), it, it + 1);
}

// Unlike ToFront, an id the list lacks is added: 5, 7 with id 8 becomes 8, 5, 7.
void IdToFront(std::vector<int>& ids, int id) {
    const auto it = std::find(ids.begin(), ids.end(), id);
    if (it != ids.end()) ids.erase(it);
    ids.insert(ids.begin(), id);
}

}  // namespace

std::optional<std::vector<Message>> ChatData::LoadCatalogue() {
    const std::optional<std::string> text = AssetLocator::ReadText(CATALOGUE_FILE);
    if (!text) {
        Logger::LogError(std::string("ChatData: ") + CATALOGUE_FILE + " is missing");
        return std::nullopt;
    }
    std::optional<Catalogue> catalogue = Utility::DeserializeObject<Catalogue>(*text);
    if (!catalogue) {
        Logger::LogError(std::string("ChatData: ") + CATALOGUE_FILE + " cannot be read");
        return std::nullopt;
    }
    // Look-ups stop at the first match, so a second entry with the same id could not be reached;
    // one repeat rejects the whole catalogue.
    for (std::size_t i = 0; i < catalogue->messages.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (catalogue->messages[i].id == catalogue->messages[j].id) {
                Logger::LogError(std::string("ChatData: ") + CATALOGUE_FILE + " holds message id " +
                                 std::to_string(catalogue->messages[i].id) + " twice");
                return std::nullopt;
            }
        }
    }
    return std::move(catalogue->messages);
}

ChatData* ChatData::Current() {
    DataManager* data = DataManager::Instance.get();
    if (data == nullptr) return nullptr;
    if (!data->chatData) {
        auto made = std::make_shared<ChatData>();
        // A failed load leaves `messages` empty, yet the object is still kept, so later calls do
        // not read the file again.
        if (std::optional<std::vector<Message>> catalogue = LoadCatalogue()) made->messages = std::move(*catalogue);
        const CosmeticsManager* cosmetics = CosmeticsManager::Instance.get();
        made->LoadData(cosmetics != nullptr ? cosmetics->unlockedEmotes : std::vector<EmoteData>{});
        data->chatData = std::move(made);
    }
    return data->chatData.get();
}

void ChatData::LoadData(const std::vector<EmoteData>& unlockedEmotes) {
    std::optional<RecentChatData> stored;
    if (Engine::PlayerPrefs::HasKey(PREFS_KEY))
        stored = Utility::DeserializeObject<RecentChatData>(Engine::PlayerPrefs::GetString(PREFS_KEY));
    // A missing key and a record that cannot be parsed both end in the fresh order below.
    if (stored) {
        recentChatData = std::move(*stored);
    } else {
        recentChatData = {};
        for (const Message& m : messages) recentChatData.messages.push_back(m.id);
        for (const EmoteData& e : unlockedEmotes) recentChatData.emojis.push_back(IdOf(e));
    }
    recentMsgs.clear();
    // An id without an entry is left out of the shown list but stays in the record, keeping its
    // place.
    for (int id : recentChatData.messages)
        if (const Message* m = FirstWithId(messages, id)) recentMsgs.push_back(*m);
    recentEmojis.clear();
    for (int id : recentChatData.emojis)
        if (const EmoteData* e = FirstWithId(unlockedEmotes, id)) recentEmojis.push_back(*e);
    // With a record of 4, 8, 6 and emotes 4, 6, 9 unlocked, the panel shows 4, 6, 9 and the record
    // becomes 4, 8, 6, 9. The addition is stored with the next save.
    for (const EmoteData& e : unlockedEmotes) {
        std::vector<int>& ids = recentChatData.emojis;
        if (std::find(ids.begin(), ids.end(), IdOf(e)) != ids.end()) continue;
        ids.push_back(IdOf(e));
        recentEmojis.push_back(e);
    }
}

void ChatData::SetChatRecent(int id) {
    ToFront(recentMsgs, id);
    IdToFront(recentChatData.messages, id);
    SaveData();
}

void ChatData::SetEmojiRecent(int id) {
    ToFront(recentEmojis, id);
    IdToFront(recentChatData.emojis, id);
    SaveData();
}

void ChatData::SaveData() const { Engine::PlayerPrefs::SetString(PREFS_KEY, Utility::SerializeObject(recentChatData)); }

// Points into the shown list, so a later send or LoadData can put another message there or leave
// the pointer dangling.
const Message* ChatData::FindMessage(int id) const { return FirstWithId(recentMsgs, id); }

const EmoteData* ChatData::FindEmoji(int id) const { return FirstWithId(recentEmojis, id); }

}  // namespace Kovra::Verivi
