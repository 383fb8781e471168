#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ai/AIAsset.h"
#include "ai/behaviour/AIType.h"
#include "ai/behaviour/ErrorForShot.h"
#include "board/player/AIShotType.h"
#include "board/player/BotProfile.h"
#include "engine/math/Random.h"

namespace Kovra::Verivi {

class AIAimProfileSelector;
class AIPlayer;
class AIStrikerAimAction;
class BaseBehaviour;

struct ShotsPriority {
    AIShotType aIShotType = AIShotType::NONE;
    int shotPriority = 0;
};

struct ShotsPriorityList {
    std::vector<ShotsPriority> shotsPriorities;
};

// A behaviour and its chance in percent, in draw order.
struct BehaviourList {
    std::shared_ptr<BaseBehaviour> behaviourOfAI;
    int probabilityOfExecution = 0;
};

struct AIShotError {
    AIShotType aIShotType = AIShotType::NONE;
    ErrorForShot errorForShot;
};

// A bot's behaviour profile: its search settings and aiming animations, and per shot the draw
// between a behaviour, the error model and the shot as searched. Shared by every bot that uses it.
class BaseBehaviourProfile : public AIAsset, public BehaviourProfile {
public:
    AIType aIType = AIType::OFFLINE_AI;
    BehaviourProfileMode behaviourProfileMode = BehaviourProfileMode::EASY;  // informative
    int behaviourExecutionRate = 0;  // percent
    ShotsPriorityList shotsPriorityList;
    int kingPriority = 0;
    std::vector<BehaviourList> profileBehaviours;
    std::vector<AIShotError> aIShotErrors;
    bool isDefaultBehaviourToBeExecuted = false;

    void ExecuteRandomAIBehaviour(AIPlayer& player, AIAimProfileSelector& selector, AIStrikerAimAction& action,
                                  std::function<void()> onComplete);
    void ExecuteDefaultBehaviour(AIPlayer& player, AIAimProfileSelector& selector, AIStrikerAimAction& action,
                                 std::function<void()> onComplete);
    BaseBehaviour* GetAIBehaviour();
    bool IsDefaultBehaviourToBeExecutedWithCoinStreak(AIPlayer& player, AIStrikerAimAction& action) const;
    const ErrorForShot* ErrorFor(AIShotType type) const;

    const std::vector<DifficultyProfile>& GetAimingProfiles() const { return takeAimProfiles; }
    int GetShotPriority(AIShotType type) const;
    int GetKingPriority() const { return kingPriority; }

    void SetRandomSource(Engine::RandomSource& source) { random_ = &source; }
    Engine::RandomSource& random() const { return *random_; }

    void Read(AIAssetReader& reader) override;

private:
    Engine::RandomSource* random_ = &Engine::Random::Gameplay();
};

// The shot type read from its name ("DIRECT_POCKET", …).
AIShotType ReadShotType(const AIAssetReader& reader, const char* field);

}  // namespace Kovra::Verivi
