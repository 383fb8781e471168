#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/physics/PhysicsModelAssets.h"
#include "board/player/BasePlayer.h"
#include "board/player/Striker.h"
#include "board/table/BoardPrefabs.h"
#include "board/table/Coin.h"
#include "board/table/PhysicsBody.h"
#include "board/table/ShippedCoinPositions.h"
#include "board/table/Verivi.h"
#include "board/table/VeriviHole.h"
#include "core/DataManager.h"
#include "core/SoundManager.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSystem.h"
#include "engine/glue/Device.h"
#include "engine/glue/HeadlessDevice.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/query2d/Collider2D.h"
#include "engine/query2d/TriggerSystem.h"
#include "flow/GameManager.h"
#include "rules/BaseGameMode.h"
#include "rules/BaseVeriviGame.h"
#include "tests/support/TestApp.h"

namespace BoardTesting {

using namespace Kovra::Verivi;
using kovra::Verivi2D::Physics::PhysicsBody;

// Records whether its body could still be struck at the moment it was hidden.
class TestStriker : public Striker {
public:
    int hides = 0;
    bool colliderActiveWhenHidden = false;
    void Hide() override {
        ++hides;
        colliderActiveWhenHidden = GetComponent<PhysicsBody>()->collider.isActive;
        isEnabled = false;
    }
};

// Counts the engine's fixed steps, so waits counted in steps can be compared.
struct FixedStepCounter : Engine::Component {
    int* steps = nullptr;
    void FixedUpdate() override { ++*steps; }
};

// The gameplay board built by its prefab factory, with the sound table on the null audio backend
// and a device that records vibrations. The rule base plays the variant (its layouts follow the
// manager's puck count); `InMatch` makes the two-players-on-one-phone mode current with a player.
struct BoardFixture : ::testing::Test {
    BaseVeriviGame game;
    BaseGameMode* mode = nullptr;
    int fixedSteps = 0;
    std::unique_ptr<Testing::TestApp> app;
    Engine::NullAudioBackend* audio = nullptr;
    Engine::HeadlessDevice* device = nullptr;
    std::unique_ptr<Engine::DeviceBackend> previousDevice;
    Verivi* board = nullptr;
    GameManager* manager = nullptr;

    void SetUp() override {
        app = std::make_unique<Testing::TestApp>();
        auto backend = std::make_unique<Engine::NullAudioBackend>();
        audio = backend.get();
        app->app().AddSystem(std::make_unique<Engine::AudioSystem>(std::move(backend)));
        // The game installs it with the interface systems; the walls are trigger areas.
        app->app().AddSystem(std::make_unique<Engine::TriggerSystem>());
        auto recorder = std::make_unique<Engine::HeadlessDevice>();
        device = recorder.get();
        previousDevice = Engine::Device::SetBackend(std::move(recorder));
        auto& world = Engine::World::Current();
        world.BeginConstruction();
        auto* sounds = Engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        for (SoundType type : {SoundType::S_GP_FOUL, SoundType::S_IMAPACT_PUCK_PUCK_01, SoundType::S_IMAPACT_PUCK_WALL_01}) {
            SoundData row;
            row.soundType = type;
            row.eventReference = SoundLibrary::EventFor(type);
            sounds->soundDatas.push_back(row);
        }
        world.EndConstruction();
        manager = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        GameManager::Instance = manager;
        manager->currentVeriviGame = &game;
        mode = Engine::GameObject::Create("GameMode")->AddComponent<BaseGameMode>();
        mode->gameMode = GameMode::OFFLINE;
        Engine::GameObject::Create("Counter")->AddComponent<FixedStepCounter>()->steps = &fixedSteps;
        board = Prefabs::CreateBoard();
        app->Step();
    }
    void TearDown() override {
        app.reset();
        Engine::Device::SetBackend(std::move(previousDevice));
        GameManager::Instance = nullptr;
    }

    void InMatch() {
        auto* player = Engine::GameObject::Create("Player")->AddComponent<BasePlayer>();
        mode->players = {player};
        mode->currentPlayer = player;
        manager->currentGameMode = mode;
    }

    // The player's records with the cricket tutorials unplayed, or both played.
    void PendCricketTutorials(bool pending) {
        auto* data = DataManager::Instance ? DataManager::Instance.get()
                                           : Engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
        data->tutorialStateData.cricketBattingTutorialPlayed = pending ? 0 : 1;
        data->tutorialStateData.cricketBowlingTutorialPlayed = pending ? 0 : 1;
    }

    int Plays(SoundType type) const {
        int n = 0;
        for (const auto& c : audio->calls()) n += c.op == Engine::AudioCall::Op::Play && c.clip == ToString(type);
        return n;
    }

    // A striker in play on the striker layer, registered with the board's physics peers.
    TestStriker* AddStriker(Engine::Vector3 at) {
        Engine::GameObject* go = Engine::GameObject::Create("Striker");
        go->setLayer(Prefabs::kStrikerLayer);
        auto* body = go->AddComponent<PhysicsBody>();
        kovra::Verivi2D::Physics::PhysicsModelAssets::ApplyStrikerValues(body->collider, body->rigidbody);
        body->collider.stepIndex = 19;
        go->AddComponent<Engine::CircleCollider2D>()->radius = 0.35f;
        auto* striker = go->AddComponent<TestStriker>();
        striker->isEnabled = true;
        go->transform()->setPosition(at);
        board->AddCollidable(&body->collidable);
        return striker;
    }

    static PhysicsBody& Body(Engine::Component& c) { return *c.GetComponent<PhysicsBody>(); }
};

}  // namespace BoardTesting
