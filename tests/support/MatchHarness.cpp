#include "tests/support/MatchHarness.h"

#include "board/player/ActionHandler.h"
#include "board/player/BasePlayer.h"
#include "board/player/NullAction.h"
#include "board/player/OfflinePlayer.h"
#include "board/player/Striker.h"
#include "board/player/StrikerAimAction.h"
#include "board/player/StrikerPowerAction.h"
#include "board/player/StrikerPrefab.h"
#include "board/player/Trajectory.h"
#include "board/table/Coin.h"
#include "board/table/PhysicsBody.h"
#include "board/table/Verivi.h"
#include "board/table/VeriviHole.h"
#include "board/table/VeriviWall.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "core/SoundManager.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSystem.h"
#include "engine/glue/Device.h"
#include "engine/glue/HeadlessDevice.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/InterfaceSystems.h"
#include "hud/GameOverView.h"
#include "hud/GamePlayPopupHandler.h"
#include "hud/GameplayUIManager.h"
#include "hud/PlayerTeamView.h"
#include "inventory/StrikerAndPucksManager.h"
#include "menus/TimeLeftAnimation.h"
#include "rules/BaseGameMode.h"
#include "rules/BaseVeriviGame.h"
#include "rules/OfflineGameMode.h"
#include "scenes/BoardPrefabs.h"

