#pragma once

#include <string>

#include "core/account/LocalizationManager.h"
#include "core/account/ScreenParts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "menus/view/BaseView.h"
#include "menus/popups/HideOnFirstWake.h"

namespace Kovra::Verivi::MenuScreens {

inline constexpr const char* PANEL = "Panel";

// A popup view of type T: its object has its own canvas (drawn above the menus at `sortingOrder`)
// and a panel with the popup's title; the view wakes with its scene and then hides. The panel dims
// the whole screen and takes every press on it, so nothing under a popup (another popup's text or
// buttons, the menus) shows through or is pressed through it; the popup's parts sit on a card
// centred on the screen, inside the narrowest screen the canvas fits.
template <class T>
T* Popup(const std::string& name, const std::string& title, int sortingOrder) {
    auto* root = Engine::GameObject::Create<Engine::RectTransform>(name);
    root->AddComponent<Engine::Canvas>()->sortingOrder = sortingOrder;
    auto* view = root->AddComponent<T>();
    root->AddComponent<HideOnFirstWake>();
    auto* panel = AccountScreens::Cover(PANEL, root->transform());
    AccountScreens::Fill(panel, AccountScreens::kScrim);
    AccountScreens::Fill(AccountScreens::Node("Card", panel, {1000, 1000}), AccountScreens::kCard);
    AccountScreens::Label("Title", panel, LocalizationManager::Translate(title), {0, 350});
    return view;
}

inline Engine::Transform* PanelOf(BaseView* view) { return view->transform()->Find(PANEL); }

}  // namespace Kovra::Verivi::MenuScreens
