/*
 * Builds a match scene with the records a computer match reads, starts a match in it or resumes
 * one from a snapshot, and plays it by stepping the application. The constructor fills `variant_`
 * and `mode_`, which every launch path reads, and each launch does its work inside a step of the
 * application. A shot is taken with the current player's own slider, aim and power objects, and
 * the two waits then follow that player's handler to the rest or to the end of the turn.
 */
#include "tests/rules/snapshot/support/SnapshotMatch.h"

#include <stdexcept>

#include "board/match/PlayerTeam.h"
#include "board/player/AIPlayer.h"
#include "board/player/ActionHandler.h"
#include "board/player/OfflinePlayer.h"
#include "board/player/Striker.h"
#include "board/player/StrikerAimAction.h"
#include "board/player/StrikerPowerAction.h"
#include "board/player/Trajectory.h"
#include "board/views/GameplayUIManager.h"
#include "core/CustomTimer.h"
#include "core/DDOL.h"
#include "core/DataManager.h"
#include "core/RoomData.h"
#include "core/RoomManager.h"
#include "core/ThreadSafeRandom.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "rules/MatchSetUp.h"
#include "scenes/VariantRegistry.h"

namespace SnapshotTesting {

using namespace Kovra::Verivi;

namespace {

// Both random sources the constructor seeds start from this value, so two matches built alike draw
// alike and their snapshots can be compared.
constexpr std::uint64_t kSeed = 20261228;

ActionHandler* HandlerOf(BasePlayer* player) { return player != nullptr ? player->actionHandler.get() : nullptr; }

// Null while the UI manager or its gameplay view does not exist, so a caller has one result to
// test instead of the whole chain.
StrikerPowerView* Slider() {
    const GameplayUIManager* ui = GameplayUIManager::Instance.get();
    return ui != nullptr && ui->gameplayView ? ui->gameplayView->strikerPowerView.get() : nullptr;
}

// The table is an authored asset: a run without it cannot set a match up at all.
const RoomModel& FirstRoom() {
    const RoomModel* room = RoomManager::Instance ? RoomManager::Instance->GetRoomModel(0) : nullptr;
    if (room == nullptr) throw std::runtime_error("the room table did not load (VERIVI_ASSETS)");
    return *room;
}

}  // namespace

SnapshotMatch::SnapshotMatch(VeriviGame variant) : app_(std::make_unique<Testing::TestApp>()) {
    CustomTimer::ResetForNewRun();
    // The rack's rotation and the points race's coin values.
    Engine::Random::InitState(kSeed);
    ThreadSafeRandom::ThisThreadsRandom().Seed(kSeed);
    // The scene is built on `*app_` and keeps to it, so the application has to exist first.
    scene_ = std::make_unique<Testing::OnePhoneMatch>(*app_);
    Engine::GameObject* root = Engine::GameObject::Create("DataManager");
    root->AddComponent<DDOL>();
    auto* data = root->AddComponent<DataManager>();
    data->tutorialStateData.cricketBattingTutorialPlayed = 1;
    auto* rooms = root->AddComponent<RoomManager>();
    // A failed load is not reported here; FirstRoom below throws when room 0 cannot be found. It
    // looks the room up through RoomManager::Instance, so the component has to be added before
    // that call.
    if (auto table = RoomData::LoadFromAssets()) rooms->roomData = std::make_shared<RoomData>(*table);
    data->currentSelectedRoom(FirstRoom());
    GameManager& game = manager();
    variant_ = Scenes::VariantField(game, variant);
    mode_ = game.offlineAIGameMode;
    // The destructor does not run when a constructor throws. The members are then destroyed in
    // reverse order of declaration, which also takes `scene_` before `app_`.
    if (mode_ == nullptr) throw std::runtime_error("the scene flow made no computer-match mode");
}

SnapshotMatch::~SnapshotMatch() {
    scene_.reset();
    app_.reset();
}

void SnapshotMatch::Launch() {
    app_->StepWith([this] {
        GameManager& game = manager();
        // False although the opponent is the computer: with the two fake-online calls below, this
        // is what sets the launch apart from LaunchPlain.
        game.isOfflineGame = false;
        game.currentVeriviGame = variant_;
        MatchSetUp::ForRoom(*variant_, FirstRoom());
        mode_->SetForFakeOnlineMode();
        mode_->OnFetchFakeOnlinePlayerData(1);
        game.StartOfflineAIGame(true);
    });
}

void SnapshotMatch::LaunchPlain(int difficulty) {
    app_->StepWith([this, difficulty] {
        GameManager& game = manager();
        game.isOfflineGame = true;
        game.currentVeriviGame = variant_;
        MatchSetUp::ForRoom(*variant_, FirstRoom());
        mode_->SetAIBehaviourDifficultyProfileForOfflineComputerAI(difficulty);
        if (variant_->veriviGame == VeriviGame::FREE_STYLE) game.StartOfflineAIFreeStyleGame(game.coinCount);
        else game.StartOfflineAIGame(true);
    });
}

// The text is captured by value in both lambdas, so the load callback has its own copy whenever it
// runs.
void SnapshotMatch::Resume(const std::string& snapshot) {
    app_->StepWith([this, snapshot] {
        GameManager& game = manager();
        game.isOfflineGame = false;
        game.currentVeriviGame = variant_;
        mode_->SetForFakeOnlineMode();
        mode_->OnFetchFakeOnlinePlayerData(1);
        game.LoadGameplaySceneForOnline(
            [this, snapshot] {
                // Neither start method runs on this path, so the mode is made current here, before
                // the variant receives the snapshot.
                manager().currentGameMode = mode_;
                variant_->SetRejoinGameData(snapshot);
            },
            true);
    });
}

// Returns false without touching the slider when a part of the shot is missing. Otherwise it
// places the striker, steps once and only then reads the position, so the aim is taken from where
// the striker really stands.
bool SnapshotMatch::Shoot(float ratio, Engine::Vector3 aimAt, float power) {
    BasePlayer* player = current();
    ActionHandler* handler = HandlerOf(player);
    StrikerPowerView* slider = Slider();
    if (handler == nullptr || slider == nullptr || !slider->onPositionChange || player->striker == nullptr ||
        !player->striker->trajectory)
        return false;
    slider->onPositionChange(ratio);
    app_->Step();
    const Engine::Vector3 spot = player->striker->transform()->position();
    // The pull is the target mirrored through the striker: from (0, -3) at a target of (1, 2) the
    // point is (-1, -8), behind the striker on the line of the shot.
    player->striker->trajectory->SetCurrentMousePos(spot + (spot - aimAt));
    handler->strikerAimAction->OnShoot(power);
    return handler->currentAction.get() == handler->strikerPowerAction.get();
}

bool SnapshotMatch::WaitForRest(double maxSeconds) {
    ActionHandler* handler = HandlerOf(current());
    if (handler == nullptr || !handler->strikerPowerAction) return false;
    StrikerPowerAction* power = handler->strikerPowerAction.get();
    // Sixty steps make a second, so the default 30 s allows 1800 steps.
    return app_->StepUntil([power] { return power->isAllCoinStop; }, static_cast<int>(maxSeconds * 60.0));
}

bool SnapshotMatch::WaitForTurnOver(double maxSeconds) {
    // The handler is taken once, before stepping, so the wait stays with the player who shot even
    // when `current()` moves on to the next one.
    const ActionHandler* handler = HandlerOf(current());
    if (handler == nullptr) return false;
    return app_->StepUntil([handler] { return handler->currentAction.get() == handler->nullAction.get(); },
                           static_cast<int>(maxSeconds * 60.0));
}

}  // namespace SnapshotTesting
