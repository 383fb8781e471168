/*
 * Keeps lists of timed and per-frame actions and runs them from Update on unscaled time, timed
 * ones first.
 */
#include "menus/showcase/ShowcaseDirector.h"

#include <utility>

#include "engine/time/Time.h"

namespace Kovra::Verivi::Showcase {

void ShowcaseDirector::Every(float firstAt, float period, std::function<void()> action) {
    beats_.push_back({firstAt, period, std::move(action)});
}

void ShowcaseDirector::EachFrame(std::function<void(float)> action) { frames_.push_back(std::move(action)); }

void ShowcaseDirector::Update() {
    elapsed_ += Engine::Time::unscaledDeltaTime();
    for (std::size_t k = 0; k < beats_.size(); ++k) {
        Beat& beat = beats_[k];
        if (beat.nextAt < 0.0f || elapsed_ < beat.nextAt) continue;
        // Stepping from the planned time avoids drift: 0.4, 5.4, 10.4. Zero period stores -1,
        // which the test above skips.
        beat.nextAt = beat.period > 0.0f ? beat.nextAt + beat.period : -1.0f;
        beats_[k].action();
    }
    for (const auto& frame : frames_) frame(elapsed_);
}

}  // namespace Kovra::Verivi::Showcase
