#pragma once

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "menus/view/BaseView.h"

namespace Engine {
class Button;
class CanvasGroup;
class Text;
namespace UI {
class Image;
}  // namespace UI
}  // namespace Engine

namespace Kovra::Verivi {

// The aim-assist button of online-looking matches: it shows what the next use costs (free uses
// left, or gems with the gem icon), is usable only on the local side's own turns while a use can
// be paid, and a use buys the turn 5 more seconds.
class AimAssistView : public BaseView {
public:
    static constexpr float EXTRA_TIME = 5.0f;
    static constexpr float DIMMED_ALPHA = 0.5f;
    static constexpr const char* ITEM_TYPE = "GamePlay";
    static constexpr const char* ITEM_SUFFIX = "_AimAssist";

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Text> aimAssistCost;
    Engine::Ref<Engine::UI::Image> gemsImage;
    Engine::Ref<Engine::Button> aimAssistButton;
    Engine::Ref<Engine::GameObject> borderHighlight;
    Engine::Ref<Engine::GameObject> tutorialHintObject;
    Engine::Ref<Engine::GameObject> blackBG;

    void OnAimAssistTap();
    void OnUpdateAimAssistState();
    void SetAimAssistView(bool state);
    void CheckForTutorial(bool state);
    void CheckForTutorialActions();
    void FireResourceEvent(int cost);
    // In a room match both phones add the time, through the room; PunNetwork checks what it receives.
    void AddExtraTime();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Subscribe(bool on);
    void OnAimAssistEnable();
    void OnAimAssistConsumed();
    void OnAimAssistUpdate();
};

}  // namespace Kovra::Verivi
