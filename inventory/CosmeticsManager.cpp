/*
 * Holds the catalogue of avatars, frames and emotes, and which of them the player has unlocked.
 * Awake fills the catalogue and offers its sprites to AssetManager; LoadData then reads the stored
 * unlocks against it, so the catalogue has to be filled first. An unlock arrives as a name, is
 * checked against the catalogue, added to the ids and saved. The ids in cosmeticsUnlockData are
 * what is stored, and the unlocked record lists are rebuilt from them.
 */
#include "inventory/CosmeticsManager.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "core/Logger.h"
#include "core/NeighbourCalls.h"
#include "core/Utility.h"
#include "core/assets/AssetManager.h"
#include "engine/json/JsonDocument.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RenderSystem.h"
#include "inventory/CosmeticsCatalogue.h"
#include "inventory/art/CosmeticArt.h"

namespace Kovra::Verivi {

namespace {

// The number after the kind in a cosmetic's name, when the name is one of that kind below `count`.
std::optional<int> ParseName(std::string_view name, std::string_view kind, int count) {
    // A bare kind such as "Emote" has no number and is refused.
    if (!name.starts_with(kind) || name.size() == kind.size()) return std::nullopt;
    const std::string_view digits = name.substr(kind.size());
    int id = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    // The digits must run to the end of the name: "Emote5" gives 5, "Emote5x" gives nothing.
    if (ec != std::errc{} || end != digits.data() + digits.size() || id < 0 || id >= count) return std::nullopt;
    return id;
}

// The field is a pointer to member, so one search serves the avatar, frame and emote records
// alike.
template <class Record, class Id>
bool Listed(const std::vector<Record>& catalogue, Id id, Id Record::*field) {
    return std::any_of(catalogue.begin(), catalogue.end(), [&](const Record& r) { return r.*field == id; });
}

// The ids of one stored list that name catalogue items; any other entry is dropped (logged).
template <class Record, class Id>
std::vector<Id> ReadIds(const Engine::Json& tree, const char* key, const std::vector<Record>& catalogue,
                        Id Record::*field, const std::vector<Id>& fallback) {
    const Engine::Json* list = Engine::JsonDocument::Find(tree, key, true);
    if (list == nullptr || !list->is_array()) {
        Logger::LogError(std::string("CosmeticsManager: the stored ") + key + " are not a list; the defaults stand");
        // The fallback replaces this list alone; the other two are still read. A stored list that
        // is empty is a valid list and stays empty.
        return fallback;
    }
    std::vector<Id> ids;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto number = Engine::JsonDocument::ToInt64((*list)[i]);
        // The -1 just gives the cast a value when the entry is no number; the test on the next
        // line drops such an entry whatever the catalogue holds.
        const Id id = static_cast<Id>(number.value_or(-1));
        if (!number || !Listed(catalogue, id, field)) {
            Logger::LogError(std::string("CosmeticsManager: dropped stored entry ") + std::to_string(i) + " of " + key);
            continue;
        }
        // A repeated id is kept once, at its first place, without a log.
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    }
    return ids;
}

// The order comes from the catalogue and not from the unlocks: with catalogue 0, 1, 2 and unlocked
// ids 2, 0 the result is 0, 2. The records are copies, so a later change to the catalogue does not
// reach them until the lists are rebuilt.
template <class Record, class Id>
std::vector<Record> InCatalogueOrder(const std::vector<Record>& catalogue, const std::vector<Id>& ids, Id Record::*field) {
    std::vector<Record> records;
    for (const Record& r : catalogue)
        if (std::find(ids.begin(), ids.end(), r.*field) != ids.end()) records.push_back(r);
    return records;
}

template <class Record, class Id, class Sprite>
Engine::SpritePtr SpriteOf(const std::vector<Record>& catalogue, Id id, Id Record::*field, Sprite Record::*sprite) {
    for (const Record& r : catalogue)
        if (r.*field == id) return r.*sprite;
    // An id outside the catalogue has no sprite.
    return nullptr;
}

}  // namespace

