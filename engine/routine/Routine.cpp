#include "engine/routine/Routine.h"

#include <exception>
#include <string>

#include "engine/log/Boundary.h"
#include "engine/object/CallbackGuard.h"
#include "engine/routine/RoutineCore.h"

namespace Engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.failed) {
        // The whole routine goes with the failed frame: a parent must not go on as if its step had
        // succeeded.
        p.core->Stop();
        p.core->leaf = {};
        return std::noop_coroutine();
    }
    if (p.continuation) {
        p.core->leaf = p.continuation;
        return p.continuation;  // the parent goes on in the same frame and phase
    }
    p.core->outcome->ended = true;
    p.core->leaf = {};
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    // No exception crosses a routine: it is logged with the routine's owner and the routine ends there.
    failed = true;
    const Component* owner = core != nullptr ? core->owner() : nullptr;
    const std::string where = owner != nullptr ? CallbackGuard::Describe(owner->GetInstanceID(), "A routine")
                                               : std::string("A routine of a destroyed component");
    try {
        throw;
    } catch (const std::exception& e) {
        Boundary::Report(where, e.what());
    } catch (...) {
        Boundary::Report(where, "an exception that is not a std::exception");
    }
}

std::coroutine_handle<> Routine::Enter(RoutineCore* core, std::coroutine_handle<> parent) {
    promise_type& p = handle_.promise();
    p.core = core;
    p.continuation = parent;
    core->leaf = handle_;
    return handle_;
}

}  // namespace Engine
