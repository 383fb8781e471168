#pragma once

#include <string>
#include <string_view>

#include "engine/math/Vector2.h"

namespace Engine {

// The keys the game polls. Escape is also what the phone's back key arrives as.
enum class KeyCode {
    None,
    Escape,
    A, S, D, Q, W, E, C, V, X,
    Backspace, Delete, Return, Tab, LeftArrow, RightArrow, Home, End,
    LeftShift, LeftControl,
    Count
};

// One pointer, polled: the mouse on the desktop, the first touch on a phone (further touches are
// ignored, multi-touch is off). Positions are pixels from the bottom-left corner of the screen.
// The state changes only at step 1 of a frame, when the intake applies what arrived since the last
// frame, so every reader in one frame sees the same values.
class Input {
public:
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    // "Mouse X" is the pointer's x movement this frame × 0.1, "Mouse Y" likewise; other names read 0.
    static float GetAxis(std::string_view name);
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // The phone's back key.
    static bool BackPressed() { return GetKeyDown(KeyCode::Escape); }
    // Wheel movement this frame (y up away from the user).
    static Vector2 mouseScrollDelta();
    static void QueueScroll(Vector2 delta);
    // Text typed this frame (UTF-8), for focused input fields.
    static const std::string& inputString();

    // The screen in pixels; set by whoever owns the window (or the options' size when headless).
    static Vector2 screenSize();
    static void SetScreenSize(Vector2 size);

    // Raw events, in the order they happened; positions already bottom-left. Applied at the next
    // BeginFrame, so input that arrives mid-frame is seen by the whole next frame.
    static void QueuePointerDown(int button, Vector2 position);
    static void QueuePointerUp(int button, Vector2 position);
    static void QueuePointerMove(Vector2 position);
    // Touches by finger; only the finger that went down while no finger was down drives the pointer.
    static void QueueTouchDown(long long finger, Vector2 position);
    static void QueueTouchMove(long long finger, Vector2 position);
    static void QueueTouchUp(long long finger, Vector2 position);
    static void QueueKeyDown(KeyCode key);
    static void QueueKeyUp(KeyCode key);
    static void QueueText(std::string_view utf8);

    // Clears this frame's edges and applies the queued events (step 1).
    static void BeginFrame();
    // Forgets every state and queued event (a new run).
    static void Reset();
};

}  // namespace Engine
