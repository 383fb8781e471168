#pragma once

namespace Kovra::Verivi {

class BaseVeriviGame;
class RoomModel;

// The settings of the coming match taken from the room it is played in, the same for every launch:
// the room list and the friends' set-up before a room match, and the developer launch before a match
// on one phone.
class MatchSetUp {
public:
    MatchSetUp() = delete;

    // The room becomes the selected one (when the player records exist), the manager takes the
    // room's pucks for `variant`, its cricket rack and its balls per innings, and the variant picks
    // its target for that puck count. The cricket rules read their wickets from the selected room.
    static void ForRoom(BaseVeriviGame& variant, const RoomModel& room);
};

}  // namespace Kovra::Verivi
