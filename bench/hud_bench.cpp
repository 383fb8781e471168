// The match interface's part of a frame of the real match scene (two people on one phone, black
// and white, headless, drawn by the recording renderer): the same frames with the match screen
// shown and hidden, the difference being the interface's part. While it is shown both side
// panels run their turn rings (one fed by the turn timer, the other blinking red in its last
// quarter), a count-up runs, the slider's handle swells and shrinks, and a message waits in the
// feedback queue. The counter `textRasterised` is the runs of text rasterised per frame, which
// stays 0 while no shown text changes.
#include <benchmark/benchmark.h>

#include "board/player/BasePlayer.h"
#include "board/views/GamePlayPopupHandler.h"
#include "board/views/GameplayUIManager.h"
#include "board/views/PopupGameplayMassage.h"
#include "engine/anim/Animation.h"
#include "engine/render/Presentation.h"
#include "engine/render/Text.h"
#include "hud/PlacementSliderView.h"
#include "hud/TeamPanelView.h"
#include "rules/BaseGameMode.h"
#include "tests/support/OnePhoneMatch.h"
#include "tests/support/TestApp.h"

namespace {

using namespace Kovra::Verivi;

class MatchRun {
public:
    // The match as the offline menu's "Play with Friend" starts it, drawn by the recording renderer.
    MatchRun() : app_(Testing::TestApp::Headless()) {
        Engine::InstallPresentation(app_.app());
        app_.app().AddSystem(std::make_unique<Engine::AnimationSystem>());
        match_ = std::make_unique<Testing::OnePhoneMatch>(app_);
        match_->Launch();
        started_ = match_->WaitForAim(30.0);
    }
    ~MatchRun() {
        match_.reset();
    }
    MatchRun(const MatchRun&) = delete;
    MatchRun& operator=(const MatchRun&) = delete;

    bool started() const { return started_; }

    void Frame() { app_.Step(); }

    // Sets the interface's work going; every `kCycle` frames it starts over, so the turn never
    // runs out and the count-up, the handle's swell and the queued message recur.
    void Drive(int frame, bool shown) {
        GameplayView* screen = GameplayUIManager::Instance->gameplayView.get();
        if (frame % kCycle != 0) return;
        screen->gameObject()->SetActive(shown);
        BaseGameMode* mode = BaseGameMode::Running();
        mode->StartTimer(0.0f, mode->currentPlayer->team);
        if (!shown) return;
        auto* waiting = static_cast<TeamPanelView*>(screen->playerTeamViews[1].get());
        waiting->SetTurnStart(0);
        waiting->SetTimer(0.2f);
        screen->UpdateScore();
        auto* slider = static_cast<PlacementSliderView*>(screen->strikerPowerView.get());
        slider->sliderPower->DownAnim();
        GamePlayPopupHandler* queue = GamePlayPopupHandler::Instance.get();
        if (queue->actions.empty()) {
            queue->Show(
                PopUpType::In_Game_Small,
                [] {
                    if (GameplayUIManager::Instance) GameplayUIManager::Instance->gameplayView->objPopupBox->ShowView("Clock is Ticking !");
                },
                2.0f, false);
        }
    }
    void Release(int frame, bool shown) {
        if (!shown || frame % kCycle != kCycle / 2) return;
        auto* slider = static_cast<PlacementSliderView*>(GameplayUIManager::Instance->gameplayView->strikerPowerView.get());
        slider->sliderPower->UpAnim();
    }

    static constexpr int kCycle = 120;

private:
    Testing::TestApp app_;
    std::unique_ptr<Testing::OnePhoneMatch> match_;
    bool started_ = false;
};

void RunMatchFrames(benchmark::State& state, bool shown) {
    MatchRun run;
    if (!run.started()) {
        state.SkipWithError("the match did not open a turn");
        return;
    }
    Engine::TextEngine* text = Engine::TextEngine::Current();
    // Untimed first: four cycles, past the goal of the match fading in, so every text the frames
    // show is in the cache.
    int frame = 0;
    for (; frame < 4 * MatchRun::kCycle; ++frame) {
        run.Drive(frame, shown);
        run.Frame();
        run.Release(frame, shown);
    }
    const std::uint64_t before = text != nullptr ? text->rasterisations() : 0;
    const int first = frame;
    for (auto _ : state) {
        run.Drive(frame, shown);
        run.Frame();
        run.Release(frame, shown);
        ++frame;
    }
    const std::uint64_t after = text != nullptr ? text->rasterisations() : 0;
    state.counters["textRasterised"] = benchmark::Counter(static_cast<double>(after - before) / static_cast<double>(frame - first));
    state.SetItemsProcessed(state.iterations());
}

void BM_MatchFrameHudShown(benchmark::State& state) { RunMatchFrames(state, true); }
void BM_MatchFrameHudHidden(benchmark::State& state) { RunMatchFrames(state, false); }

}  // namespace

BENCHMARK(BM_MatchFrameHudShown)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MatchFrameHudHidden)->Unit(benchmark::kMicrosecond);
