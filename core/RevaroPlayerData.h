#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "progression/records/SkillShotPlayerData.h"

// The player's progress record, in the engine JSON form under "RevaroPlayerData" and in the cloud.
class RevaroPlayerData {
public:
    // Carried with the record, never filled by the game, and never shown to other players.
    std::string deviceId;
    int coins = 0;
    int gems = 0;
    int aimAssists = -1;
    int aimAssistsUsed = 0;
    int jackpotTickets = 0;
    // The highest level whose level-up screen was shown.
    int previousXpLevel = 0;
    int xpLevel = 1;
    // Experience inside the current level.
    int currentxp = 0;
    int totalxp = 0;
    // Online and online-looking matches booked.
    int totalGames = 0;
    bool noAdsPurchased = false;
    bool welcomePurchased = false;
    int totalWin = 0;
    int currentWinStreak = 0;
    int bestWinStreak = 0;
    // The inventory record as engine JSON text.
    std::string inventoryData;
    // Adverts watched per advert-unlockable item, joined by "&".
    std::string adEquipmentRewardStats;
    Kovra::Verivi::LuckyShot::SkillShotPlayerData skillShotPlayerData;

    // Adds experience and raises the level while the current level's row is reached; past the end
    // of the experience table its last row holds. Does not save.
    void AddXp(int xpToAdd);

    bool operator==(const RevaroPlayerData&) const = default;

    // A new player's record as the game ships it: what a first launch starts with when no
    // configuration service says otherwise.
    static constexpr std::string_view kDefaultAsset = "records/default_player.json";
    // The authored default, or nothing (logged) when its file is missing or no record.
    static std::optional<RevaroPlayerData> LoadDefaultFromAssets();

    template <class V>
    void Reflect(V& v) {
        ReflectWith(v, deviceId);
    }

    // The fields with the device id taken from elsewhere, so a copy for other players can leave it out.
    template <class V>
    void ReflectWith(V& v, std::string& shownDeviceId) {
        v("deviceId", shownDeviceId);
        v("coins", coins);
        v("gems", gems);
        v("aimAssists", aimAssists);
        v("aimAssistsUsed", aimAssistsUsed);
        v("jackpotTickets", jackpotTickets);
        v("previousXpLevel", previousXpLevel);
        v("xpLevel", xpLevel);
        v("currentxp", currentxp);
        v("totalxp", totalxp);
        v("totalGames", totalGames);
        v("noAdsPurchased", noAdsPurchased);
        v("welcomePurchased", welcomePurchased);
        v("totalWin", totalWin);
        v("currentWinStreak", currentWinStreak);
        v("bestWinStreak", bestWinStreak);
        v("inventoryData", inventoryData);
        v("adEquipmentRewardStats", adEquipmentRewardStats);
        v("skillShotPlayerData", skillShotPlayerData);
    }
};
