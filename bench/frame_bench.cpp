// Cost of the engine's frame: an empty one, and one with a thousand objects that each update.
#include <benchmark/benchmark.h>

#include "engine/app/App.h"
#include "engine/object/GameObject.h"
#include "engine/time/Clock.h"

namespace {

class Spinner : public Engine::Component {
public:
    float angle = 0.0f;

protected:
    void Update() override { angle += Engine::Time::deltaTime(); }
};

void RunFrames(benchmark::State& state, int objects) {
    Engine::ManualClock clock;
    Engine::AppOptions options;
    options.headless = true;
    Engine::App app(options, &clock);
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

}  // namespace

BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWith1000Updates)->Unit(benchmark::kMicrosecond);
