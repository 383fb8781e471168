#pragma once

#include <vector>

namespace Engine {

class Component;

// The components of the current world that a test picks, in update order, kept until that world's
// order changes (a component or object added, removed or moved). Systems that visit one kind of
// component every frame (renderers, animators) read this instead of testing every component of
// the world each frame: the order changes a few times in a match, frames come sixty times a
// second. The pointers are valid until the world's order next changes, so read Current() anew
// each frame.
class ComponentSelection {
public:
    using Pick = bool (*)(Component*);
    explicit ComponentSelection(Pick pick) : pick_(pick) {}

    const std::vector<Component*>& Current();

private:
    Pick pick_;
    unsigned version_ = 0;  // the world order it was made from; 0 is never one
    std::vector<Component*> items_;
};

}  // namespace Engine
