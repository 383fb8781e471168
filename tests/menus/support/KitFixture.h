#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/input/Input.h"
#include "engine/math/AnimationCurve.h"
#include "engine/object/GameObject.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InterfaceSystems.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/ScriptedInput.h"
#include "tests/support/TestApp.h"

namespace KitTest {

// Frames of 1/60 s of real time; the game clock runs at the kit's time scale.
inline constexpr double kFrame = 1.0 / 60.0;

// A headless run for the animation components' timelines: the interface systems and the animators,
// a canvas, and the game clock at a given time scale.
class Kit {
public:
    explicit Kit(float timeScale = 1.0f) : Kit(timeScale, nullptr) {}
    // The same, drawn on a screen of that size: pictures painted, texts laid out, frames kept so
    // that a screenshot shows the last one.
    explicit Kit(Engine::Vector2 drawnOn) : Kit(1.0f, &drawnOn) {}

    // The drawing of a drawn kit, else null.
    Engine::RenderSystem* render = nullptr;

private:
    Kit(float timeScale, const Engine::Vector2* drawnOn) {
        // The presentation first: the interface draws into its canvas.
        if (drawnOn != nullptr) {
            auto renderer = std::make_unique<Engine::HeadlessRenderer>(static_cast<int>(drawnOn->x), static_cast<int>(drawnOn->y), true);
            render = static_cast<Engine::RenderSystem*>(app.app().AddSystem(std::make_unique<Engine::RenderSystem>(std::move(renderer))));
        }
        Engine::InstallInterface(app.app());
        app.app().AddSystem(std::make_unique<Engine::AnimationSystem>());
        Engine::Input::SetScreenSize(drawnOn != nullptr ? *drawnOn : Engine::Vector2{1080, 1920});
        canvas_ = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
        canvas_->AddComponent<Engine::Canvas>();
        Engine::Time::setTimeScale(timeScale);
        // Calls made between frames see the frame steps of a running game.
        Frames(1);
    }

public:

    // A node under `parent` (the canvas when null).
    static Engine::RectTransform* Node(const std::string& name, Engine::Transform* parent = nullptr,
                                       Engine::Vector2 size = {100, 100}) {
        auto* rt = static_cast<Engine::RectTransform*>(Engine::GameObject::Create<Engine::RectTransform>(name, parent)->transform());
        rt->setSizeDelta(size);
        return rt;
    }
    Engine::RectTransform* UiNode(const std::string& name, Engine::Vector2 size = {100, 100}) const {
        return Node(name, canvas_->transform(), size);
    }
    template <class T>
    T* Add(const std::string& name) const {
        return UiNode(name)->gameObject()->AddComponent<T>();
    }
    // A component with its authored values set before its object first wakes, as a scene has it.
    template <class T, class Configure>
    T* AddAuthored(const std::string& name, Configure configure) const {
        T* component = AddHidden<T>(name, configure);
        component->gameObject()->SetActive(true);
        return component;
    }
    // The same on an object the scene keeps hidden until something shows it.
    template <class T, class Configure>
    T* AddHidden(const std::string& name, Configure configure) const {
        Engine::GameObject* object = UiNode(name)->gameObject();
        object->SetActive(false);
        T* component = object->AddComponent<T>();
        configure(*component);
        return component;
    }

    void Frames(int n) { app.Step(n, kFrame); }
    // Runs frames until `done` holds; the real seconds that took, or -1 when it never held.
    double RealSecondsUntil(const std::function<bool()>& done, double limit = 30.0) {
        const double start = RealNow();
        while (RealNow() - start < limit) {
            if (done()) return RealNow() - start;
            Frames(1);
        }
        return done() ? RealNow() - start : -1.0;
    }
    double RealNow() { return app.clock().Now(); }
    double GameNow() { return app.time().frameGameTime(); }

    Testing::TestApp app;
    Testing::ScriptedInput input;

private:
    Engine::GameObject* canvas_ = nullptr;
};

inline Engine::AnimationCurve Linear() { return {{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}}; }
inline Engine::AnimationCurve Constant(float v) { return {{0.0f, v, 0.0f, 0.0f}, {1.0f, v, 0.0f, 0.0f}}; }
// 1 falling to 0 along a straight line.
inline Engine::AnimationCurve Falling() { return {{0.0f, 1.0f, -1.0f, -1.0f}, {1.0f, 0.0f, -1.0f, -1.0f}}; }

}  // namespace KitTest
