#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/Sprite.h"

namespace Engine {
class Animator;
class ParticleSystem;
class SpriteRenderer;
}  // namespace Engine

namespace Kovra::Verivi {

// The multiplier marker of one pocket: hidden at 1 or less, the number 2 to 4 in its own size,
// sprite and glow colour, and a blocker from 5 on.
class HoleObjectAnimations : public Engine::Component {
public:
    static constexpr const char* IN_ANIMATION = "Hole Multiplier In Animation";

    Engine::Ref<Engine::SpriteRenderer> multiplierSprite;
    Engine::Ref<Engine::Animator> animator;
    std::string animationName = IN_ANIMATION;
    Engine::Ref<Engine::SpriteRenderer> glowCircle;
    // For 2, 3 and 4 in that order.
    std::vector<Engine::SpritePtr> multiplierSprites;
    std::vector<Engine::Color> glowColors;
    Engine::Ref<Engine::ParticleSystem> glowPS;
    Engine::Ref<Engine::GameObject> multiplier;
    Engine::Ref<Engine::GameObject> blocker;
    int currentIndex = 1;
    bool isActive = false;
    // The number's scale at 2 (x) and at 4 (y).
    Engine::Vector2 size{1.0f, 1.0f};
    Engine::Ref<Engine::Transform> spriteParent;

    void SetIndex(int value);
    void PlayInAnimation();
    void PlayGlowAnimation();

protected:
    void Awake() override;
};

}  // namespace Kovra::Verivi
