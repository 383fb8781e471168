#pragma once

#include <memory>
#include <string>

#include "core/PlayerData.h"
#include "core/RevaroPlayerData.h"

namespace Engine {
class Sprite;
}

// A player as the other side of a match sees it; general JSON, also in the room player property.
class PlayerProfile {
public:
    std::string playerName;
    int flagIndex = 0;
    int strikerIndex = 0;
    int strikerLevel = 0;
    std::string userId;
    Kovra::Verivi::AvatarId avatarId = Kovra::Verivi::AvatarId::Avatar0;
    // The avatar of a bot shown as an online player.
    int fakeAvatarId = 0;
    // Each phone fills the picture itself; it never travels.
    std::shared_ptr<const Engine::Sprite> profileSprite;
    Kovra::Verivi::FrameId frameId = Kovra::Verivi::FrameId::Frame0;
    int puckIndex = 0;
    int playerRank = 0;
    int botIndex = 0;
    std::string facebookId;
    // The statistics shown to the opponent. Its device id is the guest log-in, so it is written as
    // empty and a received one is dropped.
    RevaroPlayerData revaroPlayerData;

    template <class V>
    void Reflect(V& v) {
        v("playerName", playerName);
        v("flagIndex", flagIndex);
        v("strikerIndex", strikerIndex);
        v("strikerLevel", strikerLevel);
        v("userId", userId);
        v("avatarId", avatarId);
        v("fakeAvatarId", fakeAvatarId);
        v("frameId", frameId);
        v("puckIndex", puckIndex);
        v("playerRank", playerRank);
        v("botIndex", botIndex);
        v("facebookId", facebookId);
        SharedProgress shared{&revaroPlayerData};
        v("revaroPlayerData", shared);
    }

private:
    struct SharedProgress {
        RevaroPlayerData* record = nullptr;
        template <class V>
        void Reflect(V& v) {
            std::string noDeviceId;
            if (record != nullptr) record->ReflectWith(v, noDeviceId);
        }
    };
};
