/*
 * Passes closures between threads through one vector under a mutex; Drain runs them on its
 * caller's thread.
 */
#include "engine/app/MainThreadQueue.h"

#include <utility>

#include "engine/log/Boundary.h"

namespace Engine {

namespace {

struct Work {
    std::function<void()> run;
    CallSite from;
};

std::mutex g_mutex;
std::vector<Work> g_work;

}  // namespace

void MainThreadQueue::Post(std::function<void()> work, CallSite from) {
    std::lock_guard lock(g_mutex);
    g_work.push_back({std::move(work), from});
}

void MainThreadQueue::Drain() {
    std::vector<Work> work;
    {
        // The lock covers only the swap, so running work can call Post without deadlocking on this
        // non-recursive mutex.
        std::lock_guard lock(g_mutex);
        work.swap(g_work);
    }
    for (auto& w : work) {
        Boundary::Run([&] { return "main-thread work posted at " + Boundary::Where(w.from); }, w.run);
    }
}

std::size_t MainThreadQueue::PendingCount() {
    std::lock_guard lock(g_mutex);
    return g_work.size();
}

}  // namespace Engine
