#pragma once

#include <vector>

#include "ai/aim/AIAimProfileSelector.h"
#include "board/player/BotAimAction.h"
#include "engine/math/Random.h"

namespace Kovra::Verivi {

class AIPlayer;
class AimBot;
class Trajectory;

// The bot's aim action: activated at the start of the bot's turn, it starts the shot search; when
// the search completes it prices the best shot, hands it to the bot's behaviour (which may change
// it and always ends with an aiming animation) and releases it through the same gate as a person's
// shot. Touches never move a bot's striker. What a room bot overrides stays public and virtual.
class AIStrikerAimAction : public ExactCloneable<AIStrikerAimAction, BotAimAction> {
public:
    static constexpr float SEARCH_DELAY = 1.0f;
    static constexpr float LEG_LENGTH = 14.241f;

    Engine::Ref<AIAimProfileSelector> aiAimProfileSelector;
    float totalPowerTravelDistance = 0.0f;
    float travelConstant = 1.0f;
    AIShot aiShotSecondary;  // kept for the room bot's layout; the turn never reads it

    // D: the path length that full power covers.
    float TotalPowerTravelDistance() const;

    void Activate() override;
    void Deactivate() override;
    void InputManager_onPointerDown() override {}
    void InputManager_onPointerUp() override {}
    void OnShoot(float power) override;

    virtual void CallAIProfileToMakeShot();
    virtual float CalculatePower(const AIShot& shot);
    float GetShotLengthForPowerCalculcation(const AIShot& shot) const;
    float GetShotAngleForPowerCalculcation(const AIShot& shot) const;
    void SetAIShot();
    void Shoot() override;
    void SetRandomShot() override;
    void SetDifficultyProfiles(const std::vector<DifficultyProfile>& profiles) override;

    // Not used by the turn.
    void SetTargetAngle(const AIShot& shot, float power);
    void SetAiShotAngleOnly();
    void StartFillPowerCoroutine();
    Engine::Routine ShootWithPower(float power);

    // Where the power rule's just-hit draws and the forced shot's pick come from.
    void SetRandomSource(Engine::RandomSource& source) { random_ = &source; }

    void RemapReferences(const Engine::CloneContext& ctx) override;

protected:
    AIPlayer* Bot() const;
    AimBot* Search() const;
    Trajectory* Line() const;

private:
    Engine::RandomSource* random_ = &Engine::Random::Gameplay();
};

}  // namespace Kovra::Verivi
