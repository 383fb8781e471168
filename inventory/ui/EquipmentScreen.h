#pragma once

#include <array>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "inventory/ui/EquipmentView.h"

namespace Prefabs {

// The information popups the equipment cards open, by rarity: standard, rare, epic.
using EquipmentInfoPopups = std::array<Engine::Ref<Engine::GameObject>, 3>;

// The equipment catalogue kept for the run (strikers, puck sets, shop table, advert items and
// their pictures, which the match takes its strikers from) and the home screen's equipment page
// under `parent`, hidden until the bottom bar selects its page.
Kovra::Verivi::EquipmentView* CreateEquipmentScreen(Engine::Transform* parent, const EquipmentInfoPopups& popups);

}  // namespace Prefabs
