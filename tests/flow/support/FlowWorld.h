#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Constants.h"
#include "core/DDOL.h"
#include "core/DataManager.h"
#include "core/RoomModel.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "flow/GameManager.h"
#include "menus/LoadingPercentage.h"
#include "rules/BaseGameMode.h"
#include "rules/BaseVeriviGame.h"
#include "scenes/PersistentObjects.h"
#include "scenes/VariantRegistry.h"
#include "tests/core/support/CoreWorld.h"
#include "tests/support/TestApp.h"

namespace FlowTesting {

using namespace Kovra::Verivi;

// One call the scene flow made on the loading bar, with when it came.
struct BarStep {
    int percent;  // 10 for the start of the bar
    int frame;
    float gameTime;
    float realTime;
};

// The real bar, recording every call the flow makes on it.
class RecordingBar : public LoadingPercentage {
public:
    std::vector<BarStep> steps;

    void StartLoadAnimation() override {
        Record(10);
        LoadingPercentage::StartLoadAnimation();
    }
    void SetProgress(int progress) override {
        Record(progress);
        LoadingPercentage::SetProgress(progress);
    }
    std::vector<int> Percents() const {
        std::vector<int> out;
        for (const BarStep& s : steps) out.push_back(s.percent);
        return out;
    }
    const BarStep* Find(int percent) const {
        for (const BarStep& s : steps)
            if (s.percent == percent) return &s;
        return nullptr;
    }

private:
    void Record(int percent) {
        steps.push_back({percent, Engine::Time::frameCount(), Engine::Time::time(), Engine::Time::realtimeSinceStartup()});
    }
};

// A rule variant that notes when its match starts and when its points target is set.
class ProbeVariant : public BaseVeriviGame {
public:
    explicit ProbeVariant(VeriviGame type) { veriviGame = type; }
    int initFrame = -1;
    float initGameTime = -1.0f;
    float initRealTime = -1.0f;
    int inits = 0;
    int turnEnds = 0;
    int modeSelects = 0;
    int coinCountAtModeSelect = -1;
    void Init(BaseGameMode* gameMode) override {
        ++inits;
        initFrame = Engine::Time::frameCount();
        initGameTime = Engine::Time::time();
        initRealTime = Engine::Time::realtimeSinceStartup();
        BaseVeriviGame::Init(gameMode);
    }
    void OnTurnEnd() override {
        ++turnEnds;
        BaseVeriviGame::OnTurnEnd();
    }
    void OnModeSelect() override {
        ++modeSelects;
        coinCountAtModeSelect = GameManager::Instance ? GameManager::Instance->coinCount : -1;
    }
};

inline Scenes::VariantRow ProbeRow(VeriviGame type) {
    return {type, [type] { return std::make_unique<ProbeVariant>(type); }};
}

// A realtime room's mode stand-in: the online mode is not part of this program yet.
class RoomMode : public BaseGameMode {
public:
    RoomMode() { gameMode = GameMode::ONLINE; }
    int starts = 0;
    void StartGame() override { ++starts; }
};

// A run with the menus and the match scene as empty scenes, the player records with a selected
// room, the recording bar, and the scene flow's object made through the variant registry from
// `rows` (probes of every variant unless told otherwise).
class FlowWorld : public ::testing::Test {
protected:
    static constexpr int START_COINS = 5000;
    static constexpr int ENTRY_COINS = 250;

    void SetUp() override { Build(AllProbes()); }

    static std::vector<Scenes::VariantRow> AllProbes() {
        return {ProbeRow(VeriviGame::BLACK_AND_WHITE), ProbeRow(VeriviGame::DISC_POOL),
                ProbeRow(VeriviGame::FREE_STYLE), ProbeRow(VeriviGame::CRICKET),
                ProbeRow(VeriviGame::CRICKET_STYLE)};
    }

    // A fresh launch; a test may build again to start over.
    void Build(const std::vector<Scenes::VariantRow>& rows) {
        app.reset();
        Testing::ResetCoreState();
        app = std::make_unique<Testing::TestApp>();
        // Each test is a fresh launch: no kept-alive names from the test before.
        DDOL::objs().clear();
        Engine::SceneManager::Register(std::string(Constants::SCENE_UI), 0, [] {});
        Engine::SceneManager::Register(std::string(Constants::SCENE_GAME_PLAY), 1, [] {});
        data = Testing::MakeRecords();
        data->gameObject()->AddComponent<DDOL>();
        data->revaroPlayerData.coins = START_COINS;
        data->revaroPlayerData.totalGames = 3;
        RoomModel room;
        room.roomId = 2;
        room.roomName = "Harbour Club";
        room.entryCoins = ENTRY_COINS;
        room.pucks = 9;
        room.freeStylePucks = 5;
        data->currentSelectedRoom(room);

        auto* barObject = Engine::GameObject::Create("LoadingPercentage");
        barObject->AddComponent<DDOL>();
        bar = barObject->AddComponent<RecordingBar>();
        bar->panel = Engine::Ref<Engine::GameObject>(Engine::GameObject::Create("Panel", barObject->transform()));
        bar->panel->SetActive(false);

        auto* root = Engine::GameObject::Create("GameManager");
        root->AddComponent<DDOL>();
        game = root->AddComponent<GameManager>();
        Scenes::RegisterMatchObjects(*root->AddComponent<Scenes::MatchObjects>(), *game, rows);
    }

    void TearDown() override {
        app.reset();
        GameManager::Instance.reset();
        Testing::ResetCoreState();
    }

    ProbeVariant* Probe(VeriviGame type) { return static_cast<ProbeVariant*>(Scenes::VariantField(*game, type)); }
    // The flow's steps run in the update step of a frame, as a menu button would call them.
    void Launch(const std::function<void()>& launch) { app->StepWith(launch); }
    void RunFor(double seconds) { app->StepSeconds(seconds); }

    std::unique_ptr<Testing::TestApp> app;
    DataManager* data = nullptr;
    RecordingBar* bar = nullptr;
    GameManager* game = nullptr;
};

}  // namespace FlowTesting
