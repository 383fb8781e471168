#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/net/IRemoteConfigReceiver.h"
#include "core/net/RemoteConfigSections.h"
#include "engine/object/Component.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

namespace Kovra::Verivi {

// The price settings of the aim assist.
struct AimAssistDataModel {
    int baseAimAssistCost = 0;   // the first paid use of a match
    int aimAssistIncrement = 0;  // added after each paid use
    int aimAssistMaxCost = 0;    // upper bound of the price

    // The shipped values.
    static AimAssistDataModel Authored();
};

// The aim assist: a guide on the aim line for one shot, paid with a free use or with gems at a
// price that rises with each paid use of the match. Its events fire only in games that look
// online.
class AimAssistManager : public Engine::Component, public IRemoteConfigReceiver<AimAssistConfig> {
public:
    using AimAssistEvents = Engine::Event<>;

    static inline Engine::Ref<AimAssistManager> Instance;
    static inline AimAssistEvents onAimAssistEnable;
    static inline AimAssistEvents onAimAssistConsumed;
    static inline AimAssistEvents onAimAssistUpdate;

    AimAssistDataModel aimAssistData = AimAssistDataModel::Authored();
    int currentAimAssistCost = 0;
    bool isAimAssistOn = false;
    bool isShowTutorial = false;
    bool isSoftTutorial = false;
    int showAfterNoOfGames = 0;
    // The next shot is reported as an assisted one; the shot record clears it.
    bool isCheckEvent = false;
    // Seconds of device uptime in which an assist survives an interrupted turn.
    float aimAssistReuseTime = 40.0f;

    // Free uses, kept in the progress record.
    int AimAssists() const;
    void AimAssists(int uses);

    bool CanUseAimAssist() const;
    bool IsFree() const;
    std::string GetAimAssistCost() const;
    bool CanStartTutorial() const;
    bool OnUseAimAssist();

    static void RaiseOnAimAssistEnable();
    static void RaiseOnAimAssistConsumed();
    static void RaiseOnAimAssistUpdate();

    void ResetAimAssistCost();
    void ResetAimAssistCost(int aimAssistCost);

    // The tutorial switches.
    void OnRemoteConfig(const AimAssistConfig& section) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnAimAssistEnable();
    void OnAimAssistConsumed();
    void OnAimAssistUpdate();
    void ConsumeUse();
    void ReportUse(int gemsSpent);
    static bool IsOnlineLooking();

    std::optional<Engine::Binding<IRemoteConfigReceiver<AimAssistConfig>>::Scope> configBinding_;
};

}  // namespace Kovra::Verivi