void CosmeticsManager::Awake() {
    if (!Instance) Instance = Engine::Ref<CosmeticsManager>(this);
    // Loads the authored table when the three lists are empty; if one is already filled, the lists
    // and defaults stand as they are. A refused table leaves the catalogue empty.
    if (cosmeticsData.AvatarDataList.empty() && cosmeticsData.FrameDataList.empty() && cosmeticsData.EmoteDataList.empty()) {
        if (auto table = CosmeticsCatalogue::LoadFromAssets()) {
            Engine::RenderSystem* rs = Engine::RenderSystem::Current();
            // Without a render system the art is made with a null kit.
            CosmeticArt art(rs != nullptr ? &rs->art() : nullptr);
            for (int id : table->avatars) cosmeticsData.AvatarDataList.push_back({static_cast<AvatarId>(id), art.Avatar(id)});
            for (int id : table->frames) cosmeticsData.FrameDataList.push_back({static_cast<FrameId>(id), art.Frame(id)});
            for (int id : table->emotes) cosmeticsData.EmoteDataList.push_back({static_cast<EmoteId>(id), art.Emote(id)});
            defaultUnlockedCosmeticsData = table->defaultUnlocks;
        }
    }
    // Just the shared instance installs the lookups. They go through Instance and capture nothing,
    // so they give null once it is cleared.
    if (Instance.get() == this) {
        AssetManager::avatarSpriteLookup = [](int id) {
            return Instance ? Instance->GetAvatarSprite(static_cast<AvatarId>(id)) : nullptr;
        };
        AssetManager::frameSpriteLookup = [](int id) {
            return Instance ? Instance->GetFrameSprite(static_cast<FrameId>(id)) : nullptr;
        };
    }
}

void CosmeticsManager::OnDestroy() {
    // A second instance that goes away must not clear the shared one or its lookups.
    if (Instance.get() != this) return;
    Instance = {};
    AssetManager::avatarSpriteLookup = nullptr;
    AssetManager::frameSpriteLookup = nullptr;
}

void CosmeticsManager::LoadData() {
    NeighbourCalls::Note("CosmeticsManager.LoadData");
    // The defaults go in first, so they remain when nothing is stored or the text cannot be read.
    cosmeticsUnlockData = defaultUnlockedCosmeticsData;
    const std::string text = Engine::PlayerPrefs::GetString(PREFS_KEY);
    if (!text.empty()) {
        Engine::Json tree;
        std::string error;
        // Parsing is not enough: a bare number or list is valid JSON but has no keys to look up.
        if (Engine::JsonDocument::Parse(text, tree, error) && tree.is_object()) {
            const CosmeticsUnlockData& d = defaultUnlockedCosmeticsData;
            cosmeticsUnlockData.unlockedAvatars =
                ReadIds(tree, "unlockedAvatars", cosmeticsData.AvatarDataList, &AvatarData::avatarId, d.unlockedAvatars);
            cosmeticsUnlockData.unlockedFrames =
                ReadIds(tree, "unlockedFrames", cosmeticsData.FrameDataList, &FrameData::frameId, d.unlockedFrames);
            cosmeticsUnlockData.unlockedEmotes =
                ReadIds(tree, "unlockedEmotes", cosmeticsData.EmoteDataList, &EmoteData::emoteId, d.unlockedEmotes);
        } else {
            Logger::LogError("CosmeticsManager: the stored unlocks cannot be read; the defaults stand");
        }
    }
    // Needed on each path, since the defaults have replaced the previous unlocks even when nothing
    // was stored.
    RebuildUnlockedLists();
}

// To be called after a change to the unlocked ids or to the catalogue records, since these lists
// hold copies drawn from both.
void CosmeticsManager::RebuildUnlockedLists() {
    unlockedAvatars = InCatalogueOrder(cosmeticsData.AvatarDataList, cosmeticsUnlockData.unlockedAvatars, &AvatarData::avatarId);
    unlockedFrames = InCatalogueOrder(cosmeticsData.FrameDataList, cosmeticsUnlockData.unlockedFrames, &FrameData::frameId);
    unlockedEmotes = InCatalogueOrder(cosmeticsData.EmoteDataList, cosmeticsUnlockData.unlockedEmotes, &EmoteData::emoteId);
}

// Asks the stored ids and not the rebuilt record list, as do the frame and emote checks.
bool CosmeticsManager::IsAvatarUnlocked(AvatarId id) const {
    const auto& l = cosmeticsUnlockData.unlockedAvatars;
    return std::find(l.begin(), l.end(), id) != l.end();
}

