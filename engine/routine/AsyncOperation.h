#pragma once

#include <functional>
#include <vector>

namespace Engine {

// Something that finishes later (a scene load, a request): progress 0..1, a done flag and
// completion callbacks. Routines wait on it with co_await.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    void SetProgress(float p) { progress_ = p; }
    // Marks it done and runs the completion callbacks once.
    void Complete();
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

private:
    float progress_ = 0.0f;
    bool done_ = false;
    std::vector<std::function<void(AsyncOperation&)>> completed_;
};

}  // namespace Engine
