#pragma once

namespace Kovra::Verivi {

// How a match is played: on one phone, against the computer or in a realtime room.
enum class GameMode { NONE = 0, OFFLINE = 1, OFFLINE_AI = 2, ONLINE = 3, CHALLANGE_STREAK = 4, LEVEL = 5 };

}  // namespace Kovra::Verivi
