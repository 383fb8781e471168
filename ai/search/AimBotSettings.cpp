/*
 * Reads the bot search's settings from JSON, refuses values the search cannot work with, and hands
 * them on. LoadFromAssets fetches the text and leaves parsing and checking to FromJson; ApplyTo
 * then copies the scene values into a bot, while ReferenceProfile turns the scan setting into a
 * behaviour profile.
 */
#include "ai/search/AimBotSettings.h"

#include <string>

#include "ai/search/AimBot.h"
#include "core/AssetLocator.h"
#include "core/Logger.h"
#include "engine/json/JsonUtility.h"

namespace Kovra::Verivi {

namespace {

// Logs the reason and returns the empty result, so each check can refuse in one statement.
std::optional<AimBotSettings> Refused(const std::string& why) {
    Logger::LogError(std::string("AimBotSettings: ") + AimBotSettings::kAssetPath + " " + why);
    return std::nullopt;
}

}  // namespace

std::optional<AimBotSettings> AimBotSettings::LoadFromAssets() {
    const auto text = AssetLocator::ReadText(kAssetPath);
    if (!text) return std::nullopt;
    return FromJson(*text);
}

std::optional<AimBotSettings> AimBotSettings::FromJson(std::string_view json) {
    auto settings = Engine::JsonUtility::FromJson<AimBotSettings>(json);
    if (!settings) return Refused("cannot be read");
    // A path needs its contact point, so at least one entry.
    if (settings->collisionCount < 1) return Refused("needs a collisionCount of at least 1");
    if (settings->partitionCount < 0) return Refused("needs a partitionCount of at least 0");
    const ScanSetting& scan = settings->referenceScan;
    if (scan.hitAngle < 0 || scan.hitAngleForFollow < 0) return Refused("needs scan angles of at least 0");
    // Compares each key with the one before it, so an empty or one-key curve passes. Equal times
    // pass too: 0, 0.5, 0.5 is accepted and 0.5, 0.2 is refused.
    for (std::size_t i = 1; i < scan.shotSelectionAngleCurve.size(); ++i) {
        if (scan.shotSelectionAngleCurve[i].time < scan.shotSelectionAngleCurve[i - 1].time) {
            return Refused("needs the curve's keys in rising time");
        }
    }
    return settings;
}

// The reference scan is not applied here; it reaches a search by way of ReferenceProfile.
void AimBotSettings::ApplyTo(AimBot& aimBot) const {
    aimBot.collisionCount = collisionCount;
    aimBot.partitionCount = partitionCount;
}

BehaviourProfile AimBotSettings::ReferenceProfile() const {
    BehaviourProfile profile;
    profile.angleForShotScanning = referenceScan.hitAngle;
    profile.angleForShotScanningForFollowPocket = referenceScan.hitAngleForFollow;
    std::vector<Engine::Keyframe> keys;
    keys.reserve(referenceScan.shotSelectionAngleCurve.size());
    for (const CurveKey& k : referenceScan.shotSelectionAngleCurve) keys.push_back({k.time, k.value, k.inTangent, k.outTangent});
    profile.shotSelectionAngleCurve = Engine::AnimationCurve(std::move(keys));
    return profile;
}

}  // namespace Kovra::Verivi
