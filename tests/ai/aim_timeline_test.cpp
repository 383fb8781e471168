/*
 * Plays aim profiles on a rig that records every call to the aim line and every event, then
 * compares the records with hand-written timetables, frame by frame. Generated asset texts give
 * each range a single value, which leaves just the first swing's start angle to chance. RunAim
 * starts a profile and steps it to completion, and ExpectTimeline walks the records beside the
 * expected steps. Later tests vary one input at a time, or start the move and swing routines
 * directly. Calls and marks pile up in a rig, so each case builds a new one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "ai/aim/TakeAimProfile.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "tests/ai/support/AimRig.h"

namespace {

using namespace Kovra::Verivi;
using AiTesting::AimRig;
using AiTesting::RecordingTrajectory;
using Engine::Vector3;

// The shot every run aims, and the values each member's single-valued ranges give. Every time is
// half a frame off a whole number of 1/60 s frames, so the frame a wait or step lands on is never
// a rounding question.
const Vector3 kStart{-1.5f, -3.4f, 0.0f};  // C: where the striker stands when the run begins
// Same y as the start, so a move between the two stays on the baseline and x alone tells how far
// it has come.
const Vector3 kSpot{1.0f, -3.4f, 0.0f};    // S
constexpr float kAngle = 40.0f;            // A
constexpr float kPower = 0.6f;             // P
constexpr float kAngleError = 12.0f;       // ε
constexpr float kPowerError = 0.2f;        // δ: P + δ = 0.8 stays inside 0..1
constexpr float kAdjustAngle = 3.0f;
constexpr float kAdjustPower = 0.05f;
// With C at x = -1.5 and S at x = 1, the wrong spot W lies at -1.5 + 2.5 · 0.5 = -0.25.
constexpr float kMoveError = 0.5f;         // W halfway from C to S
const Vector3 kWrong = kStart + (kSpot - kStart) * kMoveError;

constexpr float kWaitBeforeMove = 10.5f / 60.0f;
constexpr float kMoveTime = 25.5f / 60.0f;
constexpr float kWaitBeforeSwipe = 7.5f / 60.0f;
constexpr float kSwipeTime = 37.5f / 60.0f;
constexpr float kWaitBeforeSecondMove = 13.5f / 60.0f;
constexpr float kMoveTimeSecond = 19.5f / 60.0f;
constexpr float kHold = 16.5f / 60.0f;
constexpr float kAdjustTime = 16.5f / 60.0f;
constexpr float kWaitBetweenAdjust = 4.5f / 60.0f;

// Default stream formatting keeps six significant digits, enough for the times used here: 25.5/60
// is written as 0.425.
std::string Num(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// Both ends are equal, so a draw from the range can give nothing but v.
std::string One(float v) {
    std::string text = "[";
    text.append(Num(v)).append(", ").append(Num(v)).append("]");
    return text;
}

// One asset text giving every field of the family, each range a single value; a member reads its own.
std::string AssetText(const std::string& kind, float adjustCount = 2.0f, float moveError = kMoveError,
                      const std::string& moveCurve = "[[0, 0, 1, 1], [1, 1, 1, 1]]") {
    // Value equals time at both keys and the slopes are 1, so progress along the curve equals the
    // share of time elapsed. The first-step checks in ExpectTimeline depend on this.
    const std::string linear = "[[0, 0, 1, 1], [1, 1, 1, 1]]";
    // The two power adjustment fields get the same value, so a member ends up with the same
    // correction whichever of them it reads.
    return "{\"kind\": \"" + kind + "\"" + ", \"waitBeforeMove\": " + One(kWaitBeforeMove) +
           ", \"moveTime\": " + One(kMoveTime) + ", \"curveMove\": " + moveCurve + ", \"moveError\": " +
           One(moveError) + ", \"waitBeforeSecondMove\": " + One(kWaitBeforeSecondMove) +
           ", \"moveTimeSecond\": " + One(kMoveTimeSecond) + ", \"curveMoveSecond\": " + linear +
           ", \"waitBeforeSwipe\": " + One(kWaitBeforeSwipe) + ", \"swipeTime\": " + One(kSwipeTime) +
           ", \"curveSwipe\": " + linear + ", \"waitBeforeSwipeEnd\": " + One(kHold) + ", \"angleError\": " +
           One(kAngleError) + ", \"powerError\": " + One(kPowerError) + ", \"adjustCount\": " + One(adjustCount) +
           ", \"adjustAngle\": " + One(kAdjustAngle) + ", \"adjustPowerVal\": " + One(kAdjustPower) +
           ", \"adjustPower\": " + One(kAdjustPower) + ", \"adjustTime\": " + One(kAdjustTime) +
           ", \"curveAdjust\": " + linear + ", \"waitBetweenAdjust\": " + One(kWaitBetweenAdjust) + "}";
}

// What a run should do, step by step.
struct Wait {
    float seconds;
};
// Takes no time: it must fall in the frame the steps before it have reached.
struct Event {
    const char* what;
};
struct Move {
    Vector3 from, to;
    float seconds;
};
// A swing whose start angle is NaN starts from the random angle a0.
struct Swing {
    float angleFrom, angleTo, powerFrom, powerTo, seconds;
};
using Step = std::variant<Wait, Event, Move, Swing>;
// NaN never compares equal, not even to itself, so it has to be tested with isnan.
constexpr float kAnywhere = std::numeric_limits<float>::quiet_NaN();

// Rounds up: a wait of 10.5 frames ends in the 11th. The half frame of margin keeps a small float
// error from tipping the result to a neighbouring whole number.
int Frames(float seconds) { return static_cast<int>(std::ceil(seconds * 60.0f)); }

// Checks the recorded calls and marks against the steps, frame by frame: a wait started in frame f
// resumes in f + ⌈w·60⌉; a move or swing of t seconds makes its first step in the frame it starts
// and one step per frame for ⌈t·60⌉ frames, landing on its end in the frame after its last curve
// step; events come between the calls of the steps around them. Ends with the completion mark.
void ExpectTimeline(const AimRig& rig, int startFrame, const std::vector<Step>& steps) {
    const auto& calls = rig.line->calls;
    // Three cursors advance together: the current frame, the next unread call and the next unread
    // mark. Every record must be consumed in order, so a stray call or event shows up as a
    // mismatch at the step where it occurs or as a leftover at the end.
    int frame = startFrame;
    std::size_t call = 0;
    std::size_t mark = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        const Step& step = steps[i];
        if (const auto* w = std::get_if<Wait>(&step)) {
            // A wait consumes no calls. If the line were touched during it, that call would be
            // taken for the first of the next step and fail on its frame number.
            frame += Frames(w->seconds);
        } else if (const auto* e = std::get_if<Event>(&step)) {
            ASSERT_LT(mark, rig.marks.size());
            EXPECT_EQ(rig.marks[mark].what, e->what);
            EXPECT_EQ(rig.marks[mark].frame, frame);
            // The frame alone cannot order an event against calls made in the same frame. The call
            // count can: a release must come after the landing of the move before it.
            EXPECT_EQ(rig.marks[mark].afterCalls, call);
            ++mark;
        } else {
            const bool place = std::holds_alternative<Move>(step);
            const float seconds = place ? std::get<Move>(step).seconds : std::get<Swing>(step).seconds;
            // A step makes k + 1 calls: k along the curve and one landing. A move of 25.5 frames
            // gives k = 26, so 27 calls in frames f to f + 26.
            const int k = Frames(seconds);
            // Must be fatal, since the loop and the reads of first and last below would otherwise
            // run past the recorded calls.
            ASSERT_LE(call + k + 1, calls.size());
            for (int s = 0; s <= k; ++s) {
                const RecordingTrajectory::Call& c = calls[call + s];
                EXPECT_EQ(c.place, place) << "call " << call + s;
                EXPECT_EQ(c.frame, frame + s) << "call " << call + s;
            }
            const RecordingTrajectory::Call& first = calls[call];
            const RecordingTrajectory::Call& last = calls[call + k];
            // Linear curves: the first step is one frame's share of the way.
            const float share = (1.0f / 60.0f) / seconds;
            if (place) {
                const Move& m = std::get<Move>(step);
                // For the move from C to W the share is 1/25.5, so the first x is -1.5 + 1.25 ·
                // 0.0392 = -1.451. A step that began at exactly C, or one frame late, would miss
                // this.
                EXPECT_NEAR(first.position.x, m.from.x + (m.to.x - m.from.x) * share, 1e-3f);
                EXPECT_NEAR(last.position.x, m.to.x, 1e-5f);
                EXPECT_NEAR(last.position.y, m.to.y, 1e-5f);
            } else {
                const Swing& sw = std::get<Swing>(step);
                // A random start angle leaves the first angle unknown, but the power still starts
                // from a known value and is checked either way.
                if (!std::isnan(sw.angleFrom)) {
                    EXPECT_NEAR(first.angle, sw.angleFrom + (sw.angleTo - sw.angleFrom) * share, 1e-3f);
                }
                EXPECT_NEAR(first.power, sw.powerFrom + (sw.powerTo - sw.powerFrom) * share, 1e-4f);
                EXPECT_FLOAT_EQ(last.angle, sw.angleTo);
                EXPECT_FLOAT_EQ(last.power, sw.powerTo);
            }
            call += k + 1;
            // Advances by k, not k + 1, because the landing shares its frame with whatever comes
            // next. Two steps without a wait between them therefore both make a call in that
            // frame.
            frame += k;
        }
    }
    EXPECT_EQ(call, calls.size()) << "calls after the last step";
    // One mark must remain, the completion. This also rules out a second completion or a late
    // event, and it guards the index used below.
    ASSERT_EQ(mark + 1, rig.marks.size()) << "marks after the last step";
    EXPECT_EQ(rig.marks[mark].what, "complete");
    EXPECT_EQ(rig.marks[mark].frame, frame);
}

// The kind named in the text decides which profile comes back through the base type. A failed load
// is reported here but still returned as null, because a fatal assertion cannot be used in a
// function that returns a value; callers must check the pointer.
std::shared_ptr<TakeAimProfile> Asset(AimRig& rig, const std::string& text) {
    rig.loader.Provide("ai/test/member.json", text);
    auto profile = rig.loader.Load<TakeAimProfile>("ai/test/member.json");
    EXPECT_NE(profile, nullptr) << rig.loader.lastError();
    return profile;
}

// The coin, pocket and contacts stay unset: these runs aim at a given spot, angle and power, and
// no shot is graded.
AIShot Shot() {
    AIShot shot;
    shot.strikerPos = kSpot;
    shot.angle = kAngle;
    shot.power = kPower;
    return shot;
}

// Starts the run between frames with the striker at C and steps until it completes.
int RunAim(AimRig& rig, TakeAimProfile& profile, const AIShot& shot = Shot(), int maxFrames = 1200) {
    // Every timetable starts its first move at C, so the striker is put there before the profile
    // starts.
    rig.striker->transform()->setPosition(kStart);
    const int start = rig.Frame();
    profile.TakeAim(rig.player, shot, rig.Completion());
    // The result is ignored on purpose, as a run on a stopped clock reaches the limit without
    // completing. Callers check the completion count themselves.
    rig.app->StepUntil([&] { return rig.Count("complete") > 0; }, maxFrames);
    rig.app->Step(30);  // nothing may follow the completion
    return start;
}

std::vector<Step> Concat(std::initializer_list<std::vector<Step>> parts) {
    std::vector<Step> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// 40 + 12 = 52 degrees, and below it 0.6 + 0.2 = 0.8 of full power.
const float kWrongAngle = kAngle + kAngleError;
const float kWrongPower = kPower + kPowerError;

// Variables at namespace scope in one source file are initialised in the order they appear, so
// these lists must stay below the positions they copy.
const std::vector<Step> kPlainPlacement = {Wait{kWaitBeforeMove}, Event{"press"}, Move{kStart, kSpot, kMoveTime},
                                           Event{"release"}, Wait{kWaitBeforeSwipe}};
// Press and release wrap each move separately, so the striker is let go at W, waits there, and is
// grabbed again for the way to S.
const std::vector<Step> kTwoMovePlacement = {
    Wait{kWaitBeforeMove},  Event{"press"},  Move{kStart, kWrong, kMoveTime}, Event{"release"},
    Wait{kWaitBeforeSecondMove}, Event{"press"}, Move{kWrong, kSpot, kMoveTimeSecond}, Event{"release"},
    Wait{kWaitBeforeSwipe}};
// Written for a count of two: from 52 the angle goes to 43, still 3 off, then lands on 40. The
// wait follows the last correction too, so the drag ends that much later.
const std::vector<Step> kAngleCorrections = {
    Swing{kWrongAngle, kAngle + kAdjustAngle, kPower, kPower, kAdjustTime}, Wait{kWaitBetweenAdjust},
    Swing{kAngle + kAdjustAngle, kAngle, kPower, kPower, kAdjustTime}, Wait{kWaitBetweenAdjust}};
// The wrong-spot re-aim: aimed from W with (angle, power), held, withdrawn, moved to S, aimed again.
std::vector<Step> ReAim(float angle, float power) {
    // The withdrawal keeps its angle while the power falls to 0, so the second swing starts from a
    // known angle, unlike the first. No wait separates the second release from the drag after it,
    // and that drag is left open: corrections follow, and the caller's end step closes it.
    return {Wait{kWaitBeforeMove},
            Event{"press"},
            Move{kStart, kWrong, kMoveTime},
            Event{"release"},
            Wait{kWaitBeforeSwipe},
            Event{"dragStart"},
            Swing{kAnywhere, angle, 0.0f, power, kSwipeTime},
            Wait{kHold},
            Swing{angle, angle, power, 0.0f, kSwipeTime},
            Event{"dragOver"},
            Wait{kWaitBeforeSecondMove},
            Event{"press"},
            Move{kWrong, kSpot, kMoveTimeSecond},
            Event{"release"},
            Event{"dragStart"},
            Swing{angle, angle, 0.0f, power, kSwipeTime}};
}
std::vector<Step> PowerCorrections(float from) {
    // Same pattern for power, starting from the error passed in: 0.8 goes to 0.65, then to 0.6,
    // while the angle holds still.
    return {Swing{kAngle, kAngle, from, kPower + kAdjustPower, kAdjustTime}, Wait{kWaitBetweenAdjust},
            Swing{kAngle, kAngle, kPower + kAdjustPower, kPower, kAdjustTime}, Wait{kWaitBetweenAdjust}};
}
const std::vector<Step> kEnd = {Event{"dragOver"}};

struct MemberCase {
    const char* kind;
    std::vector<Step> steps;
    float endAngle, endPower;
};

// The confused member differs from the rest: its timetable holds no press, release or drag events,
// and it draws the line out and back in, so it ends with power 0. For the others the last recorded
// call must equal the shot.
TEST(AimTimeline, EveryMemberRunsItsTimetableAndEndsOnTheShot) {
    const std::vector<MemberCase> cases = {
        {"TakeAimHuman1",
         Concat({kPlainPlacement, {Event{"dragStart"}, Swing{kAnywhere, kAngle, 0.0f, kPower, kSwipeTime}}, kEnd}),
         kAngle, kPower},
        {"TakeAimHuman2",
         Concat({kTwoMovePlacement, {Event{"dragStart"}, Swing{kAnywhere, kAngle, 0.0f, kPower, kSwipeTime}}, kEnd}),
         kAngle, kPower},
        {"TakeAimHuman3",
         Concat({kPlainPlacement, {Event{"dragStart"}, Swing{kAnywhere, kWrongAngle, 0.0f, kPower, kSwipeTime}},
                 kAngleCorrections, kEnd}),
         kAngle, kPower},
        {"TakeAimHuman4",
         Concat({kTwoMovePlacement, {Event{"dragStart"}, Swing{kAnywhere, kWrongAngle, 0.0f, kPower, kSwipeTime}},
                 kAngleCorrections, kEnd}),
         kAngle, kPower},
        {"TakeAimHuman5", Concat({ReAim(kWrongAngle, kPower), kAngleCorrections, kEnd}), kAngle, kPower},
        {"TakeAimHuman6",
         Concat({kPlainPlacement, {Event{"dragStart"}, Swing{kAnywhere, kAngle, 0.0f, kWrongPower, kSwipeTime}},
                 PowerCorrections(kWrongPower), kEnd}),
         kAngle, kPower},
        {"TakeAimHuman7", Concat({ReAim(kAngle, kWrongPower), PowerCorrections(kWrongPower), kEnd}), kAngle, kPower},
        {"TakeAimHumanConfused",
         {Wait{kWaitBeforeMove}, Move{kStart, kSpot, kMoveTime}, Wait{kWaitBeforeSwipe},
          Swing{kAnywhere, kAngle, 0.0f, kPower, kSwipeTime}, Wait{kWaitBeforeSwipe},
          Swing{kAngle, kAngle, kPower, 0.0f, kSwipeTime}},
         kAngle, 0.0f},
    };
    for (const MemberCase& c : cases) {
        SCOPED_TRACE(c.kind);
        AimRig rig;
        auto profile = Asset(rig, AssetText(c.kind));
        ASSERT_NE(profile, nullptr);
        const int start = RunAim(rig, *profile);
        ExpectTimeline(rig, start, c.steps);
        const Vector3 at = rig.striker->transform()->position();
        EXPECT_NEAR(at.x, kSpot.x, 1e-5f);
        EXPECT_NEAR(at.y, kSpot.y, 1e-5f);
        // A fatal failure inside ExpectTimeline returns from that helper alone and this loop
        // carries on, so the list is checked again before its last call is read.
        ASSERT_FALSE(rig.line->calls.empty());
        EXPECT_FLOAT_EQ(rig.line->calls.back().angle, c.endAngle);
        EXPECT_FLOAT_EQ(rig.line->calls.back().power, c.endPower);
        EXPECT_EQ(rig.Count("complete"), 1);
        for (const auto& call : rig.line->calls) {
            if (!call.place) continue;
            EXPECT_FLOAT_EQ(call.position.y, kSpot.y) << "every placement is on the baseline";
        }
    }
}

// The times add up to 10.5 + 25.5 + 7.5 + 37.5 = 81 frames. Rounding each part up gives 11 + 26 +
// 8 + 38 = 83, inside the allowed 81 to 85.
TEST(AimTimeline, ThePlainAimEndsWithinItsTimesPlusAFewFrames) {
    AimRig rig;
    auto profile = Asset(rig, AssetText("TakeAimHuman1"));
    ASSERT_NE(profile, nullptr);
    const int start = RunAim(rig, *profile);
    ASSERT_EQ(rig.Count("complete"), 1);
    const float total = kWaitBeforeMove + kMoveTime + kWaitBeforeSwipe + kSwipeTime;
    const int frames = rig.marks.back().frame - start;
    EXPECT_GE(frames, static_cast<int>(total * 60.0f));
    EXPECT_LE(frames, static_cast<int>(total * 60.0f) + 4);
}

// The number of aim swings a run made, counting a new swing where two aim calls share a frame or
// frames are skipped.
int Swings(const AimRig& rig) {
    int swings = 0;
    // Far enough below any real frame number that the first aim call counts as a new swing.
    int last = -10;
    for (const auto& c : rig.line->calls) {
        // Placements are passed over without touching the last frame seen, so a move between two
        // swings leaves a gap and the second swing is counted.
        if (c.place) continue;
        if (c.frame != last + 1) ++swings;
        last = c.frame;
    }
    return swings;
}

// Halves go to the even neighbour: 2.5 gives 2 corrections and 3.5 gives 4. Zero and negative
// counts give none, and the run then ends on the wrong angle or power instead of the shot's.
TEST(AimTimeline, CorrectionCountsRoundHalfToEvenAndNoneKeepsTheError) {
    struct Case {
        const char* kind;
        float count;
        int corrections;
        float endAngle, endPower;
    };
    const Case cases[] = {
        {"TakeAimHuman3", 2.5f, 2, kAngle, kPower},
        {"TakeAimHuman3", 3.5f, 4, kAngle, kPower},
        {"TakeAimHuman3", 1.0f, 1, kAngle, kPower},
        {"TakeAimHuman3", 0.0f, 0, kWrongAngle, kPower},
        {"TakeAimHuman3", -2.0f, 0, kWrongAngle, kPower},
        {"TakeAimHuman6", 3.5f, 4, kAngle, kPower},
        {"TakeAimHuman6", 1.0f, 1, kAngle, kPower},
        {"TakeAimHuman6", 0.0f, 0, kAngle, kWrongPower},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " count " + Num(c.count));
        AimRig rig;
        auto profile = Asset(rig, AssetText(c.kind, c.count));
        ASSERT_NE(profile, nullptr);
        RunAim(rig, *profile);
        ASSERT_EQ(rig.Count("complete"), 1);
        // The first swing draws the line out and is not a correction, so it is taken off the
        // count.
        EXPECT_EQ(Swings(rig) - 1, c.corrections);
        EXPECT_FLOAT_EQ(rig.line->calls.back().angle, c.endAngle);
        EXPECT_FLOAT_EQ(rig.line->calls.back().power, c.endPower);
        if (c.corrections == 1) {
            // A single correction goes straight from the error to the shot's value.
            const auto& calls = rig.line->calls;
            const std::size_t k = static_cast<std::size_t>(Frames(kAdjustTime));
            // The last swing made k + 1 calls, so its first lies k before the final one. With 16.5
            // frames k is 17, and the first corrected angle is 52 - 12/16.5 = 51.27.
            const auto& first = calls[calls.size() - 1 - k];
            const float share = (1.0f / 60.0f) / kAdjustTime;
            if (std::string(c.kind) == "TakeAimHuman3") {
                EXPECT_NEAR(first.angle, kWrongAngle + (kAngle - kWrongAngle) * share, 1e-3f);
            } else {
                EXPECT_NEAR(first.power, kWrongPower + (kPower - kWrongPower) * share, 1e-4f);
            }
        }
    }
}

// The first correction step should be 1.1 - 0.2/16.5 = 1.088. Starting from the clamped 1.0 that
// was shown would give 0.994 instead, so the tolerance separates the two.
TEST(AimTimeline, APowerErrorPastFullIsShownClampedButCorrectedFromItsTrueValue) {
    AimRig rig;
    AIShot shot = Shot();
    shot.power = 0.9f;  // 0.9 + 0.2 = 1.1
    auto profile = Asset(rig, AssetText("TakeAimHuman6", 1.0f));
    ASSERT_NE(profile, nullptr);
    RunAim(rig, *profile, shot);
    const auto& calls = rig.line->calls;
    const std::size_t k = static_cast<std::size_t>(Frames(kAdjustTime));
    ASSERT_GT(calls.size(), k + 2);
    // One call before the correction's first, which is the landing of the first aim. The length
    // check above keeps this index from wrapping below zero.
    EXPECT_FLOAT_EQ(calls[calls.size() - 2 - k].power, 1.0f) << "the first aim ends at clamp01(P + δ)";
    const float share = (1.0f / 60.0f) / kAdjustTime;
    EXPECT_NEAR(calls[calls.size() - 1 - k].power, 1.1f + (0.9f - 1.1f) * share, 1e-4f);
    EXPECT_FLOAT_EQ(calls.back().power, 0.9f);
}

// The placement calls of the first move, and of the rest of the run.
struct Placements {
    std::vector<RecordingTrajectory::Call> first, rest;
};
Placements SplitAtSecondPress(const AimRig& rig) {
    // Without a second press the cut stays at the end, and all placements count as the first move.
    std::size_t cut = rig.line->calls.size();
    int presses = 0;
    for (const auto& m : rig.marks) {
        // The mark stores how many calls of both kinds came before it, so it can serve directly as
        // an index into the full call list. Swings are dropped afterwards.
        if (m.what == "press" && ++presses == 2) cut = m.afterCalls;
    }
    Placements out;
    for (std::size_t i = 0; i < rig.line->calls.size(); ++i) {
        const auto& c = rig.line->calls[i];
        if (c.place) (i < cut ? out.first : out.rest).push_back(c);
    }
    return out;
}

// A coin blocks W. The re-aiming members must stop the first move at a free spot nearby, while the
// two-move members go to W regardless and show the striker as invalid there. All four must still
// finish validly on S.
TEST(AimTimeline, WrongSpotsAreFreeForTheReAimAndUncheckedForTheTwoMovePlacement) {
    struct Case {
        const char* kind;
        bool checked;
    };
    for (const Case c : {Case{"TakeAimHuman5", true}, Case{"TakeAimHuman7", true}, Case{"TakeAimHuman2", false},
                         Case{"TakeAimHuman4", false}}) {
        SCOPED_TRACE(c.kind);
        AimRig rig;
        rig.AddCoin(kWrong + Vector3{0.1f, 0.2f, 0.0f});
        // Confirms that the coin really blocks W; otherwise the checked cases would have nothing
        // to avoid.
        ASSERT_FALSE(rig.striker->IsPositionValid(kWrong));
        auto profile = Asset(rig, AssetText(c.kind));
        ASSERT_NE(profile, nullptr);
        RunAim(rig, *profile);
        ASSERT_EQ(rig.Count("complete"), 1);
        const Placements p = SplitAtSecondPress(rig);
        ASSERT_FALSE(p.first.empty());
        ASSERT_FALSE(p.rest.empty());
        const auto& stop = p.first.back();
        if (c.checked) {
            EXPECT_TRUE(stop.valid);
            EXPECT_GT(Vector3::Distance(stop.position, kWrong), 0.05f) << "moved off the coin";
        } else {
            EXPECT_FALSE(stop.valid) << "shown invalid on the coin";
            EXPECT_NEAR(stop.position.x, kWrong.x, 1e-5f);
        }
        EXPECT_TRUE(p.rest.back().valid);
        EXPECT_NEAR(p.rest.back().position.x, kSpot.x, 1e-5f);
    }
}

// An error of 1 puts W on S, so the second move has no distance to cover. It must still take its
// time: 19.5 frames give k = 20, hence 21 placements spread over 20 frames, all at S.
TEST(AimTimeline, AMoveErrorOfOneKeepsTheStrikerStillForTheSecondMovesTime) {
    AimRig rig;
    auto profile = Asset(rig, AssetText("TakeAimHuman2", 2.0f, 1.0f));
    ASSERT_NE(profile, nullptr);
    RunAim(rig, *profile);
    const Placements p = SplitAtSecondPress(rig);
    ASSERT_EQ(static_cast<int>(p.rest.size()), Frames(kMoveTimeSecond) + 1);
    for (const auto& c : p.rest) EXPECT_NEAR(c.position.x, kSpot.x, 1e-5f);
    EXPECT_EQ(p.rest.back().frame - p.rest.front().frame, Frames(kMoveTimeSecond));
}

// The two building blocks started directly on the player, as a sequence starts them.
struct Blocks : TakeAimProfile {
    void Read(AIAssetReader&) override {}
    // Finishes at once, so TakeAim on this type adds no calls to the record and the tests can
    // count those of the routine they start.
    Engine::Routine Sequence() override { co_return; }
};

TEST(AimRoutines, AnOvershootingCurvePassesTheEndAlongTheBaselineAndLandsOnIt) {
    AimRig rig;
    Blocks blocks;
    // The routines take no player argument, so TakeAim comes first to tie the blocks to the player
    // and shot.
    blocks.TakeAim(rig.player, Shot(), nullptr);
    // The curve peaks at 1.4 at 60% of the time. From -1.5 to 1.5 that would reach -1.5 + 3 · 1.4
    // = 2.7, past the baseline's end at 2.6, so the run tests both the overshoot and the limit on
    // it.
    const Engine::AnimationCurve overshoot({{0, 0, 2, 2}, {0.6f, 1.4f, 0, 0}, {1, 1, -1, -1}});
    const Vector3 end{1.5f, -3.4f, 0.0f};
    rig.player->StartCoroutine(blocks.DoMoveStriker(kMoveTime, {-1.5f, -3.4f, 0}, end, overshoot));
    rig.app->Step(60);
    const auto& calls = rig.line->calls;
    ASSERT_EQ(static_cast<int>(calls.size()), Frames(kMoveTime) + 1);
    float furthest = -10.0f;
    for (const auto& c : calls) {
        furthest = std::max(furthest, c.position.x);
        EXPECT_FLOAT_EQ(c.position.y, -3.4f);
        EXPECT_LE(c.position.x, 2.6f) << "kept on the baseline";
    }
    EXPECT_GT(furthest, end.x + 0.5f);
    EXPECT_FLOAT_EQ(calls.back().position.x, end.x);
}

// The requested end is off the baseline both ways, in x and in y. The x is held at 2.6, and the y
// is brought back to -3.4 instead of following the target up to -2.
TEST(AimRoutines, AMoveBeyondTheBaselineIsHeldAtItsEnd) {
    AimRig rig;
    Blocks blocks;
    blocks.TakeAim(rig.player, Shot(), nullptr);
    rig.player->StartCoroutine(blocks.DoMoveStriker(kMoveTime, {0, -3.4f, 0}, {4.0f, -2.0f, 0}, Engine::AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}})));
    rig.app->Step(60);
    ASSERT_FALSE(rig.line->calls.empty());
    EXPECT_FLOAT_EQ(rig.line->calls.back().position.x, 2.6f);
    EXPECT_FLOAT_EQ(rig.line->calls.back().position.y, -3.4f);
}

// Angles are interpolated as plain numbers, not along the shorter arc. A swing by the shorter arc
// would cover 20 degrees through 360; this one covers 340 the other way.
TEST(AimRoutines, ASwingFrom350To10TurnsBackThroughTheMiddle) {
    AimRig rig;
    Blocks blocks;
    blocks.TakeAim(rig.player, Shot(), nullptr);
    rig.player->StartCoroutine(blocks.DoRotateTrajectory(kSwipeTime, 350.0f, 10.0f, 0.0f, 1.0f, Engine::AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}})));
    rig.app->Step(60);
    const auto& calls = rig.line->calls;
    ASSERT_EQ(static_cast<int>(calls.size()), Frames(kSwipeTime) + 1);
    bool nearMiddle = false;
    for (std::size_t i = 1; i < calls.size(); ++i) {
        // Down through the middle, never up past 360 or wrapping through 0; the landing repeats the end.
        if (i + 1 < calls.size()) {
            EXPECT_LT(calls[i].angle, calls[i - 1].angle);
        } else {
            EXPECT_LE(calls[i].angle, calls[i - 1].angle);
        }
        EXPECT_GE(calls[i].angle, 10.0f);
        // Steps are 340/37.5, about 9 degrees apart, so at least one must fall within 10 degrees
        // of 180 if the swing passes through the middle.
        nearMiddle = nearMiddle || std::fabs(calls[i].angle - 180.0f) < 10.0f;
    }
    EXPECT_TRUE(nearMiddle);
    EXPECT_FLOAT_EQ(calls.back().angle, 10.0f);
}

// The authored time is 81 frames at full speed and 162 at half speed. At scale 0 no scaled time
// passes, so the run stays in its first wait.
TEST(AimRoutines, TheTimeScaleStretchesARunAndAStoppedClockHaltsIt) {
    struct Case {
        float scale;
        bool completes;
    };
    const float total = kWaitBeforeMove + kMoveTime + kWaitBeforeSwipe + kSwipeTime;
    for (const Case c : {Case{1.0f, true}, Case{0.5f, true}, Case{0.0f, false}}) {
        SCOPED_TRACE(c.scale);
        AimRig rig;
        auto profile = Asset(rig, AssetText("TakeAimHuman1"));
        ASSERT_NE(profile, nullptr);
        Engine::Time::setTimeScale(c.scale);
        rig.app->Step();
        // The lower limit bounds the stopped case, which would otherwise step to the default 1200
        // frames; the slowest completing case needs under 170.
        const int start = RunAim(rig, *profile, Shot(), 600);
        ASSERT_EQ(rig.Count("complete"), c.completes ? 1 : 0);
        // Also keeps the division by the scale away from the stopped case, where it is zero.
        if (c.completes) {
            const int frames = rig.marks.back().frame - start;
            const float expected = total * 60.0f / c.scale;
            EXPECT_GE(frames, static_cast<int>(expected));
            EXPECT_LE(frames, static_cast<int>(expected) + 5);
        } else {
            EXPECT_TRUE(rig.line->calls.empty()) << "held in its first wait";
            EXPECT_EQ(rig.Count("press"), 0);
        }
    }
}

TEST(AimRoutines, StoppingThePlayersRoutinesEndsARunWhereItStands) {
    // By the timetable of this member, 5 falls in the first wait, 20 in the first move (frames 11
    // to 37), 60 in the first swing (45 to 83) and 100 about where the hold ends.
    for (int stopAfter : {5, 20, 60, 100}) {
        SCOPED_TRACE(stopAfter);
        AimRig rig;
        auto profile = Asset(rig, AssetText("TakeAimHuman5"));
        ASSERT_NE(profile, nullptr);
        rig.striker->transform()->setPosition(kStart);
        profile->TakeAim(rig.player, Shot(), rig.Completion());
        rig.app->Step(stopAfter);
        // The run is a coroutine on the player, so this cuts it off at its current step: it lands
        // nowhere and does not report completion.
        rig.player->StopAllCoroutines();
        const std::size_t calls = rig.line->calls.size();
        const Vector3 at = rig.striker->transform()->position();
        // Longer than the whole timetable of about 254 frames, so a run that had survived the stop
        // would have shown itself by now.
        rig.app->Step(600);
        EXPECT_EQ(rig.Count("complete"), 0);
        EXPECT_EQ(rig.line->calls.size(), calls);
        EXPECT_EQ(rig.striker->transform()->position(), at);
        // If the last call was a swing, it says nothing about the striker's place, so the
        // comparison is made for placements alone.
        if (calls > 0 && rig.line->calls.back().place) {
            EXPECT_EQ(rig.line->calls.back().position, at);
        }
    }
}

}  // namespace
