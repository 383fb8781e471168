#pragma once

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "menus/view/BufferingView.h"
#include "menus/view/ProcessView.h"

namespace Kovra::Verivi {

// The registry of the views every scene shares; the views themselves come with their screens.
class CommonUIManager : public Engine::Component {
public:
    static inline Engine::Ref<CommonUIManager> Instance;

    Engine::Ref<Engine::GameObject> panelLoadingPercentageView;
    Engine::Ref<Engine::GameObject> panelNoInternetConnectionView;
    Engine::Ref<Engine::GameObject> forceUpdateView;
    Engine::Ref<Engine::GameObject> termsAndConditionPopup;
    Engine::Ref<ProcessView> processView;
    Engine::Ref<BufferingView> bufferingView;  // shown while a network request is under way
    Engine::Ref<Engine::GameObject> TaskProgressNudge;
    Engine::Ref<Engine::GameObject> gameEntryView;

protected:
    void Awake() override { Instance = this; }
};

}  // namespace Kovra::Verivi
