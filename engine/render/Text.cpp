/*
 * Turns marked-up strings into positioned, tinted textures and draws them aligned in a rectangle.
 * Draw asks Layout for the text; on a cache miss Layout has the markup split into runs, cuts those
 * into words, fits the words into lines and has the pieces rasterised in white. Three caches stand
 * behind this: fonts by size, textures by size and string, and finished layouts by text, style and
 * width. Alignment and tint are applied only at drawing, so changing them needs no new layout.
 */
#include "engine/render/Text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/log/Debug.h"

namespace Engine {

namespace {
// Not owned; an engine clears it on destruction only if it is itself the current one.
TextEngine* g_text = nullptr;
// A full layout cache drops one entry at a time, while a full texture cache is emptied at once.
constexpr std::size_t kMaxLayouts = 1024;
constexpr std::size_t kMaxRunTextures = 4096;

struct Named {
    const char* name;
    std::uint32_t rgb;
};
// Names must be lower case, since ParseColour lowers its input before comparing; values are
// 0xRRGGBB.
constexpr Named kNamedColours[] = {
    {"aqua", 0x00ffff},  {"black", 0x000000}, {"blue", 0x0000ff},    {"brown", 0xa52a2a},  {"cyan", 0x00ffff},
    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff}, {"green", 0x008000}, {"grey", 0x808080}, {"gray", 0x808080},
    {"lightblue", 0xadd8e6}, {"lime", 0x00ff00}, {"magenta", 0xff00ff}, {"maroon", 0x800000}, {"navy", 0x000080},
    {"olive", 0x808000}, {"orange", 0xffa500}, {"purple", 0x800080}, {"red", 0xff0000},    {"silver", 0xc0c0c0},
    {"teal", 0x008080},  {"white", 0xffffff}, {"yellow", 0xffff00},
};

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Writes to out only on success. Quotes are removed only as a pair, so a lone quote makes the name
// unknown.
bool ParseColour(std::string_view v, Color& out) {
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    if (!v.empty() && v[0] == '#') {
        v.remove_prefix(1);
        if (v.size() != 6 && v.size() != 8) return false;
        // Alpha starts at 255, so six digits give an opaque colour: ff8000 becomes 255, 128, 0,
        // 255.
        int ch[4] = {0, 0, 0, 255};
        for (std::size_t i = 0; i < v.size() / 2; ++i) {
            const int hi = Hex(v[2 * i]), lo = Hex(v[2 * i + 1]);
            if (hi < 0 || lo < 0) return false;
            ch[i] = hi * 16 + lo;
        }
        out = Color32{static_cast<std::uint8_t>(ch[0]), static_cast<std::uint8_t>(ch[1]), static_cast<std::uint8_t>(ch[2]),
                      static_cast<std::uint8_t>(ch[3])}
                  .ToColor();
        return true;
    }
    for (const Named& n : kNamedColours) {
        std::string lower(v);
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        if (lower == n.name) {
            // For orange, 0xffa500, the shifts give 255, 165 and 0.
            out = Color32{static_cast<std::uint8_t>(n.rgb >> 16), static_cast<std::uint8_t>((n.rgb >> 8) & 0xff),
                          static_cast<std::uint8_t>(n.rgb & 0xff), 255}
                      .ToColor();
            return true;
        }
    }
    return false;
}

bool ParseSize(std::string_view v, int& out) {
    // At most four digits keeps n at 9999 or below, so the sum cannot overflow; Font clamps large
    // sizes later.
    if (v.empty() || v.size() > 4) return false;
    int n = 0;
    for (char c : v) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
    }
    if (n <= 0) return false;
    out = n;
    return true;
}
}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, bool richText, Color baseColor, int baseSize) {
    std::vector<TextRun> runs;
    // One open tag. isColour tells which of the two values the tag set; the other is ignored when
    // the stack is replayed.
    struct Open {
        bool isColour;
        Color colour;
        int size;
    };
    std::vector<Open> stack;
    Color colour = baseColor;
    int size = baseSize;
    std::string pending;
    auto flush = [&]() {
        if (pending.empty()) return;
        // Neighbouring text of equal style joins the last run, so an empty pair of tags between
        // "a" and "b" still yields the single run "ab".
        if (!runs.empty() && runs.back().color == colour && runs.back().fontSize == size) runs.back().text += pending;
        else runs.push_back({pending, colour, size});
        pending.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (!richText || c != '<') {
            pending += c;
            ++i;
            continue;
        }
        const std::size_t close = text.find('>', i + 1);
        if (close == std::string_view::npos) {
            pending += c;
            ++i;
            continue;
        }
        const std::string_view tag = text.substr(i + 1, close - i - 1);
        bool known = false;
        Open next{false, colour, size};
        if (tag.starts_with("color=")) {
            Color parsed;
            if (ParseColour(tag.substr(6), parsed)) {
                known = true;
                next.isColour = true;
                // The base alpha scales the tag's own, so faded text stays faded: a base of 0.5
                // with an opaque tag gives 0.5.
                next.colour = {parsed.r, parsed.g, parsed.b, parsed.a * baseColor.a};
            }
        } else if (tag.starts_with("size=")) {
            int parsed = 0;
            if (ParseSize(tag.substr(5), parsed)) {
                known = true;
                next.size = parsed;
            }
        } else if ((tag == "/color" || tag == "/size") && !stack.empty() && stack.back().isColour == (tag == "/color")) {
            // Pending text is flushed before the style changes, because flush stamps it with the
            // current colour and size.
            flush();
            stack.pop_back();
            colour = baseColor;
            size = baseSize;
            // The style is rebuilt from the base by replaying the tags still open, the innermost
            // winning. Closing a size of 40 inside a size of 20 therefore returns to 20, and an
            // open colour is kept.
            for (const Open& o : stack) {
                if (o.isColour) colour = o.colour;
                else size = o.size;
            }
            i = close + 1;
            continue;
        }
        if (!known) {
            // Only the "<" is taken as text and scanning goes on right after it, so a real tag
            // that starts before the same ">" is still found, as in "<<size=20>".
            pending += c;
            ++i;
            continue;
        }
        flush();
        stack.push_back(next);
        if (next.isColour) colour = next.colour;
        else size = next.size;
        i = close + 1;
    }
    flush();
    return runs;
}

