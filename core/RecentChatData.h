#pragma once

#include <vector>

namespace Kovra::Verivi {

// The stored order of the chat panel: message ids and emote ids, most recently sent first. An id
// that names nothing any more stays here, so it comes back if its message or emote does.
struct RecentChatData {
    std::vector<int> messages;
    std::vector<int> emojis;

    bool operator==(const RecentChatData&) const = default;

    template <class V>
    void Reflect(V& v) {
        v("messages", messages);
        v("emojis", emojis);
    }
};

}  // namespace Kovra::Verivi
