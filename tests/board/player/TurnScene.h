#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/physics/PhysicsManager.h"
#include "board/player/ActionHandler.h"
#include "board/player/OfflinePlayer.h"
#include "board/player/PlayerSide.h"
#include "board/player/Striker.h"
#include "board/player/StrikerButton.h"
#include "board/player/Trajectory.h"
#include "board/table/BoardPrefabs.h"
#include "board/table/Coin.h"
#include "board/table/ShippedCoinPositions.h"
#include "board/table/Verivi.h"
#include "board/views/GameplayUIManager.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/InterfaceSystems.h"
#include "flow/GameManager.h"
#include "rules/BaseGameMode.h"
#include "rules/BaseVeriviGame.h"
#include "tests/support/ScriptedInput.h"
#include "tests/support/TestApp.h"

// Each test file gets its own copy of these helpers.
namespace TurnTesting {
namespace {

using namespace Kovra::Verivi;
using Engine::Vector2;
using Engine::Vector3;

// Records what the players call on the rules. It is given no game mode, so the real next-turn
// routine that the player's turn over starts ends without opening another turn.
class RecordingGame : public BaseVeriviGame {
public:
    int turnStarts = 0, turnEnds = 0, turnResumes = 0;
    std::function<void()> onTurnEnd;
    void OnTurnStart() override { ++turnStarts; }
    void OnTurnEnd() override {
        ++turnEnds;
        if (onTurnEnd) onTurnEnd();
    }
    void OnTurnResume() override { ++turnResumes; }
    // The next-turn routine was started and has run to its end.
    bool NextTurnRan() const { return nextTurnCo.Ended(); }
};

// The gameplay board with the interface systems and the placement slider, and a person on this
// phone in the front seat with the real idle, aim and power actions.
struct TurnScene {
    RecordingGame game;
    BaseGameMode* mode = nullptr;  // two players on one phone unless the scene is online
    std::unique_ptr<Testing::TestApp> app;
    std::unique_ptr<Testing::ScriptedInput> input;
    GameManager* manager = nullptr;
    Verivi* board = nullptr;
    Engine::Camera* camera = nullptr;
    StrikerPowerView* slider = nullptr;
    OfflinePlayer* player = nullptr;
    ActionHandler* handler = nullptr;
    NullAction* idle = nullptr;
    StrikerAimAction* aim = nullptr;
    StrikerPowerAction* power = nullptr;
    Striker* striker = nullptr;
    PlayerSide* side = nullptr;

    explicit TurnScene(bool online = false) {
        app = std::make_unique<Testing::TestApp>();
        Engine::InstallInterface(app->app());
        Engine::Input::SetScreenSize({1080, 1920});
        input = std::make_unique<Testing::ScriptedInput>();
        manager = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        GameManager::Instance = manager;
        manager->currentVeriviGame = &game;
        mode = Engine::GameObject::Create("GameMode")->AddComponent<BaseGameMode>();
        // A realtime room match is what makes the game online here.
        mode->gameMode = online ? GameMode::ONLINE : GameMode::OFFLINE;
        manager->currentGameMode = mode;
        auto* ui = Engine::GameObject::Create("GameplayUIManager")->AddComponent<GameplayUIManager>();
        GameplayUIManager::Instance = ui;
        ui->gameplayView = Engine::GameObject::Create("GameplayView")->AddComponent<GameplayView>();
        slider = Engine::GameObject::Create("Slider")->AddComponent<StrikerPowerView>();
        slider->sliderPower = slider->gameObject()->AddComponent<SliderCustom>();
        ui->gameplayView->strikerPowerView = slider;
        board = Prefabs::CreateBoard();
        camera = Engine::Camera::main();
        camera->setPixelSize(1080, 1920);
        camera->setOrthographicSize(7.0f);
        app->Step();
        board->SetCoinRotation(0);
        board->OnGameStart();
        // The turn comes to this player from another one, so the striker slides in from behind its
        // baseline, across the wall trigger at the rim, as at every turn change of a match.
        game.nextTurnData.isChangeTurn = true;

        for (const auto& s : board->playerSides)
            if (s->type == PlayerSideType::FRONT) side = s.get();
        Engine::Transform* t = board->transform()->Find("Strikers/Striker" + std::to_string(static_cast<int>(PlayerSideType::FRONT)));
        striker = t != nullptr ? t->GetComponent<Striker>() : nullptr;

        auto* go = Engine::GameObject::Create("Player");
        player = go->AddComponent<OfflinePlayer>();
        handler = go->AddComponent<ActionHandler>();
        idle = go->AddComponent<NullAction>();
        aim = go->AddComponent<StrikerAimAction>();
        power = go->AddComponent<StrikerPowerAction>();
        idle->setEnabled(false);
        aim->setEnabled(false);
        power->setEnabled(false);
        handler->nullAction = idle;
        handler->strikerAimAction = aim;
        handler->strikerPowerAction = power;
        handler->actions = {Engine::Ref<BaseAction>(idle), Engine::Ref<BaseAction>(aim), Engine::Ref<BaseAction>(power)};
        player->actionHandler = handler;
        mode->players = {player};
        mode->currentPlayer = player;
        if (striker != nullptr) player->Init(side, 0, striker);
        if (striker != nullptr) striker->Init(player);
    }
    ~TurnScene() {
        input.reset();
        GameplayUIManager::Instance.reset();
        GameManager::Instance.reset();
        app.reset();
    }
    TurnScene(const TurnScene&) = delete;
    TurnScene& operator=(const TurnScene&) = delete;

    Vector2 Screen(Vector3 world) const {
        const Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    BaseAction* Current() const { return handler->currentAction.get(); }
    bool TimerRuns() const { return mode->timerCo.IsRunning(); }
    Vector3 BaselinePoint(float ratio) const {
        const Vector3 a = side->left->position();
        return a + (side->right->position() - a) * ratio;
    }

    // Starts the turn and runs the slide-in until the aim action takes over.
    bool StartTurn(double dt = 1.0 / 60.0) {
        player->TurnStart(true);
        return app->StepUntil([this] { return Current() == aim; }, 600, dt);
    }

    // Presses on the disc, pulls back by `pull` in a few frames and holds it there.
    void PressAndPull(Vector3 pull, double dt = 1.0 / 60.0) {
        const Vector3 spot = striker->transform()->position();
        input->Press(Screen(spot));
        app->Step(1, dt);
        input->MoveTo(Screen(spot + pull * 0.5f));
        app->Step(1, dt);
        input->MoveTo(Screen(spot + pull));
        app->Step(2, dt);
    }
    void Release(double dt = 1.0 / 60.0) {
        input->Release(Screen(striker->transform()->position() + lastPull_));
        app->Step(1, dt);
    }
    // A whole aim: press, pull by `pull`, release.
    void Shoot(Vector3 pull, double dt = 1.0 / 60.0) {
        lastPull_ = pull;
        PressAndPull(pull, dt);
        Release(dt);
    }

private:
    Vector3 lastPull_{};
};

}  // namespace
}  // namespace TurnTesting
