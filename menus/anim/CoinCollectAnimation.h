#pragma once

#include <functional>
#include <vector>

#include "engine/anim/Gradient.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Instantiate.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"

namespace Kovra::Verivi {

// A burst of reward icons flying on curved paths from where a reward is granted to the counter
// that receives it. The copies are made once and reused by every play; the completion comes a
// fixed time after the play starts, while the last icons may still be in the air. A view may keep
// a hidden one as a template and play copies of it.
class CoinCollectAnimation : public Engine::Cloneable<CoinCollectAnimation> {
public:
    // The extra wait after the last flight starts before `onDone`.
    static constexpr float kDoneDelay = 0.5f;

    Engine::Ref<Engine::UI::Image> collectImage;
    // Seconds one flight lasts.
    float speed = 2.0f;
    // Seconds between the starts of two flights.
    float interval = 0.01f;
    float radius = 3.0f;
    int count = 10;
    Engine::Ref<Engine::Transform> startPos;
    Engine::Ref<Engine::Transform> endPos;
    Engine::Ref<Engine::Transform> midPos;
    Engine::Ref<Engine::Transform> parent;
    Engine::Gradient colorOverLifetime;
    Engine::AnimationCurve scaleCurve;
    Engine::AnimationCurve moveCurve;
    Engine::Vector3 startScale{1, 1, 1};
    Engine::Vector3 endScale{1, 1, 1};

    Engine::Vector3 startPosition;
    std::vector<Engine::Vector3> midPositions;
    std::vector<Engine::Ref<Engine::UI::Image>> instanceImages;
    Engine::Vector3 endPosition;
    std::function<void()> onDone;

    // Starts a play; an earlier play still running is cut and never calls back.
    void PlayMove(std::function<void()> onDoneAction);
    void Init(Engine::SpritePtr rewardSprite);
    // A fresh set of `count` hidden copies; the copies of an earlier set are destroyed.
    void MakeInstances();
    void CalculatePositions();
    void SetInitialParameters();
    void RemapReferences(const Engine::CloneContext& context) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Engine::Routine Move();
    Engine::Routine MoveEach(int index);
    void Apply(int index, float t);
};

}  // namespace Kovra::Verivi
