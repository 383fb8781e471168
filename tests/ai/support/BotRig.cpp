/*
 * Sets up a game with one bot: the manager, mode and power slider come first, then a player made
 * from the computer template, whose components the rig keeps pointers to. Seat and striker follow
 * and are tied to the bot by the two Init calls before two frames run. Tests then add coins and
 * holes and hand-made shots.
 */
#include "tests/ai/support/BotRig.h"

#include "tests/ai/support/SeatParts.h"

#include <string>

#include "ai/ComputerPlayerPrefab.h"
#include "board/player/ActionHandler.h"
#include "board/player/StrikerPrefab.h"
#include "board/player/Trajectory.h"
#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"

namespace AiTesting {

using namespace Kovra::Verivi;
using Engine::Vector3;

BotRig::BotRig() {
    physics = StrikerPhysics(model);
    app = std::make_unique<Testing::TestApp>();
    manager = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    GameManager::Instance = manager;
    manager->currentVeriviGame = &game;
    mode = Engine::GameObject::Create("GameMode")->AddComponent<BaseGameMode>();
    mode->gameMode = GameMode::OFFLINE_AI;
    manager->currentGameMode = mode;
    auto* ui = Engine::GameObject::Create("GameplayUIManager")->AddComponent<GameplayUIManager>();
    GameplayUIManager::Instance = ui;
    ui->gameplayView = Engine::GameObject::Create("GameplayView")->AddComponent<GameplayView>();
    slider = Engine::GameObject::Create("Slider")->AddComponent<CountingSlider>();
    ui->gameplayView->strikerPowerView = slider;

    players = Engine::GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
    Prefabs::AddComputerPlayerTemplate(*players);
    Engine::GameObject* made = players->GeneratePlayer(PlayerType::AI);
    bot = made != nullptr ? made->GetComponent<AIPlayer>() : nullptr;
    // Without a bot the constructor stops here: no striker is made, the mode gets no players and
    // no frames run. The rest of the rig is usable only when bot is not null.
    if (bot == nullptr) return;
    aim = made->GetComponent<AIStrikerAimAction>();
    power = made->GetComponent<AIStrikerPowerAction>();
    search = made->GetComponent<AimBot>();
    behaviour = made->GetComponent<AIBehaviour>();
    selector = made->GetComponent<AIAimProfileSelector>();

    side = FrontSeat();
    striker = CreateStriker(nullptr, {kPuck, kStrikerLayer, kHole, kBorder});
    striker->trajectory->minPowerOffset = 0.05f;
    bot->Init(side, 1, striker);
    striker->Init(bot);
    // The same bot fills both places, so either seat's lookup gives it.
    mode->players = {bot, bot};
    mode->currentPlayer = bot;
    app->Step(2);
}

BotRig::~BotRig() {
    // The static instance pointers outlive the rig, so they are cleared before the app goes.
    GameplayUIManager::Instance.reset();
    GameManager::Instance.reset();
    app.reset();
}

Coin* BotRig::AddCoin(Vector3 at, CoinType type) { return AddPuck(at, type); }

VeriviHole* BotRig::AddHole(Vector3 at) {
    auto* go = Engine::GameObject::Create("Hole");
    go->transform()->setPosition(at);
    return go->AddComponent<VeriviHole>();
}

AIShot BotRig::Shot(AIShotType type, Coin* coin, VeriviHole* hole, Vector3 strikerPos, std::vector<Vector3> hits,
                    Vector3 outDir) {
    AIShot shot;
    shot.type = type;
    shot.coin = coin;
    shot.hole = hole;
    shot.strikerPos = strikerPos;
    shot.strikerDir = {0, 1, 0};
    // Each point gets a hit object of its own, and all of them share the one outDir; no points
    // give a shot without intermediate hits.
    for (Vector3 p : hits) {
        auto hit = std::make_shared<IntermediateHit>();
        hit->point = p;
        hit->outDir = outDir;
        shot.intermediateHits.push_back(hit);
    }
    return shot;
}

// Tries seeds from 1 upwards and returns the first whose opening draws equal the list in order; an
// empty list gives 1. Each value must be one that Range(0, bound) can return, or the search does
// not end.
std::uint64_t SeedGiving(const std::vector<int>& draws, int bound) {
    for (std::uint64_t seed = 1;; ++seed) {
        Engine::RandomSource source(seed);
        bool all = true;
        for (int d : draws) all = all && source.Range(0, bound) == d;
        if (all) return seed;
    }
}

}  // namespace AiTesting
