#pragma once

#include <string>
#include <vector>

#include "engine/object/Binding.h"
#include "engine/render/Sprite.h"

namespace Kovra::Verivi {

class AIPlayer;

// What the computer-match mode asks of the computer opponent: the local player's standing that an
// online-looking bot is matched to, the bot's behaviour by strength, and the faces and names of the
// invented opponents. The computer opponent implements it and binds itself here while it lives.
class IComputerOpponent {
public:
    virtual ~IComputerOpponent() = default;

    // The strength of an online-looking bot for the local player's win streak in the selected room.
    virtual int BotIndex(int winStreak) const = 0;
    // The strength the rank calculation matched to the local player.
    virtual int BotOpponentValue() const = 0;
    // The local player's share of matches won, in percent.
    virtual int GameWinPercentage() const = 0;
    // Gives the bot the behaviour profile of that strength; a strength outside the profile list is
    // kept to its ends.
    virtual void SetStrength(AIPlayer& bot, int strength) const = 0;

    // The invented opponents' table: entry i has a face and the names it may go by.
    virtual int FakeAvatarCount() const = 0;
    virtual std::vector<std::string> FakeNames(int fakeAvatarId) const = 0;
    // Null for an id outside the table.
    virtual Engine::SpritePtr FakeAvatarSprite(int fakeAvatarId) const = 0;

    static inline Engine::Binding<IComputerOpponent> Instance;
};

}  // namespace Kovra::Verivi
