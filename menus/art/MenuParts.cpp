/*
 * Builds menu pieces in code by making a node under a parent and adding components to it. Fill,
 * Label and PillButton get their node from Node, while Picture and Painted dress a node the caller
 * already has. Painted settles the tint and hands over to Picture, so image setup stays in one
 * place.
 */
#include "menus/art/MenuParts.h"

#include <utility>

#include "engine/object/GameObject.h"

namespace Kovra::Verivi::MenuParts {

Engine::RectTransform* Node(const std::string& name, Engine::Transform* parent, Engine::Vector2 size, Engine::Vector2 at) {
    // The cast holds because the object is created with a RectTransform as its transform.
    auto* rt = static_cast<Engine::RectTransform*>(Engine::GameObject::Create<Engine::RectTransform>(name, parent)->transform());
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(at);
    return rt;
}

Engine::RectTransform* Fill(const std::string& name, Engine::Transform* parent) {
    Engine::RectTransform* rt = Node(name, parent, {0, 0});
    // Anchors on opposite corners with a zero size delta leave no margin, so the node follows its
    // parent's size.
    rt->setAnchorMin({0, 0});
    rt->setAnchorMax({1, 1});
    return rt;
}

Engine::UI::Image* Picture(Engine::RectTransform* node, Engine::SpritePtr sprite, Engine::Color color) {
    auto* image = node->gameObject()->AddComponent<Engine::UI::Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    image->raycastTarget = false;
    return image;
}

Engine::UI::Image* Painted(Engine::RectTransform* node, Engine::SpritePtr sprite, Engine::Color flat) {
    // Must be read before the sprite is moved away, since a moved-from pointer no longer tells
    // whether there was a picture.
    const bool pictured = sprite != nullptr;
    return Picture(node, std::move(sprite), pictured ? Engine::Color::white() : flat);
}

Engine::Text* Label(const std::string& name, Engine::Transform* parent, const std::string& text, Engine::Vector2 size,
                    Engine::Vector2 at, int fontSize, Engine::Color color) {
    auto* label = Node(name, parent, size, at)->gameObject()->AddComponent<Engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = Engine::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    return label;
}

Engine::Button* PillButton(MenuArt& art, const std::string& name, Engine::Transform* parent, const std::string& text,
                           Engine::Vector2 size, Engine::Vector2 at, Engine::Color color) {
    Engine::RectTransform* node = Node(name, parent, size, at);
    auto* image = Painted(node, art.Pill(static_cast<int>(size.x), static_cast<int>(size.y), color), color);
    // Picture turned presses off, and the button needs them. The label keeps them off, so it
    // doesn't catch presses meant for the pill.
    image->raycastTarget = true;
    // The font size is cut to a whole number: a height of 90 gives 37.
    Label("Text", node, text, size, {0, 3}, static_cast<int>(size.y * 0.42f), Engine::Color::white());
    return node->gameObject()->AddComponent<Engine::Button>();
}

}  // namespace Kovra::Verivi::MenuParts
