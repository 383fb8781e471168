#pragma once

#include <string_view>

#include "engine/input/Input.h"
#include "engine/math/Vector2.h"

namespace Testing {

// Scripted pointer and keys for headless tests. Each call queues raw events that the input intake
// applies at step 1 of the next frame the test steps, exactly as real window events would be.
// Positions are screen pixels from the bottom-left.
class ScriptedInput {
public:
    ScriptedInput() { Engine::Input::Reset(); }
    ~ScriptedInput() { Engine::Input::Reset(); }
    ScriptedInput(const ScriptedInput&) = delete;
    ScriptedInput& operator=(const ScriptedInput&) = delete;

    void Press(Engine::Vector2 at, int button = 0) {
        Engine::Input::QueuePointerMove(at);
        Engine::Input::QueuePointerDown(button, at);
    }
    void MoveTo(Engine::Vector2 at) { Engine::Input::QueuePointerMove(at); }
    void Release(Engine::Vector2 at, int button = 0) { Engine::Input::QueuePointerUp(button, at); }
    void Key(Engine::KeyCode key) {
        Engine::Input::QueueKeyDown(key);
        Engine::Input::QueueKeyUp(key);
    }
    void Type(std::string_view utf8) { Engine::Input::QueueText(utf8); }
};

}  // namespace Testing
