// What pocketed pucks add to a frame of the real match scene (two people on one phone, black and
// white, headless, drawn by the recording renderer): ten score popouts and ten icon flights in the
// air at once, against the same frames with nothing flying.
#include <benchmark/benchmark.h>

#include "board/views/GameplayUIManager.h"
#include "engine/anim/Animation.h"
#include "engine/object/Instantiate.h"
#include "engine/render/Presentation.h"
#include "hud/feedback/PocketFeedbackView.h"
#include "hud/feedback/ScorePopout.h"
#include "menus/anim/LocalPosition.h"
#include "tests/support/OnePhoneMatch.h"
#include "tests/support/TestApp.h"

namespace {

using namespace Kovra::Verivi;

constexpr int kAtOnce = 10;
// An icon's flight and pulse take 0.55 s, a popout about 5 s: new ones start as the last land.
constexpr int kFlightFrames = 34;
constexpr int kPopoutFrames = 300;

class MatchRun {
public:
    MatchRun() : app_(Testing::TestApp::Headless()) {
        Engine::InstallPresentation(app_.app());
        app_.app().AddSystem(std::make_unique<Engine::AnimationSystem>());
        match_ = std::make_unique<Testing::OnePhoneMatch>(app_);
        match_->Launch();
        started_ = match_->WaitForAim(30.0);
    }
    bool started() const { return started_; }
    void Frame() { app_.Step(); }

    void Drive(int frame) {
        auto* view = static_cast<PocketFeedbackView*>(GameplayUIManager::Instance->gameplayView->coinPocketFeedbackView.get());
        if (frame % kFlightFrames == 0) {
            for (int i = 0; i < kAtOnce; ++i) {
                const float x = -3.0f + 0.6f * static_cast<float>(i);
                view->Show(i % 2 == 0 ? CoinType::A : CoinType::B, Engine::Vector3{x, -4.0f, 0}, Engine::Vector3{x, 3.0f, 0}, {});
            }
        }
        if (frame % kPopoutFrames == 0) {
            for (int i = 0; i < kAtOnce; ++i) {
                Engine::GameObject* made = Engine::Instantiate(view->scorePopoutTemplate, view->transform());
                SetLocalPosition(*made->transform(), {-400.0f + 80.0f * static_cast<float>(i), -300.0f, 0});
                const Engine::Vector3 start = made->transform()->position();
                made->GetComponent<ScorePopout>()->Play(10 + i, 1 + i % 4, start, start + Engine::Vector3{0, 900, 0});
            }
        }
    }

private:
    Testing::TestApp app_;
    std::unique_ptr<Testing::OnePhoneMatch> match_;
    bool started_ = false;
};

void RunFrames(benchmark::State& state, bool flying) {
    MatchRun run;
    if (!run.started()) {
        state.SkipWithError("the match did not open a turn");
        return;
    }
    // Untimed first, so every text and picture the frames show has been drawn once.
    int frame = 0;
    for (; frame < kPopoutFrames; ++frame) {
        if (flying) run.Drive(frame);
        run.Frame();
    }
    for (auto _ : state) {
        if (flying) run.Drive(frame);
        run.Frame();
        ++frame;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_MatchFrameTenPopoutsTenFlights(benchmark::State& state) { RunFrames(state, true); }
void BM_MatchFrameNothingFlying(benchmark::State& state) { RunFrames(state, false); }

}  // namespace

BENCHMARK(BM_MatchFrameTenPopoutsTenFlights)->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK(BM_MatchFrameNothingFlying)->Unit(benchmark::kMicrosecond)->Iterations(3000);