// Closes its font when destroyed, so SDL_ttf must still be running whenever fonts_ is cleared.
struct TextEngine::FontHandle {
    TTF_Font* font = nullptr;
    ~FontHandle() {
        if (font) TTF_CloseFont(font);
    }
};

TextEngine::TextEngine(Renderer& renderer, std::string fontPath) : renderer_(renderer), fontPath_(std::move(fontPath)) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        Debug::LogError(std::string("text: ") + TTF_GetError());
        return;
    }
    // Opening one size proves the font file usable. If this fails ready_ stays false and Draw does
    // nothing.
    ready_ = Font(36) != nullptr;
}

TextEngine::~TextEngine() {
    layouts_.clear();
    runTextures_.clear();
    fonts_.clear();
    if (g_text == this) g_text = nullptr;
    // TTF stays initialised: other engines (tests make several) may still hold fonts.
}

TextEngine* TextEngine::Current() { return g_text; }
void TextEngine::SetCurrent(TextEngine* engine) { g_text = engine; }

std::string TextEngine::DefaultFontPath() {
    namespace fs = std::filesystem;
    std::vector<fs::path> tries;
    if (const char* a = std::getenv("VERIVI_ASSETS")) tries.push_back(fs::path(a) / "fonts" / "DejaVuSans.ttf");
    if (char* base = SDL_GetBasePath()) {
        tries.push_back(fs::path(base) / "assets" / "fonts" / "DejaVuSans.ttf");
        tries.push_back(fs::path(base) / ".." / "assets" / "fonts" / "DejaVuSans.ttf");
        SDL_free(base);
    }
    tries.emplace_back("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    for (const auto& p : tries) {
        // The error_code overload keeps an unreadable path from throwing; it just counts as not
        // found.
        std::error_code ec;
        if (fs::exists(p, ec)) return p.string();
    }
    // With no file found the last path is returned anyway, and the failure shows up when Font
    // tries to open it.
    return tries.back().string();
}

TextEngine::FontHandle* TextEngine::Font(int size) {
    size = std::clamp(size, 1, 512);
    auto it = fonts_.find(size);
    // A size that failed to open stays in the map with a null font, so it is neither retried nor
    // logged again.
    if (it != fonts_.end()) return it->second->font ? it->second.get() : nullptr;
    auto h = std::make_unique<FontHandle>();
    h->font = TTF_OpenFont(fontPath_.c_str(), size);
    if (h->font == nullptr) Debug::LogError("text: cannot open font " + fontPath_ + ": " + TTF_GetError());
    // The pointer is taken before the handle moves into the map; it stays good there because the
    // map owns the handle through a unique_ptr.
    FontHandle* raw = h->font ? h.get() : nullptr;
    fonts_.emplace(size, std::move(h));
    return raw;
}

