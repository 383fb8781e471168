#pragma once

#include <string>
#include <vector>

#include "board/player/BotProfile.h"
#include "tests/support/TestApp.h"

namespace Kovra::Verivi {
class AimBot;
class Verivi;
}  // namespace Kovra::Verivi

namespace AiTesting {

// How a search ran: frames from its start until its routine ended, and its callback's calls.
struct SearchRun {
    int frames = 0;
    int callbacks = 0;
    bool ended = false;
};

// Gives a search the layer sets of the match scene's search colliders, the authored settings and
// the reference scan (kept in `profile`, which must outlive the search); throws when the settings
// cannot be read.
void ConfigureSearch(Kovra::Verivi::AimBot& aimBot, Kovra::Verivi::BehaviourProfile& profile);

// Starts a search whose callback counts its calls and steps frames of 1/60 s until its routine
// has ended (or `maxFrames` ran).
SearchRun RunSearch(Testing::TestApp& app, Kovra::Verivi::AimBot& aimBot, float delay = 1.0f, int maxFrames = 4000);

// The search's list, one line per candidate: kind, target id, pocket index on `board`, priority.
std::vector<std::string> CandidateLines(const Kovra::Verivi::AimBot& aimBot, const Kovra::Verivi::Verivi& board);

// A search's figures and its sorted list as text: the frames to its end, the callback's calls,
// batches and built candidates by batch kind, accepted candidates by shot kind, then the candidate
// lines.
std::string SearchReport(const Kovra::Verivi::AimBot& aimBot, const Kovra::Verivi::Verivi& board, const SearchRun& run);

}  // namespace AiTesting
