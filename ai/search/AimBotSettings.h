#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "board/player/BotProfile.h"

namespace Kovra::Verivi {

class AimBot;

// The bot search's authored settings (assets/ai/aimbot.json): the scene values every bot's search
// takes, and a reference scan setting that fixtures and the benchmark use until the behaviour
// profiles ship their own.
class AimBotSettings {
public:
    static constexpr const char* kAssetPath = "ai/aimbot.json";

    struct CurveKey {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;
        float outTangent = 0.0f;
        template <class V>
        void Reflect(V& v) {
            v("time", time);
            v("value", value);
            v("inTangent", inTangent);
            v("outTangent", outTangent);
        }
    };

    // What a behaviour profile gives the search.
    struct ScanSetting {
        int hitAngle = 0;
        int hitAngleForFollow = 0;
        std::vector<CurveKey> shotSelectionAngleCurve;
        template <class V>
        void Reflect(V& v) {
            v("hitAngle", hitAngle);
            v("hitAngleForFollow", hitAngleForFollow);
            v("shotSelectionAngleCurve", shotSelectionAngleCurve);
        }
    };

    int collisionCount = 0;
    int partitionCount = 0;
    ScanSetting referenceScan;

    template <class V>
    void Reflect(V& v) {
        v("collisionCount", collisionCount);
        v("partitionCount", partitionCount);
        v("referenceScan", referenceScan);
    }

    // The settings read from the assets, or nothing (logged) when the file is missing, malformed
    // or holds a value the search cannot use.
    static std::optional<AimBotSettings> LoadFromAssets();
    static std::optional<AimBotSettings> FromJson(std::string_view json);

    void ApplyTo(AimBot& aimBot) const;
    // The reference scan setting in the form a behaviour profile hands it to the search.
    BehaviourProfile ReferenceProfile() const;
};

}  // namespace Kovra::Verivi
