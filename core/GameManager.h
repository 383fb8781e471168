#pragma once

#include <vector>

#include "core/CricketCoinType.h"
#include "core/RoomModel.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace Kovra::Verivi {

class BaseVeriviGame;
class BaseGameMode;

// What the board asks of the scene flow and match launch. Only the queries the board needs are
// declared here; the scene flow's own operations join this class with it.
class GameManager : public Engine::Component {
public:
    static inline Engine::Ref<GameManager> Instance;

    // The rule variant and game mode in play; both objects live for the whole run, so these
    // never dangle, and either is null between matches.
    BaseVeriviGame* currentVeriviGame = nullptr;
    BaseGameMode* currentGameMode = nullptr;
    // Pucks per colour of the match.
    int coinCount = 9;
    // Points of the racked pucks in the points variant, two slots per entry.
    std::vector<int> pointsList;
    // The kinds of the cricket rack, by puck id.
    std::vector<CricketCoinType> cricketCoinTypes;
    bool isOfflineGame = false;
    // The room of the match, or null before one is chosen.
    const RoomModel* CurrentSelectedRoom = nullptr;

    // A realtime room match (not a computer opponent shown as online).
    virtual bool IsPureOnlineGame() const = 0;
    // A computer opponent shown as an online player.
    virtual bool IsFakeOnlineGame() const = 0;
    // Draws a fresh `pointsList` for the rack.
    virtual void GetRandomPointsList() = 0;
};

}  // namespace Kovra::Verivi
