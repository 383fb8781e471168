/*
 * Stores a frame's draw calls as ranges into two shared arrays and plays them back into another
 * renderer. Calls run Begin, Add for each draw, then End, which makes the frame available to
 * Replay.
 */
#include "engine/render/FrameRecording.h"

#include <utility>

namespace Engine {

void FrameRecording::Begin(Color clear) {
    drawing_.clear = clear;
    drawing_.calls.clear();
    drawing_.vertices.clear();
    drawing_.indices.clear();
}

void FrameRecording::Add(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    // The record is made before the inserts because the current sizes are the start offsets: after
    // a call with 4 vertices and 6 indices, the next starts at 4 and 6. Offsets stay valid when
    // the vectors reallocate.
    drawing_.calls.push_back({texture, drawing_.vertices.size(), vertices.size(), drawing_.indices.size(), indices.size()});
    drawing_.vertices.insert(drawing_.vertices.end(), vertices.begin(), vertices.end());
    drawing_.indices.insert(drawing_.indices.end(), indices.begin(), indices.end());
}

void FrameRecording::End() {
    // Swapping hands the older frame's storage to the next recording, where Begin clears it.
    std::swap(drawing_, last_);
    hasFrame_ = true;
}

void FrameRecording::Replay(Renderer& target) const {
    target.BeginFrame(last_.clear);
    const std::span<const Vertex> vertices(last_.vertices);
    const std::span<const int> indices(last_.indices);
    const DrawTag tag;
    for (const Call& c : last_.calls) {
        target.DrawGeometry(c.texture, vertices.subspan(c.firstVertex, c.vertexCount),
                            indices.subspan(c.firstIndex, c.indexCount), tag);
    }
}

}  // namespace Engine
