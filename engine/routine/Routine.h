#pragma once

#include <coroutine>
#include <memory>
#include <utility>

namespace Engine {

class RoutineCore;

// A routine body: a C++20 coroutine that waits with co_await (see Waits.h) and is started on a
// component with Component::StartCoroutine. co_await of another Routine runs it as a nested step:
// the parent resumes the moment the child ends, and a child that ends without waiting costs no frame.
class Routine {
public:
    struct promise_type {
        RoutineCore* core = nullptr;               // the started routine this frame runs under
        std::coroutine_handle<> continuation;      // the parent awaiting this frame, if nested
        bool failed = false;                       // an exception escaped the body

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle release() { return std::exchange(handle_, {}); }

    // Nested use: co_await child() inside another routine.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent);
    void await_resume() const noexcept {}

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    std::coroutine_handle<> Enter(RoutineCore* core, std::coroutine_handle<> parent);

    Handle handle_;
};

template <class P>
std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<P> parent) {
    return Enter(parent.promise().core, parent);
}

}  // namespace Engine
