#pragma once

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace Kovra::Verivi {

// Base of the screens: showing activates what the view shows, hiding deactivates it. The view's
// component stays on an object that is always active, so its routines and buttons outlive a hide.
class BaseView : public Engine::Component {
public:
    // What shows and hides; the view's own object when none is set.
    Engine::Ref<Engine::GameObject> panel;

    virtual void ShowView() { Shown()->SetActive(true); }
    virtual void HideView() { Shown()->SetActive(false); }
    bool IsShown() const { return Shown()->activeInHierarchy(); }

private:
    Engine::GameObject* Shown() const { return panel ? panel.get() : gameObject(); }
};

}  // namespace Kovra::Verivi
