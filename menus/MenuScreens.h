#pragma once

#include <string>

#include "core/account/LocalizationManager.h"
#include "core/account/ScreenParts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "menus/BaseView.h"

namespace Kovra::Verivi::MenuScreens {

inline constexpr const char* PANEL = "Panel";

// A popup view of type T, hidden: its object has its own canvas (drawn above the menus at
// `sortingOrder`) and a panel with the popup's title. A view with a static Instance becomes it
// unless a live one exists: a hidden view never wakes before it is first shown, and a later copy
// of a view kept across scenes is removed before it wakes.
template <class T>
T* Popup(const std::string& name, const std::string& title, int sortingOrder) {
    auto* root = Engine::GameObject::Create<Engine::RectTransform>(name);
    root->AddComponent<Engine::Canvas>()->sortingOrder = sortingOrder;
    auto* view = root->AddComponent<T>();
    if constexpr (requires { T::Instance; }) {
        if (!T::Instance) T::Instance = Engine::Ref<T>(view);
    }
    auto* panel = AccountScreens::Node(PANEL, root->transform(), {1000, 1000});
    AccountScreens::Label("Title", panel, LocalizationManager::Translate(title), {0, 350});
    root->SetActive(false);
    return view;
}

inline Engine::Transform* PanelOf(BaseView* view) { return view->transform()->Find(PANEL); }

}  // namespace Kovra::Verivi::MenuScreens
