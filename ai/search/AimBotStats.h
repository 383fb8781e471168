#pragma once

#include <array>

#include "board/player/AIShotType.h"

namespace Kovra::Verivi {

// The batch kinds of the search, by the contact they start from.
enum class AimBotBatch { DIRECT = 0, FOLLOW = 1, REBOUNCE = 2, THIRD = 3, JUST_HIT_REBOUNCE = 4, JUST_HIT = 5 };

inline constexpr int kAimBotBatchCount = 6;

// What one search did: its batches and the candidates they built by batch kind, the candidates
// accepted by shot kind, and the physics queries by type. Regression tests and the benchmark read
// it; the search itself never does.
struct AimBotStats {
    std::array<int, kAimBotBatchCount> batches{};
    std::array<int, kAimBotBatchCount> built{};
    std::array<int, kAIShotTypeCount> accepted{};
    int castAll = 0;
    int cast = 0;
    int overlap = 0;

    int Batches(AimBotBatch kind) const { return batches[static_cast<std::size_t>(kind)]; }
    int Built(AimBotBatch kind) const { return built[static_cast<std::size_t>(kind)]; }
    int Accepted(AIShotType type) const { return accepted[static_cast<std::size_t>(type)]; }
};

}  // namespace Kovra::Verivi