bool CosmeticsManager::IsFrameUnlocked(FrameId id) const {
    const auto& l = cosmeticsUnlockData.unlockedFrames;
    return std::find(l.begin(), l.end(), id) != l.end();
}

bool CosmeticsManager::IsEmoteUnlocked(EmoteId id) const {
    const auto& l = cosmeticsUnlockData.unlockedEmotes;
    return std::find(l.begin(), l.end(), id) != l.end();
}

Engine::SpritePtr CosmeticsManager::GetAvatarSprite(AvatarId id) const {
    return SpriteOf(cosmeticsData.AvatarDataList, id, &AvatarData::avatarId, &AvatarData::avatarSprite);
}

Engine::SpritePtr CosmeticsManager::GetFrameSprite(FrameId id) const {
    return SpriteOf(cosmeticsData.FrameDataList, id, &FrameData::frameId, &FrameData::frameSprite);
}

Engine::SpritePtr CosmeticsManager::GetEmoteSprite(EmoteId id) const {
    // The emote's sprite is kept in the field named emotePrefab.
    return SpriteOf(cosmeticsData.EmoteDataList, id, &EmoteData::emoteId, &EmoteData::emotePrefab);
}

void CosmeticsManager::OnAvatarUnlocked(std::string_view name) {
    Unlock(name, "avatar", cosmeticsData.AvatarDataList, &AvatarData::avatarId, cosmeticsUnlockData.unlockedAvatars);
}

void CosmeticsManager::OnFrameUnlocked(std::string_view name) {
    Unlock(name, "frame", cosmeticsData.FrameDataList, &FrameData::frameId, cosmeticsUnlockData.unlockedFrames);
}

void CosmeticsManager::OnEmoteUnlocked(std::string_view name) {
    Unlock(name, "emote", cosmeticsData.EmoteDataList, &EmoteData::emoteId, cosmeticsUnlockData.unlockedEmotes);
}

// Shared path of the three unlock calls. The last argument refers to a list inside
// cosmeticsUnlockData, so adding to it changes what RebuildUnlockedLists and SaveData read next.
template <class Record, class Id>
void CosmeticsManager::Unlock(std::string_view name, const char* kind, const std::vector<Record>& catalogue, Id Record::*field,
                              std::vector<Id>& unlocked) {
    // The name is the kind, capitalised, and the number: "Avatar12".
    std::string prefix = kind;
    // Moves the first letter from lower to upper case by its offset in the alphabet, so "avatar"
    // becomes "Avatar". The kind must begin with a lower case letter.
    prefix[0] = static_cast<char>(prefix[0] - 'a' + 'A');
    // The limit of 65536 merely bounds the number; whether the item exists is decided by the
    // catalogue in the next test.
    const auto number = ParseName(name, prefix, 1 << 16);
    if (!number || !Listed(catalogue, static_cast<Id>(*number), field)) {
        Logger::LogError("CosmeticsManager: no " + std::string(kind) + " " + std::string(name));
        return;
    }
    const Id id = static_cast<Id>(*number);
    // Unlocking an item again changes nothing and skips the rebuild and the save.
    if (std::find(unlocked.begin(), unlocked.end(), id) != unlocked.end()) return;
    unlocked.push_back(id);
    // Rebuilt before saving, though the save writes the ids and not these lists.
    RebuildUnlockedLists();
    SaveData();
}

void CosmeticsManager::SaveData() const {
    Engine::PlayerPrefs::SetString(PREFS_KEY, Utility::SerializeObject(cosmeticsUnlockData));
}

void CosmeticsManager::AddFaceBookProfilePic(Engine::SpritePtr sprite) {
    // Taking the front of an empty list is undefined, so there is nothing to replace before the
    // catalogue is filled.
    if (cosmeticsData.AvatarDataList.empty()) return;
    // Replaces the picture of whichever avatar comes first in the catalogue. Its id and unlock
    // state stay, and the picture is not part of what SaveData writes.
    cosmeticsData.AvatarDataList.front().avatarSprite = std::move(sprite);
    // The unlocked list still holds a copy with the old picture until it is rebuilt.
    RebuildUnlockedLists();
}

}  // namespace Kovra::Verivi
