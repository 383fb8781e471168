#include "board/views/HoleObjectAnimations.h"

#include "engine/anim/Animation.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace Kovra::Verivi {

namespace {

// How far from the size at 2 towards the size at 4 a value's number is drawn.
float SizeStep(int value) {
    switch (value) {
        case 3: return 0.4f;
        case 4: return 1.0f;
        default: return 0.0f;
    }
}

}  // namespace

void HoleObjectAnimations::Awake() {
    if (!spriteParent && multiplierSprite) spriteParent = Engine::Ref<Engine::Transform>(multiplierSprite->transform()->parent());
}

void HoleObjectAnimations::SetIndex(int value) {
    currentIndex = value;
    const bool shown = value >= 2 && value <= 4;
    const std::size_t entry = shown ? static_cast<std::size_t>(value - 2) : 0;
    // An authored list short of the value's entry leaves the marker hidden rather than blank.
    const bool drawable = shown && entry < multiplierSprites.size() && entry < glowColors.size();
    isActive = drawable;
    if (multiplier) multiplier->SetActive(drawable);
    if (blocker) blocker->SetActive(value >= 5);
    if (glowPS) glowPS->gameObject()->SetActive(drawable);
    if (!drawable) return;
    const float scale = size.x + (size.y - size.x) * SizeStep(value);
    if (spriteParent) spriteParent->setLocalScale({scale, scale, scale});
    if (multiplierSprite) multiplierSprite->setSprite(multiplierSprites[entry]);
    if (glowCircle) glowCircle->setColor(glowColors[entry]);
    if (glowPS) glowPS->startColor = glowColors[entry];
}

void HoleObjectAnimations::PlayInAnimation() {
    if (animator && animator->HasState(animationName)) animator->Play(animationName);
}

void HoleObjectAnimations::PlayGlowAnimation() {
    if (glowPS) glowPS->Play();
}

}  // namespace Kovra::Verivi
