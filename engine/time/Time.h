#pragma once

#include "engine/time/Clock.h"

namespace Engine {

// The length of one fixed step of game time. Never derived from frame time: the board's results
// depend only on how many steps run, and both phones of a match must agree on that.
inline constexpr float kFixedDt = 0.02f;
// Longest real frame time that counts; longer frames (a stall, a return from the background) are cut.
inline constexpr double kMaxDeltaTime = 1.0 / 3.0;

// Frame timing of one run: real time since start-up, the game clock scaled by the time scale, the
// accumulator that schedules fixed steps from game time, and the frame counter.
class TimeKeeper {
public:
    explicit TimeKeeper(const Clock& clock);
    ~TimeKeeper();
    TimeKeeper(const TimeKeeper&) = delete;
    TimeKeeper& operator=(const TimeKeeper&) = delete;

    static TimeKeeper& Current();
    static bool HasCurrent();

    // Start of a frame's step 1: from here on, waits belong to this frame.
    void OpenFrame() { inFrame_ = true; }
    // Frame step 2: reads the clock and advances the game clock and the accumulator.
    void BeginFrame();
    // Frame step 4: true while another fixed step is due; enters it (deltaTime reads the step).
    bool BeginFixedStep();
    void EndFixedStep();
    // Frame step 10: the frame counter moves on.
    void EndFrame();
    void SetPaused(bool paused) {
        if (paused_ && !paused) resumed_ = true;
        paused_ = paused;
    }
    bool paused() const { return paused_; }

    float deltaTime() const;
    float unscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
    double time() const { return inFixedStep_ ? fixedTime_ : gameTime_; }
    double unscaledTime() const { return unscaledTime_; }
    double fixedTime() const { return fixedTime_; }
    // Game time of the frame, also inside a fixed step; game-time waits count against it.
    double frameGameTime() const { return gameTime_; }
    double realtimeSinceStartup() const { return clock_.Now() - startReal_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s < 0.0f ? 0.0f : s; }
    int frameCount() const { return frameCount_; }
    // The frame that work done now belongs to: the running frame, or between frames the one that
    // just ended, so a wait issued there resumes in the next frame to run.
    int currentFrame() const { return inFrame_ ? frameCount_ : frameCount_ - 1; }
    bool inFixedStep() const { return inFixedStep_; }
    int fixedStepsThisFrame() const { return fixedStepsThisFrame_; }

private:
    const Clock& clock_;
    TimeKeeper* previous_ = nullptr;
    double startReal_ = 0.0;
    double lastReal_ = 0.0;
    bool inFrame_ = false;
    bool resumed_ = false;
    bool paused_ = false;
    double unscaledDelta_ = 0.0;
    double delta_ = 0.0;
    double gameTime_ = 0.0;
    double unscaledTime_ = 0.0;
    double fixedTime_ = 0.0;
    double accumulator_ = 0.0;
    float timeScale_ = 1.0f;
    int frameCount_ = 0;
    int fixedStepsThisFrame_ = 0;
    bool inFixedStep_ = false;
};

// Unity-style reads of the current run's clocks.
struct Time {
    static float deltaTime() { return TimeKeeper::Current().deltaTime(); }
    static float unscaledDeltaTime() { return TimeKeeper::Current().unscaledDeltaTime(); }
    static float time() { return static_cast<float>(TimeKeeper::Current().time()); }
    static float unscaledTime() { return static_cast<float>(TimeKeeper::Current().unscaledTime()); }
    static float fixedTime() { return static_cast<float>(TimeKeeper::Current().fixedTime()); }
    static float fixedDeltaTime() { return kFixedDt; }
    static float realtimeSinceStartup() { return static_cast<float>(TimeKeeper::Current().realtimeSinceStartup()); }
    static float timeScale() { return TimeKeeper::Current().timeScale(); }
    static void setTimeScale(float s) { TimeKeeper::Current().setTimeScale(s); }
    static int frameCount() { return TimeKeeper::Current().frameCount(); }
};

}  // namespace Engine
