#pragma once

namespace Kovra::Verivi {

// What a reward grants; stored and sent as its number.
enum class RewardType {
    NONE = -1,
    COINS = 0,
    GEMS = 1,
    STRIKER_CARDS = 2,
    PUCK_CARDS = 3,
    BRONZE = 4,
    SILVER = 5,
    GOLD = 6,
    STRIKER = 7,
    PUCK = 8,
    SUPER_AIM = 9,
    NO_ADS = 10,
    Free_Lucky_Strike = 11,
    Gold_Lucky_Strike = 12,
    Jackpot_Ticket = 13,
    Avatar = 14,
    Frame = 15,
    Emote = 16,
};

}  // namespace Kovra::Verivi
