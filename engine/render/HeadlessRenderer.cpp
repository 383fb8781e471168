/*
 * Records each draw as a short summary and, when a software renderer is present, also stores the
 * geometry for later painting. BeginFrame empties the list being built, DrawGeometry adds to it,
 * and EndFrame publishes it as the last frame. ReadPixels replays the stored geometry on demand.
 */
#include "engine/render/HeadlessRenderer.h"

#include <algorithm>
#include <limits>

#include "engine/render/SdlRenderer.h"

namespace Engine {

struct HeadlessRenderer::Software {
    std::unique_ptr<SdlRenderer> renderer;
};

HeadlessRenderer::HeadlessRenderer(int width, int height, bool keepPixels) : width_(width), height_(height) {
    if (keepPixels) {
        soft_ = std::make_unique<Software>();
        soft_->renderer = SdlRenderer::CreateSoftware(width, height);
        // If the software renderer can't be created, the object falls back to keeping summaries
        // only, and ReadPixels returns false.
        if (!soft_->renderer) soft_.reset();
    }
}

HeadlessRenderer::~HeadlessRenderer() = default;

TexturePtr HeadlessRenderer::CreateTexture(const Image& image, std::string key, bool withGrey) {
    // Replay passes these texture pointers to the software renderer, so that renderer has to
    // create them itself.
    if (soft_) return soft_->renderer->CreateTexture(image, std::move(key), withGrey);
    auto t = std::make_shared<Texture>(key, image.width, image.height);
    if (withGrey) t->setGrey(std::make_shared<Texture>(key + "#grey", image.width, image.height));
    return t;
}

void HeadlessRenderer::BeginFrame(Color clear) {
    current_.clear();
    if (soft_) recording_.Begin(clear);
}

void HeadlessRenderer::DrawGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                                    const DrawTag& tag) {
    ++drawCalls_;
    DrawRecord rec;
    rec.tag = tag;
    if (texture) rec.textureKey = texture->key();
    // The box starts inverted so the first vertex sets all four sides. Without vertices the record
    // keeps its default bounds and colour.
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (const Vertex& v : vertices) {
        x0 = std::min(x0, v.position.x);
        y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x);
        y1 = std::max(y1, v.position.y);
    }
    if (!vertices.empty()) {
        rec.bounds = {x0, y0, x1 - x0, y1 - y0};
        rec.color = vertices[0].color;
    }
    rec.index = static_cast<int>(current_.size());
    current_.push_back(std::move(rec));
    if (soft_) recording_.Add(texture, vertices, indices);
}

void HeadlessRenderer::EndFrame() {
    last_.swap(current_);
    current_.clear();
    ++frames_;
    if (soft_) recording_.End();
}

bool HeadlessRenderer::ReadPixels(Image& out) {
    if (!soft_ || !recording_.hasFrame()) return false;
    recording_.Replay(*soft_->renderer);
    // Replay begins the frame but doesn't end it, so it is ended here before the pixels are read.
    soft_->renderer->EndFrame();
    return soft_->renderer->ReadPixels(out);
}

// The returned pointer refers into the last frame's list and is valid only until the next
// EndFrame, which clears those records.
const DrawRecord* HeadlessRenderer::Find(const std::string& label) const {
    for (const DrawRecord& r : last_) {
        if (r.tag.label == label) return &r;
    }
    return nullptr;
}

}  // namespace Engine
