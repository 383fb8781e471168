#pragma once

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "menus/HomePrefabs.h"
#include "menus/anim/PopUpAnimation.h"
#include "menus/popups/PopupManager.h"
#include "tests/menus/support/KitFixture.h"

namespace HomeTest {

// The home screen made by the menu scene's own factory, with the popup queue and the player
// records it reads, on a 1080 × 1920 screen (one canvas unit a pixel).
struct Home {
    KitTest::Kit kit;
    Kovra::Verivi::PopupManager* popups = Kovra::Verivi::PopupManager::Create();
    Kovra::Verivi::DataManager* data = Engine::GameObject::Create("DataManager")->AddComponent<Kovra::Verivi::DataManager>();
    Kovra::Verivi::Prefabs::HomeScreen screen = Kovra::Verivi::Prefabs::CreateHomeScreen(nullptr);

    Home() { Reset(); }
    // The home screen drawn on a screen of that size, as a phone of that size shows it.
    explicit Home(Engine::Vector2 drawnOn) : kit(drawnOn) { Reset(); }
    void Reset() {
        // No level waits to be shown unless a test says so.
        data->revaroPlayerData.previousXpLevel = data->revaroPlayerData.xpLevel;
        Kovra::Verivi::PopUpAnimation::isPanelOn = false;
        Kovra::Verivi::MainView::isPanelToPrompt = false;
    }
    // Shows the home root as the start-up chain does and lets the first glide settle.
    void ShowAndSettle() {
        screen.mainView->ShowView();
        kit.Frames(90);
    }
    int Page() const { return screen.scrollSnap->CurrentPage(); }
    int Tab() const { return screen.bottomBar->ActiveTabIndex(); }
    float SelectorX() const { return screen.bottomBar->_tabSelectorRectTransform->anchoredPosition().x; }
    bool Gliding() const { return screen.scrollSnap->_lerp; }
    void Settle() {
        kit.RealSecondsUntil([&] { return !Gliding(); }, 5.0);
        kit.Frames(2);
    }
    // A screen of its own over the whole home screen at `order`, taking every press it is drawn
    // over, as a page's screen does.
    static Engine::GameObject* Cover(int order) {
        auto* rt = KitTest::Kit::Node("Cover", nullptr, {1080, 1920});
        auto* canvas = rt->gameObject()->AddComponent<Engine::Canvas>();
        canvas->sortingOrder = order;
        rt->gameObject()->AddComponent<Engine::UI::Image>()->raycastTarget = true;
        return rt->gameObject();
    }
    void Back() {
        kit.input.Key(Engine::KeyCode::Escape);
        kit.Frames(1);
    }
};

}  // namespace HomeTest
