#pragma once

#include <optional>

#include "core/IRecordNeighbours.h"
#include "engine/object/Component.h"

namespace Kovra::Verivi {

// The player records' neighbours: hands each call to the manager of the subsystem it belongs to.
// It sits beside the records on their keep-alive object and is bound while it lives.
class RecordNeighbours : public Engine::Component, public IRecordNeighbours {
public:
    void AddCards(const RewardData& reward) override;
    void AddEquipment(const RewardData& reward) override;
    void ClaimChest(ChestSystem::ChestType type, int roomId) override;
    void ClaimAdPassChest(ChestSystem::ChestType type) override;
    void AddFreeStrikes(int amount) override;
    void AddGoldenStrikes(int amount) override;
    void OnAvatarUnlocked(const std::string& name) override;
    void OnFrameUnlocked(const std::string& name) override;
    void OnEmoteUnlocked(const std::string& name) override;
    bool IsOnboardingShown() const override;
    bool CanClaimWinChest() const override;
    bool CanShowInterstitial() const override;
    void SetCanShowInterstitial(bool value) override;
    void OnXPLevelUp(int level) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::optional<Engine::Binding<IRecordNeighbours>::Scope> binding_;
};

}  // namespace Kovra::Verivi
