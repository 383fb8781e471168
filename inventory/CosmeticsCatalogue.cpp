/*
 * Reads the authored cosmetics table and refuses it whole if its ids do not hold together.
 * LoadFromAssets parses the text and passes it to Check, which gathers the faults and leaves the
 * logging to its caller. A table that is returned therefore has ids in range, without repeats, and
 * defaults that are listed.
 */
#include "inventory/CosmeticsCatalogue.h"

#include <algorithm>
#include <string>

#include "core/AssetLocator.h"
#include "core/Logger.h"
#include "core/Utility.h"

namespace Kovra::Verivi {

namespace {

constexpr const char* kFile = "inventory/cosmetics.json";

void CheckIds(const std::vector<int>& ids, int count, const char* kind, std::vector<std::string>& faults) {
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // The count is exclusive: with 27 avatars, ids 0 to 26 pass.
        if (ids[i] < 0 || ids[i] >= count) faults.push_back(std::string(kind) + " " + std::to_string(ids[i]) + " does not exist");
        // Searches just the entries before this one, so the first mention passes and a later one
        // is reported: 3, 5, 3 gives one fault, at the third entry.
        if (std::find(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(i), ids[i]) != ids.begin() + static_cast<std::ptrdiff_t>(i))
            faults.push_back(std::string(kind) + " " + std::to_string(ids[i]) + " is listed twice");
    }
}

template <class Id>
void CheckDefaults(const std::vector<Id>& unlocked, const std::vector<int>& ids, const char* kind,
                   std::vector<std::string>& faults) {
    // A default outside the list would be an unlock with no catalogue record behind it.
    for (Id id : unlocked)
        if (std::find(ids.begin(), ids.end(), static_cast<int>(id)) == ids.end())
            faults.push_back(std::string("a default ") + kind + " is not listed: " + std::to_string(static_cast<int>(id)));
}

}  // namespace

std::vector<std::string> CosmeticsCatalogue::Check(const CosmeticsTable& table) {
    std::vector<std::string> faults;
    CheckIds(table.avatars, AVATAR_ID_COUNT, "avatar", faults);
    CheckIds(table.frames, FRAME_ID_COUNT, "frame", faults);
    CheckIds(table.emotes, EMOTE_ID_COUNT, "emote", faults);
    CheckDefaults(table.defaultUnlocks.unlockedAvatars, table.avatars, "avatar", faults);
    CheckDefaults(table.defaultUnlocks.unlockedFrames, table.frames, "frame", faults);
    CheckDefaults(table.defaultUnlocks.unlockedEmotes, table.emotes, "emote", faults);
    return faults;
}

std::optional<CosmeticsTable> CosmeticsCatalogue::LoadFromAssets() {
    const auto text = AssetLocator::ReadText(kFile);
    if (!text) return std::nullopt;
    auto table = Utility::DeserializeObject<CosmeticsTable>(*text);
    if (!table) {
        Logger::LogError(std::string("CosmeticsCatalogue: ") + kFile + " cannot be read");
        return std::nullopt;
    }
    const std::vector<std::string> faults = Check(*table);
    // The faults are logged together before the table is refused, so one run shows them all.
    for (const std::string& fault : faults) Logger::LogError(std::string("CosmeticsCatalogue: ") + kFile + " " + fault);
    if (!faults.empty()) return std::nullopt;
    return table;
}

}  // namespace Kovra::Verivi
