#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/particles/ParticleSystem.h"

namespace UIEffects {

// Tints a reward card's particles for the one card the rewards claim view copies for epic striker
// cards; every other card leaves them as they are.
class ParticleColorChange : public Engine::Component {
public:
    // The 8-bit start colour of the epic card's particles.
    static constexpr unsigned char EPIC_R = 255, EPIC_G = 134, EPIC_B = 97;

    // The rewards claim view's template for epic striker cards, pointed here by that view while it
    // exists; the hook compares cards with it by identity alone.
    static inline Engine::Ref<Engine::Component> epicStrikerCardTemplate;

    Engine::Ref<Engine::ParticleSystem> _particleSystem;

    void ChangeColor(const Engine::Component* card);
};

}  // namespace UIEffects
