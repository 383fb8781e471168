/*
 * Starts coroutines on a component and checks in which frame each part of them runs. A test writes
 * its routine as a local lambda that notes results in locals, starts it on the fixture's host,
 * advances the app and compares the notes. The lambdas stay in named locals because a coroutine
 * lambda reads its captures through the closure object, which must still exist when the routine
 * resumes.
 */
#include <gtest/gtest.h>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Waits.h"
#include "tests/support/TestApp.h"

using Engine::GameObject;
using Engine::Routine;

namespace {

class Host : public Engine::Component {};

// Members are built in this order: the app has to exist before an object is created in it. The two
// pointers own nothing and dangle once the object is destroyed.
struct Fixture {
    Testing::TestApp app;
    GameObject* go = GameObject::Create("host");
    Host* host = go->AddComponent<Host>();
};

// Frame on which something happened, or -1.
int Frame() { return Engine::Time::frameCount(); }


TEST(Routines, FirstSegmentRunsInsideStart) {
    Fixture f;
    int before = -1, after = -1;
    auto body = [&]() -> Routine {
        before = Frame();
        co_await Engine::NextFrame{};
        after = Frame();
    };
    f.host->StartCoroutine(body());
    // No Step has run yet, so 0 instead of -1 shows that the first part ran during StartCoroutine.
    EXPECT_EQ(before, 0);
    EXPECT_EQ(after, -1);
    f.app.Step();
    EXPECT_EQ(after, 0) << "between frames, the next frame to run is the next frame";
}

struct WaitCase {
    const char* name;
    float seconds;
    double dt;
    int waits;
    int framesExpected;  // frames until the routine completes
};

class GameWaitTable : public ::testing::TestWithParam<WaitCase> {};

TEST_P(GameWaitTable, CompletesAfterExpectedFrames) {
    const WaitCase& c = GetParam();
    Fixture f;
    f.app.Step(1, c.dt);
    bool done = false;
    const int startFrame = Frame();
    auto body = [&]() -> Routine {
        // The waits follow one another and each can end only at a frame. Ten of 0.01 s add up to
        // 0.1 s, or 6 frames at 60 fps, yet take 10.
        for (int i = 0; i < c.waits; ++i) co_await Engine::WaitForSeconds{c.seconds};
        done = true;
    };
    // Started from inside a frame, as game code does.
    f.app.StepWith([&] { f.host->StartCoroutine(body()); }, c.dt);
    int frames = 0;
    // The cap turns a wait that never ends into a failed check instead of a test that hangs.
    while (!done && frames < 1000) {
        f.app.Step(1, c.dt);
        ++frames;
    }
    EXPECT_TRUE(done);
    EXPECT_EQ(frames, c.framesExpected) << "started at frame " << startFrame;
}

INSTANTIATE_TEST_SUITE_P(
    Waits, GameWaitTable,
    ::testing::Values(
        // A zero wait still costs one frame.
        WaitCase{"ZeroSeconds", 0.0f, 1.0 / 60, 1, 1},
        // Each wait shorter than a frame costs a whole frame.
        WaitCase{"TenShortWaitsAt60", 0.01f, 1.0 / 60, 10, 10},
        // One second at 60 fps: the first frame at or past the deadline.
        WaitCase{"OneSecondAt60", 1.0f, 1.0 / 60, 1, 60},
        WaitCase{"HalfSecondAt30", 0.5f, 1.0 / 30, 1, 15}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Routines, ChildThatEndsWithoutWaitingCostsNoFrame) {
    Fixture f;
    std::vector<int> marks;
    auto quick = [&]() -> Routine {
        marks.push_back(Frame());
        // The co_return is what makes this lambda a coroutine; without it the body would be an
        // ordinary function that returns no Routine.
        co_return;
    };
    auto slow = [&]() -> Routine { co_await Engine::NextFrame{}; };
    auto parent = [&]() -> Routine {
        co_await quick();
        co_await quick();
        marks.push_back(Frame());
        co_await slow();
        marks.push_back(Frame());
    };
    f.app.Step();
    f.app.StepWith([&] { f.host->StartCoroutine(parent()); });
    EXPECT_EQ(marks, (std::vector<int>{2, 2, 2})) << "children that end at once cost no frame";
    f.app.Step();
    EXPECT_EQ(marks, (std::vector<int>{2, 2, 2, 3})) << "the parent resumes in the frame the child ends";
}

TEST(Routines, TimeScaleZeroStopsGameWaitsButNotRealTimeWaits) {
    Fixture f;
    bool gameDone = false, realDone = false;
    auto game = [&]() -> Routine {
        co_await Engine::WaitForSeconds{0.5f};
        gameDone = true;
    };
    auto real = [&]() -> Routine {
        co_await Engine::WaitForSecondsRealtime{0.5f};
        realDone = true;
    };
    f.host->StartCoroutine(game());
    f.host->StartCoroutine(real());
    // Both waits have begun by now. During the next second the real-time wait passes its 0.5 s
    // while the game clock stands still, so the game wait still has its whole 0.5 s to go, which
    // the later 0.6 s covers.
    Engine::Time::setTimeScale(0.0f);
    f.app.StepSeconds(1.0);
    EXPECT_TRUE(realDone);
    EXPECT_FALSE(gameDone);
    Engine::Time::setTimeScale(1.0f);
    f.app.StepSeconds(0.6);
    EXPECT_TRUE(gameDone);
}

TEST(Routines, DeactivationEndsRoutinesForGoodButDisablingDoesNot) {
    Fixture f;
    int ticks = 0;
    bool completed = false;
    auto counter = [&]() -> Routine {
        for (int i = 0; i < 5; ++i) {
            co_await Engine::NextFrame{};
            ++ticks;
        }
        completed = true;
    };
    f.host->StartCoroutine(counter());
    f.host->setEnabled(false);
    f.app.Step(2);
    EXPECT_EQ(ticks, 2) << "disabling the component leaves its routines running";
    f.go->SetActive(false);
    f.app.Step(2);
    f.go->SetActive(true);
    // The counter has 3 ticks to go and gets 5 frames, so a routine that was only paused would
    // reach 5 ticks and set completed.
    f.app.Step(5);
    EXPECT_EQ(ticks, 2) << "deactivation ends routines; reactivation does not resume them";
    EXPECT_FALSE(completed);
    EXPECT_EQ(f.host->RunningRoutineCount(), 0u);
}

TEST(Routines, StartingOnInactiveObjectFailsWithError) {
    Fixture f;
    Engine::LogCapture log;
    f.go->SetActive(false);
    bool ran = false;
    auto body = [&]() -> Routine {
        ran = true;
        co_return;
    };
    auto handle = f.host->StartCoroutine(body());
    EXPECT_FALSE(handle);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(log.Contains("inactive"));
}

TEST(Routines, StopOneStopAllAndWaitingOnStoppedRoutineNeverResumes) {
    Fixture f;
    int a = 0, b = 0;
    bool waiterResumed = false;
    // The counter comes in as a parameter, which is copied into the coroutine frame, so one lambda
    // can drive two independent routines.
    auto loop = [](int* n) -> Routine {
        for (;;) {
            co_await Engine::NextFrame{};
            ++*n;
        }
    };
    auto ha = f.host->StartCoroutine(loop(&a));
    auto hb = f.host->StartCoroutine(loop(&b));
    // The waiter lives on another object so that the stop calls on host do not end it directly;
    // what holds it back is that the routine it waits for was stopped.
    GameObject* other = GameObject::Create("other");
    auto* otherHost = other->AddComponent<Host>();
    auto waiter = [&]() -> Routine {
        co_await ha;
        waiterResumed = true;
    };
    otherHost->StartCoroutine(waiter());
    f.app.Step();
    f.host->StopCoroutine(ha);
    f.app.Step(3);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 4);
    EXPECT_FALSE(waiterResumed);
    f.host->StopAllCoroutines();
    f.app.Step();
    EXPECT_EQ(b, 4);
    EXPECT_FALSE(hb.IsRunning());
}

TEST(Routines, WaitingOnFinishedRoutineResumesWhenItEnds) {
    Fixture f;
    std::vector<std::string> order;
    auto child = [&]() -> Routine {
        co_await Engine::NextFrame{};
        order.push_back("child");
    };
    auto h = f.host->StartCoroutine(child());
    auto parent = [&]() -> Routine {
        co_await h;
        order.push_back("parent@" + std::to_string(Frame()));
    };
    f.host->StartCoroutine(parent());
    // The second frame leaves room for a late resume, which would be noted as parent@1.
    f.app.Step(2);
    EXPECT_EQ(order, (std::vector<std::string>{"child", "parent@0"})) << "in the frame the child ends";
}

TEST(Routines, StoppingItselfFromInsideIsSafe) {
    Fixture f;
    int after = 0;
    auto body = [&]() -> Routine {
        co_await Engine::NextFrame{};
        // This call returns into the very coroutine it stops, so the coroutine frame must outlive
        // the call. The body then runs on to its next co_await and is not resumed from there.
        f.host->StopAllCoroutines();
        co_await Engine::NextFrame{};
        ++after;
    };
    f.host->StartCoroutine(body());
    f.app.Step(3);
    EXPECT_EQ(after, 0);
}

TEST(Routines, DestroyingTheOwnerEndsRoutines) {
    Fixture f;
    int ticks = 0;
    auto body = [&]() -> Routine {
        for (;;) {
            co_await Engine::NextFrame{};
            ++ticks;
        }
    };
    f.host->StartCoroutine(body());
    f.app.Step();
    // Destroy is deferred to the end of the next frame. The routine has ticked once before this
    // call and ticks once more in that frame; the two frames after it add nothing.
    Engine::Object::Destroy(f.go);
    f.app.Step(3);
    EXPECT_EQ(ticks, 2) << "alive through the frame of the destroy call, gone after";
}

TEST(Routines, FixedStepEndOfFrameAndPredicateWaits) {
    Fixture f;
    std::vector<std::string> log;
    bool flag = false;
    auto fixed = [&]() -> Routine {
        co_await Engine::WaitForFixedUpdate{};
        log.push_back("fixed@" + std::to_string(Frame()));
    };
    auto eof = [&]() -> Routine {
        co_await Engine::WaitForEndOfFrame{};
        log.push_back("eof@" + std::to_string(Frame()));
    };
    auto until = [&]() -> Routine {
        co_await Engine::WaitUntil{[&] { return flag; }};
        log.push_back("until@" + std::to_string(Frame()));
    };
    f.host->StartCoroutine(fixed());
    f.host->StartCoroutine(eof());
    f.host->StartCoroutine(until());
    // The fixed step comes before the end of the frame, which sets the order of the two notes. The
    // third routine stays suspended because flag is still false.
    f.app.Step(1, 0.02);  // one fixed step in this frame
    EXPECT_EQ(log, (std::vector<std::string>{"fixed@0", "eof@0"}));
    flag = true;
    f.app.Step();
    EXPECT_EQ(log.back(), "until@1");
}

TEST(Routines, InvokeAfterIsCutByDeactivation) {
    Fixture f;
    int calls = 0;
    f.host->InvokeAfter(0.1f, [&] { ++calls; });
    f.app.StepSeconds(0.2);
    EXPECT_EQ(calls, 1);
    f.host->InvokeAfter(0.1f, [&] { ++calls; });
    // No frame runs between these two calls, so the pending call must be dropped by the
    // deactivation itself and not by a later look at the active state.
    f.go->SetActive(false);
    f.go->SetActive(true);
    f.app.StepSeconds(0.2);
    EXPECT_EQ(calls, 1);
}

}  // namespace