TexturePtr TextEngine::Rasterise(const std::string& run, int size) {
    // The size is all digits, so the first bar ends it and bars within the run cause no clash:
    // "36|a|b".
    const std::string key = std::to_string(size) + '|' + run;
    if (auto it = runTextures_.find(key); it != runTextures_.end()) return it->second;
    FontHandle* f = Font(size);
    if (f == nullptr) return nullptr;
    // White glyphs let one texture serve every colour, as the tint is multiplied in when drawing.
    SDL_Surface* s = TTF_RenderUTF8_Blended(f->font, run.c_str(), SDL_Color{255, 255, 255, 255});
    if (s == nullptr) return nullptr;
    ++rasterisations_;
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(s);
    if (conv == nullptr) return nullptr;
    Image img(conv->w, conv->h);
    // Rows are copied one by one because the surface's pitch may be larger than width times 4,
    // while the image is tightly packed.
    for (int y = 0; y < conv->h; ++y) {
        std::memcpy(&img.pixels[static_cast<std::size_t>(y) * conv->w], static_cast<const char*>(conv->pixels) + y * conv->pitch,
                    static_cast<std::size_t>(conv->w) * 4);
    }
    SDL_FreeSurface(conv);
    TexturePtr tex = renderer_.CreateTexture(img, "text:" + key);
    if (runTextures_.size() >= kMaxRunTextures) runTextures_.clear();  // layouts keep what they use
    runTextures_.emplace(key, tex);
    return tex;
}

// Alignment is left out because Draw applies it. The text comes last, so bars inside it cannot be
// taken for separators.
std::string TextEngine::CacheKey(const std::string& text, const TextStyle& s, float maxWidth) const {
    std::string k;
    k.reserve(text.size() + 48);
    k += std::to_string(s.fontSize);
    k += s.richText ? 'r' : 'p';
    k += s.wrap ? 'w' : 'n';
    k += std::to_string(static_cast<int>(s.lineSpacing * 100.0f));
    k += '|';
    // Without wrapping the width has no effect, so it is keyed as 0 and all widths share one
    // layout.
    k += std::to_string(s.wrap ? static_cast<int>(maxWidth) : 0);
    k += '|';
    const Color32 c = Color32::From(s.color);
    k += std::to_string((c.r << 24) | (c.g << 16) | (c.b << 8) | c.a);
    k += '|';
    k += text;
    return k;
}

