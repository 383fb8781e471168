#pragma once

#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "menus/anim/CriketScoreMultiplier.h"

namespace Engine {
class CanvasGroup;
class Text;
namespace UI {
class Image;
}  // namespace UI
}  // namespace Engine

namespace Kovra::Verivi {

class ScreenBurst;

// The runs of one pocketed cricket puck: the puck with its face value shows up, its pocket's
// multiplier badge rises into it, the two merge into one number and fly to the scoreboard; then the
// popout removes itself, about 2.8 s after it started.
class CricketScorePopout : public Engine::Component {
public:
    // What the feedback queue reserves for one popout; several overlap.
    static constexpr float time = 0.5f;

    Engine::Ref<Engine::GameObject> scoreGO;
    Engine::Ref<Engine::UI::Image> scoreImage;
    Engine::Ref<Engine::UI::Image> scoreNumberImage;
    Engine::Ref<Engine::Text> scoreNumberText;
    Engine::Ref<Engine::GameObject> scoreMultiplierGO;
    Engine::Ref<Engine::UI::Image> scoreMultiplierImage;
    // The badge's figure, drawn over its sprite.
    Engine::Ref<Engine::Text> scoreMultiplierText;
    Engine::Ref<ScreenBurst> scoreMargeParticleSystem, scoreMargeGlowParticleSystem;
    Engine::Ref<ScreenBurst> ringTrailPS, glowTrailPS, sparkTrailPS;
    Engine::Ref<Engine::CanvasGroup> group;
    std::vector<CriketScoreMultiplier> cricketScoreMultiplier;
    float waitTime = 0.0f;
    float magnitude = 0.4f;
    Engine::AnimationCurve animationCurve, alphaCurve, animationScaleCurve;
    int scoreCount = 0;
    int mutiplierScoreCount = 0;
    Engine::Vector3 startPoint, endPoint, midpoint;
    Engine::Vector3 upPoint;

    void PlayCricket(Engine::SpritePtr coinSprite, Engine::SpritePtr coinNumberSprite, int score, int multiplierScore,
                     Engine::Vector3 startPosition, Engine::Vector3 endPosition);
    Engine::SpritePtr SpriteOf(int m) const;

private:
    Engine::Routine Run();
};

}  // namespace Kovra::Verivi
