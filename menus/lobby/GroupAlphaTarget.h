#pragma once

#include "engine/anim/Animation.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Canvas.h"

namespace Kovra::Verivi {

// Lets a clip's group-alpha curve fade the canvas group on the same object.
class GroupAlphaTarget : public Engine::Component, public Engine::AlphaTarget {
public:
    Engine::Ref<Engine::CanvasGroup> group;

    float animatedAlpha() const override { return group ? group->alpha : 1.0f; }
    void setAnimatedAlpha(float a) override {
        if (Engine::CanvasGroup* target = group.get()) target->alpha = a;
    }
};

}  // namespace Kovra::Verivi
