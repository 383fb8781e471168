/*
 * Turns the local records into the text a phone publishes, and a peer's text back into a
 * PlayerProfile. Build and ToJson serve the sending side and Read the receiving side, so both
 * depend on the same Reflect keys.
 */
#include "online/PublishedProfile.h"

#include <algorithm>

#include "core/DataManager.h"
#include "core/Utility.h"
#include "inventory/InventoryManager.h"
#include "rules/IPlayerRank.h"

namespace Kovra::Verivi {

PublishedProfile PublishedProfile::Build() {
    // Starts from the defaults, so a manager that is not there simply leaves its fields at them.
    PublishedProfile profile;
    if (const DataManager* data = DataManager::Instance.get()) {
        const PlayerData& player = data->playerData;
        profile.playerName = player.playerName;
        profile.flagIndex = player.flagIndex;
        profile.strikerIndex = player.strikerIndex;
        profile.avatarId = player.avatarId;
        profile.frameId = player.frameId;
        profile.puckIndex = player.puckIndex;
        profile.xpLevel = data->revaroPlayerData.xpLevel;
    }
    using Orlek::Verivi::InventorySystem::InventoryManager;
    if (const InventoryManager* inventory = InventoryManager::Instance.get()) {
        // Needs strikerIndex from the block above; a striker without an inventory entry keeps
        // level 1.
        for (const auto& info : inventory->strikerInventoryInfos)
            if (info.strikerId == profile.strikerIndex) profile.strikerLevel = info.currentLevel;
    }
    if (const IPlayerRank* rank = IPlayerRank::Instance.get()) profile.playerRank = rank->FinalRank();
    return profile;
}

std::string PublishedProfile::ToJson() const { return Utility::SerializeObject(*this); }

PlayerProfile PublishedProfile::Read(std::string_view json) {
    PlayerProfile profile;
    const std::optional<PublishedProfile> read = Utility::DeserializeObject<PublishedProfile>(json);
    if (!read) return profile;
    // The limit counts bytes, not characters: a 40-byte name is cut to its first 32.
    profile.playerName = read->playerName.substr(0, std::min(read->playerName.size(), MAX_NAME_BYTES));
    profile.flagIndex = std::max(0, read->flagIndex);
    profile.strikerIndex = std::max(0, read->strikerIndex);
    // Levels start at 1 and indexes at 0, so a received level of -5 becomes 1 and an index of -5
    // becomes 0.
    profile.strikerLevel = std::max(1, read->strikerLevel);
    profile.avatarId = read->avatarId;
    profile.frameId = read->frameId;
    profile.puckIndex = std::max(0, read->puckIndex);
    profile.playerRank = std::max(0, read->playerRank);
    profile.botIndex = read->botIndex;
    profile.revaroPlayerData.xpLevel = std::max(1, read->xpLevel);
    return profile;
}

}  // namespace Kovra::Verivi
