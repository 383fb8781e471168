#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace Engine {

class AsyncOperation;

// How a started routine ended; outlives the routine so handles can still tell.
struct RoutineOutcome {
    bool ended = false;    // ran to its end
    bool stopped = false;  // cut by a stop, a deactivation or a destroy
};

// What a suspended routine is waiting for.
enum class WaitKind { None, NextFrame, GameSeconds, RealSeconds, EndOfFrame, FixedStep, Until, While, Routine, Async, Forever };

// One started routine: the owning component, the coroutine frames (the top one owned here, nested
// ones owned by their parents' frames), and the wait it is suspended on. Stopping ends it for good;
// a stop that arrives while the routine is running takes effect at its next wait.
class RoutineCore final : public RoutineState, public std::enable_shared_from_this<RoutineCore> {
public:
    RoutineCore(Component* owner, std::coroutine_handle<> top);
    ~RoutineCore() override;

    void Stop() override;
    bool Finished() const override { return outcome->ended || outcome->stopped; }
    bool stopped() const { return outcome->stopped; }
    bool running() const { return running_; }
    Component* owner() const { return owner_.get(); }

    // Runs the routine from where it waits until its next wait or its end.
    void Resume();
    // Called from inside the coroutine when it suspends on a wait.
    void SetWait(WaitKind kind);

    // Wait details, read by the scheduler.
    WaitKind wait = WaitKind::None;
    int issueFrame = 0;
    double until = 0.0;
    std::function<bool()> predicate;
    std::shared_ptr<AsyncOperation> operation;
    std::vector<std::weak_ptr<RoutineCore>> waiters;

    std::coroutine_handle<> leaf;  // the innermost frame, resumed next
    std::shared_ptr<RoutineOutcome> outcome = std::make_shared<RoutineOutcome>();

private:
    void DestroyFrames();

    Ref<Component> owner_;
    std::coroutine_handle<> top_;
    bool running_ = false;
};

// A handle to a started routine; empty when starting failed. Reads as not running once the routine
// ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(const std::shared_ptr<RoutineCore>& core) : core_(core), outcome_(core->outcome) {}

    bool IsRunning() const { return outcome_ != nullptr && !outcome_->ended && !outcome_->stopped; }
    bool Ended() const { return outcome_ != nullptr && outcome_->ended; }
    explicit operator bool() const { return outcome_ != nullptr; }
    void Stop() const {
        if (auto c = core_.lock()) c->Stop();
    }
    std::shared_ptr<RoutineCore> core() const { return core_.lock(); }

    // Waiting on a routine started elsewhere: resumes when it ends; never, if it is stopped.
    bool await_ready() const noexcept { return outcome_ == nullptr || outcome_->ended; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const {
        RoutineCore* self = h.promise().core;
        auto c = core_.lock();
        if (c != nullptr && !c->Finished()) {
            self->SetWait(WaitKind::Routine);
            c->waiters.push_back(self->weak_from_this());
        } else {
            self->SetWait(WaitKind::Forever);  // it was stopped: this waiter never resumes
        }
    }
    void await_resume() const noexcept {}

private:
    std::weak_ptr<RoutineCore> core_;
    std::shared_ptr<RoutineOutcome> outcome_;
};

}  // namespace Engine
