/*
 * Switches the component and its active flag together, so a repeated call in either direction does
 * nothing.
 */
#include "board/player/NullAction.h"

namespace Kovra::Verivi {

void NullAction::Activate() {
    if (isActive) return;
    setEnabled(true);
    isActive = true;
}

void NullAction::Deactivate() {
    if (!isActive) return;
    setEnabled(false);
    isActive = false;
}

}  // namespace Kovra::Verivi
