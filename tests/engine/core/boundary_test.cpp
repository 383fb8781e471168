/*
 * Throws from inside queued work, lifecycle calls, routines and wait conditions, then checks that
 * later work still runs. Each test builds a TestApp, opens a LogCapture before the failing work
 * can run, steps frames by hand and reads the outcome from plain counters and the captured lines.
 * The call counts that Thrower writes through a pointer are declared before the app, because
 * components can still be called while it is torn down.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/MainThreadQueue.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "tests/support/TestApp.h"

// No exception crosses the engine's boundary into the frame loop: each escaped one is logged with
// where its work came from, and only that piece of work is lost.

namespace {

using Engine::GameObject;
using Engine::LogType;
using Engine::Routine;

int ExceptionLines(const Engine::LogCapture& log) {
    int n = 0;
    for (const auto& line : log.Lines()) n += line.type == LogType::Exception ? 1 : 0;
    return n;
}

TEST(Boundary, QueuedWorkThatThrowsIsLoggedWithItsPosterAndTheRestRuns) {
    Testing::TestApp app;
    Engine::LogCapture log;
    std::vector<int> ran;
    Engine::MainThreadQueue::Post([&] { ran.push_back(1); });
    Engine::MainThreadQueue::Post([] { throw std::runtime_error("type_error: newlyCreated"); });
    // An int is not a std::exception, so a handler for that type alone would let this one out.
    // Together with the post before it, it makes the two expected exception lines.
    Engine::MainThreadQueue::Post([] { throw 42; });
    Engine::MainThreadQueue::Post([&] { ran.push_back(4); });
    app.Step();
    EXPECT_EQ(ran, (std::vector<int>{1, 4}));
    EXPECT_EQ(ExceptionLines(log), 2);
    // The log has to hold the file name of the Post call, because the throw happens later, when
    // nothing on the stack leads back to the poster.
    EXPECT_TRUE(log.Contains("boundary_test.cpp:"));
    EXPECT_TRUE(log.Contains("type_error: newlyCreated"));
    EXPECT_EQ(Engine::MainThreadQueue::PendingCount(), 0u);
    app.Step();
}

// Counts every lifecycle call it receives and throws from the one it is told to.
class Thrower : public Engine::Component {
public:
    Thrower(std::string failIn, std::map<std::string, int>* calls) : failIn_(std::move(failIn)), calls_(calls) {}

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // Counts before it throws, so a failing call is still seen as delivered. That is why the tests
    // can expect one Awake even when Awake is the call that fails.
    void Note(const char* call) {
        ++(*calls_)[call];
        if (failIn_ == call) throw std::out_of_range(std::string("bad answer in ") + call);
    }

    std::string failIn_;
    std::map<std::string, int>* calls_;
};

class Neighbour : public Engine::Component {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

class LifecycleBoundary : public ::testing::TestWithParam<const char*> {};

// Whichever call throws, the later calls still arrive, a neighbour still updates and the log names
// the call, the component's type and its object, once per failed call.
TEST_P(LifecycleBoundary, AThrowingCallIsDroppedAndTheLifecycleGoesOn) {
    const std::string call = GetParam();
    std::map<std::string, int> calls;
    Testing::TestApp app;
    Engine::LogCapture log;
    auto* go = GameObject::Create("Answerer");
    go->AddComponent<Thrower>(call, &calls);
    go->AddComponent<Neighbour>();
    // Each frame lasts one fixed step, but how the steps fall into frames is left some slack: at
    // least 2 FixedUpdate calls are asked for, against exactly 3 of Update and LateUpdate.
    app.Step(3, Engine::kFixedDt);
    // Deactivating brings OnDisable now, and the destroy must not bring it again. Destroy is
    // deferred, so OnDestroy needs the extra Step; the object is inactive by then, which keeps
    // Update at 3.
    go->SetActive(false);
    Engine::Object::Destroy(go);
    app.Step();
    const std::map<std::string, int> once = {{"Awake", 1}, {"OnEnable", 1}, {"Start", 1}, {"OnDisable", 1},
                                             {"OnDestroy", 1}};
    for (const auto& [name, count] : once) EXPECT_EQ(calls[name], count) << name;
    EXPECT_EQ(calls["Update"], 3);
    EXPECT_EQ(calls["LateUpdate"], 3);
    EXPECT_GE(calls["FixedUpdate"], 2);
    // Thrower fails at every delivery of the chosen call, so the number of log lines follows the
    // parameter: 1 for Awake, 3 for Update.
    EXPECT_EQ(ExceptionLines(log), calls[call]);
    EXPECT_TRUE(log.Contains(call + " of ")) << call;
    EXPECT_TRUE(log.Contains("Thrower on 'Answerer'"));
    EXPECT_TRUE(log.Contains("bad answer in " + call));
}

TEST(Boundary, AComponentThatThrowsEveryFrameKeepsItsNeighboursGoing) {
    std::map<std::string, int> calls;
    Testing::TestApp app;
    Engine::LogCapture log;
    auto* go = GameObject::Create("Answerer");
    go->AddComponent<Thrower>("Update", &calls);
    auto* neighbour = go->AddComponent<Neighbour>();
    app.Step(5);
    EXPECT_EQ(neighbour->updates, 5);
    EXPECT_EQ(calls["Update"], 5);
    EXPECT_EQ(ExceptionLines(log), 5);
}

// Each name must equal a string that Thrower passes to Note. With another name nothing would throw
// and the log checks would fail.
INSTANTIATE_TEST_SUITE_P(EveryCall, LifecycleBoundary,
                         ::testing::Values("Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate",
                                           "OnDisable", "OnDestroy"));

// Its type name is part of the expected log texts, anonymous namespace included, so renaming or
// moving it changes those strings.
class Host : public Engine::Component {};

TEST(Boundary, ARoutineThatThrowsEndsAloneAndNamesItsOwner) {
    Testing::TestApp app;
    Engine::LogCapture log;
    auto* host = GameObject::Create("Fetcher")->AddComponent<Host>();
    int steps = 0;
    auto failing = [&]() -> Routine {
        co_await Engine::NextFrame{};
        throw std::runtime_error("unreadable section");
    };
    auto steady = [&]() -> Routine {
        for (;;) {
            ++steps;
            co_await Engine::NextFrame{};
        }
    };
    const auto handle = host->StartCoroutine(failing());
    host->StartCoroutine(steady());
    app.Step(3);
    EXPECT_FALSE(handle.IsRunning());
    // One step runs inside StartCoroutine and one in each of the three frames, including the frame
    // in which the other routine fails.
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(ExceptionLines(log), 1);
    EXPECT_TRUE(log.Contains("A routine of (anonymous namespace)::Host on 'Fetcher' failed"));
    EXPECT_TRUE(log.Contains("unreadable section"));
}

// A nested step that throws takes its parent with it: the parent must not go on as if the step had
// done its work.
TEST(Boundary, ANestedStepThatThrowsEndsTheWholeRoutine) {
    Testing::TestApp app;
    Engine::LogCapture log;
    auto* host = GameObject::Create("Fetcher")->AddComponent<Host>();
    bool afterChild = false;
    auto child = []() -> Routine {
        co_await Engine::NextFrame{};
        throw std::runtime_error("child failed");
    };
    auto parent = [&]() -> Routine {
        co_await child();
        afterChild = true;
    };
    const auto handle = host->StartCoroutine(parent());
    app.Step(3);
    EXPECT_FALSE(afterChild);
    EXPECT_FALSE(handle.IsRunning());
    // Not running and not ended together mark a routine that was cut off before its last
    // statement.
    EXPECT_FALSE(handle.Ended());
    EXPECT_EQ(ExceptionLines(log), 1);
    EXPECT_EQ(host->RunningRoutineCount(), 0u);
}

TEST(Boundary, AWaitConditionThatThrowsEndsItsRoutine) {
    Testing::TestApp app;
    Engine::LogCapture log;
    auto* host = GameObject::Create("Waiter")->AddComponent<Host>();
    bool resumed = false;
    auto body = [&]() -> Routine {
        co_await Engine::WaitUntil{[]() -> bool { throw std::runtime_error("condition failed"); }};
        resumed = true;
    };
    const auto handle = host->StartCoroutine(body());
    app.Step(3);
    EXPECT_FALSE(resumed);
    EXPECT_FALSE(handle.IsRunning());
    // Three frames but one line: the condition is not evaluated again after it has thrown.
    EXPECT_EQ(ExceptionLines(log), 1);
    EXPECT_TRUE(log.Contains("The wait condition of a routine of (anonymous namespace)::Host on 'Waiter' failed"));
}

}  // namespace
