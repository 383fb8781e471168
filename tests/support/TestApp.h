#pragma once

#include <functional>
#include <memory>

#include "engine/app/App.h"
#include "engine/time/Clock.h"

namespace Testing {

// A headless run for tests: manual clocks and frames stepped with a fixed frame time, so timelines
// are asserted frame by frame. Constructing one gives the test its own world, clocks and routines.
class TestApp {
public:
    explicit TestApp(Engine::AppOptions options = Headless());
    ~TestApp();

    static Engine::AppOptions Headless() {
        Engine::AppOptions o;
        o.headless = true;
        return o;
    }

    Engine::App& app() { return *app_; }
    Engine::ManualClock& clock() { return clock_; }
    Engine::TimeKeeper& time() { return app_->time(); }

    // Runs `frames` frames, advancing the real clock by `dt` before each.
    void Step(int frames = 1, double dt = 1.0 / 60.0);
    // Runs frames of `dt` until at least `seconds` of real time have passed; returns the frame count.
    int StepSeconds(double seconds, double dt = 1.0 / 60.0);
    // Runs frames until `done` holds or `maxFrames` ran; returns whether it held.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 10000, double dt = 1.0 / 60.0);
    // Called at the start of every frame before the engine's own steps (scripted input goes here).
    void BeforeEachFrame(std::function<void()> hook) { beforeFrame_ = std::move(hook); }
    // Runs one frame with `action` called during its update step, as game code would run it.
    void StepWith(std::function<void()> action, double dt = 1.0 / 60.0);

private:
    Engine::ManualClock clock_;
    std::unique_ptr<Engine::App> app_;
    std::function<void()> beforeFrame_;
};

}  // namespace Testing
