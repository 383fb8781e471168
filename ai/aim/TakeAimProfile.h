#pragma once

#include <functional>
#include <initializer_list>
#include <utility>

#include "ai/AIAsset.h"
#include "board/player/AIShot.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace Kovra::Verivi {

class AIAssetReader;
class BasePlayer;
class Trajectory;

// An aiming animation: how the bot's finger places its striker and draws its aim line before a
// shot. Each kind scripts one sequence of waits, striker moves and aim swings; this base holds the
// run in progress and the two per-frame building blocks. Every routine of a run is started on the
// player's object, so whatever stops the player's routines ends the run without its completion.
// The striker and aim line are reached only through the aim line's virtual operations, which a
// room bot's line overrides to send them.
//
// One asset serves one run at a time: only the player whose turn it is aims.
class TakeAimProfile : public AIAsset {
public:
    using Range = Engine::Vector2;

    Engine::Ref<BasePlayer> player;
    AIShot shot;
    std::function<void()> onComplete;

    // Stores the run; a kind then starts its sequence on the player's object and returns at once.
    virtual void TakeAim(BasePlayer* aimingPlayer, const AIShot& aimedShot, std::function<void()> completion);

    // Uniform between the ends, both possible.
    float GetRandom(Range minMax);
    float GetRandom(float min, float max);
    void RaiseOnComplete();

    // Slides the striker from `start` to `end` along the baseline over `time` seconds of game time.
    Engine::Routine DoMoveStriker(float time, Engine::Vector3 start, Engine::Vector3 end, Engine::AnimationCurve curve);
    // Turns and pulls the aim line from (angleStart, powerStart) to (angleEnd, powerEnd).
    Engine::Routine DoRotateTrajectory(float time, float angleStart, float angleEnd, float powerStart, float powerEnd,
                                       Engine::AnimationCurve curve);

    // Where the run's draws come from: the engine's gameplay source unless one is handed in.
    void SetRandomSource(Engine::RandomSource& source) { random_ = &source; }

protected:
    // Reads a kind's ranges and curves by their names: a name starting "wait" is a pause (at least
    // 0), one holding "Time" a duration (above 0), any other a plain range.
    static void ReadFields(const AIAssetReader& reader, std::initializer_list<std::pair<const char*, Range*>> ranges,
                           std::initializer_list<std::pair<const char*, Engine::AnimationCurve*>> curves);

    // The sequence of the kind, started by TakeAim on the player's object.
    virtual Engine::Routine Sequence() = 0;

    // The blocks the sequences are written in; each draws its range when it is reached.
    Engine::Routine Wait(Range seconds);
    Engine::Routine Move(Engine::Vector3 from, Engine::Vector3 to, Range time, Engine::AnimationCurve curve);
    Engine::Routine Swing(float angleFrom, float angleTo, float powerFrom, float powerTo, Range time,
                          Engine::AnimationCurve curve);
    // The first aim: drag starts and the line swings in from a random angle.
    Engine::Routine AimFromAnywhere(float angle, float power, Range time, Engine::AnimationCurve curve);
    // Press, slide from `from` to `to`, let go.
    Engine::Routine Slide(Engine::Vector3 from, Engine::Vector3 to, Range time, Engine::AnimationCurve curve);

    // Press, slide onto a free spot `moveError` of the way to the shot's spot (or onto it), let go;
    // the spot is left in `wrongSpot`.
    Engine::Routine PlaceOnFreeWrongSpot(Range moveError, Range moveTime, Engine::AnimationCurve curve,
                                         Engine::Vector3* wrongSpot);
    // The drag ends and the run completes.
    void Finish();

    // The striker stopped `moveError` of the way to its spot, wherever that lands, then nudged onto it.
    struct TwoMoves {
        Range moveError, moveTime;
        Engine::AnimationCurve curveMove;
        Range waitBeforeSecondMove, moveTimeSecond;
        Engine::AnimationCurve curveMoveSecond;
    };
    Engine::Routine PlaceInTwoMoves(TwoMoves m);
    // A first aim from `wrongSpot` held, withdrawn to no power, the striker moved onto its spot and
    // the same aim drawn again from there.
    struct ReAim {
        Engine::Vector3 wrongSpot;
        float angle = 0.0f, power = 0.0f;
        Range hold, swipeTime;
        Engine::AnimationCurve curveSwipe;
        Range waitBeforeSecondMove, moveTimeSecond;
        Engine::AnimationCurve curveMoveSecond;
    };
    Engine::Routine WithdrawAndReAim(ReAim r);

    // Small corrective pulls onto the shot's angle (or power), the line held at the shot's power
    // (or angle). Every pull but the last aims off by a drawn offset; every pull is followed by a pause.
    struct Corrections {
        Range count, offset, time, wait;
        Engine::AnimationCurve curve;
    };
    Engine::Routine CorrectAngle(float from, Corrections c);
    Engine::Routine CorrectPower(float from, Corrections c);
    // After `wait`, a first aim off the shot by a drawn error of its angle (or of its power, shown
    // clamped), then the corrections onto it.
    enum class Off { ANGLE, POWER };
    Engine::Routine AimOffThenCorrect(Off what, Range wait, Range error, Range swipeTime, Engine::AnimationCurve curveSwipe,
                                      Corrections c);
    // The correction count drawn and rounded half to even.
    int DrawCount(Range count);

    // The striker's world position now; the shot's spot when there is no striker.
    Engine::Vector3 StrikerPosition() const;
    // The shot's spot moved by `error` of the way from the striker, unchecked.
    Engine::Vector3 WrongSpot(float error) const;
    // The same, moved to where the striker may stand (or onto the shot's spot).
    Engine::Vector3 WrongFreeSpot(float error) const;

    void Press();
    void LetGo();
    void DragStart();
    void DragOver();

private:
    Trajectory* Line() const;

    Engine::RandomSource* random_ = &Engine::Random::Gameplay();
};

}  // namespace Kovra::Verivi
