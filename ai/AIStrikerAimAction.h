#pragma once

#include "ai/aim/AIAimProfileSelector.h"
#include "board/player/BotAimAction.h"

namespace Kovra::Verivi {

// The bot's aim action: searches, animates and releases the bot's shot. Until the turn is built it
// chooses nothing and releases nothing; it already hands its selector the behaviour's animations.
class AIStrikerAimAction : public BotAimAction {
public:
    Engine::Ref<AIAimProfileSelector> aiAimProfileSelector;

    void SetDifficultyProfiles(const std::vector<DifficultyProfile>& profiles) override {
        if (aiAimProfileSelector) aiAimProfileSelector->difficultyProfiles = profiles;
    }
    void SetRandomShot() override {}
    void Shoot() override {}
};

}  // namespace Kovra::Verivi
