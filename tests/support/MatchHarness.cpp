/*
 * Assembles a board, players and match screen in a headless app, then plays turns on them through
 * the game's own slider callback, actions and pocket checks. The constructor fills raw pointers
 * that the other methods share, while the app and the device slot own what they point to. Start
 * makes a variant and a mode current; after that, each call finds the player through the manager's
 * current mode. Shoot needs the state WaitForAim waits for and leaves the shot running for
 * WaitForTurnOver, whereas PlayOutcome steps the frames and ends the turn itself.
 */
#include "tests/support/MatchHarness.h"

#include "board/player/ActionHandler.h"
#include "board/player/BasePlayer.h"
#include "board/player/MatchPlayers.h"
#include "board/player/Striker.h"
#include "board/player/StrikerAimAction.h"
#include "board/player/StrikerPowerAction.h"
#include "board/player/Trajectory.h"
#include "board/table/BoardPrefabs.h"
#include "board/table/Coin.h"
#include "board/table/PhysicsBody.h"
#include "board/table/Verivi.h"
#include "board/table/VeriviHole.h"
#include "board/table/VeriviWall.h"
#include "board/views/GamePlayPopupHandler.h"
#include "board/views/GameplayUIManager.h"
#include "core/SoundManager.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSystem.h"
#include "engine/glue/Device.h"
#include "engine/glue/HeadlessDevice.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/InterfaceSystems.h"
#include "flow/GameManager.h"
#include "hud/gameover/GameOverScreenView.h"
#include "hud/MatchScreen.h"
#include "hud/MatchScreenView.h"
#include "hud/PlacementSliderView.h"
#include "hud/TeamPanelView.h"
#include "rules/BaseGameMode.h"
#include "rules/BaseVeriviGame.h"
#include "rules/OfflineGameMode.h"

