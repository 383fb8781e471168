#pragma once

#include <memory>

#include "engine/math/Random.h"

namespace Kovra::Verivi {

// One general-purpose generator per thread, so a shuffle never shares state across threads. The
// engine's shared generators stay main-thread only.
class ThreadSafeRandom {
public:
    // The calling thread's generator, made on first use and kept for the thread's life.
    static Engine::RandomSource& ThisThreadsRandom();

private:
    static thread_local std::unique_ptr<Engine::RandomSource> Local;
};

}  // namespace Kovra::Verivi
