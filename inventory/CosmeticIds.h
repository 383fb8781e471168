#pragma once

#include "core/PlayerData.h"

namespace Kovra::Verivi {

// The cosmetics' ids beside the avatar and frame ids of the profile: each value is named by its kind
// followed by its number ("Emote5") and counts from 0 in order.
inline constexpr int AVATAR_ID_COUNT = 27;
inline constexpr int FRAME_ID_COUNT = 19;

enum class EmoteId {
    Emote0, Emote1, Emote2, Emote3, Emote4, Emote5, Emote6, Emote7, Emote8,
    Emote9, Emote10
};
inline constexpr int EMOTE_ID_COUNT = 11;

}  // namespace Kovra::Verivi