namespace Testing {

using namespace Kovra::Verivi;
using Engine::GameObject;

namespace {

template <class T>
T* Make(const char* name, Engine::Transform* parent = nullptr) {
    return GameObject::Create(name, parent)->AddComponent<T>();
}

// Null for a missing player or handler, so callers can ask before a turn exists and need only one
// check.
ActionHandler* HandlerOf(const BasePlayer* player) {
    return player != nullptr ? player->actionHandler.get() : nullptr;
}

}  // namespace

MatchHarness::MatchHarness() {
    // The in-memory store is opened first, so whatever reads preferences during the assembly below
    // finds that one.
    Engine::PlayerPrefs::OpenInMemory();
    app_ = std::make_unique<TestApp>();
    Engine::InstallInterface(app_->app());
    Engine::Input::SetScreenSize({1080, 1920});
    auto backend = std::make_unique<Engine::NullAudioBackend>();
    // The raw pointer is taken before the move hands the backend to the audio system, so it is
    // valid only while the app lives.
    audio_ = backend.get();
    app_->app().AddSystem(std::make_unique<Engine::AudioSystem>(std::move(backend)));
    auto recorder = std::make_unique<Engine::HeadlessDevice>();
    device_ = recorder.get();
    previousDevice_ = Engine::Device::SetBackend(std::move(recorder));

    Prefabs::CreateMatchServices();
    manager_ = Make<GameManager>("GameManager");
    GameManager::Instance = manager_;
    offlineMode_ = Make<OfflineGameMode>("OfflineGameMode", manager_->transform());
    manager_->offlineGameMode = offlineMode_;

    const Prefabs::MatchScreen made = Prefabs::CreateMatchScreen();
    screen_ = made.screen;
    slider_ = made.slider;
    panels_.assign(made.panels.begin(), made.panels.end());
    warning_ = made.warning;
    gameOver_ = made.gameOver;
    popups_ = made.popups;

    board_ = Prefabs::CreateBoard();
    Prefabs::CreateMatchPlayers();
    app_->Step();
}

MatchHarness::~MatchHarness() {
    // These instances are static and would outlast this world, so they are cleared before the app
    // goes. The recording device stays installed until the app is gone, then the earlier backend
    // returns.
    GamePlayPopupHandler::Instance.reset();
    GameplayUIManager::Instance.reset();
    GameManager::Instance.reset();
    app_.reset();
    Engine::Device::SetBackend(std::move(previousDevice_));
}

const std::vector<int>& MatchHarness::vibrations() const { return device_->vibrations; }

int MatchHarness::Plays(SoundType type) const {
    int n = 0;
    // The comparison adds 1 or 0; only play operations whose clip name matches the type count.
    for (const auto& c : audio_->calls()) n += c.op == Engine::AudioCall::Op::Play && c.clip == ToString(type);
    return n;
}

void MatchHarness::Start(BaseVeriviGame& game, BaseGameMode& gameMode) {
    manager_->currentVeriviGame = &game;
    manager_->currentGameMode = &gameMode;
    // Both pointers are set before this call, so code it reaches can already find the current
    // variant and mode. The players are collected afterwards, from the list as StartGame leaves
    // it.
    gameMode.StartGame();
    matchObjects_.clear();
    for (BasePlayer* player : gameMode.players) {
        if (player == nullptr) continue;
        matchObjects_.push_back(player->gameObject());
        if (player->striker != nullptr) matchObjects_.push_back(player->striker->gameObject());
    }
}

void MatchHarness::NextMatch() {
    for (GameObject* go : matchObjects_) Engine::Object::Destroy(go);
    // Emptied at once, so a second call cannot destroy the same objects again.
    matchObjects_.clear();
    gameOver_->HideView();
    app_->Step();
}

BaseGameMode* MatchHarness::mode() const { return manager_->currentGameMode; }

BasePlayer* MatchHarness::current() const { return mode() != nullptr ? mode()->currentPlayer.get() : nullptr; }

bool MatchHarness::WaitForAim(double maxSeconds) {
    // The player is looked up again on every frame, so the wait follows a change of turn. The
    // slider callback is part of the condition because Shoot refuses to work without it.
    const auto ready = [this] {
        const ActionHandler* handler = HandlerOf(current());
        return handler != nullptr && handler->currentAction.get() == handler->strikerAimAction.get() &&
               slider_->onPositionChange != nullptr;
    };
    // Seconds become frames of 1/60 s: the default 30 gives at most 1800.
    return app_->StepUntil(ready, static_cast<int>(maxSeconds * 60.0));
}

bool MatchHarness::Shoot(float ratio, Engine::Vector3 aimAt, float power) {
    BasePlayer* player = current();
    ActionHandler* handler = HandlerOf(player);
    // A non-null handler also proves that the player is non-null, so the striker can be read here.
    if (handler == nullptr || player->striker == nullptr || !player->striker->trajectory || !slider_->onPositionChange)
        return false;
    slider_->onPositionChange(ratio);
    // The striker's position is read only after a frame has run with the new slider value.
    app_->Step();
    const Engine::Vector3 spot = player->striker->transform()->position();
    // The pointer goes to the target's mirror image through the striker. With the striker at (0,
    // -3, 0) and the target at (0, 1, 0), it lands at (0, -7, 0), a pull straight back.
    player->striker->trajectory->SetCurrentMousePos(spot + (spot - aimAt));
    handler->strikerAimAction->OnShoot(power);
    // True means the power action has taken over, not that the shot has finished.
    return handler->currentAction.get() == handler->strikerPowerAction.get();
}

bool MatchHarness::PlayOutcome(const std::vector<Drop>& drops, bool strikerPocketed, const std::vector<int>& outsideCoins,
                               bool strikerOutside) {
    BasePlayer* player = current();
    BaseVeriviGame* game = manager_->currentVeriviGame;
    if (player == nullptr || game == nullptr || mode() == nullptr) return false;
    mode()->StopTimer();
    game->shotInfo.isTurnPlayed = true;
    auto* wall = board_->gameObject()->GetComponentInChildren<VeriviWall>();
    // Ids are checked as they are reached, so a false return can come after earlier coins have
    // moved.
    for (int id : outsideCoins) {
        Coin* coin = board_->GetCoinById(id);
        if (coin == nullptr || wall == nullptr) return false;
        wall->DeactivateCoin(*coin);
    }
    for (const Drop& drop : drops) {
        Coin* coin = board_->GetCoinById(drop.coinId);
        // Pockets run from 0 to 3, and the chosen hole must also be set.
        if (coin == nullptr || drop.pocket < 0 || drop.pocket >= 4 || !board_->holes[static_cast<std::size_t>(drop.pocket)])
            return false;
        coin->transform()->setPosition(board_->holes[static_cast<std::size_t>(drop.pocket)]->colliderPositionOfVeriviHole);
        // Resetting the body after the move keeps motion from an earlier shot from carrying the
        // coin out of the pocket's mouth.
        if (auto* body = coin->GetComponent<kovra::Verivi2D::Physics::PhysicsBody>()) body->rigidbody.ResetToDefault();
    }
    Striker* striker = player->striker;
    // A pocketed striker goes to pocket 0, whichever pockets the coins use.
    if (strikerPocketed && striker != nullptr && board_->holes[0]) {
        striker->transform()->setPosition(board_->holes[0]->colliderPositionOfVeriviHole);
        if (auto* body = striker->GetComponent<kovra::Verivi2D::Physics::PhysicsBody>()) body->rigidbody.ResetToDefault();
    }
    if (strikerOutside && striker != nullptr && wall != nullptr) wall->HideStriker(*striker);
    // Let the pockets catch what lies in their mouths and finish the drops.
    const auto caught = [&] {
        for (const Drop& drop : drops) {
            // The lookup needs no null check because the loop above has already rejected unknown
            // ids.
            if (board_->GetCoinById(drop.coinId)->gameObject()->activeSelf()) return false;
        }
        return (!strikerPocketed || game->shotInfo.isStrikerPocketed) && board_->CheckIfEveryHoleIsReady();
    };
    // Allows 600 frames, 10 s of game time; on a time-out the turn is not ended.
    if (!app_->StepUntil(caught, 600)) return false;
    player->TurnOver();
    return true;
}

bool MatchHarness::WaitForTurnOver(double maxSeconds) {
    BasePlayer* player = current();
    const ActionHandler* handler = HandlerOf(player);
    if (handler == nullptr) return false;
    // The handler is fixed when the wait begins, because current() may name another player once
    // the turn is judged. An already idle player returns true without a frame.
    return app_->StepUntil([handler] { return handler->currentAction.get() == handler->nullAction.get(); },
                           static_cast<int>(maxSeconds * 60.0));
}

}  // namespace Testing
