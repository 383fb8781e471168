#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/art/MenuArt.h"
#include "menus/anim/PopUpInOutAnimation.h"

namespace Kovra::Verivi {

// The look every animated menu popup shares: a canvas of its own at `sortingOrder`, a dim that
// fades in over the whole screen and takes every press on it, and a card in the middle with the
// popup's title, which pops in with the parts the caller adds.
struct PopupFrame {
    Engine::RectTransform* root = nullptr;
    Engine::RectTransform* card = nullptr;
    Engine::Text* title = nullptr;
    PopUpInOutAnimation* animation = nullptr;

    // Builds the frame on a new object `name`; the caller adds its view to `root` before Finish.
    static PopupFrame Make(const std::string& name, const std::string& title, int sortingOrder,
                           Engine::Vector2 cardSize = {900, 760});
    // Fixes the parts (the card, and `extra` popping after it) and hides the popup once its view
    // has woken.
    void Finish(std::vector<Engine::Ref<Engine::RectTransform>> extra = {});
};

// A popup shown or hidden through its animation when it has one, else at once.
void ShowPopup(PopUpInOutAnimation* animation, Engine::GameObject* popup);
void HidePopup(PopUpInOutAnimation* animation, Engine::GameObject* popup);

// The painter of the popups' pictures for the running renderer.
MenuArt PopupArt();

}  // namespace Kovra::Verivi
