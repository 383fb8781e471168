#include "tests/ai/support/ComputerMatch.h"

#include "board/player/OfflinePlayer.h"
#include "core/DDOL.h"
#include "core/DataManager.h"
#include "core/RoomData.h"
#include "core/RoomManager.h"
#include "engine/object/GameObject.h"
#include "flow/GameManager.h"

namespace AiTesting {

using namespace Kovra::Verivi;

ComputerMatch::ComputerMatch(Testing::TestApp& app) : app_(app) {
    scene_ = std::make_unique<Testing::OnePhoneMatch>(app_);
    Engine::GameObject* root = Engine::GameObject::Create("DataManager");
    root->AddComponent<DDOL>();
    root->AddComponent<DataManager>();
    auto* rooms = root->AddComponent<RoomManager>();
    if (auto table = RoomData::LoadFromAssets()) rooms->roomData = std::make_shared<RoomData>(*table);
}

ComputerMatch::~ComputerMatch() { scene_.reset(); }

void ComputerMatch::Launch(int difficulty) {
    app_.StepWith([this, difficulty] {
        GameManager& manager = scene_->manager();
        manager.isOfflineGame = true;
        manager.coinCount = 9;
        if (manager.offlineAIGameMode != nullptr)
            manager.offlineAIGameMode->SetAIBehaviourDifficultyProfileForOfflineComputerAI(difficulty);
        manager.StartOfflineAIGame();
    });
}

OfflineAIGameMode* ComputerMatch::mode() const { return scene_->manager().offlineAIGameMode; }

BasePlayer* ComputerMatch::person() const {
    OfflineAIGameMode* m = mode();
    return m != nullptr ? m->frontPlayer.get() : nullptr;
}

AIPlayer* ComputerMatch::bot() const {
    OfflineAIGameMode* m = mode();
    return m != nullptr ? m->backPlayer.get() : nullptr;
}

}  // namespace AiTesting
