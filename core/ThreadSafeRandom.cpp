#include "core/ThreadSafeRandom.h"

#include <cstdint>
#include <functional>
#include <thread>

#include "core/DeviceClock.h"

namespace Kovra::Verivi {

thread_local std::unique_ptr<Engine::RandomSource> ThreadSafeRandom::Local;

Engine::RandomSource& ThreadSafeRandom::ThisThreadsRandom() {
    if (!Local) {
        // The seed is a 32-bit tick count, which wraps; the arithmetic is done unsigned so the wrap
        // and the multiplication are defined.
        const auto tickCount = static_cast<std::uint32_t>(DeviceClock::Current().ElapsedRealtime());
        const auto threadId = static_cast<std::uint32_t>(std::hash<std::thread::id>{}(std::this_thread::get_id()));
        const std::uint32_t seed = tickCount * 31u + threadId;
        Local = std::make_unique<Engine::RandomSource>(seed);
    }
    return *Local;
}

}  // namespace Kovra::Verivi
