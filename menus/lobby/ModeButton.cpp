/*
 * Applies the lock state whenever the button is enabled, switching the two object lists and
 * binding the click to either the action or a locked message. Requirements changed while it is
 * enabled take effect at the next enable.
 */
#include "menus/lobby/ModeButton.h"

#include <string>

#include "engine/ui/Image.h"
#include "menus/popups/PopupManager.h"
#include "menus/popups/PopupSingleButton.h"

void ModeButton::OnEnable() {
    const bool unlocked = IsUnlocked();
    for (const auto& object : lockedObjs) {
        if (object) object->SetActive(!unlocked);
    }
    for (const auto& object : unlockedObjs) {
        if (object) object->SetActive(unlocked);
    }
    Engine::Button* button = _modeButton.get();
    if (button == nullptr) return;
    // Clearing first stops repeated enables from stacking handlers; it also removes those added
    // elsewhere.
    button->onClick.Clear();
    const Engine::Ref<ModeButton> self(this);
    if (unlocked) {
        if (auto* image = button->gameObject()->GetComponent<Engine::UI::Image>(); image != nullptr && _baseSprite) image->sprite = _baseSprite;
        button->onClick.Add([self] {
            // Read at click time, so the action may be set after enabling.
            if (self && self->actionToCall) self->actionToCall();
        });
        return;
    }
    button->onClick.Add([self] {
        if (self) self->ShowLockedMessage();
    });
}

void ModeButton::ShowLockedMessage() const {
    auto* popups = Kovra::Verivi::PopupManager::Instance.get();
    if (popups == nullptr || !popups->popupSingleButton) return;
    // No games are counted toward the requirement, so what remains is all of it.
    const bool verivi = veriviMatches > 0;
    // Verivi takes precedence: with 5 Verivi and 3 Cricket games required, the message names just
    // the 5.
    const int remaining = verivi ? veriviMatches : cricketMatches;
    popups->popupSingleButton->ShowView("Locked!",
                                        "Play <color=#AE48E7>" + std::to_string(remaining) + "</color> More " +
                                            (verivi ? "Verivi" : "Cricket") + " Games to Unlock.",
                                        {});
}
