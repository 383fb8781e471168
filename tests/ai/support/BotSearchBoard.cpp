/*
 * Builds a headless board on which the bot's shot search can run by itself. The constructor puts
 * the rules, the game manager, the mode, the board and the bot together and wires them to each
 * other, then gives the AimBot its settings. Rack or Place then lays out the pucks, and both end
 * with a step of the app, so a search starts on a board that has run a frame.
 * GameManager::Instance is global state, set by the constructor and cleared by the destructor.
 */
#include "tests/ai/support/BotSearchBoard.h"

#include <cstdint>
#include <string>

#include "board/player/BasePlayer.h"
#include "board/player/Striker.h"
#include "board/table/Coin.h"
#include "board/table/Verivi.h"
#include "board/table/VeriviHole.h"
#include "core/CricketCoinType.h"
#include "flow/GameManager.h"
#include "core/ThreadSafeRandom.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "rules/BaseGameMode.h"
#include "rules/BlackAndWhiteVeriviGame.h"
#include "rules/CricketStyleVeriviGame.h"
#include "rules/CricketVeriviGame.h"
#include "rules/DiscPoolVeriviGame.h"
#include "rules/FreeStyleVeriviGame.h"
#include "board/table/BoardPrefabs.h"

namespace AiTesting {

using namespace Kovra::Verivi;

namespace {

constexpr std::uint64_t kRackSeed = 25;

// Black and white breaks out of the switch to the return at the end, so a value outside the listed
// cases also gets those rules and every path returns a game.
std::unique_ptr<BaseVeriviGame> MakeVariant(VeriviGame variant) {
    switch (variant) {
        case VeriviGame::DISC_POOL: return std::make_unique<DiscPoolVeriviGame>();
        case VeriviGame::FREE_STYLE: return std::make_unique<FreeStyleVeriviGame>();
        case VeriviGame::CRICKET: return std::make_unique<CricketVeriviGame>();
        case VeriviGame::CRICKET_STYLE: return std::make_unique<CricketStyleVeriviGame>();
        case VeriviGame::BLACK_AND_WHITE: break;
    }
    return std::make_unique<BlackAndWhiteVeriviGame>();
}

// The first room's cricket rack.
std::vector<CricketCoinType> CricketRack() {
    using K = CricketCoinType;
    return {K::One, K::Two, K::One, K::Four, K::Six, K::Wicket, K::One, K::Two};
}

}  // namespace

BotSearchBoard::BotSearchBoard(VeriviGame variant, PlayerSideType seat) {
    app_ = std::make_unique<Testing::TestApp>();
    game_ = MakeVariant(variant);
    manager_ = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    GameManager::Instance = manager_;
    manager_->currentVeriviGame = game_.get();
    if (variant == VeriviGame::FREE_STYLE) manager_->freeStyleVeriviGame = game_.get();
    if (variant == VeriviGame::CRICKET) manager_->cricketVeriviGame = game_.get();
    manager_->cricketCoinTypes = CricketRack();
    mode_ = Engine::GameObject::Create("GameMode")->AddComponent<BaseGameMode>();
    mode_->gameMode = GameMode::OFFLINE_AI;
    mode_->teams = {&otherTeam_, &botTeam_};
    manager_->currentGameMode = mode_;
    board_ = Prefabs::CreateBoard();

    // The batting side plays white in cricket; elsewhere the bot plays black, as the second seat
    // of a first match does.
    const bool batting = variant == VeriviGame::CRICKET;
    botTeam_.InitCoins(batting ? CoinType::A : CoinType::B);
    otherTeam_.InitCoins(batting ? CoinType::B : CoinType::A);

    auto* botObject = Engine::GameObject::Create("Bot");
    bot_ = botObject->AddComponent<BasePlayer>();
    aimBot_ = botObject->AddComponent<AimBot>();
    // The seat's enum number is part of the node's name, so a seat of value 2 looks up
    // "Strikers/Striker2". If the board has no such node, the bot is initialised with a null
    // striker.
    Engine::Transform* strikerNode = board_->transform()->Find("Strikers/Striker" + std::to_string(static_cast<int>(seat)));
    bot_->Init(board_->GetPlayerSide(seat), 1, strikerNode != nullptr ? strikerNode->GetComponent<Striker>() : nullptr);
    bot_->team = &botTeam_;
    botTeam_.players = {bot_};
    mode_->players = {bot_};
    mode_->currentPlayer = bot_;

    aimBot_->player = bot_;
    // The search keeps using profile_ after this call, which is why it is a member and not a
    // local.
    ConfigureSearch(*aimBot_, profile_);
    app_->Step();
}

BotSearchBoard::~BotSearchBoard() {
    // The app goes first, while the rules, the profile and both teams still exist. Left to the
    // members' own order it would go last, because app_ is declared first.
    app_.reset();
    GameManager::Instance = nullptr;
}

void BotSearchBoard::Rack() {
    // The cricket-style rack shuffles the pucks' points.
    ThreadSafeRandom::ThisThreadsRandom().Seed(kRackSeed);
    board_->SetCoinRotation(0);
    board_->OnGameStart();
    app_->Step();
}

void BotSearchBoard::Place(const std::vector<PuckAt>& pucks) {
    board_->coins.clear();
    for (const auto& coin : board_->allCoins) coin->Deactivate();
    // Each entry takes the first inactive puck of its type from allCoins, and the order of the
    // entries becomes the order of board_->coins. An entry that finds no free puck adds nothing,
    // and the pucks after it then stand one index lower.
    for (const PuckAt& puck : pucks) {
        for (const auto& coin : board_->allCoins) {
            if (coin->isActive || coin->type != puck.type) continue;
            coin->Activate({puck.x, puck.y, 0.0f});
            board_->coins.push_back(coin);
            break;
        }
    }
    app_->Step();
}

}  // namespace AiTesting
