#pragma once

#include <string>

#include "engine/object/Binding.h"

namespace Kovra::Verivi {

// What an online-looking match's rematch shows on the game-over screen's result panel: the
// players' speech bubbles and which of its buttons react. The result panel implements it and binds
// itself here while it is shown; without one the rematch is decided all the same.
class IGameOverResultPanel {
public:
    virtual ~IGameOverResultPanel() = default;
    // The bubble of the player in `playerSlot` of the side in `sideSlot` (0 the local side).
    virtual void ShowMessage(int sideSlot, int playerSlot, const std::string& message) = 0;
    virtual void SetBackButtonInteractable(bool interactable) = 0;
    virtual void SetExtraRewardButtonInteractable(bool interactable) = 0;

    static inline Engine::Binding<IGameOverResultPanel> Instance;
};

}  // namespace Kovra::Verivi
