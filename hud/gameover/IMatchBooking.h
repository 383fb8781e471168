#pragma once

#include "core/VeriviGame.h"
#include "engine/object/Binding.h"

namespace Kovra::Verivi {

// What the game-over screen and the pause view ask of the owner of the player's progress record:
// the booking of an online-type match that ended or was left, and the room list the home screen
// reopens. The scene flow's user handler implements it and binds itself while it lives; without it
// nothing is booked.
class IMatchBooking {
public:
    virtual ~IMatchBooking() = default;

    // Counts the game and books the win or the loss into the record, which is then saved.
    virtual void AddGameDataToRevaroConnect(bool isWin) = 0;
    virtual void CheckAndSetPanelToEnable(VeriviGame variant) = 0;

    static inline Engine::Binding<IMatchBooking> Instance;
};

}  // namespace Kovra::Verivi
