#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "board/player/ActionHandler.h"
#include "board/player/BasePlayer.h"
#include "board/player/StrikerAimAction.h"
#include "board/player/Striker.h"
#include "board/player/Trajectory.h"
#include "board/table/Verivi.h"
#include "board/views/GameOverView.h"
#include "board/views/GameplayUIManager.h"
#include "engine/math/Vector3.h"
#include "scenes/DeveloperMatch.h"
#include "tests/support/OnePhoneMatch.h"
#include "tests/support/TestApp.h"

namespace Testing {

// A developer launch of one variant (`VARIANT` or `VARIANT:ROOM`) in the real match scene, headless
// or in the caller's app (a window), with real shots through the scene-built slider and the
// player's aim and power actions.
class DeveloperMatchPlay {
public:
    explicit DeveloperMatchPlay(const std::string& request) : owned_(std::make_unique<TestApp>()), app_(owned_.get()) {
        Launch(request);
    }
    DeveloperMatchPlay(TestApp& app, const std::string& request) : app_(&app) { Launch(request); }
    DeveloperMatchPlay(TestApp& app, const std::string& request, const std::string& computer) : app_(&app) {
        Launch(request, computer);
    }
    // The same launch against the computer at `computer` (as `--vs-computer` names the level).
    DeveloperMatchPlay(const std::string& request, const std::string& computer)
        : owned_(std::make_unique<TestApp>()), app_(owned_.get()) {
        Launch(request, computer);
    }
    ~DeveloperMatchPlay() {
        match_.reset();
        owned_.reset();
    }
    DeveloperMatchPlay(const DeveloperMatchPlay&) = delete;
    DeveloperMatchPlay& operator=(const DeveloperMatchPlay&) = delete;

    TestApp& app() { return *app_; }
    OnePhoneMatch& match() { return *match_; }
    Kovra::Verivi::Verivi& board() const { return *Kovra::Verivi::Verivi::Instance; }
    Kovra::Verivi::BasePlayer* current() const { return match_->current(); }
    static Kovra::Verivi::GameOverView* gameOver() {
        return Kovra::Verivi::GameplayUIManager::Instance ? Kovra::Verivi::GameplayUIManager::Instance->gameOverView.get()
                                                          : nullptr;
    }
    static bool GameOverShown() { return gameOver() != nullptr && gameOver()->isShown; }

    // Steps until the current player may aim with the slider live, or the game-over screen is up.
    bool WaitForAimOrGameOver(double maxSeconds = 30.0) {
        return app_->StepUntil([this] { return AimReady() || GameOverShown(); }, static_cast<int>(maxSeconds * 60.0));
    }
    bool AimReady() const {
        const Kovra::Verivi::ActionHandler* handler = Handler();
        const Kovra::Verivi::StrikerPowerView* slider = Slider();
        return handler != nullptr && handler->currentAction.get() == handler->strikerAimAction.get() && slider != nullptr &&
               slider->onPositionChange != nullptr;
    }

    // The slider puts the striker at `ratio` along its baseline, the aim is pulled straight back
    // from `aimAt` and released with `power`.
    bool Shoot(float ratio, Engine::Vector3 aimAt, float power) {
        Kovra::Verivi::BasePlayer* player = current();
        Kovra::Verivi::ActionHandler* handler = Handler();
        Kovra::Verivi::StrikerPowerView* slider = Slider();
        if (!AimReady() || player->striker == nullptr || !player->striker->trajectory) return false;
        slider->onPositionChange(ratio);
        app_->Step();
        const Engine::Vector3 spot = player->striker->transform()->position();
        player->striker->trajectory->SetCurrentMousePos(spot + (spot - aimAt));
        handler->strikerAimAction->OnShoot(power);
        return handler->currentAction.get() == handler->strikerPowerAction.get();
    }
    // Steps until the shot has come to rest and the turn was handed back.
    bool WaitForTurnOver(double maxSeconds = 30.0) {
        const Kovra::Verivi::ActionHandler* handler = Handler();
        if (handler == nullptr) return false;
        return app_->StepUntil([handler] { return handler->currentAction.get() == handler->nullAction.get(); },
                               static_cast<int>(maxSeconds * 60.0));
    }

private:
    void Launch(const std::string& request, const std::string& computer = {}) {
        match_ = std::make_unique<OnePhoneMatch>(*app_);
        std::optional<std::string> refused;
        app_->StepWith([&] { refused = Scenes::StartDeveloperMatch(request, computer); });
        EXPECT_FALSE(refused) << *refused;
    }
    Kovra::Verivi::ActionHandler* Handler() const {
        Kovra::Verivi::BasePlayer* player = current();
        return player != nullptr ? player->actionHandler.get() : nullptr;
    }
    static Kovra::Verivi::StrikerPowerView* Slider() {
        const Kovra::Verivi::GameplayUIManager* ui = Kovra::Verivi::GameplayUIManager::Instance.get();
        return ui != nullptr && ui->gameplayView ? ui->gameplayView->strikerPowerView.get() : nullptr;
    }

    std::unique_ptr<TestApp> owned_;
    TestApp* app_ = nullptr;
    std::unique_ptr<OnePhoneMatch> match_;
};

}  // namespace Testing
