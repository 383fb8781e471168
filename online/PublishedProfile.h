#pragma once

#include <string>
#include <string_view>

#include "core/PlayerData.h"
#include "core/PlayerProfile.h"

namespace Kovra::Verivi {

// The profile a phone publishes to its room: only what the other phone shows or plays with (name,
// flag, striker and its level, puck set, avatar, frame, rank, bot index, experience level). The
// rest of the player's records, the account ids and the device id stay on the phone.
class PublishedProfile {
public:
    std::string playerName;
    int flagIndex = 0;
    int strikerIndex = 0;
    int strikerLevel = 1;
    AvatarId avatarId = AvatarId::Avatar0;
    FrameId frameId = FrameId::Frame0;
    int puckIndex = 0;
    int playerRank = 0;
    int botIndex = 0;
    int xpLevel = 1;

    // The local player's, from the loaded records.
    static PublishedProfile Build();
    std::string ToJson() const;
    // Another phone's text as a profile; what cannot be read or lies outside its range is left at
    // the default, since the text comes from a peer.
    static PlayerProfile Read(std::string_view json);

    static constexpr std::size_t MAX_NAME_BYTES = 32;

    template <class V>
    void Reflect(V& v) {
        v("playerName", playerName);
        v("flagIndex", flagIndex);
        v("strikerIndex", strikerIndex);
        v("strikerLevel", strikerLevel);
        v("avatarId", avatarId);
        v("frameId", frameId);
        v("puckIndex", puckIndex);
        v("playerRank", playerRank);
        v("botIndex", botIndex);
        Progress progress{&xpLevel};
        v("revaroPlayerData", progress);
    }

private:
    struct Progress {
        int* xpLevel = nullptr;
        template <class V>
        void Reflect(V& v) {
            v("xpLevel", *xpLevel);
        }
    };
};

}  // namespace Kovra::Verivi
