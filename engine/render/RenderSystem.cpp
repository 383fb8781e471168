/*
 * Draws a frame by sorting the active world drawables, turning each sprite into rectangles and
 * sending those to the Renderer, then running the overlays on top. A sprite goes through
 * DrawSprite, which cuts it into pieces in local space, maps their corners to the screen and emits
 * quads or arc fans. Each RenderSystem makes itself current on construction and remembers the one
 * before, so that systems ending in reverse order restore each other. The text engine and art kit
 * are built on the owned renderer and are released before it.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/World.h"
#include "engine/render/ArtKit.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {

namespace {
RenderSystem* g_current = nullptr;

// Local-space rectangle of a sprite piece and its uv rectangle.
struct Piece {
    Rect local;
    Rect uv;
};

// Splits a uv span that runs past 1 (after a texture offset) so each part stays inside 0..1;
// SDL's renderer clamps uvs instead of wrapping them.
void SplitWrapped(float p0, float p1, float u0, float u1, std::vector<std::pair<Vector2, Vector2>>& out) {
    // out: (local from, to), (uv from, to)
    float start = u0 - std::floor(u0);
    // With p 0..100 and u 0.75..1.75 the span is 1. The first pass takes 0.25, giving p 0..25 with
    // uv 0.75..1, and the second takes 0.75, giving p 25..100 with uv 0..0.75. A span of zero or
    // less yields nothing, and the small tolerance keeps rounding from adding a sliver at the end.
    const float span = u1 - u0;
    float done = 0.0f;
    while (done < span - 1e-6f) {
        const float take = std::min(span - done, 1.0f - start);
        const float a = p0 + (p1 - p0) * (done / span);
        const float b = p0 + (p1 - p0) * ((done + take) / span);
        out.push_back({{a, b}, {start, start + take}});
        done += take;
        start = 0.0f;
    }
}

// Each axis is split on its own and the results are crossed, so an offset that wraps both ways
// gives four pieces. In the pairs, x and y of a Vector2 hold the from and to of one axis. Without
// an offset the rectangle passes through whole.
void AddSimplePieces(const Rect& local, const Rect& uv, Vector2 offset, std::vector<Piece>& out) {
    if (offset.x == 0.0f && offset.y == 0.0f) {
        out.push_back({local, uv});
        return;
    }
    std::vector<std::pair<Vector2, Vector2>> xs, ys;
    SplitWrapped(local.x, local.xMax(), uv.x + offset.x, uv.xMax() + offset.x, xs);
    SplitWrapped(local.y, local.yMax(), uv.y + offset.y, uv.yMax() + offset.y, ys);
    for (auto& [px, ux] : xs) {
        for (auto& [py, uy] : ys) {
            out.push_back({{px.x, py.x, px.y - px.x, py.y - py.x}, {ux.x, uy.x, ux.y - ux.x, uy.y - uy.x}});
        }
    }
}

// Nine pieces: corners keep their size, edges and centre stretch.
void AddSlicedPieces(const Sprite& s, Rect local, std::vector<Piece>& out) {
    const SpriteBorder b = s.border();
    const float ppu = s.pixelsPerUnit();
    const Rect uv = s.uvRect();
    const float tw = static_cast<float>(s.texture()->width()), th = static_cast<float>(s.texture()->height());
    // Borders are in texture pixels, so they are divided by pixels per unit for local positions
    // and by the texture size for uvs. A left border of 20 at 100 pixels per unit on a texture 200
    // wide is 0.2 units and 0.1 of uv.
    const float lx[4] = {local.x, local.x + b.left / ppu, local.xMax() - b.right / ppu, local.xMax()};
    const float ly[4] = {local.y, local.y + b.bottom / ppu, local.yMax() - b.top / ppu, local.yMax()};
    const float ux[4] = {uv.x, uv.x + b.left / tw, uv.xMax() - b.right / tw, uv.xMax()};
    const float uy[4] = {uv.y, uv.y + b.bottom / th, uv.yMax() - b.top / th, uv.yMax()};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            // A zero border makes an empty row or column, which is left out.
            if (lx[i + 1] <= lx[i] || ly[j + 1] <= ly[j]) continue;
            out.push_back({{lx[i], ly[j], lx[i + 1] - lx[i], ly[j + 1] - ly[j]}, {ux[i], uy[j], ux[i + 1] - ux[i], uy[j + 1] - uy[j]}});
        }
    }
}

// Whole tiles of the sprite's size from the lower-left; the last row and column are cut.
void AddTiledPieces(const Sprite& s, Rect local, std::vector<Piece>& out) {
    const Vector2 tile = s.size();
    const Rect uv = s.uvRect();
    // A zero step would keep the loops below from ever ending.
    if (tile.x <= 0 || tile.y <= 0) return;
    // A width of 2.5 with tiles 1 wide gives widths 1, 1 and 0.5, the last showing the left half
    // of the uv rectangle. The tolerance avoids an extra, almost empty tile when rounding leaves y
    // or x just short of the edge.
    for (float y = local.y; y < local.yMax() - 1e-5f; y += tile.y) {
        const float h = std::min(tile.y, local.yMax() - y);
        for (float x = local.x; x < local.xMax() - 1e-5f; x += tile.x) {
            const float w = std::min(tile.x, local.xMax() - x);
            out.push_back({{x, y, w, h}, {uv.x, uv.y, uv.width * (w / tile.x), uv.height * (h / tile.y)}});
        }
    }
}

// The part of a rectangle swept from 12 o'clock clockwise through `arcDeg`, as a triangle fan.
void DrawArcFill(Renderer& r, const Texture* tex, const Vector2 quad[4], Rect uv, float arcDeg, Color color, const DrawTag& tag) {
    if (arcDeg <= 0.0f) return;
    arcDeg = std::min(arcDeg, 360.0f);
    // Corners 0 and 2 are opposite, so their midpoint is the centre. Working along the quad's own
    // axes makes the sweep follow rotation and mirroring.
    const Vector2 c = (quad[0] + quad[2]) * 0.5f;
    const Vector2 ax = (quad[1] - quad[0]) * 0.5f;  // half extent along local x
    const Vector2 ay = (quad[3] - quad[0]) * 0.5f;
    auto at = [&](float deg) {
        // Point on the unit square's edge at this angle (clockwise from up), in -1..1.
        const float rad = deg * 3.14159265f / 180.0f;
        float sx = std::sin(rad), sy = std::cos(rad);
        // Dividing by the larger component pushes the circle point out to the square: 45° gives
        // (0.707, 0.707), which becomes the corner (1, 1).
        const float m = std::max(std::fabs(sx), std::fabs(sy));
        sx /= m;
        sy /= m;
        Vertex v;
        v.position = c + ax * sx + ay * sy;
        v.color = color;
        v.uv = {uv.x + uv.width * (sx + 1) * 0.5f, uv.y + uv.height * (sy + 1) * 0.5f};
        return v;
    };
    std::vector<Vertex> verts;
    std::vector<int> idx;
    Vertex centre;
    centre.position = c;
    centre.color = color;
    centre.uv = {uv.x + uv.width * 0.5f, uv.y + uv.height * 0.5f};
    verts.push_back(centre);
    // Stop at every corner (45°, 135°, …) so the square's outline stays exact.
    std::vector<float> angles{0.0f};
    // An arc of 100 stops at 0, 45 and 100, which makes two triangles; a full 360 stops at 0, 45,
    // 135, 225, 315 and 360, which makes five. The strict comparison keeps an arc that ends on a
    // corner from listing it twice.
    for (float a = 45.0f; a < arcDeg; a += 90.0f) angles.push_back(a);
    angles.push_back(arcDeg);
    for (float a : angles) verts.push_back(at(a));
    for (std::size_t i = 1; i + 1 < verts.size(); ++i) {
        idx.push_back(0);
        idx.push_back(static_cast<int>(i));
        idx.push_back(static_cast<int>(i + 1));
    }
    r.DrawGeometry(tex, verts, idx, tag);
}
}  // namespace

RenderSystem::RenderSystem(std::unique_ptr<Renderer> renderer) : renderer_(std::move(renderer)) {
    text_ = std::make_unique<TextEngine>(*renderer_);
    art_ = std::make_unique<ArtKit>(*renderer_);
    // Remembered before the line below replaces it, for the destructor to put back.
    previous_ = g_current;
    g_current = this;
    TextEngine::SetCurrent(text_.get());
}

RenderSystem::~RenderSystem() {
    // Must come first, while the renderer still holds the last frame.
    if (!screenshotPath_.empty()) WriteScreenshot(screenshotPath_);
    // The current pointers are handed back only if they are still this system's, so a newer system
    // that is current stays so.
    if (TextEngine::Current() == text_.get()) TextEngine::SetCurrent(previous_ ? &previous_->text() : nullptr);
    if (g_current == this) g_current = previous_;
    text_.reset();
    art_.reset();
}

RenderSystem* RenderSystem::Current() { return g_current; }

int RenderSystem::AddOverlay(std::function<void(Renderer&)> draw) {
    // Ids count up from 1 and are not reused after a removal, so an old id cannot remove a newer
    // overlay.
    overlays_.emplace_back(nextOverlay_, std::move(draw));
    return nextOverlay_++;
}

void RenderSystem::RemoveOverlay(int id) {
    // The remaining overlays keep their drawing order; an unknown id changes nothing.
    overlays_.erase(std::remove_if(overlays_.begin(), overlays_.end(), [&](const auto& o) { return o.first == id; }),
                    overlays_.end());
}

bool RenderSystem::WriteScreenshot(const std::string& path) {
    Image img;
    // Fails before the first Render and also with a backend that keeps no pixels.
    if (!rendered_ || !renderer_->ReadPixels(img)) {
        Debug::LogError("screenshot: no rendered frame to write to " + path);
        return false;
    }
    return SavePng(img, path);
}

void RenderSystem::DrawSprite(Renderer& r, const Camera& cam, const SpriteRenderer& sr) {
    const Sprite* s = sr.sprite().get();
    if (s == nullptr || !s->texture()) return;
    const Material* mat = sr.sharedMaterial().get();
    Color color = sr.color();
    if (mat) color = color * mat->color();
    const Vector2 pivot = s->pivot();
    // Simple sprites take their size from the sprite; the other modes fill the size set on the
    // renderer component.
    const Vector2 size = sr.drawMode() == SpriteDrawMode::Simple ? s->size() : sr.size();
    // Puts the pivot at the local origin: a 2 by 4 sprite with pivot (0.5, 0.5) spans -1..1 and
    // -2..2.
    const Rect local{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    std::vector<Piece> pieces;
    switch (sr.drawMode()) {
    // The material's texture offset scrolls Simple sprites only.
    case SpriteDrawMode::Simple: AddSimplePieces(local, s->uvRect(), mat ? mat->mainTextureOffset() : Vector2::zero(), pieces); break;
    case SpriteDrawMode::Sliced: AddSlicedPieces(*s, local, pieces); break;
    case SpriteDrawMode::Tiled: AddTiledPieces(*s, local, pieces); break;
    }
    const Affine toScreenMap = cam.WorldToScreenForDrawing().After(sr.transform()->LocalToWorldForDrawing());
    auto toScreen = [&](float x, float y) {
        // Flips mirror about the pivot.
        if (sr.flipX()) x = -x;
        if (sr.flipY()) y = -y;
        const Vector3 sp = toScreenMap.Apply({x, y, 0.0f});
        return Vector2{sp.x, sp.y};
    };
    DrawTag tag{DrawKind::Sprite, sr.gameObject()->name(), "", sr.sortingLayerIndex(), sr.sortingOrder()};
    const float grey = mat ? mat->GetFloat("_GrayscaleAmount", 0.0f) : 0.0f;
    // Presence matters, not just the value: without the property the whole quad is drawn, while a
    // value of 0 draws nothing.
    const bool arc = mat && mat->HasFloat("_Arc2");
    const Texture* tex = s->texture().get();
    for (const Piece& p : pieces) {
        const Vector2 q[4] = {toScreen(p.local.x, p.local.y), toScreen(p.local.xMax(), p.local.y),
                              toScreen(p.local.xMax(), p.local.yMax()), toScreen(p.local.x, p.local.yMax())};
        const float drawnGrey = std::clamp(grey, 0.0f, 1.0f);
        auto draw = [&](const Texture* which, Color c) {
            if (arc) DrawArcFill(r, which, q, p.uv, mat->GetFloat("_Arc2"), c, tag);
            else r.DrawQuad(which, q, p.uv, c, tag);
        };
        draw(tex, color);
        // The grey twin over the colour, by the amount: the same as mixing the two per pixel.
        if (drawnGrey > 0.0f && tex->grey()) draw(tex->grey(), {color.r, color.g, color.b, color.a * drawnGrey});
    }
}

// Checks the type only, so Render has to leave out inactive components itself, every frame.
bool RenderSystem::IsWorldDrawn(Component* c) {
    return ComponentType::Cast<SpriteRenderer>(c) != nullptr || ComponentType::Cast<WorldDrawable>(c) != nullptr;
}

void RenderSystem::Render() {
    Renderer& r = *renderer_;
    r.BeginFrame(clearColor);
    if (Camera* cam = Camera::main(); cam != nullptr && World::HasCurrent()) {
        // The camera needs the canvas size before anything is mapped to the screen.
        cam->setPixelSize(r.width(), r.height());
        // Exactly one of the two pointers is set, and it decides how the item is drawn.
        struct Item {
            int layer, order;
            const SpriteRenderer* sprite;
            const WorldDrawable* drawable;
        };
        std::vector<Item> list;
        for (Component* c : drawables_.Current()) {
            if (auto* sr = ComponentType::Cast<SpriteRenderer>(c)) {
                if (sr->isActiveAndEnabled()) list.push_back({sr->sortingLayerIndex(), sr->sortingOrder(), sr, nullptr});
            } else if (auto* wd = ComponentType::Cast<WorldDrawable>(c); wd != nullptr && c->isActiveAndEnabled()) {
                list.push_back({wd->drawSortingLayer(), wd->drawSortingOrder(), nullptr, wd});
            }
        }
        // Stability matters: items with equal layer and order keep their update order, so overlaps
        // don't flicker between frames.
        std::stable_sort(list.begin(), list.end(), [](const Item& a, const Item& b) {
            if (a.layer != b.layer) return a.layer < b.layer;
            return a.order < b.order;
        });
        for (const Item& it : list) {
            if (it.sprite) DrawSprite(r, *cam, *it.sprite);
            else it.drawable->DrawWorld(*this, *cam);
        }
    }
    // Runs even without a camera or world. A callback must not add or remove overlays, since that
    // would change the vector during this walk.
    for (auto& [id, draw] : overlays_) draw(r);
    r.EndFrame();
    rendered_ = true;
}

}  // namespace Engine
