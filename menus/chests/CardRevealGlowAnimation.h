#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Kovra::Verivi {

// One card's rise into the spread: it floats up by `height` over `speed` seconds of game time,
// fading in while its glow flares and settles.
class CardRevealGlowAnimation : public Engine::Component {
public:
    float height = 36.0f;
    float speed = 0.8f;
    Engine::Ref<Engine::UI::Image> glow;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Color glowColor{1.0f, 0.85f, 0.4f, 1.0f};

    void Play();
    bool IsPlaying() const { return playing_; }
    // The glow's opacity, for a card placed in the spread before its rise.
    void SetGlowAlpha(float alpha);

protected:
    void Update() override;

private:
    void Apply(float t);

    Engine::Vector2 startPosition_;
    Engine::Vector2 endPosition_;
    float t_ = 0.0f;
    bool playing_ = false;
};

}  // namespace Kovra::Verivi
