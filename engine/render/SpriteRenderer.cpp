/*
 * Keeps the one process-wide list of sorting layer names, and gives a renderer its private
 * material on demand.
 */
#include "engine/render/SpriteRenderer.h"

#include <vector>

namespace Engine {

namespace {
std::vector<std::string>& LayerNames() {
    static std::vector<std::string> names{"Default"};
    return names;
}
}  // namespace

void SortingLayers::Set(std::initializer_list<const char*> namesInOrder) {
    auto& names = LayerNames();
    // The old list goes entirely, "Default" included, unless the new names hold it.
    names.clear();
    for (const char* n : namesInOrder) names.emplace_back(n);
}

int SortingLayers::IndexOf(const std::string& name) {
    const auto& names = LayerNames();
    int fallback = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<int>(i);
        if (names[i] == "Default") fallback = static_cast<int>(i);
    }
    return fallback;
}

Material& SpriteRenderer::material() {
    if (!ownsMaterial_) {
        // Without a shared material it starts from a blank one; later calls return the same object
        // until setSharedMaterial.
        material_ = material_ ? std::make_shared<Material>(*material_) : std::make_shared<Material>();
        ownsMaterial_ = true;
    }
    return *material_;
}

}  // namespace Engine
