#pragma once

#include <functional>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace Kovra::Verivi {

// The first screen: guest or social log-in, skipped when a login type is stored.
class GameEntryView : public Engine::Component {
public:
    static inline Engine::Ref<GameEntryView> Instance;

    // What shows and hides with the view (the shared views' in-out animation plays on it).
    Engine::Ref<Engine::GameObject> popUpInOutAnimation;
    std::function<void()> onDone;

    void ShowView(std::function<void()> onDoneAction);
    virtual void HideView();
    void OnPlayAsGuestButtonClicked();
    void OnLoginWithFacebookButtonClicked();
    bool IsShown() const;

    // The view with its texts and two buttons under a canvas of its own, hidden.
    static GameEntryView* Create();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Kovra::Verivi
