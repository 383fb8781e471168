#pragma once

#include <coroutine>
#include <functional>
#include <memory>

#include "engine/routine/AsyncOperation.h"
#include "engine/routine/RoutineCore.h"
#include "engine/time/Time.h"

namespace Engine {

namespace detail {
// Suspends the routine on a wait of the given kind; the scheduler resumes it.
template <class P>
RoutineCore* Suspend(std::coroutine_handle<P> h, WaitKind kind) {
    RoutineCore* core = h.promise().core;
    core->SetWait(kind);
    return core;
}
}  // namespace detail

// Resumes in the routine step of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const { detail::Suspend(h, WaitKind::NextFrame); }
    void await_resume() const noexcept {}
};

// Resumes once `seconds` of game time have passed, never in the frame the wait was issued;
// stands still while the time scale is 0.
struct WaitForSeconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const {
        detail::Suspend(h, WaitKind::GameSeconds)->until = TimeKeeper::Current().frameGameTime() + seconds;
    }
    void await_resume() const noexcept {}
};

// The same against real time, unaffected by the time scale.
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const {
        detail::Suspend(h, WaitKind::RealSeconds)->until = TimeKeeper::Current().realtimeSinceStartup() + seconds;
    }
    void await_resume() const noexcept {}
};

// Resumes after this frame has been rendered.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const { detail::Suspend(h, WaitKind::EndOfFrame); }
    void await_resume() const noexcept {}
};

// Resumes at the end of the next fixed step, which may come in the same frame.
struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const { detail::Suspend(h, WaitKind::FixedStep); }
    void await_resume() const noexcept {}
};

// Tests the predicate once per frame, from the next frame on, and resumes when it holds.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const {
        detail::Suspend(h, WaitKind::Until)->predicate = predicate;
    }
    void await_resume() const noexcept {}
};

// Resumes when the predicate no longer holds, tested like WaitUntil.
struct WaitWhile {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const {
        detail::Suspend(h, WaitKind::While)->predicate = predicate;
    }
    void await_resume() const noexcept {}
};

// Waiting on an operation (a scene load, a request): resumes in the routine step after it is done.
struct WaitForOperation {
    std::shared_ptr<AsyncOperation> operation;
    bool await_ready() const noexcept { return operation == nullptr; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const {
        detail::Suspend(h, WaitKind::Async)->operation = operation;
    }
    void await_resume() const noexcept {}
};

inline WaitForOperation operator co_await(std::shared_ptr<AsyncOperation> op) { return {std::move(op)}; }

}  // namespace Engine
