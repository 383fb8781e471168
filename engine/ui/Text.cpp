/*
 * Hands a text widget's content and style to the current text engine for measuring and drawing.
 * Style gathers the fields anew on each call, so changes to them need no further step. Without an
 * engine the preferred size is zero and nothing is drawn.
 */
#include "engine/ui/Text.h"

namespace Engine {

TextStyle Text::Style() const {
    TextStyle s;
    s.fontSize = fontSize;
    s.color = color;
    s.alignment = alignment;
    s.richText = richText;
    s.wrap = wrap;
    return s;
}

std::string Text::shownText() const {
    std::string out;
    for (const TextRun& run : ParseRichText(text, richText, color, fontSize)) out += run.text;
    return out;
}

Vector2 Text::preferredSize() const {
    TextEngine* engine = TextEngine::Current();
    if (engine == nullptr) return {};
    const RectTransform* rt = rectTransform();
    // The rect's width is passed on only when wrapping; otherwise the width is 0.
    return engine->PreferredSize(text, Style(), wrap && rt != nullptr ? rt->rect().width : 0.0f);
}

void Text::Draw(Renderer& renderer, Color tint, const UIRect* clip) const {
    TextEngine* engine = TextEngine::Current();
    const RectTransform* rt = rectTransform();
    if (engine == nullptr || rt == nullptr || text.empty()) return;
    const UIRect r = rt->ScreenRect();
    // Text is not cut at mask edges; a text wholly outside its mask is left out.
    if (clip != nullptr && (r.x >= clip->x + clip->width || r.x + r.width <= clip->x || r.y >= clip->y + clip->height ||
                            r.y + r.height <= clip->y)) {
        return;
    }
    // The tint brings the alpha inherited from the canvas groups, and the widget's own alpha is
    // multiplied in here.
    tint.a *= renderAlpha();
    engine->Draw(renderer, text, Style(), Rect{r.x, r.y, r.width, r.height}, tint);
}

}  // namespace Engine