// The returned reference points into the cache and holds until a later call evicts that entry, so
// finish with it before laying out other texts.
const TextLayout& TextEngine::Layout(const std::string& text, const TextStyle& style, float maxWidth) {
    const std::string key = CacheKey(text, style, maxWidth);
    if (auto it = layouts_.find(key); it != layouts_.end()) {
        // Moves the key to the front as most recently used; splice keeps the stored iterator
        // valid.
        lru_.splice(lru_.begin(), lru_, it->second.pos);
        return it->second.layout;
    }
    TextLayout out;
    const std::vector<TextRun> runs = ParseRichText(text, style.richText, style.color, style.fontSize);
    for (const TextRun& r : runs) out.plain += r.text;

    // Words: stretches ending after a space, split at line breaks, each in one run's style.
    struct Word {
        std::string text;
        std::size_t run;
        bool breakAfter;
    };
    std::vector<Word> words;
    for (std::size_t ri = 0; ri < runs.size(); ++ri) {
        std::string cur;
        const std::string& t = runs[ri].text;
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') continue;
            if (t[i] == '\n') {
                // The word may be empty here: it still carries the break, which is how blank lines
                // survive.
                words.push_back({cur, ri, true});
                cur.clear();
                continue;
            }
            cur += t[i];
            if (t[i] == ' ') {
                words.push_back({cur, ri, false});
                cur.clear();
            }
        }
        if (!cur.empty()) words.push_back({cur, ri, false});
    }

    // Gives 0 for empty text or when the font cannot be opened.
    auto measure = [&](const std::string& s, int size) {
        int w = 0, h = 0;
        if (FontHandle* f = Font(size); f != nullptr && !s.empty()) TTF_SizeUTF8(f->font, s.c_str(), &w, &h);
        return static_cast<float>(w);
    };
    struct LinePiece {
        std::string text;
        std::size_t run;
        float x, w;
    };
    std::vector<std::vector<LinePiece>> lines(1);
    float x = 0.0f;
    const bool wrap = style.wrap && maxWidth > 0.0f;
    for (const Word& wd : words) {
        const int size = runs[wd.run].fontSize;
        float w = measure(wd.text, size);
        std::string trimmed = wd.text;
        while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
        // Trailing spaces do not count towards overflow. With a width of 100 and x at 60, "cat "
        // measuring 45 but 38 without its space ends at 98 and stays on the line.
        const float wTrim = trimmed.size() == wd.text.size() ? w : measure(trimmed, size);
        // The test on x keeps a word wider than the limit from leaving an empty line before it;
        // such a word simply overflows.
        if (wrap && x > 0.0f && x + wTrim > maxWidth) {
            lines.emplace_back();
            x = 0.0f;
        }
        auto& line = lines.back();
        // Words of one run merge into a single piece, so they share one texture. The joined text
        // is measured afresh because kerning can make it differ from the sum of its words.
        if (!line.empty() && line.back().run == wd.run) {
            line.back().text += wd.text;
            line.back().w = measure(line.back().text, size);
            x = line.back().x + line.back().w;
        } else if (!wd.text.empty()) {
            line.push_back({wd.text, wd.run, x, w});
            x += w;
        }
        if (wd.breakAfter) {
            lines.emplace_back();
            x = 0.0f;
        }
    }

    float y = 0.0f;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        int ascent = 0, skip = 0;
        for (const LinePiece& p : lines[li]) {
            if (FontHandle* f = Font(runs[p.run].fontSize)) {
                ascent = std::max(ascent, TTF_FontAscent(f->font));
                skip = std::max(skip, TTF_FontLineSkip(f->font));
            }
        }
        // A line without pieces takes its height from the style's own font, so blank lines still
        // take up room.
        if (skip == 0) {
            if (FontHandle* f = Font(style.fontSize)) {
                ascent = TTF_FontAscent(f->font);
                skip = TTF_FontLineSkip(f->font);
            }
        }
        float lineWidth = 0.0f;
        for (const LinePiece& p : lines[li]) {
            std::string shown = p.text;
            // Spaces at the end of a line are dropped so that they do not shift centred or
            // right-aligned text.
            if (&p == &lines[li].back()) {
                while (!shown.empty() && shown.back() == ' ') shown.pop_back();
            }
            if (shown.empty()) continue;
            FontHandle* f = Font(runs[p.run].fontSize);
            TexturePtr tex = Rasterise(shown, runs[p.run].fontSize);
            if (!tex || f == nullptr) continue;
            TextPiece piece;
            piece.texture = tex;
            piece.x = p.x;
            // Lines up the baselines of mixed sizes: with a tallest ascent of 30, a piece with
            // ascent 20 starts 10 lower.
            piece.yFromTop = y + static_cast<float>(ascent - TTF_FontAscent(f->font));
            piece.width = static_cast<float>(tex->width());
            piece.height = static_cast<float>(tex->height());
            piece.color = runs[p.run].color;
            piece.line = static_cast<int>(li);
            piece.text = shown;
            lineWidth = std::max(lineWidth, p.x + piece.width);
            out.pieces.push_back(std::move(piece));
        }
        out.lineWidths.push_back(lineWidth);
        out.width = std::max(out.width, lineWidth);
        // Spacing applies between lines, not after the last: two lines of 40 at spacing 1.5 give
        // 60 + 40 = 100.
        y += static_cast<float>(skip) * (li + 1 < lines.size() ? style.lineSpacing : 1.0f);
    }
    out.height = y;

    if (layouts_.size() >= kMaxLayouts) {
        // The map entry goes first, since its key is read from the list node that pop_back
        // destroys.
        layouts_.erase(lru_.back());
        lru_.pop_back();
    }
    lru_.push_front(key);
    auto [it, ok] = layouts_.emplace(key, Entry{std::move(out), lru_.begin()});
    return it->second.layout;
}

void TextEngine::Draw(Renderer& renderer, const std::string& text, const TextStyle& style, Rect rect, Color tint,
                      int sortingLayer, int order) {
    if (!ready_) return;
    const TextLayout& l = Layout(text, style, rect.width);
    const int a = static_cast<int>(style.alignment);
    // TextAnchor is ordered in rows of three, so MiddleRight, 5, gives column 2 and row 1.
    const int col = a % 3, row = a / 3;
    float top = rect.yMax();
    // Here y grows upwards and top is the block's upper edge: a block 40 high in a rectangle from
    // 0 to 100 gets 50 + 20 = 70.
    if (row == 1) top = rect.y + rect.height * 0.5f + l.height * 0.5f;
    else if (row == 2) top = rect.y + l.height;
    DrawTag tag{DrawKind::Text, l.plain, "", sortingLayer, order};
    for (const TextPiece& p : l.pieces) {
        const float lw = l.lineWidths[static_cast<std::size_t>(p.line)];
        float x0 = rect.x;
        if (col == 1) x0 = rect.x + (rect.width - lw) * 0.5f;
        else if (col == 2) x0 = rect.xMax() - lw;
        // Offsets run down from the top, but a rectangle starts at its lower edge, so the height
        // is subtracted too. Rounding puts the piece's origin on whole canvas pixels.
        const Rect dst{std::round(x0 + p.x), std::round(top - p.yFromTop - p.height), p.width, p.height};
        tag.part = p.text;
        renderer.DrawRect(p.texture.get(), dst, {0, 0, 1, 1}, p.color * tint, tag);
    }
}

}  // namespace Engine
