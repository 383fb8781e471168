#pragma once

#include <string>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "inventory/chests/ChestSlot.h"
#include "inventory/records/ChestType.h"

namespace Kovra::Verivi {

class ChestInfoPopUp;

// One of the home page's chest slots as the player sees it: empty, a stored chest with its full
// unlock time, an unlocking chest with its time left, or a chest ready to open. It draws the chest
// slot of the same position that the chest system keeps for the run, and a tap acts on it.
class ChestSlotView : public Engine::Component {
public:
    int slotIndex = 0;
    Engine::Ref<ChestInfoPopUp> infoPopUp;

    Engine::Ref<Engine::UI::Image> chestImage;
    Engine::Ref<Engine::GameObject> highlightGo;
    Engine::Ref<Engine::GameObject> emptySlotGO;
    Engine::Ref<Engine::GameObject> chestStoredGO;
    Engine::Ref<Engine::Text> unlockTimeText;
    Engine::Ref<Engine::GameObject> chestUnlockingGO;
    Engine::Ref<Engine::Text> unlockTimerText;
    Engine::Ref<Engine::GameObject> chestUnlockedGO;
    // A glow behind gold chests.
    Engine::Ref<Engine::GameObject> epicChestAnimation;

    // The slot's button: an empty slot does nothing, a ready chest opens, any other chest shows its
    // info popup.
    void OnSlotClicked();
    void HighlightSlot(bool state);

    // The chest system's slot at this position; null before the system is made.
    ChestSystem::ChestSlot* Slot() const;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Refresh();
    void Animate();

    ChestSystem::ChestType shownType_ = ChestSystem::ChestType::NONE;
    ChestSystem::ChestState shownState_ = ChestSystem::ChestState::NONE;
    // Seconds since a chest arrived in the slot, for its drop; negative when none is dropping.
    float dropTime_ = -1.0f;
    bool firstRefresh_ = true;
};

}  // namespace Kovra::Verivi
