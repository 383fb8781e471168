#pragma once

#include <functional>
#include <vector>

#include "board/views/CoinPocketFeedbackView.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/object/Instantiate.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace Engine {
class Canvas;
namespace UI {
class Image;
}  // namespace UI
}  // namespace Engine

namespace Kovra::Verivi {

class ScoreMultiplierFeedbackView;

// The match canvas's answer to a dropped or returned puck: a pooled icon flying between the board
// and a side's panel, a score popout in the points variants, the wicket popup or a queued cricket
// popout in cricket, and the queen-captured burst.
class PocketFeedbackView : public CoinPocketFeedbackView {
public:
    // How long a flying icon pulses on its arrival.
    static constexpr float ARRIVAL_PULSE = 0.15f;
    // How long a wicket holds the next turn.
    static constexpr float WICKET_TIME = 1.0f;

    Engine::Ref<Engine::Canvas> canvas;
    std::vector<Engine::Ref<Engine::UI::Image>> imageCoinA, imageCoinB, imageCoinKing, imageGoldenCoin;
    Engine::AnimationCurve curveScale;
    Engine::PrefabFactory scorePopoutTemplate;
    Engine::PrefabFactory cricketScorePopoutTemplate;
    Engine::PrefabFactory queenCapturedTemplate;
    Engine::Ref<ScoreMultiplierFeedbackView> scoreMultiplierFeedbackView;
    float animationTime = 0.4f;

    void Show(CoinType coinType, PlayerTeamView* fromView, Engine::Vector3 toWorldPos,
              std::function<void(bool)> onComplete) override;
    void Show(CoinType coinType, Engine::Vector3 fromWorldPos, Engine::Vector3 toWorldPos,
              std::function<void(bool)> onComplete) override;
    void Show(Coin* coin, Engine::Vector3 position, PlayerTeamView* view) override;
    void Show(Coin* coin, Engine::Vector3 position) override;
    void SetCoinSprite(CoinType type, int coinIndex) override;

    // A board point as an anchored position on the canvas.
    Engine::Vector3 GetScreenPosition(Engine::Vector3 worldPos) const;
    // The first icon of the pool that is not in flight; none when all are.
    Engine::UI::Image* FreeIcon(const std::vector<Engine::Ref<Engine::UI::Image>>& pool) const;
    // The pool of a puck type; the queen has its golden pool in the cricket variants.
    std::vector<Engine::Ref<Engine::UI::Image>>& PoolOf(CoinType type);

private:
    Engine::GameObject* CreateAt(const Engine::PrefabFactory& factory, Engine::Vector3 worldPos);
    void FlyFromPanel(CoinType coinType, Engine::Vector3 startWorld, Engine::Vector3 toWorldPos, std::function<void(bool)> onComplete);
    Engine::Routine Flight(Engine::Ref<Engine::UI::Image> icon, Engine::Vector3 start, Engine::Vector3 end, float duration,
                           bool pulse, std::function<void(bool)> onComplete);
};

}  // namespace Kovra::Verivi
