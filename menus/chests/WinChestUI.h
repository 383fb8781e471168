#pragma once

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineCore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Kovra::Verivi {

// The home page's win chest: a bar of the wins counted towards the goal that fills on every home
// refresh, and once it is full a claim button that opens the chest at once. A tap before the bar
// is full shows the progress in a small popup.
class WinChestUI : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Image> progressFillBar;
    Engine::Ref<Engine::Text> progressText;
    Engine::Ref<Engine::Text> claimText;
    Engine::Ref<Engine::GameObject> progressBarGO;
    Engine::Ref<Engine::UI::Image> buttonImage;
    Engine::Ref<Engine::GameObject> claimableAnimation;
    Engine::Ref<Engine::GameObject> winChestPopUp;
    Engine::Ref<Engine::UI::Image> popUpProgressFillBar;
    Engine::Ref<Engine::Text> popUpProgressText;

    void UpdateProgressBar();
    void OnWinChestButtonClicked();
    void ShowPopUp();
    bool Claimable() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void SetUI();
    Engine::Routine FillBarAnimation(float start, float end);
    static int Progress();
    static int Goal();

    Engine::RoutineHandle fill_;
    // The share the bar reached at the end of its last fill: claimable only once it shows full.
    float filledTo_ = 0.0f;
};

}  // namespace Kovra::Verivi
