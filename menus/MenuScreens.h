#pragma once

#include <string>

#include "core/account/LocalizationManager.h"
#include "core/account/ScreenParts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "menus/BaseView.h"

namespace Kovra::Verivi::MenuScreens {

// A popup view of type T: a root with its own canvas (drawn above the menus at `sortingOrder`)
// carrying the view, and a hidden panel with the popup's title that the view shows and hides.
template <class T>
T* Popup(const std::string& name, const std::string& title, int sortingOrder) {
    auto* root = Engine::GameObject::Create<Engine::RectTransform>(name);
    root->AddComponent<Engine::Canvas>()->sortingOrder = sortingOrder;
    auto* view = root->AddComponent<T>();
    auto* panel = AccountScreens::Node("Panel", root->transform(), {1000, 1000});
    AccountScreens::Label("Title", panel, LocalizationManager::Translate(title), {0, 350});
    view->panel = Engine::Ref<Engine::GameObject>(panel->gameObject());
    panel->gameObject()->SetActive(false);
    return view;
}

inline Engine::Transform* PanelOf(BaseView* view) { return view->panel->transform(); }

}  // namespace Kovra::Verivi::MenuScreens
