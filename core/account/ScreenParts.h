/*
 * Builds the parts of the account screens in code. Node makes a sized rectangle under a parent,
 * and the other helpers start from such a node and add a text, a colour or a button to it.
 */
#pragma once

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Kovra::Verivi::AccountScreens {

inline Engine::RectTransform* Node(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                                   Engine::Vector2 at = {}) {
    // The cast relies on the object being created with RectTransform as its transform type.
    auto* rt = static_cast<Engine::RectTransform*>(
        Engine::GameObject::Create<Engine::RectTransform>(name, parent)->transform());
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(at);
    return rt;
}

// The box has a fixed size of 900 by 100 and the text is centred in it, so the position gives the
// middle of the text.
inline Engine::Text* Label(const std::string& name, Engine::Transform* parent, const std::string& text,
                           Engine::Vector2 at) {
    auto* label = Node(name, parent, {900, 100}, at)->gameObject()->AddComponent<Engine::Text>();
    label->text = text;
    label->alignment = Engine::TextAnchor::MiddleCenter;
    return label;
}

// The screens' colours: a card on a dimmed game, buttons that read as buttons.
inline constexpr Engine::Color kScrim{0.0f, 0.0f, 0.0f, 0.65f};
// Channels run from 0 to 1. An alpha of 1 makes the card opaque, while the scrim's 0.65 lets the
// game show through.
inline constexpr Engine::Color kCard{0.16f, 0.19f, 0.27f, 1.0f};
inline constexpr Engine::Color kButton{0.13f, 0.55f, 0.33f, 1.0f};
inline constexpr Engine::Color kField{0.93f, 0.93f, 0.95f, 1.0f};
inline constexpr Engine::Color kFieldText{0.12f, 0.12f, 0.16f, 1.0f};

inline Engine::UI::Image* Fill(Engine::RectTransform* node, Engine::Color color) {
    auto* image = node->gameObject()->AddComponent<Engine::UI::Image>();
    image->color = color;
    return image;
}

// A node that covers its parent's whole rectangle.
inline Engine::RectTransform* Cover(const std::string& name, Engine::Transform* parent) {
    // The size is an addition to the span between the anchors. With the anchors on the parent's
    // corners, zero gives exactly the parent's size.
    auto* rt = Node(name, parent, {0, 0});
    rt->setAnchorMin({0, 0});
    rt->setAnchorMax({1, 1});
    return rt;
}

inline Engine::Button* TextButton(const std::string& name, Engine::Transform* parent, const std::string& text,
                                  Engine::Vector2 at) {
    auto* node = Node(name, parent, {600, 120}, at);
    Fill(node, kButton);
    // The label is a child of the button's node at offset zero, so it moves and hides with the
    // button.
    Label(name + " Text", node, text, {});
    return node->gameObject()->AddComponent<Engine::Button>();
}

}  // namespace Kovra::Verivi::AccountScreens
