#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace Kovra::Verivi {

// The multiplier marker of one pocket; the pocket turns its sprite only.
class HoleObjectAnimations : public Engine::Component {
public:
    Engine::Ref<Engine::SpriteRenderer> multiplierSprite;
};

// The intro of the four pocket markers.
class HoleObjectIntroAnimation : public Engine::Component {
public:
    virtual void AnimateIn(int multiplier, float delay) = 0;
    virtual void ResetAnimation() = 0;
};

}  // namespace Kovra::Verivi
