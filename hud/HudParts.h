#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"

namespace Engine {
class RenderSystem;
class ArtKit;
class Text;
class Transform;
class RectTransform;
namespace UI {
class Image;
}  // namespace UI
}  // namespace Engine

// The building blocks of the match screen's assembly. Canvas positions are from the parent's
// centre, y up.
namespace Prefabs::HudParts {

Engine::RectTransform* Node(const std::string& name, Engine::Transform* parent, Engine::Vector2 size = {0, 0},
                            Engine::Vector2 at = {0, 0});
// A node over the whole of its parent.
Engine::RectTransform* Stretched(const std::string& name, Engine::Transform* parent);
// An image of one colour, or of `sprite` tinted with it.
Engine::UI::Image* Flat(Engine::RectTransform* on, Engine::Color color, bool takesHits = false,
                        Engine::SpritePtr sprite = nullptr);
// Player names and messages are shown as typed, markup included.
Engine::Text* Label(const std::string& name, Engine::Transform* parent, Engine::Vector2 size, Engine::Vector2 at, int fontSize,
                    Engine::Color color = Engine::Color::white(), Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter);
// The painter of the running renderer; none when the game runs without one.
Engine::ArtKit* Art();

}  // namespace Prefabs::HudParts
