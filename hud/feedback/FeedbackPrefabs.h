#pragma once

namespace Engine {
class Canvas;
class Transform;
}  // namespace Engine

namespace Kovra::Verivi {
class CricketScoreView;
class PocketFeedbackView;
class PointValuesView;
class TargetBannerView;
class TimedAnimationPopup;
struct FeedbackLook;
}  // namespace Kovra::Verivi

// The match screen's drawn answers to pocketed pucks, each made hidden under `parent` (canvas
// positions from its centre, y up, on the 1080 × 1920 screen).
namespace Prefabs {

// The flying icons, the popout templates and the multiplier badge, over the whole screen.
Kovra::Verivi::PocketFeedbackView* CreatePocketFeedback(Engine::Transform* parent, Engine::Canvas* canvas,
                                                        const Kovra::Verivi::FeedbackLook& look);
// The cricket scoreboard above the board, with its balls-left effect in the middle of the screen.
Kovra::Verivi::CricketScoreView* CreateCricketScoreboard(Engine::Transform* parent, const Kovra::Verivi::FeedbackLook& look);
Kovra::Verivi::TargetBannerView* CreateTargetBanner(Engine::Transform* parent);
// The free-style points table above the board.
Kovra::Verivi::PointValuesView* CreatePointValues(Engine::Transform* parent);
// "WICKET!" over the board for a second.
Kovra::Verivi::TimedAnimationPopup* CreateWicketPopup(Engine::Transform* parent);

}  // namespace Prefabs
