/*
 * Drives the engine frame by frame on a manual clock, with each stepping method going through
 * Step. StepWith hands its action to a driver component kept in the world, which runs it in that
 * frame's update.
 */
#include "tests/support/TestApp.h"

#include "engine/object/GameObject.h"
#include "engine/object/World.h"

namespace Testing {

namespace {
// Runs a test's action in the update step of a frame; lives in the keep-alive scene.
class TestDriver : public Engine::Component {
public:
    std::function<void()> action;
    int ExecutionOrder() const override { return 1 << 20; }

protected:
    void Update() override {
        if (!action) return;
        // The action is moved out and cleared before the call, so it runs once.
        auto a = std::move(action);
        action = nullptr;
        a();
    }
};
}  // namespace

void TestApp::StepWith(std::function<void()> action, double dt) {
    Engine::GameObject* driver = Engine::GameObject::Find("[TestDriver]");
    if (driver == nullptr) {
        driver = Engine::GameObject::Create("[TestDriver]");
        driver->AddComponent<TestDriver>();
        Engine::World::Current().MarkKeepAlive(driver);
        Step(1, 0.0);  // the driver starts; no time passes
    }
    driver->GetComponent<TestDriver>()->action = std::move(action);
    Step(1, dt);
}

TestApp::TestApp(Engine::AppOptions options) : app_(std::make_unique<Engine::App>(std::move(options), &clock_)) {}

// The app goes first, while the clock it points to and the frame hook still exist.
TestApp::~TestApp() { app_.reset(); }

void TestApp::Step(int frames, double dt) {
    for (int i = 0; i < frames; ++i) {
        clock_.Advance(dt);
        if (beforeFrame_) beforeFrame_();
        app_->RunFrame();
    }
}

int TestApp::StepSeconds(double seconds, double dt) {
    // The small tolerance absorbs rounding in the summed frame times, so 1 s at 1/60 does not take
    // a 61st frame. A dt of 0 would never reach the end.
    const double end = clock_.Now() + seconds - 1e-9;
    int n = 0;
    while (clock_.Now() < end) {
        Step(1, dt);
        ++n;
    }
    return n;
}

bool TestApp::StepUntil(const std::function<bool()>& done, int maxFrames, double dt) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Step(1, dt);
    }
    // Checks once more, since the last frame may have fulfilled the condition.
    return done();
}

}  // namespace Testing
