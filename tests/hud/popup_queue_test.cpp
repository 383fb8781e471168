/*
 * Files popups at set game times and records when their actions run, to check the queue's order,
 * its waits and the delay it puts on the next turn. The table-driven test steps the app frame by
 * frame, files what has fallen due, then compares the record with the row and checks that the
 * queue has gone idle. The fake host must be alive while entries are filed, since it supplies the
 * mode in play and the delay they add to. Two further tests cover entries taken with no mode in
 * play and entries filed from inside a running action.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/views/GamePlayPopupHandler.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "tests/hud/support/FakeMatchHost.h"
#include "tests/support/TestApp.h"

namespace {

using Kovra::Verivi::GamePlayPopupHandler;
using Kovra::Verivi::PopUpType;

// Length of a step in real seconds. Multiplied by the time scale it gives game time, so the
// 2.5-frame tolerance is about 0.042 s at full speed and 0.021 s at half speed.
constexpr double kFrame = 1.0 / 60.0;

// Rows list their filings by rising `at`, because the test stops looking at the first one that is
// not yet due.
struct Filing {
    double at;  // seconds of game time after the first frame
    const char* name;
    PopUpType type;
    // Game seconds the entry holds the queue before the next may start. A score with a newer score
    // waiting behind it is the exception and holds nothing.
    float time;
    // When set, `time` goes onto the next turn's delay at filing, so it stays even if the entry is
    // purged before it runs.
    bool stopTime;
};
struct Run {
    const char* name;
    double at;
};
struct QueueCase {
    const char* title;
    std::vector<Filing> filings;
    std::vector<Run> runs;  // in the order they must run, with their start times
    // Sum of `time` over the accepted filings that have stopTime set. In the win row that is 2 + 3
    // + 2 + 3 = 10, though only the foul and the winner run.
    float startTurnDelay;
    float timeScale = 1.0f;
};

// GoogleTest prints a parameter through this operator, so a failing row is reported by its title
// rather than as raw bytes.
std::ostream& operator<<(std::ostream& os, const QueueCase& c) { return os << c.title; }

class PopupQueue : public ::testing::TestWithParam<QueueCase> {};

TEST_P(PopupQueue, RunsEntriesByKindAndTimeAndHoldsTheNextTurn) {
    const QueueCase& c = GetParam();
    Testing::TestApp app;
    HudTest::FakeMatchHost host;
    Engine::Time::setTimeScale(c.timeScale);
    auto* queue = Engine::GameObject::Create("Popups")->AddComponent<GamePlayPopupHandler>();
    ASSERT_EQ(GamePlayPopupHandler::Instance.get(), queue);

    std::vector<std::pair<std::string, double>> ran;
    app.Step();
    const double start = Engine::Time::time();
    std::size_t next = 0;
    // The guard matters because calling back() on an empty vector is undefined.
    const double last = c.runs.empty() ? 0.0 : c.runs.back().at;
    // Long enough for the last entry, the longest kind taking 5 s, to finish.
    while (Engine::Time::time() - start < last + 6.0) {
        app.StepWith([&] {
            const double now = Engine::Time::time() - start;
            // `next` outlives the frame, so a filing is made once, and several due in the same
            // frame go in together in row order. The 1e-6 absorbs rounding in the summed frame
            // times, which could otherwise push a filing to the following frame.
            for (; next < c.filings.size() && c.filings[next].at <= now + 1e-6; ++next) {
                const Filing& f = c.filings[next];
                // The action runs some frames later, so the name is copied into it, while `ran`
                // and `start` are locals of the test body that outlast the stepping and can be
                // held by reference.
                queue->Show(f.type, [&ran, &start, name = std::string(f.name)] { ran.emplace_back(name, Engine::Time::time() - start); },
                            f.time, f.stopTime);
            }
        });
    }
    // A mismatch must stop the test here, since the loop below indexes c.runs by positions in
    // `ran`.
    ASSERT_EQ(ran.size(), c.runs.size());
    for (std::size_t k = 0; k < ran.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(ran[k].first, c.runs[k].name);
        // A frame for the filing, one for each entry started after a wait.
        EXPECT_NEAR(ran[k].second, c.runs[k].at, 2.5 * kFrame * c.timeScale);
    }
    EXPECT_NEAR(host.nextTurn.startTurnDelay, c.startTurnDelay, 1e-4);
    EXPECT_TRUE(queue->actions.empty());
    EXPECT_FALSE(queue->actionCo.IsRunning());
    EXPECT_FALSE(queue->waitCo.IsRunning());
    Engine::Time::setTimeScale(1.0f);
}

// Start times follow from the waits: an idle queue starts after 0.5 s, and a following entry
// starts when the one before has used up its time. In the third row the role starts at 0.5 and
// holds 3 s, the wicket starts at 3.5 and holds 1 s, and the score starts at 4.5. The delay there
// is 3 + 1 = 4, as the score does not stop time.
INSTANTIATE_TEST_SUITE_P(
    Table, PopupQueue,
    ::testing::Values(
        QueueCase{"an idle queue waits half a second, then runs back to back",
                  {{0.0, "first", PopUpType::In_Game_Small, 2, false}, {0.1, "second", PopUpType::In_Game_Small, 2, false}},
                  {{"first", 0.5}, {"second", 2.5}},
                  0.0f},
        QueueCase{"after it empties the half-second wait comes back",
                  {{0.0, "first", PopUpType::In_Game_Big, 1, true}, {3.0, "later", PopUpType::In_Game_Big, 1, true}},
                  {{"first", 0.5}, {"later", 3.5}},
                  2.0f},
        QueueCase{"a wicket filed after a waiting score runs first, a waiting role before both",
                  {{0.0, "role", PopUpType::Role, 3, true},
                   {0.1, "score", PopUpType::Score, 0.5f, false},
                   {0.2, "wicket", PopUpType::Wicket, 1, true}},
                  {{"role", 0.5}, {"wicket", 3.5}, {"score", 4.5}},
                  4.0f},
        QueueCase{"a role filed last while nothing has started runs before what came earlier",
                  {{0.0, "score", PopUpType::Score, 0.5f, false},
                   {0.1, "wicket", PopUpType::Wicket, 1, false},
                   {0.2, "role", PopUpType::Role, 3, true}},
                  {{"role", 0.5}, {"wicket", 3.5}, {"score", 4.5}},
                  3.0f},
        QueueCase{"two scores behind a role: the older without a pause, the newer keeps its time",
                  {{0.0, "role", PopUpType::Role, 3, true},
                   {0.1, "older", PopUpType::Score, 0.5f, false},
                   {0.2, "newer", PopUpType::Score, 0.5f, false},
                   {0.3, "hint", PopUpType::In_Game_Small, 2, false}},
                  {{"role", 0.5}, {"older", 3.5}, {"newer", 3.5}, {"hint", 4.0}},
                  3.0f},
        QueueCase{"a win purges the waiting messages, whose added delay stays",
                  {{0.0, "foul", PopUpType::In_Game_Big, 2, true},
                   {1.0, "hint", PopUpType::In_Game_Small, 2, false},
                   {1.0, "balls left", PopUpType::Center_FX, 3, true},
                   {1.1, "due", PopUpType::In_Game_Big, 2, true},
                   {1.2, "winner", PopUpType::Winning, 3, true}},
                  {{"foul", 0.5}, {"winner", 2.5}},
                  10.0f},
        QueueCase{"the innings change purges the same way and keeps a waiting score",
                  {{0.0, "role", PopUpType::Role, 3, true},
                   {0.1, "score", PopUpType::Score, 0.5f, false},
                   {0.2, "hint", PopUpType::In_Game_Small, 2, false},
                   {0.3, "innings", PopUpType::Change_Innings, 5, true}},
                  {{"role", 0.5}, {"score", 3.5}, {"innings", 4.0}},
                  8.0f},
        QueueCase{"a wicket while another waits adds nothing, not even its delay",
                  {{0.0, "role", PopUpType::Role, 3, true},
                   {0.1, "wicket", PopUpType::Wicket, 1, true},
                   {0.2, "second wicket", PopUpType::Wicket, 1, true}},
                  {{"role", 0.5}, {"wicket", 3.5}},
                  4.0f},
        QueueCase{"a wicket after the first one ran is filed again",
                  {{0.0, "wicket", PopUpType::Wicket, 1, true}, {1.0, "another wicket", PopUpType::Wicket, 1, true}},
                  {{"wicket", 0.5}, {"another wicket", 1.5}},
                  2.0f},
        QueueCase{"at half speed every wait is on game time",
                  {{0.0, "first", PopUpType::In_Game_Small, 2, false}, {0.1, "second", PopUpType::In_Game_Small, 2, false}},
                  {{"first", 0.5}, {"second", 2.5}},
                  0.0f,
                  0.5f}));

// Entries taken while no game mode is in play are dropped unseen, and the queue goes idle.
TEST(PopupQueueWithoutMode, DropsWhatItTakesWhenNoModeIsInPlay) {
    Testing::TestApp app;
    HudTest::FakeMatchHost host;
    auto* queue = Engine::GameObject::Create("Popups")->AddComponent<GamePlayPopupHandler>();
    int calls = 0;
    app.Step();
    app.StepWith([&] {
        queue->Show(PopUpType::In_Game_Big, [&calls] { ++calls; }, 2, true);
        queue->Show(PopUpType::Winning, [&calls] { ++calls; }, 3, true);
    });
    // Switched off inside the opening half-second wait, so both entries are already filed but
    // neither has been taken yet.
    host.modeRunning = false;
    // One second covers the opening wait but not the 2 s and 3 s of the entries, so an empty queue
    // afterwards also shows that dropped entries do not hold it for their time.
    app.StepSeconds(1.0);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(queue->actions.empty());
    EXPECT_FALSE(queue->actionCo.IsRunning());
    // Filed while a mode was in play, so both held the next turn.
    EXPECT_FLOAT_EQ(host.nextTurn.startTurnDelay, 5.0f);
}

// What an entry's action files joins the running queue instead of starting a second runner.
TEST(PopupQueueNested, AnEntryFiledByARunningActionWaitsItsTurn) {
    Testing::TestApp app;
    HudTest::FakeMatchHost host;
    auto* queue = Engine::GameObject::Create("Popups")->AddComponent<GamePlayPopupHandler>();
    std::vector<std::pair<std::string, double>> ran;
    app.Step();
    const double start = Engine::Time::time();
    app.StepWith([&] {
        queue->Show(PopUpType::Role, [&] {
            ran.emplace_back("role", Engine::Time::time() - start);
            queue->Show(PopUpType::In_Game_Small, [&] { ran.emplace_back("hint", Engine::Time::time() - start); }, 2, false);
        }, 3, true);
    });
    app.StepSeconds(5.0);
    ASSERT_EQ(ran.size(), 2u);
    EXPECT_NEAR(ran[0].second, 0.5, 2.5 * kFrame);
    EXPECT_EQ(ran[1].first, "hint");
    // The hint is filed at about 0.5 s and has to sit out the role's 3 s. A second runner would
    // have started it after its own half-second wait, at about 1.0 s.
    EXPECT_NEAR(ran[1].second, 3.5, 2.5 * kFrame);
}

}  // namespace
