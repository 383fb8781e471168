#pragma once

namespace Kovra::Verivi {

// Whether a bot's profile may draw behaviours (a bot shown as an online player) or spoils every
// shot with the error model (a declared match against the computer).
enum class AIType { ONLINE_AI = 0, OFFLINE_AI = 1 };

// The difficulty a person picks for a match against the computer.
enum class BehaviourProfileMode { EASY = 0, MEDIUM = 1, HARD = 2 };

}  // namespace Kovra::Verivi
