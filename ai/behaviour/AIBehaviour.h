#pragma once

#include <functional>
#include <memory>

#include "ai/behaviour/AIType.h"
#include "board/player/BotBehaviour.h"
#include "board/player/ExactCloneable.h"
#include "engine/math/Random.h"

namespace Kovra::Verivi {

class AIAimProfileSelector;
class AIPlayer;
class AIProfiles;
class AIStrikerAimAction;
class BaseBehaviourProfile;

// The bot's behaviour: holds its behaviour profile, counts its pocket streak and carries the pocket
// callback a behaviour may install.
class AIBehaviour : public ExactCloneable<AIBehaviour, BotBehaviour> {
public:
    std::function<void(CoinType)> actionForBehaviour;
    int currentCoinStreak = 0;
    bool isMyTurn = false;
    // The table the profile of a match against the computer is drawn from.
    std::shared_ptr<AIProfiles> aiProfiles;

    void SetAIBehaviour(int behaviourProfileMode, int gameModeOfProfiles) override;
    void SetAIBehaviour(std::shared_ptr<BaseBehaviourProfile> profile);
    std::shared_ptr<BaseBehaviourProfile> GetBehaviourProfile(BehaviourProfileMode mode, int gameModeOfProfiles);
    BaseBehaviourProfile* Profile() const { return profile_.get(); }

    void ExecuteBehaviour(AIPlayer* player, AIAimProfileSelector* selector, AIStrikerAimAction* action,
                          std::function<void()> onComplete);

    void OnCoinPocket(CoinType coinType) override;
    void OnResetCoinStreak() override;
    void CallAciton(CoinType coinType) override;
    void AddActionToBehaviour(std::function<void(CoinType)> action);

    void SetRandomSource(Engine::RandomSource& source) { random_ = &source; }

private:
    std::shared_ptr<BaseBehaviourProfile> profile_;
    Engine::RandomSource* random_ = &Engine::Random::Gameplay();
};

}  // namespace Kovra::Verivi
