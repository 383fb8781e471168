#pragma once

#include <string>

#include "engine/render/Text.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// A text widget drawn by the render layer's text engine inside its rect. `richText` off shows markup
// as typed (names and messages from other players).
class Text : public Cloneable<Text, Graphic> {
public:
    std::string text;
    int fontSize = 36;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    bool wrap = true;

    // The text as it shows, without markup.
    std::string shownText() const;
    Vector2 preferredSize() const;
    void Draw(Renderer& renderer, Color tint, const UIRect* clip) const override;

private:
    TextStyle Style() const;
};

}  // namespace Engine
