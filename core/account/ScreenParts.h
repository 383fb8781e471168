#pragma once

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Kovra::Verivi::AccountScreens {

inline Engine::RectTransform* Node(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                                   Engine::Vector2 at = {}) {
    auto* rt = static_cast<Engine::RectTransform*>(
        Engine::GameObject::Create<Engine::RectTransform>(name, parent)->transform());
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(at);
    return rt;
}

inline Engine::Text* Label(const std::string& name, Engine::Transform* parent, const std::string& text,
                           Engine::Vector2 at) {
    auto* label = Node(name, parent, {900, 100}, at)->gameObject()->AddComponent<Engine::Text>();
    label->text = text;
    label->alignment = Engine::TextAnchor::MiddleCenter;
    return label;
}

inline Engine::Button* TextButton(const std::string& name, Engine::Transform* parent, const std::string& text,
                                  Engine::Vector2 at) {
    auto* node = Node(name, parent, {600, 120}, at);
    Label(name + " Text", node, text, {});
    return node->gameObject()->AddComponent<Engine::Button>();
}

}  // namespace Kovra::Verivi::AccountScreens
