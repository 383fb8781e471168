/*
 * Starts a match against the computer in the one-phone scene and lets a test drive it. The
 * constructor makes the scene and then a root object with the data and room managers, which Launch
 * reads when it sets up a variant. Launch hands its whole set-up to one StepWith call, and the
 * accessors then look up the players through the manager's offline mode, giving null while there
 * is none.
 */
#include "tests/ai/support/ComputerMatch.h"

#include "board/player/OfflinePlayer.h"
#include "board/player/Striker.h"
#include "core/DDOL.h"
#include "core/DataManager.h"
#include "core/RoomData.h"
#include "core/RoomManager.h"
#include "engine/object/GameObject.h"
#include "flow/GameManager.h"
#include "rules/BaseVeriviGame.h"
#include "rules/MatchSetUp.h"

namespace AiTesting {

using namespace Kovra::Verivi;

ComputerMatch::ComputerMatch(Testing::TestApp& app) : app_(app) {
    scene_ = std::make_unique<Testing::OnePhoneMatch>(app_);
    Engine::GameObject* root = Engine::GameObject::Create("DataManager");
    root->AddComponent<DDOL>();
    root->AddComponent<DataManager>();
    auto* rooms = root->AddComponent<RoomManager>();
    // The table is copied into the room manager only if it loads; Launch tests for a selected room
    // before using one.
    if (auto table = RoomData::LoadFromAssets()) rooms->roomData = std::make_shared<RoomData>(*table);
}

ComputerMatch::~ComputerMatch() { scene_.reset(); }

void ComputerMatch::Launch(int difficulty) { Launch(difficulty, VeriviGame::BLACK_AND_WHITE, false); }

void ComputerMatch::Launch(int difficulty, VeriviGame variant, bool computerAtFront) {
    // A returning player: the cricket batting lesson is behind them.
    if (DataManager::Instance) DataManager::Instance->tutorialStateData.cricketBattingTutorialPlayed = 1;
    app_.StepWith([this, difficulty, variant, computerAtFront] {
        GameManager& manager = scene_->manager();
        manager.isOfflineGame = true;
        manager.coinCount = 9;
        // The difficulty and the seat flag are written before any of the start calls below.
        if (manager.offlineAIGameMode != nullptr) {
            manager.offlineAIGameMode->SetAIBehaviourDifficultyProfileForOfflineComputerAI(difficulty);
            manager.offlineAIGameMode->isComputerAtFront = computerAtFront;
        }
        if (variant == VeriviGame::BLACK_AND_WHITE) {
            manager.StartOfflineAIGame();
        } else if (variant == VeriviGame::FREE_STYLE) {
            manager.StartOfflineAIFreeStyleGame(9);
        } else {
            // As the room selection sets a variant up, with the selected room's pucks and target.
            auto* game = dynamic_cast<BaseVeriviGame*>(manager.VariantOf(variant));
            if (game != nullptr && manager.CurrentSelectedRoom()) MatchSetUp::ForRoom(*game, *manager.CurrentSelectedRoom());
            manager.currentVeriviGame = game;
            manager.StartOfflineAIGame(true);
        }
    });
}

// Call it after Launch, once the person has a striker. The position is read once, before the
// press, so the pull is measured from where the disc stood: from (1, -3) the finger goes to (1.1,
// -3.9) and is released at (1.2, -4.9).
void ComputerMatch::PersonShoots(Testing::ScriptedInput& input) {
    const Engine::Vector3 at = person()->striker->transform()->position();
    input.Press(Testing::OnePhoneMatch::Screen(at));
    app_.Step();
    input.MoveTo(Testing::OnePhoneMatch::Screen(at + Engine::Vector3{0.1f, -0.9f, 0}));
    app_.Step();
    input.MoveTo(Testing::OnePhoneMatch::Screen(at + Engine::Vector3{0.2f, -1.9f, 0}));
    app_.Step(2);
    input.Release(Testing::OnePhoneMatch::Screen(at + Engine::Vector3{0.2f, -1.9f, 0}));
    app_.Step();
}

void ComputerMatch::LookOnline(int difficulty) {
    OfflineAIGameMode* m = mode();
    if (m == nullptr) return;
    // The mode is switched before the profile is selected, so the selection is made in the
    // online-looking mode.
    m->SetForFakeOnlineMode();
    m->SelectAIBehaviour(difficulty);
}

OfflineAIGameMode* ComputerMatch::mode() const { return scene_->manager().offlineAIGameMode; }

// The seat decides, not who plays it: after a launch with computerAtFront this still returns the
// front player.
BasePlayer* ComputerMatch::person() const {
    OfflineAIGameMode* m = mode();
    return m != nullptr ? m->frontPlayer.get() : nullptr;
}

AIPlayer* ComputerMatch::bot() const {
    OfflineAIGameMode* m = mode();
    return m != nullptr ? m->backPlayer.get() : nullptr;
}

}  // namespace AiTesting
