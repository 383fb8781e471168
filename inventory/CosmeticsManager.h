#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "inventory/CosmeticIds.h"

namespace Kovra::Verivi {

struct AvatarData {
    AvatarId avatarId = AvatarId::Avatar0;
    Engine::SpritePtr avatarSprite;
};

struct FrameData {
    FrameId frameId = FrameId::Frame0;
    Engine::SpritePtr frameSprite;
};

struct EmoteData {
    EmoteId emoteId = EmoteId::Emote0;
    Engine::SpritePtr emotePrefab;
};

// The authored cosmetics: every item's id and picture, in the order views list them.
struct CosmeticsData {
    std::vector<AvatarData> AvatarDataList;
    std::vector<FrameData> FrameDataList;
    std::vector<EmoteData> EmoteDataList;
};

// The unlocked ids, in unlock order; stored under "CosmeticsDataPrefs".
struct CosmeticsUnlockData {
    std::vector<AvatarId> unlockedAvatars;
    std::vector<FrameId> unlockedFrames;
    std::vector<EmoteId> unlockedEmotes;

    bool operator==(const CosmeticsUnlockData&) const = default;

    template <class V>
    void Reflect(V& v) {
        v("unlockedAvatars", unlockedAvatars);
        v("unlockedFrames", unlockedFrames);
        v("unlockedEmotes", unlockedEmotes);
    }
};

// The avatars, frames and emotes a player can show: their pictures for every view that draws a
// player, and the ones unlocked so far.
class CosmeticsManager : public Engine::Component {
public:
    static inline Engine::Ref<CosmeticsManager> Instance;
    static constexpr std::string_view PREFS_KEY = "CosmeticsDataPrefs";

    // Authored; a manager made without them takes the tables under assets/inventory/ when it wakes.
    CosmeticsData cosmeticsData;
    CosmeticsUnlockData defaultUnlockedCosmeticsData;

    CosmeticsUnlockData cosmeticsUnlockData;
    // The unlocked catalogue records, in catalogue order.
    std::vector<AvatarData> unlockedAvatars;
    std::vector<FrameData> unlockedFrames;
    std::vector<EmoteData> unlockedEmotes;

    // Reads the stored unlocks (a new player's are the authored defaults, not written until the
    // first unlock). An id that is not a catalogue item is dropped (logged); text that is not an
    // unlock record gives the defaults (logged).
    void LoadData();

    bool IsAvatarUnlocked(AvatarId id) const;
    bool IsFrameUnlocked(FrameId id) const;
    bool IsEmoteUnlocked(EmoteId id) const;
    Engine::SpritePtr GetAvatarSprite(AvatarId id) const;
    Engine::SpritePtr GetFrameSprite(FrameId id) const;
    Engine::SpritePtr GetEmoteSprite(EmoteId id) const;

    // Each takes the cosmetic's name ("Avatar5"); an item unlocked already stays as it is.
    void OnAvatarUnlocked(std::string_view name);
    void OnFrameUnlocked(std::string_view name);
    void OnEmoteUnlocked(std::string_view name);
    void SaveData() const;

    // Avatar 0 shows a social account's picture, or the default one again after a log-out.
    void AddFaceBookProfilePic(Engine::SpritePtr sprite);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RebuildUnlockedLists();
    template <class Record, class Id>
    void Unlock(std::string_view name, const char* kind, const std::vector<Record>& catalogue, Id Record::*field,
                std::vector<Id>& unlocked);
};

}  // namespace Kovra::Verivi
