#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Rect.h"
#include "engine/render/Renderer.h"

namespace Engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct TextStyle {
    int fontSize = 36;               // pixels of the canvas
    Color color = Color::white();
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;            // off for names and messages that come from other players
    bool wrap = true;                // break lines at spaces to fit the rectangle's width
    float lineSpacing = 1.0f;
    bool operator==(const TextStyle&) const = default;
};

// A stretch of text in one colour and size, after the markup was read.
struct TextRun {
    std::string text;
    Color color;
    int fontSize = 36;
    bool operator==(const TextRun&) const = default;
};

// Reads `<color=#rrggbb>`, `<color=#rrggbbaa>`, `<color=name>` / `<color="name">`, `<size=N>` and
// their closing tags, nested. A tag it does not know, and a closing tag that does not match the
// innermost open one, are shown as written; a tag left open holds to the end. With `richText` off
// the whole string is shown as written.
std::vector<TextRun> ParseRichText(std::string_view text, bool richText, Color baseColor, int baseSize);

// A laid-out text: its pieces in canvas pixels relative to the top-left of the text block.
struct TextPiece {
    TexturePtr texture;  // white glyphs, tinted by `color` when drawn
    float x = 0, yFromTop = 0, width = 0, height = 0;
    Color color;
    int line = 0;
    std::string text;
};
struct TextLayout {
    std::vector<TextPiece> pieces;
    std::vector<float> lineWidths;
    float width = 0, height = 0;   // the block's size (the preferred size)
    std::string plain;              // the text as it shows, without markup
};

// Fonts, layout and the cache of rasterised text. Unchanged text (same string, style and width)
// is drawn from the cache: nothing is rasterised again.
class TextEngine {
public:
    // `renderer` makes the textures of rasterised text; it must outlive the engine's use.
    explicit TextEngine(Renderer& renderer, std::string fontPath = DefaultFontPath());
    ~TextEngine();
    TextEngine(const TextEngine&) = delete;
    TextEngine& operator=(const TextEngine&) = delete;

    // The engine of the running presentation, or null (tests without one).
    static TextEngine* Current();
    static void SetCurrent(TextEngine* engine);
    // DejaVu Sans in the assets folder ($VERIVI_ASSETS/fonts, else beside the program), else the system's.
    static std::string DefaultFontPath();

    bool ready() const { return ready_; }

    // `maxWidth` <= 0 means no wrapping width.
    const TextLayout& Layout(const std::string& text, const TextStyle& style, float maxWidth);
    Vector2 PreferredSize(const std::string& text, const TextStyle& style, float maxWidth) {
        const TextLayout& l = Layout(text, style, maxWidth);
        return {l.width, l.height};
    }
    // Draws into `rect` (canvas pixels, lower-left origin) aligned by the style; `tint` multiplies
    // every colour (alpha of groups and fades).
    void Draw(Renderer& renderer, const std::string& text, const TextStyle& style, Rect rect, Color tint = Color::white(),
              int sortingLayer = 0, int order = 0);

    // How many runs of text were rasterised since the engine was made.
    std::uint64_t rasterisations() const { return rasterisations_; }
    std::size_t cachedLayouts() const { return layouts_.size(); }

private:
    struct FontHandle;
    FontHandle* Font(int size);
    TexturePtr Rasterise(const std::string& run, int size);
    std::string CacheKey(const std::string& text, const TextStyle& style, float maxWidth) const;

    Renderer& renderer_;
    std::string fontPath_;
    bool ready_ = false;
    std::unordered_map<int, std::unique_ptr<FontHandle>> fonts_;
    // Layouts by key, least recently used dropped first.
    std::list<std::string> lru_;
    struct Entry {
        TextLayout layout;
        std::list<std::string>::iterator pos;
    };
    std::unordered_map<std::string, Entry> layouts_;
    std::unordered_map<std::string, TexturePtr> runTextures_;
    std::uint64_t rasterisations_ = 0;
};

}  // namespace Engine