namespace Testing {

using namespace Kovra::Verivi;
using Engine::GameObject;

namespace {

template <class T>
T* Make(const char* name, Engine::Transform* parent = nullptr) {
    return GameObject::Create(name, parent)->AddComponent<T>();
}

// A person's player as the player manager keeps it: the shell with its handler and three actions.
GameObject* PlayerTemplate(Engine::Transform* parent) {
    GameObject* go = GameObject::Create("OfflinePlayer", parent);
    auto* player = go->AddComponent<OfflinePlayer>();
    player->type = PlayerType::OFFLINE;
    auto* handler = go->AddComponent<ActionHandler>();
    auto* idle = go->AddComponent<NullAction>();
    auto* aim = go->AddComponent<StrikerAimAction>();
    auto* power = go->AddComponent<StrikerPowerAction>();
    handler->nullAction = idle;
    handler->strikerAimAction = aim;
    handler->strikerPowerAction = power;
    handler->currentAction = idle;
    handler->player = player;
    handler->actions = {idle, aim, power};
    for (BaseAction* a : std::vector<BaseAction*>{idle, aim, power}) a->actionHandler = handler;
    player->actionHandler = handler;
    return go;
}

ActionHandler* HandlerOf(const BasePlayer* player) {
    return player != nullptr ? player->actionHandler.get() : nullptr;
}

}  // namespace

MatchHarness::MatchHarness() {
    Engine::PlayerPrefs::OpenInMemory();
    app_ = std::make_unique<TestApp>();
    Engine::InstallInterface(app_->app());
    Engine::Input::SetScreenSize({1080, 1920});
    auto backend = std::make_unique<Engine::NullAudioBackend>();
    audio_ = backend.get();
    app_->app().AddSystem(std::make_unique<Engine::AudioSystem>(std::move(backend)));
    auto recorder = std::make_unique<Engine::HeadlessDevice>();
    device_ = recorder.get();
    previousDevice_ = Engine::Device::SetBackend(std::move(recorder));

    auto& world = Engine::World::Current();
    world.BeginConstruction();
    Make<SoundManager>("SoundManager")->soundDatas = SoundLibrary::BuildSoundTable();
    auto* catalogue = Make<StrikerAndPucksManager>("StrikerAndPucksManager");
    StrikerInfo striker;
    striker.initialStats.stateValues = {{StateType::TIME_OF_SHOT, 1}};
    striker.finalStats = striker.initialStats;
    catalogue->strikerData.strikerInfos = {striker};
    catalogue->strikerData.timeRange = {kTurnTime, kTurnTime + 10.0f};
    world.EndConstruction();

    manager_ = Make<GameManager>("GameManager");
    GameManager::Instance = manager_;
    offlineMode_ = Make<OfflineGameMode>("OfflineGameMode", manager_->transform());
    manager_->offlineGameMode = offlineMode_;

    auto* ui = Make<GameplayUIManager>("GameplayUIManager");
    GameplayUIManager::Instance = ui;
    screen_ = Make<GameplayView>("GameplayView", ui->transform());
    ui->gameplayView = screen_;
    slider_ = Make<StrikerPowerView>("Slider", screen_->transform());
    screen_->strikerPowerView = slider_;
    for (int i = 0; i < 2; ++i) {
        panels_.push_back(Make<PlayerTeamView>(i == 0 ? "PanelLeft" : "PanelRight", screen_->transform()));
        screen_->playerTeamViews1v1.push_back(panels_.back());
    }
    warning_ = Make<TimeLeftAnimation>("TimeLeft", screen_->transform());
    warning_->gameObject()->SetActive(false);
    screen_->timeLeftAnimation = warning_;
    screen_->goWaitingForPlayer = Make<WaitingForPlayerView>("WaitingForPlayer", screen_->transform());
    gameOver_ = Make<GameOverView>("GameOver", ui->transform());
    ui->gameOverView = gameOver_;
    popups_ = Make<GamePlayPopupHandler>("Popups", ui->transform());
    GamePlayPopupHandler::Instance = popups_;

    board_ = Scenes::CreateBoard();
    {
        Engine::ConstructionScope scope;
        auto* players = Make<PlayerManager>("PlayerManager");
        GameObject* holder = GameObject::Create("Templates", players->transform());
        holder->SetActive(false);
        players->prefabPlayers.push_back({PlayerType::OFFLINE, PlayerTemplate(holder->transform())});
        Striker* templ = CreateStriker(holder->transform(), {Scenes::kPuckLayer, Scenes::kStrikerLayer,
                                                             Scenes::kHoleLayer, Scenes::kBorderLayer});
        players->prefabStriker = templ->gameObject();
    }
    app_->Step();
}

MatchHarness::~MatchHarness() {
    GamePlayPopupHandler::Instance.reset();
    GameplayUIManager::Instance.reset();
    GameManager::Instance.reset();
    app_.reset();
    Engine::Device::SetBackend(std::move(previousDevice_));
}

const std::vector<int>& MatchHarness::vibrations() const { return device_->vibrations; }

int MatchHarness::Plays(SoundType type) const {
    int n = 0;
    for (const auto& c : audio_->calls()) n += c.op == Engine::AudioCall::Op::Play && c.clip == ToString(type);
    return n;
}

void MatchHarness::Start(BaseVeriviGame& game, BaseGameMode& gameMode) {
    manager_->currentVeriviGame = &game;
    manager_->currentGameMode = &gameMode;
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
    matchObjects_.clear();
    gameOver_->HideView();
    app_->Step();
}

BaseGameMode* MatchHarness::mode() const { return manager_->currentGameMode; }

BasePlayer* MatchHarness::current() const { return mode() != nullptr ? mode()->currentPlayer.get() : nullptr; }

bool MatchHarness::WaitForAim(double maxSeconds) {
    const auto ready = [this] {
        const ActionHandler* handler = HandlerOf(current());
        return handler != nullptr && handler->currentAction.get() == handler->strikerAimAction.get() &&
               slider_->onPositionChange != nullptr;
    };
    return app_->StepUntil(ready, static_cast<int>(maxSeconds * 60.0));
}

bool MatchHarness::Shoot(float ratio, Engine::Vector3 aimAt, float power) {
    BasePlayer* player = current();
    ActionHandler* handler = HandlerOf(player);
    if (handler == nullptr || player->striker == nullptr || !player->striker->trajectory || !slider_->onPositionChange)
        return false;
    slider_->onPositionChange(ratio);
    app_->Step();
    const Engine::Vector3 spot = player->striker->transform()->position();
    player->striker->trajectory->SetCurrentMousePos(spot + (spot - aimAt));
    handler->strikerAimAction->OnShoot(power);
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
    for (int id : outsideCoins) {
        Coin* coin = board_->GetCoinById(id);
        if (coin == nullptr || wall == nullptr) return false;
        wall->DeactivateCoin(*coin);
    }
    for (const Drop& drop : drops) {
        Coin* coin = board_->GetCoinById(drop.coinId);
        if (coin == nullptr || drop.pocket < 0 || drop.pocket >= 4 || !board_->holes[static_cast<std::size_t>(drop.pocket)])
            return false;
        coin->transform()->setPosition(board_->holes[static_cast<std::size_t>(drop.pocket)]->colliderPositionOfVeriviHole);
        if (auto* body = coin->GetComponent<kovra::Verivi2D::Physics::PhysicsBody>()) body->rigidbody.ResetToDefault();
    }
    Striker* striker = player->striker;
    if (strikerPocketed && striker != nullptr && board_->holes[0]) {
        striker->transform()->setPosition(board_->holes[0]->colliderPositionOfVeriviHole);
        if (auto* body = striker->GetComponent<kovra::Verivi2D::Physics::PhysicsBody>()) body->rigidbody.ResetToDefault();
    }
    if (strikerOutside && striker != nullptr && wall != nullptr) wall->HideStriker(*striker);
    // Let the pockets catch what lies in their mouths and finish the drops.
    const auto caught = [&] {
        for (const Drop& drop : drops) {
            if (board_->GetCoinById(drop.coinId)->gameObject()->activeSelf()) return false;
        }
        return (!strikerPocketed || game->shotInfo.isStrikerPocketed) && board_->CheckIfEveryHoleIsReady();
    };
    if (!app_->StepUntil(caught, 600)) return false;
    player->TurnOver();
    return true;
}

bool MatchHarness::WaitForTurnOver(double maxSeconds) {
    BasePlayer* player = current();
    const ActionHandler* handler = HandlerOf(player);
    if (handler == nullptr) return false;
    return app_->StepUntil([handler] { return handler->currentAction.get() == handler->nullAction.get(); },
                           static_cast<int>(maxSeconds * 60.0));
}

}  // namespace Testing
