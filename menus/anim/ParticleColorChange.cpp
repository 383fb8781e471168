/*
 * Recolours the particles only when the given card is the template object itself, not a copy of
 * it.
 */
#include "menus/anim/ParticleColorChange.h"

namespace UIEffects {

void ParticleColorChange::ChangeColor(const Engine::Component* card) {
    if (!_particleSystem || card == nullptr || epicStrikerCardTemplate.get() != card) return;
    _particleSystem->startColor = Engine::Color32{EPIC_R, EPIC_G, EPIC_B, 255}.ToColor();
}

}  // namespace UIEffects
