#pragma once

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace Kovra::Verivi {

// Base of every screen and popup: a view is shown exactly while its own object is active, so a
// hide also ends the view's routines. Callers go through the virtual operations, so an override
// (an animated popup) is honoured everywhere.
class BaseView : public Engine::Component {
public:
    virtual void ShowView() { gameObject()->SetActive(true); }
    virtual void HideView() { gameObject()->SetActive(false); }
    bool IsShown() const { return gameObject()->activeInHierarchy(); }
};

}  // namespace Kovra::Verivi
