#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "menus/art/MenuArt.h"

namespace Kovra::Verivi::MenuParts {

// The pieces the menus' screens are made of. Sizes and places are canvas units.
Engine::RectTransform* Node(const std::string& name, Engine::Transform* parent, Engine::Vector2 size, Engine::Vector2 at = {});
// A node stretched over its parent.
Engine::RectTransform* Fill(const std::string& name, Engine::Transform* parent);
// An image of the sprite tinted by `color`, which takes no presses.
Engine::UI::Image* Picture(Engine::RectTransform* node, Engine::SpritePtr sprite, Engine::Color color = Engine::Color::white());
// An image of a painted sprite as it is, or a flat colour when nothing could be painted.
Engine::UI::Image* Painted(Engine::RectTransform* node, Engine::SpritePtr sprite, Engine::Color flat);
Engine::Text* Label(const std::string& name, Engine::Transform* parent, const std::string& text, Engine::Vector2 size,
                    Engine::Vector2 at, int fontSize, Engine::Color color = Engine::Color::white());
// A rounded button of `color` with its text.
Engine::Button* PillButton(MenuArt& art, const std::string& name, Engine::Transform* parent, const std::string& text,
                           Engine::Vector2 size, Engine::Vector2 at, Engine::Color color);

}  // namespace Kovra::Verivi::MenuParts
