#include "engine/app/MainThreadQueue.h"

namespace Engine {

namespace {
std::mutex g_mutex;
std::vector<std::function<void()>> g_work;
}  // namespace

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(g_mutex);
    g_work.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(g_mutex);
        work.swap(g_work);
    }
    for (auto& w : work) w();
}

std::size_t MainThreadQueue::PendingCount() {
    std::lock_guard lock(g_mutex);
    return g_work.size();
}

}  // namespace Engine
