#pragma once

namespace Kovra::Verivi {

// A match with a friend is booked and rewarded differently from a normal one.
enum class MatchMode { NORMAL = 0, FRIENDLY_MATCH = 1 };

}  // namespace Kovra::Verivi
