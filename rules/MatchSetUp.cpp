/*
 * Copies a room's settings into the shared managers, skipping one that does not exist, and then
 * lets the variant choose its target.
 */
#include "rules/MatchSetUp.h"

#include "core/DataManager.h"
#include "core/IGameManager.h"
#include "core/RoomModel.h"
#include "rules/BaseVeriviGame.h"

namespace Kovra::Verivi {

void MatchSetUp::ForRoom(BaseVeriviGame& variant, const RoomModel& room) {
    if (DataManager* data = DataManager::Instance.get()) data->currentSelectedRoom(room);
    if (IGameManager* game = IGameManager::Instance.get()) {
        // The rack size depends on the variant's kind, so veriviGame must already be set.
        game->coinCount = room.GetPucks(variant.veriviGame);
        game->CricketCoinTypes(room.cricketCoinTypes);
        game->shotsCount = room.shots;
    }
    // The target depends on the puck count just set.
    variant.OnModeSelect();
}

}  // namespace Kovra::Verivi
