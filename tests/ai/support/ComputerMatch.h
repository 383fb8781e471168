#pragma once

#include <memory>

#include "board/player/AIPlayer.h"
#include "board/player/BasePlayer.h"
#include "rules/OfflineAIGameMode.h"
#include "tests/support/OnePhoneMatch.h"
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
    Testing::OnePhoneMatch& scene() { return *scene_; }
    Kovra::Verivi::OfflineAIGameMode* mode() const;
    Kovra::Verivi::BasePlayer* current() const { return scene_->current(); }
    Kovra::Verivi::BasePlayer* person() const;
    Kovra::Verivi::AIPlayer* bot() const;
    bool WaitForAim(double maxSeconds = 15.0) { return scene_->WaitForAim(maxSeconds); }

private:
    Testing::TestApp& app_;
    std::unique_ptr<Testing::OnePhoneMatch> scene_;
};

}  // namespace AiTesting
