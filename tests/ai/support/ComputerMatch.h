#pragma once

#include <memory>

#include "board/player/AIPlayer.h"
#include "board/player/BasePlayer.h"
#include "core/VeriviGame.h"
#include "rules/OfflineAIGameMode.h"
#include "tests/support/OnePhoneMatch.h"
#include "tests/support/ScriptedInput.h"
#include "tests/support/TestApp.h"

namespace AiTesting {

// A plain match against the computer in the real "Gameplay_2D" scene, launched as the offline
// menu's "Play with Computer" launches it, with the records the start-up makes (the room table
// and the selected room). The person sits at the front, the computer at the back.
class ComputerMatch {
public:
    explicit ComputerMatch(Testing::TestApp& app);
    ~ComputerMatch();
    ComputerMatch(const ComputerMatch&) = delete;
    ComputerMatch& operator=(const ComputerMatch&) = delete;

    void Launch(int difficulty = 1);
    // The same launch in another variant (free style with nine pucks a side, as its menu starts
    // it; the others set up for the selected room, as the room selection does), with the computer
    // in both seats when asked.
    void Launch(int difficulty, Kovra::Verivi::VeriviGame variant, bool computerAtFront);
    Testing::OnePhoneMatch& scene() { return *scene_; }
    Kovra::Verivi::OfflineAIGameMode* mode() const;
    Kovra::Verivi::BasePlayer* current() const { return scene_->current(); }
    Kovra::Verivi::BasePlayer* person() const;
    Kovra::Verivi::AIPlayer* bot() const;
    bool WaitForAim(double maxSeconds = 15.0) { return scene_->WaitForAim(maxSeconds); }
    // The person's shot as a finger plays it: a press on the disc, a pull back and a release.
    void PersonShoots(Testing::ScriptedInput& input);
    // The match turned online-looking with the mode's own switch, its bot given a profile of that
    // kind at `difficulty`; the online-looking build itself is not there yet, so the plain match
    // is launched and switched once it runs.
    void LookOnline(int difficulty = 0);

private:
    Testing::TestApp& app_;
    std::unique_ptr<Testing::OnePhoneMatch> scene_;
};

}  // namespace AiTesting
