#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "menus/view/BaseView.h"

namespace Kovra::Verivi::ViewEntry {

// Shows or hides a registry entry through its view when it has one, else its object.
inline void Show(const Engine::Ref<Engine::GameObject>& entry) {
    if (!entry) return;
    if (auto* view = entry->GetComponent<BaseView>()) {
        view->ShowView();
    } else {
        entry->SetActive(true);
    }
}

inline void Hide(const Engine::Ref<Engine::GameObject>& entry) {
    if (!entry) return;
    if (auto* view = entry->GetComponent<BaseView>()) {
        view->HideView();
    } else {
        entry->SetActive(false);
    }
}

}  // namespace Kovra::Verivi::ViewEntry
