#pragma once

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace Kovra::Verivi {

// Lets a hidden view wake with its scene, so that it is set up (and its Instance reachable) before
// it is first shown, then hides it: a view is shown exactly while its object is active. Added after
// the view, it hides the object once the view has woken; last in a creation pass, so the views
// under the object wake first as well.
class HideOnFirstWake : public Engine::Component {
public:
    int ExecutionOrder() const override { return 1 << 30; }

protected:
    void Awake() override { gameObject()->SetActive(false); }
};

}  // namespace Kovra::Verivi
