#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/VeriviGame.h"
#include "tests/ai/support/BotSearchBoard.h"

namespace AiTesting {

// A board the search is measured on: its variant and how it is laid out, the bot at the back seat.
struct SearchFixture {
    std::string name;
    Kovra::Verivi::VeriviGame variant;
    std::function<void(BotSearchBoard&)> setUp;
};

// The opening rack of each variant, a sparse mid-game board, a crowded baseline that leaves only
// the fall-backs, the queen as the only target, and that case with the queen off the board.
const std::vector<SearchFixture>& SearchFixtures();
const SearchFixture& FixtureNamed(const std::string& name);

}  // namespace AiTesting
