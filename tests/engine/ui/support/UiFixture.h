/*
 * Sets up the app, scripted input and canvas that interface tests share, and offers short ways to
 * add nodes to it. Tests build their tree, call app.Step() and then read rects or component state.
 */
#pragma once

#include <string>

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceSystems.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/ScriptedInput.h"
#include "tests/support/TestApp.h"

namespace UiTest {

// A headless run with the interface systems and a canvas on a screen of the given size.
struct Ui {
    // The screen size is set before Refresh so that the canvas takes its scale from this screen. A
    // test that later changes a canvas scaling setting must call Refresh again.
    explicit Ui(Engine::Vector2 screen = {1080, 1920}) {
        Engine::InstallInterface(app.app());
        Engine::Input::SetScreenSize(screen);
        canvasObject = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
        canvas = canvasObject->AddComponent<Engine::Canvas>();
        canvas->Refresh();
    }

    Engine::RectTransform* root() const { return static_cast<Engine::RectTransform*>(canvasObject->transform()); }

    // A node under `parent` (the canvas when null), centred on its anchors.
    static Engine::RectTransform* Node(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                                       Engine::Vector2 at = {}) {
        auto* o = Engine::GameObject::Create<Engine::RectTransform>(name, parent);
        auto* rt = static_cast<Engine::RectTransform*>(o->transform());
        // Size delta equals the real size only while both anchors coincide. Once a test spreads
        // them, it is added to the stretched span.
        rt->setSizeDelta(size);
        rt->setAnchoredPosition(at);
        return rt;
    }
    Engine::RectTransform* Node(const std::string& name, Engine::Vector2 size, Engine::Vector2 at = {}) const {
        return Node(name, root(), size, at);
    }
    // A node with a raycast-target image.
    Engine::RectTransform* Panel(const std::string& name, Engine::Vector2 size, Engine::Vector2 at = {},
                                 Engine::Transform* parent = nullptr) const {
        // Without a parent the panel goes on the canvas, so by default it is centred on the
        // screen.
        Engine::RectTransform* rt = Node(name, parent != nullptr ? parent : root(), size, at);
        rt->gameObject()->AddComponent<Engine::UI::Image>();
        return rt;
    }

    Testing::TestApp app;
    Testing::ScriptedInput input;
    Engine::GameObject* canvasObject = nullptr;
    Engine::Canvas* canvas = nullptr;
};

}  // namespace UiTest
