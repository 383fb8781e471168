/*
 * Reads the bot's authored values in one pass, checking both power-scale numbers before it asks
 * for the linked assets and the chat block.
 */
#include "ai/BotTemplateSettings.h"

#include "ai/AIAssetReader.h"
#include "ai/aim/AIAimProfileSelector.h"
#include "ai/behaviour/AIProfiles.h"

namespace Kovra::Verivi {

void BotTemplateSettings::Read(AIAssetReader& reader) {
    totalPowerTravelDistance = reader.Float("totalPowerTravelDistance");
    // A length of exactly 0 passes; only a negative one is refused.
    if (totalPowerTravelDistance < 0.0f) reader.Fail("totalPowerTravelDistance", "needs a length of at least 0");
    travelConstant = reader.Float("travelConstant");
    // It divides the full-power length.
    if (travelConstant == 0.0f) reader.Fail("travelConstant", "needs a value other than 0");
    aimSelector = reader.Asset<AimSelectorAsset>("aimSelector");
    aiProfiles = reader.Asset<AIProfiles>("aiProfiles");
    chat = AIChatSettings::Read(reader.Object("chat"));
}

}  // namespace Kovra::Verivi
