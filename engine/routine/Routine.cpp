#include "engine/routine/Routine.h"

#include <exception>
#include <string>

#include "engine/log/Debug.h"
#include "engine/routine/RoutineCore.h"

namespace Engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) {
        p.core->leaf = p.continuation;
        return p.continuation;  // the parent goes on in the same frame and phase
    }
    p.core->outcome->ended = true;
    p.core->leaf = {};
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    // No exception crosses a routine: it is logged and the routine ends there.
    try {
        throw;
    } catch (const std::exception& e) {
        Debug::LogException(std::string("Routine failed: ") + e.what());
    } catch (...) {
        Debug::LogException("Routine failed");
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
