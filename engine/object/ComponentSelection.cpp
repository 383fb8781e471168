/*
 * Refilters the world's components when its order version differs from the cached one, and
 * otherwise returns the same vector without calling pick_.
 */
#include "engine/object/ComponentSelection.h"

#include "engine/object/World.h"

namespace Engine {

const std::vector<Component*>& ComponentSelection::Current() {
    World& world = World::Current();
    const unsigned version = world.orderVersion();
    if (version == version_) return items_;
    items_.clear();
    for (Component* c : world.ComponentsInOrder()) {
        if (pick_(c)) items_.push_back(c);
    }
    version_ = version;
    return items_;
}

}  // namespace Engine
