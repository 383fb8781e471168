/*
 * Moves one routine from wait to wait: Resume runs the innermost frame until the body suspends
 * through SetWait or ends, and an ended body then resumes the routines queued in waiters.
 */
#include "engine/routine/RoutineCore.h"

#include "engine/routine/Routine.h"
#include "engine/time/Time.h"

namespace Engine {

RoutineCore::RoutineCore(Component* owner, std::coroutine_handle<> top) : leaf(top), owner_(owner), top_(top) {}

RoutineCore::~RoutineCore() { DestroyFrames(); }

void RoutineCore::DestroyFrames() {
    if (top_) top_.destroy();  // nested frames live in their parents' frames and go with them
    top_ = {};
    leaf = {};
    predicate = nullptr;
    operation.reset();
}

// Clears what the previous wait left, so an awaiter has to store its predicate or operation after
// this call.
void RoutineCore::SetWait(WaitKind kind) {
    wait = kind;
    issueFrame = TimeKeeper::Current().currentFrame();
    predicate = nullptr;
    operation.reset();
}

void RoutineCore::Stop() {
    if (Finished()) return;
    outcome->stopped = true;
    wait = WaitKind::None;
    waiters.clear();
    // A running frame cannot be destroyed from inside itself; Resume does it once control comes
    // back.
    if (!running_) DestroyFrames();
}

void RoutineCore::Resume() {
    if (Finished() || !leaf) return;
    auto keep = shared_from_this();  // the body may drop the last other reference
    wait = WaitKind::None;
    running_ = true;
    leaf.resume();
    running_ = false;
    if (outcome->stopped) {
        DestroyFrames();
        return;
    }
    if (outcome->ended) {
        DestroyFrames();
        auto ws = std::move(waiters);
        waiters.clear();
        for (auto& w : ws) {
            auto waiter = w.lock();
            // A waiter stopped in the meantime has WaitKind::None and is passed over.
            if (waiter != nullptr && waiter->wait == WaitKind::Routine) waiter->Resume();
        }
    }
}

}  // namespace Engine
