#pragma once

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Selectable.h"

namespace Kovra::Verivi {

// The matchmaking screen. The lobby gives it its search animation and the online-looking computer
// start; so far showing it activates its object.
class FindingOpponentAnimationFx : public Engine::Component {
public:
    static inline Engine::Ref<FindingOpponentAnimationFx> Instance;

    // The back button; a friend's match disables it, since leaving belongs to the friend's room.
    Engine::Ref<Engine::Button> buttonBack;

    virtual void ShowView() { gameObject()->SetActive(true); }
    virtual void HideView() { gameObject()->SetActive(false); }
    // Starts the online-looking match against the computer from this screen; the lobby's screen
    // does it, this bare one has no bot start to run.
    virtual void StartFakeAIGame() {}

protected:
    void Awake() override { Instance = Engine::Ref<FindingOpponentAnimationFx>(this); }
    void OnDestroy() override {
        if (Instance.get() == this) Instance = {};
    }
};

}  // namespace Kovra::Verivi
