#pragma once

#include <string>

#include "core/account/LocalizationManager.h"
#include "core/account/ScreenParts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "menus/BaseView.h"
#include "menus/HideOnFirstWake.h"

namespace Kovra::Verivi::MenuScreens {

inline constexpr const char* PANEL = "Panel";

// A popup view of type T: its object has its own canvas (drawn above the menus at `sortingOrder`)
// and a panel with the popup's title. The view wakes with its scene and then hides.
template <class T>
T* Popup(const std::string& name, const std::string& title, int sortingOrder) {
    auto* root = Engine::GameObject::Create<Engine::RectTransform>(name);
    root->AddComponent<Engine::Canvas>()->sortingOrder = sortingOrder;
    auto* view = root->AddComponent<T>();
    root->AddComponent<HideOnFirstWake>();
    auto* panel = AccountScreens::Node(PANEL, root->transform(), {1000, 1000});
    AccountScreens::Label("Title", panel, LocalizationManager::Translate(title), {0, 350});
    return view;
}

inline Engine::Transform* PanelOf(BaseView* view) { return view->transform()->Find(PANEL); }

}  // namespace Kovra::Verivi::MenuScreens
