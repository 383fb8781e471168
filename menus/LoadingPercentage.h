#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineCore.h"

namespace Engine {
namespace UI {
class Image;
}
}  // namespace Engine

namespace Kovra::Verivi {

// The shared loading bar, shown over every scene while a scene loads. Its percentage only rises
// while it is shown, each rise animating over a fixed time of real time with a light travelling
// along the bar; a moment after reaching 100 it resets and hides. The bar is a child panel, so
// this component keeps its routines while the bar is hidden.
class LoadingPercentage : public Engine::Component {
public:
    static inline Engine::Ref<LoadingPercentage> Instance;

    // Real seconds a rise takes, whatever its size.
    static constexpr float RISE_SECONDS = 0.3f;
    // Game seconds the bar rests after a rise; a full bar then resets and hides.
    static constexpr float REST_SECONDS = 0.2f;
    static constexpr int FIRST_STEP = 10;

    // What shows and hides: the bar and its fill.
    Engine::Ref<Engine::GameObject> panel;
    Engine::Ref<Engine::UI::Image> imageProgressFill;
    // The light that travels with the fill's edge, and its place and scale at 0 % and 100 %.
    Engine::Ref<Engine::Transform> cameraLights;
    Engine::Vector3 startPos;
    Engine::Vector3 endPos;
    Engine::Vector3 startScale{1, 1, 1};
    Engine::Vector3 endScale{1, 1, 1};
    // The shown percentage, 0..100.
    int progress = 0;
    Engine::RoutineHandle riseRoutine;

    // Shows the bar and rises to 10.
    virtual void StartLoadAnimation();
    // Rises to `percent`: only while shown and only above the shown value.
    virtual void SetProgress(int percent);
    // Back to 0 and hidden at once.
    virtual void StartReveseLoadAnimation();

    bool IsShown() const;
    // The percentage the running rise heads for, else the shown one.
    int TargetProgress() const { return riseRoutine.IsRunning() ? target_ : progress; }

    // The bar under a canvas of its own above every other view, hidden.
    static LoadingPercentage* Create(Engine::Transform* parent = nullptr);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RiseTo(int percent);
    Engine::Routine Rise(int to);
    void Reset();
    void ShowValue();

    int target_ = 0;
};

}  // namespace Kovra::Verivi
