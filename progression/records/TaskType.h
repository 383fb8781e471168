#pragma once

namespace Kovra::Verivi::DailyTaskSystem {

// Kinds of daily-task progress. Only the values whose numbers are fixed so far are listed; the
// daily tasks add the rest.
enum class TaskType {
    EarnCoin = 2,
    CollectExtraCoin = 3,
    PlayInKolkata = 4,
    PlayInDhaka = 5,
    WIN_GAME_IN_ROW = 6,
    PlayInKolkataORAbove = 8,
    SPEND_GEMS = 9,
    OPEN_CHEST = 10,
    USE_EPIC_STRIKER = 12,
    // Provisional number until the daily tasks fix the rest of the list.
    USE_SUPER_AIM = 14,
    USE_RARE_STRIKER = 13,
    COVER_QUEEN = 17,
    PlayMatches = 18,
    TAKE_WICKET = 20,
    SCORE_RUN = 21,
    UseEpicPuck = 19,
    COMPLETE_FACEBOOK_LOGIN = 22,
    SPEND_COINS = 23,
    PLAY_VERIVI_MODE = 24,
    PLAY_FREESTYLE_MODE = 25,
    PLAY_CRICKET_MODE = 26,
    PLAY_CRICKET_LITE_MODE = 27,
    WIN_GAME = 28,
    LevelUp = 33,
};

}  // namespace Kovra::Verivi::DailyTaskSystem
