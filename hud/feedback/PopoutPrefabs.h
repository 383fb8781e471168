#pragma once

#include "engine/math/Color.h"
#include "engine/object/Instantiate.h"
#include "engine/render/Sprite.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Kovra::Verivi {
class ScreenBurst;
struct FeedbackLook;
}  // namespace Kovra::Verivi

// The templates of what a pocketed puck throws onto the match canvas; each made object removes
// itself when it is done.
namespace Prefabs {

// A score popout with the authored timing, curves and multiplier colours.
Engine::PrefabFactory ScorePopoutTemplate(const Kovra::Verivi::FeedbackLook& look);
// A cricket score popout: the puck, its badge, the merge and the flight's bursts.
Engine::PrefabFactory CricketScorePopoutTemplate(const Kovra::Verivi::FeedbackLook& look);
// The golden ring and sparks of a captured queen, played at once.
Engine::PrefabFactory QueenCapturedTemplate();
// A ring and `sparks` dots under `parent`, hidden until played.
Kovra::Verivi::ScreenBurst* Burst(Engine::Transform* parent, float size, int sparks, Engine::Color colour);
// A soft round glow, white so an image's colour tints it.
Engine::SpritePtr SoftGlow();
// A filled disc with a rim, `pixels` across.
Engine::SpritePtr Disc(const char* key, int pixels, Engine::Color body, Engine::Color rim);

}  // namespace Prefabs
