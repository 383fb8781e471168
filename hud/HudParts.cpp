/*
 * Builds the small canvas pieces that the match screen is put together from. Node makes a sized
 * and placed object; Stretched and Label start from it, and Flat adds an image to a node that
 * already exists.
 */
#include "hud/HudParts.h"

#include "engine/object/GameObject.h"
#include "engine/render/ArtKit.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Prefabs::HudParts {

using Engine::RectTransform;

RectTransform* Node(const std::string& name, Engine::Transform* parent, Engine::Vector2 size, Engine::Vector2 at) {
    // The object is created with a RectTransform as its transform, which is what makes the
    // downcast valid.
    auto* rt = static_cast<RectTransform*>(Engine::GameObject::Create<RectTransform>(name, parent)->transform());
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(at);
    return rt;
}

RectTransform* Stretched(const std::string& name, Engine::Transform* parent) {
    RectTransform* rt = Node(name, parent);
    rt->setAnchorMin({0, 0});
    rt->setAnchorMax({1, 1});
    // With the anchors on the parent's corners the size is an addition to the parent's own, so
    // zero means an exact fit.
    rt->setSizeDelta({0, 0});
    return rt;
}

Engine::UI::Image* Flat(RectTransform* on, Engine::Color color, bool takesHits, Engine::SpritePtr sprite) {
    auto* image = on->gameObject()->AddComponent<Engine::UI::Image>();
    image->color = color;
    image->raycastTarget = takesHits;
    image->sprite = std::move(sprite);
    return image;
}

Engine::Text* Label(const std::string& name, Engine::Transform* parent, Engine::Vector2 size, Engine::Vector2 at, int fontSize,
                    Engine::Color color, Engine::TextAnchor alignment) {
    auto* text = Node(name, parent, size, at)->gameObject()->AddComponent<Engine::Text>();
    text->fontSize = fontSize;
    text->color = color;
    text->alignment = alignment;
    // Text lets touches through to whatever lies under it.
    text->raycastTarget = false;
    text->richText = false;
    return text;
}

Engine::ArtKit* Art() {
    Engine::RenderSystem* rs = Engine::RenderSystem::Current();
    return rs != nullptr ? &rs->art() : nullptr;
}

}  // namespace Prefabs::HudParts
