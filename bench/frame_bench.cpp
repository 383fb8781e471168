// Cost of the engine's frame: an empty one, one with a thousand objects that each update, and a
// frame of the real match scene of two players on one phone (board, HUD, a shot in progress),
// headless, drawn by the recording renderer.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "board/player/ActionHandler.h"
#include "board/player/BasePlayer.h"
#include "board/player/Striker.h"
#include "board/player/StrikerAimAction.h"
#include "board/player/Trajectory.h"
#include "flow/GameManager.h"
#include "engine/anim/Animation.h"
#include "engine/app/App.h"
#include "engine/audio/AudioInstall.h"
#include "engine/object/GameObject.h"
#include "engine/render/Presentation.h"
#include "engine/time/Clock.h"
#include "engine/ui/InterfaceSystems.h"
#include "rules/BaseGameMode.h"
#include "scenes/DeveloperMatch.h"
#include "scenes/GameScenes.h"

namespace {

class Spinner : public Engine::Component {
public:
    float angle = 0.0f;

protected:
    void Update() override { angle += Engine::Time::deltaTime(); }
};

Engine::AppOptions Headless() {
    Engine::AppOptions options;
    options.headless = true;
    return options;
}

void RunFrames(benchmark::State& state, int objects) {
    Engine::ManualClock clock;
    Engine::App app(Headless(), &clock);
    for (int i = 0; i < objects; ++i) Engine::GameObject::Create("spinner")->AddComponent<Spinner>();
    clock.Advance(1.0 / 60);
    app.RunFrame();
    for (auto _ : state) {
        clock.Advance(1.0 / 60);
        app.RunFrame();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_EmptyFrame(benchmark::State& state) { RunFrames(state, 0); }
void BM_FrameWith1000Updates(benchmark::State& state) { RunFrames(state, 1000); }

// The game as its main() makes it for a developer match, headless, with a manual clock.
class OnePhoneMatchRun {
public:
    OnePhoneMatchRun() : app_(Headless(), &clock_) {
        // The build's assets, as the game finds them beside its binary.
        setenv("VERIVI_ASSETS", VERIVI_BENCH_ASSETS, 0);
        Engine::InstallPresentation(app_);
        Engine::InstallAudio(app_);
        Engine::InstallInterface(app_);
        app_.AddSystem(std::make_unique<Engine::AnimationSystem>());
        Scenes::RegisterAll();
        started_ = !Scenes::StartDeveloperMatch("BLACK_AND_WHITE").has_value();
    }

    bool started() const { return started_; }

    void Frame() {
        clock_.Advance(1.0 / 60);
        app_.RunFrame();
    }

    // Steps until the player holding the phone may aim, then plays a straight full shot at the
    // rack; false when no turn opened within `maxFrames`.
    bool StartShot(int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (Aiming() != nullptr) break;
            Frame();
        }
        Kovra::Verivi::ActionHandler* handler = Aiming();
        if (handler == nullptr) return false;
        Kovra::Verivi::Striker* striker = Current()->striker;
        const Engine::Vector3 spot = striker->transform()->position();
        striker->trajectory->SetCurrentMousePos(spot + Engine::Vector3{0.0f, -3.0f, 0.0f});
        handler->strikerAimAction->OnShoot(1.0f);
        return true;
    }

private:
    static Kovra::Verivi::BasePlayer* Current() {
        auto* game = Kovra::Verivi::GameManager::Instance.get();
        auto* mode = game != nullptr ? game->currentGameMode : nullptr;
        return mode != nullptr ? mode->currentPlayer.get() : nullptr;
    }
    static Kovra::Verivi::ActionHandler* Aiming() {
        Kovra::Verivi::BasePlayer* player = Current();
        Kovra::Verivi::ActionHandler* handler = player != nullptr ? player->actionHandler.get() : nullptr;
        if (handler == nullptr || !handler->currentAction || player->striker == nullptr ||
            handler->currentAction.get() != handler->strikerAimAction.get())
            return nullptr;
        return handler;
    }

    Engine::ManualClock clock_;
    Engine::App app_;
    bool started_ = false;
};

// Frames of the first second of each shot, where the rack and the striker move; between shots,
// untimed, the turn is played out until the next player may aim.
void BM_OnePhoneMatchFrameWithAShotInProgress(benchmark::State& state) {
    OnePhoneMatchRun run;
    if (!run.started() || !run.StartShot(60 * 30)) {
        state.SkipWithError("the match did not open a turn");
        return;
    }
    constexpr int kFramesPerShot = 60;
    int frame = 0;
    int shots = 1;
    for (auto _ : state) {
        if (frame == kFramesPerShot) {
            state.PauseTiming();
            const bool next = run.StartShot(60 * 60);
            frame = 0;
            ++shots;
            state.ResumeTiming();
            if (!next) {
                state.SkipWithError("the next turn did not open");
                break;
            }
        }
        run.Frame();
        ++frame;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["shots"] = shots;
}

}  // namespace

BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWith1000Updates)->Unit(benchmark::kMicrosecond);
// A fixed count: the match is made once per process (its persistent objects outlive a run).
BENCHMARK(BM_OnePhoneMatchFrameWithAShotInProgress)->Iterations(1200)->Unit(benchmark::kMicrosecond);
