/*
 * Polls the pointer buttons each frame and judges a press by the event system's selected object,
 * not by the pointer's position.
 */
#include "core/assets/ClickOutSideToClose.h"

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace Kovra::Verivi {

void ClickOutSideToClose::Update() {
    const bool pressed = Engine::Input::GetMouseButtonDown(0) || Engine::Input::GetMouseButtonDown(1) ||
                         Engine::Input::GetMouseButtonDown(2);
    if (!pressed) return;
    Engine::EventSystem* events = Engine::EventSystem::current();
    Engine::GameObject* selected = events != nullptr ? events->currentSelectedGameObject() : nullptr;
    // Without an event system or a selection the press counts as outside, so the panel closes.
    const bool inside = selected != nullptr && selected->activeInHierarchy() &&
                        selected->transform()->IsChildOf(transform());
    if (!inside) gameObject()->SetActive(false);
}

}  // namespace Kovra::Verivi
