#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/match/TeamData.h"
#include "board/player/BasePlayer.h"
#include "board/player/OfflinePlayer.h"
#include "board/table/Verivi.h"
#include "core/VeriviGame.h"
#include "engine/math/Vector3.h"
#include "flow/GameManager.h"
#include "rules/BaseVeriviGame.h"
#include "rules/OfflineAIGameMode.h"
#include "tests/core/support/ManualDeviceClock.h"
#include "tests/support/OnePhoneMatch.h"
#include "tests/support/TestApp.h"

namespace SnapshotTesting {

// One run of the game from the scene flow's object on, headless, with the records the start-up
// makes (the room table, room 0 selected, the cricket tutorial already seen), a frozen phone clock
// and a seeded random source. `Launch` starts an online-looking computer match of the variant as
// the matchmaking screen starts one, the only kind of match whose snapshot this phone keeps;
// `Resume` loads the match scene as a resume does and hands the snapshot to the variant.
class SnapshotMatch {
public:
    explicit SnapshotMatch(Kovra::Verivi::VeriviGame variant);
    ~SnapshotMatch();
    SnapshotMatch(const SnapshotMatch&) = delete;
    SnapshotMatch& operator=(const SnapshotMatch&) = delete;

    void Launch();
    // A plain computer match at that difficulty instead, as the offline menu starts one.
    void LaunchPlain(int difficulty);
    // Launch, then steps until the person's first turn may aim.
    bool LaunchToFirstAim() {
        Launch();
        return WaitForAim();
    }
    void Resume(const std::string& snapshot);

    Testing::TestApp& app() { return *app_; }
    Testing::ManualDeviceClock& clock() { return clock_; }
    Kovra::Verivi::GameManager& manager() const { return scene_->manager(); }
    Kovra::Verivi::BaseVeriviGame& variant() const { return *variant_; }
    Kovra::Verivi::OfflineAIGameMode& mode() const { return *mode_; }
    Kovra::Verivi::Verivi& board() const { return *Kovra::Verivi::Verivi::Instance; }
    Kovra::Verivi::BasePlayer* current() const { return scene_->current(); }
    Kovra::Verivi::BasePlayer* person() const { return mode_->frontPlayer.get(); }

    // The snapshot text the variant writes now.
    std::string Snapshot() const { return variant_->GetRejoinGameDataJson(); }

    bool WaitForAim(double maxSeconds = 15.0) { return scene_->WaitForAim(maxSeconds); }
    // The current player's shot through the slider and its aim and power actions.
    bool Shoot(float ratio, Engine::Vector3 aimAt, float power);
    // Steps until every body of the current shot is at rest, before the turn is handed back.
    bool WaitForRest(double maxSeconds = 30.0);
    // Steps until the current shot's turn has been judged and handed back.
    bool WaitForTurnOver(double maxSeconds = 30.0);

private:
    Testing::ManualDeviceClock clock_;
    std::unique_ptr<Testing::TestApp> app_;
    std::unique_ptr<Testing::OnePhoneMatch> scene_;
    Kovra::Verivi::BaseVeriviGame* variant_ = nullptr;
    Kovra::Verivi::OfflineAIGameMode* mode_ = nullptr;
};

// What the person's shot at rest needs of a match: the shot ends when the bodies rest, so the
// snapshot can be taken between the rest and the turn's judgement.
struct UntilRest {
    SnapshotMatch& match;
    Kovra::Verivi::Verivi& board() const { return match.board(); }
    Kovra::Verivi::BasePlayer* current() const { return match.current(); }
    bool Shoot(float ratio, Engine::Vector3 aimAt, float power) { return match.Shoot(ratio, aimAt, power); }
    bool WaitForTurnOver() { return match.WaitForRest(); }
};

}  // namespace SnapshotTesting
