#include "menus/chests/CardRevealGlowAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"

namespace Kovra::Verivi {

void CardRevealGlowAnimation::Play() {
    auto* rt = static_cast<Engine::RectTransform*>(transform());
    // A card that rose before starts again from where that rise ended.
    if (playing_) Apply(1.0f);
    startPosition_ = rt->anchoredPosition();
    endPosition_ = {startPosition_.x, startPosition_.y + height};
    t_ = 0.0f;
    playing_ = true;
    Apply(0.0f);
}

void CardRevealGlowAnimation::SetGlowAlpha(float alpha) {
    if (Engine::UI::Image* g = glow.get()) g->color = {glowColor.r, glowColor.g, glowColor.b, alpha};
}

void CardRevealGlowAnimation::Update() {
    if (!playing_) return;
    t_ = std::min(1.0f, t_ + Engine::Time::deltaTime() / speed);
    Apply(t_);
    if (t_ >= 1.0f) playing_ = false;
}

void CardRevealGlowAnimation::Apply(float t) {
    auto* rt = static_cast<Engine::RectTransform*>(transform());
    // Rises fast and eases into place.
    const float rise = 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
    rt->setAnchoredPosition({startPosition_.x, startPosition_.y + (endPosition_.y - startPosition_.y) * rise});
    // The glow flares at a third of the rise, then settles to a soft halo.
    const float flare = t < 0.33f ? t / 0.33f : 1.0f - 0.5f * (t - 0.33f) / 0.67f;
    SetGlowAlpha(std::clamp(flare, 0.0f, 1.0f));
    if (Engine::CanvasGroup* group = canvasGroup.get()) group->alpha = std::clamp(t * 3.0f, 0.0f, 1.0f);
}

}  // namespace Kovra::Verivi
