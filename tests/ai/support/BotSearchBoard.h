#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ai/search/AimBot.h"
#include "board/player/PlayerSide.h"
#include "core/CoinType.h"
#include "core/VeriviGame.h"
#include "engine/math/Vector3.h"
#include "board/match/PlayerTeam.h"
#include "tests/ai/support/SearchRuns.h"
#include "tests/support/TestApp.h"

namespace Kovra::Verivi {
class BaseGameMode;
class BasePlayer;
class BaseVeriviGame;
class GameManager;
class Verivi;
}  // namespace Kovra::Verivi

namespace AiTesting {

// A puck put on the board by a fixture.
struct PuckAt {
    Kovra::Verivi::CoinType type;
    float x;
    float y;
};

// The gameplay board from its prefab, with the search's own colliders, under a rule variant of a
// two-sided match, and a bot player at a seat with its team and that seat's striker, whose
// AimBot has the authored settings and the reference scan (it throws when they cannot be read).
// Headless, with a manual clock; one exists at a time (the engine's world and the game manager
// are global).
class BotSearchBoard {
public:
    explicit BotSearchBoard(Kovra::Verivi::VeriviGame variant = Kovra::Verivi::VeriviGame::BLACK_AND_WHITE,
                            Kovra::Verivi::PlayerSideType seat = Kovra::Verivi::PlayerSideType::BACK);
    ~BotSearchBoard();
    BotSearchBoard(const BotSearchBoard&) = delete;
    BotSearchBoard& operator=(const BotSearchBoard&) = delete;

    Testing::TestApp& app() { return *app_; }
    Kovra::Verivi::Verivi& board() const { return *board_; }
    Kovra::Verivi::AimBot& aimBot() const { return *aimBot_; }
    Kovra::Verivi::BasePlayer& bot() const { return *bot_; }
    Kovra::Verivi::PlayerTeam& botTeam() { return botTeam_; }
    Kovra::Verivi::PlayerTeam& otherTeam() { return otherTeam_; }
    Kovra::Verivi::BaseVeriviGame& game() const { return *game_; }
    Kovra::Verivi::GameManager& manager() const { return *manager_; }

    // The variant's opening rack in its first rotation, its points drawn from a fixed seed.
    void Rack();
    // Only these pucks on the board, in this order of the board list; each takes a free puck of
    // its type.
    void Place(const std::vector<PuckAt>& pucks);
    // A search of the bot's AimBot (see RunSearch) and its report (see SearchReport).
    SearchRun Search(float delay = 1.0f, int maxFrames = 4000) { return RunSearch(*app_, *aimBot_, delay, maxFrames); }
    std::string Report(const SearchRun& run) const { return SearchReport(*aimBot_, *board_, run); }
    std::vector<std::string> Listing() const { return CandidateLines(*aimBot_, *board_); }

private:
    std::unique_ptr<Testing::TestApp> app_;
    std::unique_ptr<Kovra::Verivi::BaseVeriviGame> game_;
    Kovra::Verivi::BehaviourProfile profile_;
    Kovra::Verivi::PlayerTeam botTeam_;
    Kovra::Verivi::PlayerTeam otherTeam_;
    Kovra::Verivi::GameManager* manager_ = nullptr;
    Kovra::Verivi::BaseGameMode* mode_ = nullptr;
    Kovra::Verivi::Verivi* board_ = nullptr;
    Kovra::Verivi::BasePlayer* bot_ = nullptr;
    Kovra::Verivi::AimBot* aimBot_ = nullptr;
};

}  // namespace AiTesting
