#pragma once

#include <string>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace Engine {
class Text;
namespace UI {
class Image;
}
}  // namespace Engine

namespace Kovra::Verivi {

// The shared loading bar with its percentage, shown over every scene while a scene loads. The bar
// itself is a child panel, so this component keeps running while the bar is hidden.
//
// The scene flow and the start-up chain call it through the virtual operations below; they do not
// link this library.
class LoadingPercentage : public Engine::Component {
public:
    static inline Engine::Ref<LoadingPercentage> Instance;

    // Per cent of the whole bar the shown value moves per second of real time.
    static constexpr float FILL_SPEED = 400.0f;
    // Seconds of real time the full bar stays before it resets and hides.
    static constexpr float HIDE_DELAY = 0.2f;

    // What shows and hides: the bar, its fill and its text.
    Engine::Ref<Engine::GameObject> panel;
    Engine::Ref<Engine::UI::Image> fill;
    Engine::Ref<Engine::Text> percentText;

    // Shows the bar at 10 %.
    virtual void StartLoadAnimation();
    // Moves the bar towards `progress` per cent, only while shown and only forwards; once the bar
    // is full it resets and hides itself.
    virtual void SetProgress(int progress);
    // Resets the bar to 0 and hides it at once.
    virtual void StartReveseLoadAnimation();

    bool IsShown() const;
    // The value the bar is moving to, and the value it shows now.
    int TargetProgress() const { return target_; }
    float ShownProgress() const { return shown_; }

    // The bar under a canvas of its own above every other view, hidden.
    static LoadingPercentage* Create(Engine::Transform* parent = nullptr);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Show(bool shown);
    void ShowValue(float value);

    int target_ = 0;
    float shown_ = 0.0f;
    // Real time left before a full bar hides; below 0 when none is pending.
    float hideIn_ = -1.0f;
};

}  // namespace Kovra::Verivi
