/*
 * Turns clock readings into frame deltas and a budget of fixed steps. BeginFrame adds the scaled
 * delta to an accumulator, and BeginFixedStep then takes one step from it per call until too
 * little is left, with EndFixedStep closing each step taken. Keepers stack through previous_, so
 * they must be destroyed in reverse order of creation.
 */
#include "engine/time/Time.h"

#include <cstdlib>

#include "engine/log/Debug.h"

namespace Engine {

namespace {
TimeKeeper* g_current = nullptr;
}

TimeKeeper::TimeKeeper(const Clock& clock) : clock_(clock), previous_(g_current) {
    g_current = this;
    startReal_ = lastReal_ = clock_.Now();
}

TimeKeeper::~TimeKeeper() { g_current = previous_; }

TimeKeeper& TimeKeeper::Current() {
    if (g_current == nullptr) {
        Debug::LogError("No clock is running; time needs an app or a test app");
        std::abort();
    }
    return *g_current;
}

bool TimeKeeper::HasCurrent() { return g_current != nullptr; }

void TimeKeeper::BeginFrame() {
    const double now = clock_.Now();
    double real = now - lastReal_;
    lastReal_ = now;
    inFrame_ = true;
    if (resumed_) {
        // Time spent in the background counts as real time but not as a frame of play.
        real = 0.0;
        resumed_ = false;
    }
    if (real < 0.0) real = 0.0;
    if (real > kMaxDeltaTime) real = kMaxDeltaTime;
    if (paused_) real = 0.0;
    unscaledDelta_ = real;
    unscaledTime_ += real;
    delta_ = real * static_cast<double>(timeScale_);
    gameTime_ += delta_;
    // What the steps don't use carries over: a 0.05 s frame at scale 1 allows two steps of 0.02
    // and leaves 0.01 for the next frame.
    accumulator_ += delta_;
    fixedStepsThisFrame_ = 0;
}

bool TimeKeeper::BeginFixedStep() {
    // A small tolerance keeps steps from slipping a frame through rounding of the accumulator.
    constexpr double step = static_cast<double>(kFixedDt);
    if (accumulator_ + 1e-9 < step) return false;
    accumulator_ -= step;
    // A step let in by the tolerance can leave a tiny negative remainder.
    if (accumulator_ < 0.0) accumulator_ = 0.0;
    fixedTime_ += step;
    inFixedStep_ = true;
    ++fixedStepsThisFrame_;
    return true;
}

void TimeKeeper::EndFixedStep() { inFixedStep_ = false; }

void TimeKeeper::EndFrame() {
    ++frameCount_;
    inFrame_ = false;
}

float TimeKeeper::deltaTime() const { return inFixedStep_ ? kFixedDt : static_cast<float>(delta_); }

}  // namespace Engine
