#pragma once

#include <cstdint>

namespace AiTesting {

// Seeds every draw that shapes a match: the gameplay source the bots draw from, and this thread's
// own generator, which shuffles the rack's points (seeded from the clock in a real game).
void SeedPlay(std::uint64_t seed);

}  // namespace AiTesting
