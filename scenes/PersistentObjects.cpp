#include "scenes/PersistentObjects.h"

#include "ai/AIAssetLoader.h"
#include "ai/ComputerOpponentLink.h"
#include "ai/RankCalculator.h"
#include "ai/RankCalculatorSettings.h"
#include "ai/behaviour/AIProfiles.h"
#include "ai/behaviour/BotAssigner.h"
#include "ai/behaviour/FakeAvatarSO.h"
#include "board/player/AimAssistManager.h"
#include "core/DDOL.h"
#include "engine/object/GameObject.h"
#include "flow/GameManager.h"
#include "menus/LoadingPercentage.h"
#include "rules/BaseVeriviGame.h"
#include "rules/OfflineAIGameMode.h"
#include "scenes/VariantRegistry.h"

namespace Scenes {

using namespace Kovra::Verivi;

MatchObjects::MatchObjects() = default;
MatchObjects::~MatchObjects() = default;

namespace {

// The computer opponent's run-wide pieces: the tables its game mode holds, and beside the manager
// the rank calculation (which bounds its strengths by that mode's profiles) and the bot holder.
void AddComputerOpponentObjects(Engine::GameObject& root, GameManager& game) {
    OfflineAIGameMode* mode = game.offlineAIGameMode;
    if (mode != nullptr) {
        mode->aiProfiles = AIAssetLoader::Shared().Load<AIProfiles>(AIProfiles::kAssetPath);
        mode->fakeAvatarSO = FakeAvatarSO::LoadFromAssets();
        const int strengths = mode->aiProfiles ? static_cast<int>(mode->aiProfiles->aiProfilesForOnlineBots.size()) : 0;
        if (const auto settings = OfflineAIModeSettings::LoadFromAssets(strengths)) mode->ApplySettings(*settings);
    }
    auto* rank = root.AddComponent<RankCalculator>();
    if (const auto settings = RankCalculatorSettings::LoadFromAssets()) settings->ApplyTo(*rank);
    rank->computerGameMode = mode;
    root.AddComponent<ComputerOpponentLink>()->computerGameMode = mode;
    root.AddComponent<BotAssigner>();
}

}  // namespace

GameManager* CreatePersistentObjects() {
    if (GameManager* existing = GameManager::Instance.get()) return existing;
    Engine::GameObject* root = Engine::GameObject::Create("GameManager");
    root->AddComponent<DDOL>();
    auto* game = root->AddComponent<GameManager>();
    // Made before the menus' first remote configuration arrives, so its tutorial switches are the
    // served ones, and kept for the matches that sell it.
    root->AddComponent<AimAssistManager>();
    RegisterMatchObjects(*root->AddComponent<MatchObjects>(), *game);
    AddComputerOpponentObjects(*root, *game);
    if (!LoadingPercentage::Instance) {
        LoadingPercentage* bar = LoadingPercentage::Create();
        bar->gameObject()->AddComponent<DDOL>();
    }
    return game;
}

}  // namespace Scenes
