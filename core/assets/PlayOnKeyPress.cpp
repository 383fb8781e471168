/*
 * Walks the sets on enable and again on each update, invoking those whose flag or key matches.
 */
#include "core/assets/PlayOnKeyPress.h"

namespace Kovra::Verivi {

void PlayOnKeyPress::OnEnable() {
    for (const Set& s : sets) {
        if (s.playOnEnable) s.action.Invoke();
    }
}

void PlayOnKeyPress::Update() {
    for (const Set& s : sets) {
        if (s.keyToPress != Engine::KeyCode::None && Engine::Input::GetKeyDown(s.keyToPress)) s.action.Invoke();
    }
}

}  // namespace Kovra::Verivi
