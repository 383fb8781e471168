/*
 * Stands in for a running match so the popup queue can be tested without one. While it lives it is
 * bound as the match host, answers with an inert mode and variant, and shares its next-turn data
 * with the variant, so a delay added through the interface can be read straight from the fake.
 */
#pragma once

#include <vector>

#include "board/match/IMatchHost.h"
#include "board/match/IMatchMode.h"
#include "board/match/IMatchVariant.h"
#include "board/match/NextTurnData.h"
#include "board/match/ShotInfo.h"
#include "board/match/TrajectoryData.h"

namespace HudTest {

// A running match as far as the feedback queue asks: that a mode is in play, and the verdict
// whose next-turn delay the held entries add to. Bound while it lives.
class FakeMatchHost : public Kovra::Verivi::IMatchHost {
public:
    Kovra::Verivi::NextTurnData nextTurn;
    // Read on each CurrentMode call, so a test can end the mode partway through. The variant stays
    // available either way.
    bool modeRunning = true;

    FakeMatchHost() : mode_(), variant_(nextTurn), scope_(IMatchHost::Instance, *this) {}

    // A const method sees mode_ as const while the interface returns a mutable pointer, hence the
    // cast. It is well defined as long as the host itself is not declared const.
    Kovra::Verivi::IMatchMode* CurrentMode() const override { return modeRunning ? const_cast<Mode*>(&mode_) : nullptr; }
    Kovra::Verivi::IMatchVariant* CurrentVariant() const override { return const_cast<Variant*>(&variant_); }
    Kovra::Verivi::IMatchVariant* VariantOf(Kovra::Verivi::VeriviGame) const override { return nullptr; }
    Kovra::Verivi::TrajectoryData& CurrentTrajectoryData() override { return trajectory_; }

private:
    // Gives fixed answers: no players or team, empty lists, and timers that do nothing.
    class Mode : public Kovra::Verivi::IMatchMode {
    public:
        Kovra::Verivi::GameMode GameModeType() const override { return Kovra::Verivi::GameMode::OFFLINE; }
        Kovra::Verivi::BasePlayer* CurrentPlayer() const override { return nullptr; }
        Kovra::Verivi::PlayerTeam* MyTeam() const override { return nullptr; }
        const std::vector<Kovra::Verivi::BasePlayer*>& Players() const override { return players_; }
        const std::vector<Kovra::Verivi::Striker*>& PlayerStrikers() const override { return strikers_; }
        bool IsMyTurn() const override { return true; }
        void StartTimer(float, Kovra::Verivi::PlayerTeam*) override {}
        void ResumeTimer(float, Kovra::Verivi::PlayerTeam*) override {}
        bool StopTimer() override { return false; }

    private:
        // Kept as members because the getters return references, which must stay valid after the
        // call.
        std::vector<Kovra::Verivi::BasePlayer*> players_;
        std::vector<Kovra::Verivi::Striker*> strikers_;
    };
    class Variant : public Kovra::Verivi::IMatchVariant {
    public:
        explicit Variant(Kovra::Verivi::NextTurnData& next) : next_(next) {}
        Kovra::Verivi::VeriviGame VariantType() const override { return Kovra::Verivi::VeriviGame::BLACK_AND_WHITE; }
        Kovra::Verivi::ShotInfo& CurrentShot() override { return shot_; }
        // Hands out the host's own data rather than a copy, so changes made through it show up in
        // nextTurn.
        Kovra::Verivi::NextTurnData& NextTurn() override { return next_; }
        void OnTurnStart() override {}
        void OnTurnEnd() override {}
        void OnTurnResume() override {}
        void StartNextTurn() override {}
        const Kovra::Verivi::CoinPosition* GetCoinPosition() override { return nullptr; }
        bool IsPuckSpriteChange() const override { return false; }
        int TotalPoints() const override { return 0; }
        int GetPuckPoints(Kovra::Verivi::CoinType) const override { return 0; }
        void PlayPocketSFX(Kovra::Verivi::Coin&) override {}

    private:
        // Refers to the host's public member, which is declared before the variant and so outlives
        // it.
        Kovra::Verivi::NextTurnData& next_;
        Kovra::Verivi::ShotInfo shot_;
    };

    Mode mode_;
    Variant variant_;
    Kovra::Verivi::TrajectoryData trajectory_;
    // Declared last, so the host is bound only once its other members are built and is unbound
    // before they are destroyed.
    Engine::Binding<IMatchHost>::Scope scope_;
};

}  // namespace HudTest
