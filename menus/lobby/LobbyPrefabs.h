#pragma once

#include "engine/object/Transform.h"
#include "menus/FindingOpponentAnimationFx.h"
#include "menus/lobby/RoomSelection.h"

namespace Kovra::Verivi::LobbyPrefabs {

// The room selection with its carousel, arrows, backdrop and both card templates, hidden.
RoomSelection* CreateRoomSelection(Engine::Transform* parent);
// A room card of the city rooms or, with `cricket`, of the cricket rooms.
Engine::GameObject* CreateRoomCard(Engine::Transform* parent, bool cricket);
// The matchmaking screen with its intro, idle and reveal clips, hidden.
FindingOpponentAnimationFx* CreateMatchmakingScreen(Engine::Transform* parent);

}  // namespace Kovra::Verivi::LobbyPrefabs
