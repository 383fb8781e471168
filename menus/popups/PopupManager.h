#pragma once

#include <functional>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineCore.h"
#include "menus/popups/PopupSingleButton.h"
#include "menus/popups/UIPopUpAction.h"

namespace Kovra::Verivi {

// The home screen's greeting popups, opened one after another, each only once the one before it
// was closed; and the shared message box. The start-up objects keep it across scene loads, so
// entries added during a match wait for the next home screen.
class PopupManager : public Engine::Component {
public:
    static inline Engine::Ref<PopupManager> Instance;
    // What an entry costs when its action opens nothing: the popup's chance to open.
    static constexpr float kEntryGapSeconds = 0.1f;

    Engine::Ref<PopupSingleButton> popupSingleButton;
    // First in, first out; the entry being shown has left it.
    std::vector<UIPopUpAction> popUpsToActive;
    Engine::RoutineHandle popUpCo;

    // Nothing opens until the next ShowPopups.
    void AddPopup(std::function<void()> action, Engine::Ref<Engine::GameObject> holderObject);
    // The holder is the view's object; an entry without a view is dropped at the next start.
    void AddPopup(std::function<void()> action, const Engine::Ref<BaseView>& holderView);
    // Drops entries whose holder is gone and starts the queue when entries remain. A running queue
    // is left to go on: restarting it would run the entry in progress a second time (a level-up
    // entry would raise the level again while that level's gems are still unclaimed).
    void ShowPopups();
    bool IsRunning() const { return popUpCo.IsRunning(); }

    // The manager with its message box, kept across scene loads.
    static PopupManager* Create();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine RunQueue();
};

}  // namespace Kovra::Verivi
