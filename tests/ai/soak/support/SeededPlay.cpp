/*
 * Restarts both generators from one seed; call it on the thread that plays the match.
 */
#include "tests/ai/soak/support/SeededPlay.h"

#include "core/ThreadSafeRandom.h"
#include "engine/math/Random.h"

namespace AiTesting {

void SeedPlay(std::uint64_t seed) {
    Engine::Random::InitState(seed);
    Kovra::Verivi::ThreadSafeRandom::ThisThreadsRandom().Seed(seed);
}

}  // namespace AiTesting
