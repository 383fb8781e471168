#pragma once

#include <optional>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "rules/IComputerOpponent.h"

namespace Kovra::Verivi {

class OfflineAIGameMode;

// The computer opponent as the computer-match mode reaches it: the rank calculation's values, the
// behaviour profiles by strength and the invented opponents' table that the mode holds. One for the
// whole run, beside the rank calculation.
class ComputerOpponentLink : public Engine::Component, public IComputerOpponent {
public:
    Engine::Ref<OfflineAIGameMode> computerGameMode;

    int BotIndex(int winStreak) const override;
    int BotOpponentValue() const override;
    int GameWinPercentage() const override;
    void SetStrength(AIPlayer& bot, int strength) const override;
    int FakeAvatarCount() const override;
    std::vector<std::string> FakeNames(int fakeAvatarId) const override;
    Engine::SpritePtr FakeAvatarSprite(int fakeAvatarId) const override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::optional<Engine::Binding<IComputerOpponent>::Scope> binding_;
};

}  // namespace Kovra::Verivi
