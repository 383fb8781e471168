#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ai/AIStrikerAimAction.h"
#include "ai/AIStrikerPowerAction.h"
#include "ai/aim/AIAimProfileSelector.h"
#include "ai/behaviour/AIBehaviour.h"
#include "ai/search/AimBot.h"
#include "board/player/AIPlayer.h"
#include "board/player/PlayerSide.h"
#include "board/player/Striker.h"
#include "board/table/Coin.h"
#include "board/table/VeriviHole.h"
#include "board/views/GameplayUIManager.h"
#include "core/PlayerManager.h"
#include "flow/GameManager.h"
#include "rules/BaseGameMode.h"
#include "rules/BaseVeriviGame.h"
#include "board/physics/BasePhysicsSystem.h"
#include "board/physics/PhysicsManager.h"
#include "tests/support/TestApp.h"

namespace AiTesting {

// The power slider's reset, counted.
class CountingSlider : public Kovra::Verivi::StrikerPowerView {
public:
    int resets = 0;
    void ResetSliderQuick() override { ++resets; }
};

// A computer player made from the match scene's template (the real assembly and authored values),
// seated at a front seat with its baseline at y = −3.4 from x = −2.6 to 2.6, in a match against
// the computer whose rules record nothing. Coins and pockets are placed by each test.
struct BotRig {
    // The striker's body needs a physics model to wake.
    kovra::Verivi2D::Physics::BasePhysicsSystem model;
    std::unique_ptr<kovra::Verivi2D::Physics::PhysicsManager> physics;
    Kovra::Verivi::BaseVeriviGame game;
    std::unique_ptr<Testing::TestApp> app;
    Kovra::Verivi::GameManager* manager = nullptr;
    Kovra::Verivi::BaseGameMode* mode = nullptr;
    Kovra::Verivi::PlayerManager* players = nullptr;
    CountingSlider* slider = nullptr;
    Kovra::Verivi::PlayerSide* side = nullptr;
    Kovra::Verivi::AIPlayer* bot = nullptr;
    Kovra::Verivi::AIStrikerAimAction* aim = nullptr;
    Kovra::Verivi::AIStrikerPowerAction* power = nullptr;
    Kovra::Verivi::AimBot* search = nullptr;
    Kovra::Verivi::AIBehaviour* behaviour = nullptr;
    Kovra::Verivi::AIAimProfileSelector* selector = nullptr;
    Kovra::Verivi::Striker* striker = nullptr;

    BotRig();
    ~BotRig();
    BotRig(const BotRig&) = delete;
    BotRig& operator=(const BotRig&) = delete;

    Kovra::Verivi::Coin* AddCoin(Engine::Vector3 at, Kovra::Verivi::CoinType type = Kovra::Verivi::CoinType::B);
    Kovra::Verivi::VeriviHole* AddHole(Engine::Vector3 at);
    // A shot of `type` at `coin` into `hole` from `strikerPos`, its first contact leaving along `outDir`.
    static Kovra::Verivi::AIShot Shot(Kovra::Verivi::AIShotType type, Kovra::Verivi::Coin* coin,
                                      Kovra::Verivi::VeriviHole* hole, Engine::Vector3 strikerPos,
                                      std::vector<Engine::Vector3> hits = {}, Engine::Vector3 outDir = {0, 1, 0});
};

// The first seed whose source gives these whole-number draws of Range(0, bound) in order.
std::uint64_t SeedGiving(const std::vector<int>& draws, int bound = 101);

}  // namespace AiTesting
