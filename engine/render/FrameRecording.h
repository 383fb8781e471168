#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace Engine {

// The draw calls of a frame kept as data, so that the one frame whose pixels are wanted (the
// screenshot of --screenshot) is rasterised and read back once, when asked, instead of every
// frame being painted or read back in case it turns out to be the last. Keeps the last finished
// frame and the one being drawn; their vertex stores are reused from frame to frame. The
// textures are the renderer's own and must outlive the replay, as they do the frame.
class FrameRecording {
public:
    void Begin(Color clear);
    void Add(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices);
    // The frame being drawn becomes the last finished one.
    void End();

    bool hasFrame() const { return hasFrame_; }
    // Draws the last finished frame into `target` between its BeginFrame and the caller's read.
    void Replay(Renderer& target) const;

private:
    struct Call {
        const Texture* texture;
        std::size_t firstVertex, vertexCount, firstIndex, indexCount;
    };
    struct Frame {
        Color clear;
        std::vector<Call> calls;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };

    Frame drawing_, last_;
    bool hasFrame_ = false;
};

}  // namespace Engine
