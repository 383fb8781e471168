#pragma once

#include <memory>

#include "ai/AIAsset.h"
#include "ai/AIChatSettings.h"

namespace Kovra::Verivi {

class AIProfiles;
class AimSelectorAsset;

// The computer player's authored values (assets/ai/bot.json): its power scale, its aim selector,
// the behaviour profiles of matches against it and its chat.
class BotTemplateSettings : public AIAsset {
public:
    static constexpr const char* kAssetPath = "ai/bot.json";

    float totalPowerTravelDistance = 0.0f;
    float travelConstant = 1.0f;
    std::shared_ptr<AimSelectorAsset> aimSelector;
    std::shared_ptr<AIProfiles> aiProfiles;
    AIChatSettings chat;

    void Read(AIAssetReader& reader) override;
};

}  // namespace Kovra::Verivi
