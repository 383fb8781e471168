#pragma once

#include <string>

namespace Kovra::Verivi {

class BaseGameMode;
class PopupGameplayMassage;

// The in-match messages and board labels that several rule variants share.
class RuleFeedback {
public:
    RuleFeedback() = delete;

    static constexpr float MESSAGE_TIME = 2.0f;
    // What a pocketed striker adds to the wait before the next turn.
    static constexpr float STRIKER_FOUL_DELAY = 2.0f;
    // The match-start colour or role feedback; it holds the next turn.
    static constexpr float ROLE_POPUP_TIME = 3.0f;

    // The big banner, queued for 2 s; it holds the next turn for that time.
    static void QueueBigMessage(const std::string& title, const std::string& text);
    // The small centre message, queued for 2 s without holding the next turn.
    static void QueueSmallMessage(const std::string& text);
    static void ShowBigMessage(const std::string& title, const std::string& text);
    // The match screen's centre message; null without a match screen.
    static PopupGameplayMassage* CentreMessage();
    // Turns the pockets' multiplier badges and the coins' numbers to face the seat of the local
    // side's first player.
    static void TurnBoardLabelsToLocalSeat(const BaseGameMode* gameMode);
};

}  // namespace Kovra::Verivi
