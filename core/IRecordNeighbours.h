#pragma once

#include <string>

#include "core/RewardData.h"
#include "engine/object/Binding.h"
#include "inventory/records/ChestType.h"

namespace Kovra::Verivi {

// What the player records and the remote configuration hand to, or ask of, the subsystems built on
// them: rewards that other subsystems keep (cards and equipment, chests, lucky-shot strikes,
// cosmetics), the two facts the level-up popup waits on, the interstitial switch of the advert
// layer and the level-up report to analytics. The scene flow implements it over those subsystems'
// managers and binds it here while it lives; without it such a reward is logged and dropped.
class IRecordNeighbours {
public:
    virtual ~IRecordNeighbours() = default;

    virtual void AddCards(const RewardData& reward) = 0;
    virtual void AddEquipment(const RewardData& reward) = 0;
    // A chest of the room's tables, or of the ad-pass tables, opened on the spot.
    virtual void ClaimChest(ChestSystem::ChestType type, int roomId) = 0;
    virtual void ClaimAdPassChest(ChestSystem::ChestType type) = 0;
    virtual void AddFreeStrikes(int amount) = 0;
    virtual void AddGoldenStrikes(int amount) = 0;
    // `name` is the cosmetic's key: "Avatar3", "Frame1", "Emote7".
    virtual void OnAvatarUnlocked(const std::string& name) = 0;
    virtual void OnFrameUnlocked(const std::string& name) = 0;
    virtual void OnEmoteUnlocked(const std::string& name) = 0;

    virtual bool IsOnboardingShown() const = 0;
    virtual bool CanClaimWinChest() const = 0;
    // None without an advert layer.
    virtual bool CanShowInterstitial() const = 0;
    virtual void SetCanShowInterstitial(bool value) = 0;

    virtual void OnXPLevelUp(int level) = 0;

    static inline Engine::Binding<IRecordNeighbours> Instance;
};

}  // namespace Kovra::Verivi
