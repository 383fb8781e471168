/*
 * Declares a bot behaviour that holds its preferred shot types and its angle, power and position
 * error settings as plain public fields, next to the overrides that execute the behaviour and read
 * an asset.
 */
#pragma once

#include <vector>

#include "ai/behaviour/BaseBehaviour.h"
#include "board/player/AIShot.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Kovra::Verivi {

// Prefers a showy kind of shot when the search offers one, spoiled by errors of its own.
class ShowOffBehaviour : public BaseBehaviour {
public:
    std::vector<AIShotType> shotTypesForShowOff;
    // This flag and its counterparts for power and position start false, so a freshly built object
    // has the three of them off.
    bool isAngleError = false;
    Engine::Vector2 angleErrorRange;
    bool isPowerError = false;
    Engine::Vector2 powerErrorRange;
    std::vector<Engine::Vector2> fullPowerRange;
    float fullPowerShotPossibility = 0.0f;
    bool isPositionError = false;
    int positionFindingSegments = 10;
    Engine::Vector2 positionError;

    void ExecuteBehaviour(AIPlayer& player, AIAimProfileSelector& selector, AIStrikerAimAction& action,
                          std::function<void()> onComplete) override;
    AIShotType GetShotTypeToShowOff(Engine::RandomSource& random) const;
    Engine::Vector3 GetStrikerPosWithError(AIPlayer& player, const AIShot& shot) const;
    static bool IsPositionInside(Engine::Vector3 point, Engine::Vector3 a, Engine::Vector3 b);
    void Read(AIAssetReader& reader) override;
};

}  // namespace Kovra::Verivi
