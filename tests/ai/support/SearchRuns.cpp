/*
 * Prepares an AimBot, runs its search to the end and turns the result into text that can be
 * compared. ConfigureSearch must come before RunSearch, while CandidateLines and SearchReport read
 * the shot list and the figures the AimBot still holds after the run.
 */
#include "tests/ai/support/SearchRuns.h"

#include <sstream>
#include <stdexcept>

#include "ai/search/AimBot.h"
#include "ai/search/AimBotSettings.h"
#include "board/table/Coin.h"
#include "board/table/Verivi.h"
#include "board/table/VeriviHole.h"
#include "board/table/ShotSearchColliders.h"

namespace AiTesting {

using namespace Kovra::Verivi;

namespace {

// Gives -1 for a null hole and for one that is not on this board; the third hole in the list gives
// 2.
int PocketIndex(const Verivi& board, const VeriviHole* hole) {
    for (std::size_t i = 0; i < board.holes.size(); ++i) {
        if (hole != nullptr && board.holes[i].get() == hole) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

void ConfigureSearch(AimBot& aimBot, BehaviourProfile& profile) {
    aimBot.maskCoin = Prefabs::SearchCoinMask();
    aimBot.maskBorder = Prefabs::SearchBorderMask();
    aimBot.maskCoinBorder = Prefabs::SearchCoinMask() | Prefabs::SearchBorderMask();
    aimBot.maskVeriviHole = Prefabs::SearchHoleMask();
    const auto settings = AimBotSettings::LoadFromAssets();
    if (!settings) throw std::runtime_error(std::string("cannot read ") + AimBotSettings::kAssetPath);
    settings->ApplyTo(aimBot);
    // The profile is filled before Init receives its address.
    profile = settings->ReferenceProfile();
    aimBot.Init(&profile);
}

SearchRun RunSearch(Testing::TestApp& app, AimBot& aimBot, float delay, int maxFrames) {
    SearchRun run;
    aimBot.StartCalculation([&run] { ++run.callbacks; }, delay);
    while (aimBot.RunningRoutineCount() > 0 && run.frames < maxFrames) {
        app.Step();
        ++run.frames;
    }
    // The routine is asked again instead of comparing frames with maxFrames: a search that ends in
    // frame 4000 of 4000 still counts as ended.
    run.ended = aimBot.RunningRoutineCount() == 0;
    aimBot.onComplete = nullptr;  // the counter lives in this call
    return run;
}

std::vector<std::string> CandidateLines(const AimBot& aimBot, const Verivi& board) {
    std::vector<std::string> lines;
    for (const AIShot& shot : aimBot.aiShots) {
        std::ostringstream line;
        // A shot without a coin or pocket prints -1 in that place, so the later fields keep their
        // positions.
        line << AIShotTypeName(shot.type) << ' ' << (shot.coin ? shot.coin->id : -1) << ' '
             << PocketIndex(board, shot.hole.get()) << ' ' << shot.priority;
        lines.push_back(line.str());
    }
    return lines;
}

// run.ended is not part of the text, so a caller that must tell a finished search from one stopped
// at maxFrames has to check the run itself.
std::string SearchReport(const AimBot& aimBot, const Verivi& board, const SearchRun& run) {
    const AimBotStats& s = aimBot.stats();
    std::ostringstream out;
    out << "frames " << run.frames << "\ncallbacks " << run.callbacks << "\nbatches";
    for (int n : s.batches) out << ' ' << n;
    out << "\nbuilt";
    for (int n : s.built) out << ' ' << n;
    out << "\naccepted";
    for (int n : s.accepted) out << ' ' << n;
    out << '\n';
    for (const std::string& line : CandidateLines(aimBot, board)) out << line << '\n';
    return out.str();
}

}  // namespace AiTesting
