/*
 * Keeps the polled state of one pointer, the keys, typed text and the wheel in a single shared
 * InputState. The Queue functions only append raw events; BeginFrame clears the last frame's edges
 * and then applies the queue in order, and the getters read the result. Touches are reduced to
 * pointer events with button 0 as they are queued, so the rest of the code needs no notion of
 * fingers.
 */
#include "engine/input/Input.h"

#include <array>
#include <optional>
#include <variant>
#include <vector>

namespace Engine {

namespace {

// A move carries button -1, which fails ValidButton, so it changes the position and no button.
struct PointerEvent {
    enum Kind { Down, Up, Move } kind;
    int button;
    Vector2 position;
};
struct KeyEvent {
    KeyCode key;
    bool down;
};
struct TextEvent {
    std::string text;
};
struct ScrollEvent {
    Vector2 delta;
};
using RawEvent = std::variant<PointerEvent, KeyEvent, TextEvent, ScrollEvent>;

constexpr int kButtons = 3;
// Sizes the key arrays, so Count has to stay the last value of KeyCode.
constexpr int kKeys = static_cast<int>(KeyCode::Count);

// held and keyHeld last across frames, while the down and up arrays, text and scroll describe one
// frame and are cleared by BeginFrame.
struct InputState {
    std::array<bool, kButtons> held{};
    std::array<bool, kButtons> down{};
    std::array<bool, kButtons> up{};
    std::array<bool, kKeys> keyHeld{};
    std::array<bool, kKeys> keyDown{};
    std::array<bool, kKeys> keyUp{};
    Vector2 position;
    Vector2 previousPosition;
    std::string text;
    Vector2 scroll;
    Vector2 screen{540, 960};
    // The finger that drives the pointer; empty while no finger is down.
    std::optional<long long> finger;
    std::vector<RawEvent> queue;
};

InputState& S() {
    static InputState state;
    return state;
}

bool ValidButton(int b) { return b >= 0 && b < kButtons; }
int KeyIndex(KeyCode k) { return static_cast<int>(k); }

// A press and release queued in the same frame leave down and up both true and held false, so a
// quick tap is still seen by code that polls the edges.
void Apply(const PointerEvent& e) {
    InputState& s = S();
    // Set before the button check, so moves and presses of unknown buttons still place the
    // pointer.
    s.position = e.position;
    if (!ValidButton(e.button)) return;
    if (e.kind == PointerEvent::Down) {
        s.held[e.button] = true;
        s.down[e.button] = true;
    } else if (e.kind == PointerEvent::Up) {
        // A release counts only after a press; one whose press was never applied gives no up edge.
        if (s.held[e.button]) s.up[e.button] = true;
        s.held[e.button] = false;
    }
}

void Apply(const KeyEvent& e) {
    InputState& s = S();
    const int i = KeyIndex(e.key);
    // Index 0 is KeyCode::None, the value for keys the engine doesn't know, so its slot is never
    // set.
    if (i <= 0 || i >= kKeys) return;
    if (e.down) {
        // The down edge needs the key to have been up, so a repeated down event for a held key
        // adds no second press.
        if (!s.keyHeld[i]) s.keyDown[i] = true;
        s.keyHeld[i] = true;
    } else {
        if (s.keyHeld[i]) s.keyUp[i] = true;
        s.keyHeld[i] = false;
    }
}

// Several text events in one frame are joined in order: "a" then "b" reads as "ab". Wheel steps
// are added up likewise.
void Apply(const TextEvent& e) { S().text += e.text; }
void Apply(const ScrollEvent& e) { S().scroll += e.delta; }

}  // namespace

bool Input::GetMouseButtonDown(int button) { return ValidButton(button) && S().down[button]; }
bool Input::GetMouseButton(int button) { return ValidButton(button) && S().held[button]; }
bool Input::GetMouseButtonUp(int button) { return ValidButton(button) && S().up[button]; }
Vector2 Input::mousePosition() { return S().position; }

// Moving from x 100 to x 130 within a frame makes "Mouse X" 3.0.
float Input::GetAxis(std::string_view name) {
    const Vector2 d = S().position - S().previousPosition;
    if (name == "Mouse X") return d.x * 0.1f;
    if (name == "Mouse Y") return d.y * 0.1f;
    return 0.0f;
}

// The modulo keeps KeyCode::Count inside the array: it wraps to the slot of None, which always
// reads false.
bool Input::GetKeyDown(KeyCode key) { return S().keyDown[KeyIndex(key) % kKeys]; }
bool Input::GetKey(KeyCode key) { return S().keyHeld[KeyIndex(key) % kKeys]; }
bool Input::GetKeyUp(KeyCode key) { return S().keyUp[KeyIndex(key) % kKeys]; }
const std::string& Input::inputString() { return S().text; }
Vector2 Input::mouseScrollDelta() { return S().scroll; }
void Input::QueueScroll(Vector2 delta) { S().queue.emplace_back(ScrollEvent{delta}); }

Vector2 Input::screenSize() { return S().screen; }
void Input::SetScreenSize(Vector2 size) { S().screen = size; }

void Input::QueuePointerDown(int button, Vector2 position) {
    S().queue.emplace_back(PointerEvent{PointerEvent::Down, button, position});
}
void Input::QueuePointerUp(int button, Vector2 position) {
    S().queue.emplace_back(PointerEvent{PointerEvent::Up, button, position});
}
void Input::QueuePointerMove(Vector2 position) { S().queue.emplace_back(PointerEvent{PointerEvent::Move, -1, position}); }

// The finger is claimed when the event is queued, not when it is applied, so a second finger
// arriving before the next BeginFrame is already ignored.
void Input::QueueTouchDown(long long finger, Vector2 position) {
    InputState& s = S();
    if (s.finger) return;
    s.finger = finger;
    QueuePointerDown(0, position);
}
void Input::QueueTouchMove(long long finger, Vector2 position) {
    // An empty optional equals no finger id, so moves are dropped while no finger drives the
    // pointer.
    if (S().finger == finger) QueuePointerMove(position);
}
void Input::QueueTouchUp(long long finger, Vector2 position) {
    InputState& s = S();
    if (s.finger != finger) return;
    s.finger.reset();
    QueuePointerUp(0, position);
}

void Input::QueueKeyDown(KeyCode key) { S().queue.emplace_back(KeyEvent{key, true}); }
void Input::QueueKeyUp(KeyCode key) { S().queue.emplace_back(KeyEvent{key, false}); }
void Input::QueueText(std::string_view utf8) { S().queue.emplace_back(TextEvent{std::string(utf8)}); }

void Input::BeginFrame() {
    InputState& s = S();
    s.down.fill(false);
    s.up.fill(false);
    s.keyDown.fill(false);
    s.keyUp.fill(false);
    s.text.clear();
    s.scroll = {};
    // Taken before the queue is applied, so GetAxis measures this frame's movement alone.
    s.previousPosition = s.position;
    auto queue = std::move(s.queue);
    s.queue.clear();
    // The overload of Apply is picked by the event's type; a new kind in RawEvent needs its own
    // Apply or this won't compile.
    for (const RawEvent& e : queue) std::visit([](const auto& ev) { Apply(ev); }, e);
}

void Input::Reset() {
    // The screen size survives a reset, because it belongs to the window and not to the run's
    // input.
    const Vector2 screen = S().screen;
    S() = InputState{};
    S().screen = screen;
}

}  // namespace Engine
