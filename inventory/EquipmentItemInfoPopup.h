#pragma once

#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "inventory/records/StrikerAndPucksManager.h"

namespace Kovra::Verivi {

// An equipment item's information, opened by tapping a locked card (one popup per rarity): the
// item's name, rarity and picture and, for a striker, its three stats at level 1.
class EquipmentItemInfoPopup : public Engine::Component {
public:
    Engine::Ref<Engine::Text> _heading;
    Engine::Ref<Engine::Text> _itemName;
    Engine::Ref<Engine::Text> _itemType;
    Engine::Ref<Engine::UI::Image> _strikerImage;
    Engine::Ref<Engine::UI::Image> _puckImage;
    Engine::Ref<Engine::GameObject> _strikerInfo;
    Engine::Ref<Engine::GameObject> _puckInfo;
    Engine::Ref<Engine::UI::Image> _strikerPowerBar;
    Engine::Ref<Engine::UI::Image> _strikerAimBar;
    Engine::Ref<Engine::UI::Image> _strikerTimeBar;
    StrikerInfo _strikerInformation;
    PuckInfo _puckInformation;

    void ShowView(const StrikerInfo& info);
    void ShowView(const PuckInfo& info);
    void SetStrikerStats(const StrikerStats& stats);
    void Hideview() { gameObject()->SetActive(false); }

private:
    // The popup's look, made the first time it opens.
    void Build();
    void Open(const BaseItemInfo& info, const std::string& heading, const std::string& item);
};

}  // namespace Kovra::Verivi
