#pragma once

#include <vector>

#include "engine/input/Input.h"
#include "engine/object/CallbackList.h"
#include "engine/object/Component.h"

namespace Kovra::Verivi {

// One key binding of PlayOnKeyPress: what to run, on which key, and whether also on enable.
struct Set {
    Engine::CallbackList<> action;
    Engine::KeyCode keyToPress = Engine::KeyCode::None;
    bool playOnEnable = false;
};

// Fires each set's action when its key goes down, and the marked ones when the object is enabled.
class PlayOnKeyPress : public Engine::Cloneable<PlayOnKeyPress> {
public:
    std::vector<Set> sets;

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace Kovra::Verivi
