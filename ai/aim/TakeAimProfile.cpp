/*
 * Runs an aim as nested coroutines: TakeAim stores the player, shot and completion, then starts
 * the kind's Sequence, whose motions end in two loops that move the striker or the line a little
 * each frame. The steps share the stored run and look the player up again at each use. Slider and
 * drag events come in pairs around the motion, so a sequence that opens a drag has to reach
 * DragOver, through Finish or WithdrawAndReAim.
 */
#include "ai/aim/TakeAimProfile.h"

#include <utility>

#include <string_view>

#include "ai/AIAssetReader.h"
#include "board/player/BasePlayer.h"
#include "board/player/PlayerSide.h"
#include "board/player/Striker.h"
#include "board/player/Trajectory.h"
#include "engine/math/Mathf.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"

namespace Kovra::Verivi {

using Engine::Vector3;

// The fields are set before the start because the sequence reads them. A second call overwrites
// them, so a sequence still running would carry on with the new shot and completion.
void TakeAimProfile::TakeAim(BasePlayer* aimingPlayer, const AIShot& aimedShot, std::function<void()> completion) {
    player = aimingPlayer;
    shot = aimedShot;
    onComplete = std::move(completion);
    if (aimingPlayer != nullptr) aimingPlayer->StartCoroutine(Sequence());
}

void TakeAimProfile::ReadFields(const AIAssetReader& reader, std::initializer_list<std::pair<const char*, Range*>> ranges,
                                std::initializer_list<std::pair<const char*, Engine::AnimationCurve*>> curves) {
    for (const auto& [name, field] : ranges) {
        const std::string_view n(name);
        // The prefix is tested first, so a name with both marks counts as a pause. waitBeforeSwipe
        // is a pause, moveTimeSecond a duration and adjustCount a plain range; the tests are
        // case-sensitive.
        if (n.starts_with("wait")) {
            *field = reader.WaitRange(name);
        } else if (n.find("Time") != std::string_view::npos) {
            *field = reader.TimeRange(name);
        } else {
            *field = reader.Range(name);
        }
    }
    for (const auto& [name, field] : curves) *field = reader.Curve(name);
}

float TakeAimProfile::GetRandom(Range minMax) { return random_->Range(minMax.x, minMax.y); }

float TakeAimProfile::GetRandom(float min, float max) { return random_->Range(min, max); }

void TakeAimProfile::RaiseOnComplete() {
    if (onComplete) onComplete();
}

Trajectory* TakeAimProfile::Line() const {
    BasePlayer* p = player.get();
    return p != nullptr && p->striker != nullptr ? p->striker->trajectory.get() : nullptr;
}

Engine::Routine TakeAimProfile::DoMoveStriker(float time, Vector3 start, Vector3 end, Engine::AnimationCurve curve) {
    // time has to be above 0. With 0.5 seconds the rate is 2, so frames of 0.125 seconds add 0.25
    // each and the loop makes four steps.
    const float rate = 1.0f / time;
    // Each step reaches the player again: the run may outlive its player only by being stopped with it.
    const auto place = [this](Vector3 point) {
        BasePlayer* p = player.get();
        Trajectory* line = Line();
        if (p == nullptr || p->side == nullptr || line == nullptr) return;
        line->SetStrikerIfPositionValid(p->side->GetStrikerPosition(point));
    };
    float t = 0.0f;
    while (t < 1.0f) {
        t += Engine::Time::deltaTime() * rate;
        const float c = curve.Evaluate(t);
        place(start + (end - start) * c);
        co_await Engine::NextFrame{};
    }
    // The last t can pass 1 and the curve need not end on 1, so the exact end is set once more.
    place(end);
}

Engine::Routine TakeAimProfile::DoRotateTrajectory(float time, float angleStart, float angleEnd, float powerStart,
                                                   float powerEnd, Engine::AnimationCurve curve) {
    const float rate = 1.0f / time;
    // Plain numbers: no wrap at 360, and powers past 0..1 are the aim line's to clamp.
    const auto aim = [this](float angle, float power) {
        if (Trajectory* line = Line()) line->SetTrajactoryFromDirectionAndPowerValue(angle, power);
    };
    float t = 0.0f;
    while (t < 1.0f) {
        t += Engine::Time::deltaTime() * rate;
        const float c = curve.Evaluate(t);
        // With a linear curve, going from 350 to 10 is at 180 halfway: the line turns back the
        // long way, not across 360.
        aim(angleStart + (angleEnd - angleStart) * c, powerStart + (powerEnd - powerStart) * c);
        co_await Engine::NextFrame{};
    }
    aim(angleEnd, powerEnd);
}

Engine::Routine TakeAimProfile::Wait(Range seconds) { co_await Engine::WaitForSeconds{GetRandom(seconds)}; }

Engine::Routine TakeAimProfile::Move(Vector3 from, Vector3 to, Range time, Engine::AnimationCurve curve) {
    co_await DoMoveStriker(GetRandom(time), from, to, std::move(curve));
}

Engine::Routine TakeAimProfile::Swing(float angleFrom, float angleTo, float powerFrom, float powerTo, Range time,
                                      Engine::AnimationCurve curve) {
    co_await DoRotateTrajectory(GetRandom(time), angleFrom, angleTo, powerFrom, powerTo, std::move(curve));
}

Engine::Routine TakeAimProfile::AimFromAnywhere(float angle, float power, Range time, Engine::AnimationCurve curve) {
    const float start = GetRandom(0.0f, 360.0f);
    DragStart();
    // Power grows from 0 while the angle turns from the drawn start. The drag is left open for the
    // caller to end.
    co_await Swing(start, angle, 0.0f, power, time, std::move(curve));
}

Engine::Routine TakeAimProfile::Slide(Vector3 from, Vector3 to, Range time, Engine::AnimationCurve curve) {
    Press();
    co_await Move(from, to, time, std::move(curve));
    LetGo();
}

Engine::Routine TakeAimProfile::PlaceInTwoMoves(TwoMoves m) {
    const Vector3 from = StrikerPosition();
    // Worked out before the first slide, since WrongSpot measures from where the striker stands at
    // the time of the call.
    const Vector3 wrong = WrongSpot(GetRandom(m.moveError));
    co_await Slide(from, wrong, m.moveTime, std::move(m.curveMove));
    co_await Wait(m.waitBeforeSecondMove);
    co_await Slide(wrong, shot.strikerPos, m.moveTimeSecond, std::move(m.curveMoveSecond));
}

Engine::Routine TakeAimProfile::PlaceOnFreeWrongSpot(Range moveError, Range moveTime, Engine::AnimationCurve curve,
                                                     Vector3* wrongSpot) {
    const Vector3 from = StrikerPosition();
    *wrongSpot = WrongFreeSpot(GetRandom(moveError));
    co_await Slide(from, *wrongSpot, moveTime, std::move(curve));
}

void TakeAimProfile::Finish() {
    // The drag is closed first, so the completion runs with it already over.
    DragOver();
    RaiseOnComplete();
}

Engine::Routine TakeAimProfile::WithdrawAndReAim(ReAim r) {
    co_await Wait(r.hold);
    // The angle is held while the power falls to 0. The curve is copied here because the second
    // swing below still needs it.
    co_await Swing(r.angle, r.angle, r.power, 0.0f, r.swipeTime, r.curveSwipe);
    DragOver();
    co_await Wait(r.waitBeforeSecondMove);
    Press();
    co_await Move(r.wrongSpot, shot.strikerPos, r.moveTimeSecond, std::move(r.curveMoveSecond));
    LetGo();
    // The first drag was closed before the slider was pressed, so the two gestures don't overlap.
    // This second one is left open for the caller.
    DragStart();
    co_await Swing(r.angle, r.angle, 0.0f, r.power, r.swipeTime, std::move(r.curveSwipe));
}

Engine::Routine TakeAimProfile::AimOffThenCorrect(Off what, Range wait, Range error, Range swipeTime,
                                                  Engine::AnimationCurve curveSwipe, Corrections c) {
    co_await Wait(wait);
    if (what == Off::ANGLE) {
        const float wrongAngle = shot.angle + GetRandom(error);
        co_await AimFromAnywhere(wrongAngle, shot.power, swipeTime, std::move(curveSwipe));
        co_await CorrectAngle(wrongAngle, std::move(c));
        co_return;
    }
    // The corrections start from the unclamped power, as the finger would have pulled it.
    const float wrongPower = shot.power + GetRandom(error);
    // A power of 0.9 with an error of 0.3 is shown as 1, while the corrections below start at 1.2.
    co_await AimFromAnywhere(shot.angle, Engine::Mathf::Clamp01(wrongPower), swipeTime, std::move(curveSwipe));
    co_await CorrectPower(wrongPower, std::move(c));
}

// A draw of 2.5 gives 2 and 3.5 gives 4. From a range of 1 to 3, the ends each come up half as
// often as 2, having half its span.
int TakeAimProfile::DrawCount(Range count) { return Engine::Mathf::RoundToInt(GetRandom(count)); }

Engine::Routine TakeAimProfile::CorrectAngle(float from, Corrections c) {
    const int n = DrawCount(c.count);
    float current = from;
    for (int i = 0; i < n; ++i) {
        // Offsets are added to the shot's angle, not to the last target, so they don't build up.
        // For a shot at 90 with three pulls and drawn offsets of 4 and -2, the targets are 94, 88
        // and 90. A single pull goes straight to 90, and a count of 0 leaves the line at from.
        const float target = shot.angle + (i == n - 1 ? 0.0f : GetRandom(c.offset));
        co_await Swing(current, target, shot.power, shot.power, c.time, c.curve);
        co_await Wait(c.wait);
        current = target;
    }
}

Engine::Routine TakeAimProfile::CorrectPower(float from, Corrections c) {
    const int n = DrawCount(c.count);
    float current = from;
    for (int i = 0; i < n; ++i) {
        const float target = shot.power + (i == n - 1 ? 0.0f : GetRandom(c.offset));
        // Each pull starts where the last one ended; the first starts at from, which may lie
        // outside 0..1.
        co_await Swing(shot.angle, shot.angle, current, target, c.time, c.curve);
        co_await Wait(c.wait);
        current = target;
    }
}

Vector3 TakeAimProfile::StrikerPosition() const {
    BasePlayer* p = player.get();
    // With no striker the shot's spot stands in, so a move from here to that spot has no length.
    return p != nullptr && p->striker != nullptr ? p->striker->transform()->position() : shot.strikerPos;
}

Vector3 TakeAimProfile::WrongSpot(float error) const {
    const Vector3 from = StrikerPosition();
    // From 0 to 10, an error of 0.8 gives 8 and 1.2 gives 12; the result isn't clamped to the way
    // between them.
    return from + (shot.strikerPos - from) * error;
}

Vector3 TakeAimProfile::WrongFreeSpot(float error) const {
    Vector3 spot = WrongSpot(error);
    BasePlayer* p = player.get();
    // With no striker this step is skipped, and spot is then the shot's own spot, because
    // WrongSpot measured from there.
    if (p != nullptr && p->striker != nullptr) p->striker->GetNearestPosition(spot, shot.strikerPos);
    return spot;
}

void TakeAimProfile::Press() {
    if (BasePlayer* p = player.get()) p->RaiseOnSliderPress();
}

void TakeAimProfile::LetGo() {
    if (BasePlayer* p = player.get()) p->RaiseOnSliderPressOver();
}

void TakeAimProfile::DragStart() {
    if (BasePlayer* p = player.get()) p->RaiseOnDragStart();
}

void TakeAimProfile::DragOver() {
    if (BasePlayer* p = player.get()) p->RaiseOnDragOver();
}

}  // namespace Kovra::Verivi
