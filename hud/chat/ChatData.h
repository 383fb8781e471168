#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/Message.h"
#include "core/RecentChatData.h"
#include "inventory/CosmeticsManager.h"

namespace Kovra::Verivi {

// The quick-chat catalogue and the player's order of the chat panel: the messages and the unlocked
// emotes in the order the panel lists them, most recently sent first, and the record of that order
// kept in the settings store. Lives for the whole run as the data manager's chat data.
class ChatData {
public:
    static constexpr std::string_view PREFS_KEY = "RecentChatData";
    static constexpr const char* CATALOGUE_FILE = "ui/chat/messages.json";

    // Shown lists, rebuilt by LoadData and reordered by every send.
    std::vector<Message> recentMsgs;
    std::vector<EmoteData> recentEmojis;
    // The authored catalogue; ids unique.
    std::vector<Message> messages;
    RecentChatData recentChatData;

    // The authored catalogue; nothing when it is missing or malformed (logged).
    static std::optional<std::vector<Message>> LoadCatalogue();
    // The data manager's chat data, made from the authored catalogue and the unlocked emotes the
    // first time it is asked for; null without a data manager.
    static ChatData* Current();

    // Reads the stored order, or starts one from catalogue order and `unlockedEmotes` in their
    // order without storing it, then builds the shown lists. Emotes not yet in the order join at
    // its end, so one unlocked later is listed last.
    void LoadData(const std::vector<EmoteData>& unlockedEmotes);
    // Both move the id to the front of its shown list and of the record, then store the record.
    void SetChatRecent(int id);
    void SetEmojiRecent(int id);
    void SaveData() const;

    // Look-ups by id; null for an id the shown lists do not hold.
    const Message* FindMessage(int id) const;
    const EmoteData* FindEmoji(int id) const;
};

}  // namespace Kovra::Verivi
