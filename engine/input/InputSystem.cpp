/*
 * Drains SDL's event queue once a frame and turns each event of interest into a queued Input event
 * with y counted from the bottom, or into a call on the current App. For mouse events PollEvents
 * first finds the size of the space their position is given in, since Translate needs the height
 * to flip y. Input::BeginFrame runs last, so what was just queued is visible in the same frame.
 * Without SDL video only that last step happens, which is how scripted events get applied.
 */
#include "engine/input/InputSystem.h"

#include <SDL.h>

#include "engine/app/App.h"
#include "engine/input/Input.h"

namespace Engine {

namespace {

// Keys that mean the same to the game share a value, such as Return with the keypad's Enter, or
// the left and right Shift. Unlisted keys become None, which Input drops.
KeyCode FromSdl(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_a: return KeyCode::A;
        case SDLK_s: return KeyCode::S;
        case SDLK_d: return KeyCode::D;
        case SDLK_q: return KeyCode::Q;
        case SDLK_w: return KeyCode::W;
        case SDLK_e: return KeyCode::E;
        case SDLK_c: return KeyCode::C;
        case SDLK_v: return KeyCode::V;
        case SDLK_x: return KeyCode::X;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return KeyCode::LeftShift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return KeyCode::LeftControl;
        default: return KeyCode::None;
    }
}

// Input counts left, right, middle as 0, 1, 2, while SDL puts the middle button before the right
// one. Other buttons give -1, which moves the pointer but presses nothing.
int ButtonFromSdl(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

}  // namespace

void InputSystem::Translate(const SDL_Event& e, int w, int h) {
    // SDL counts mouse y down from the top: with a height of 960, y 100 becomes 860.
    const auto flipMouse = [h](int x, int y) { return Vector2{static_cast<float>(x), static_cast<float>(h - y)}; };
    // Finger positions come as shares of the window from 0 to 1, so they are scaled as well as
    // flipped: on 540 by 960, (0.5, 0.25) becomes (270, 720).
    const auto flipTouch = [w, h](float x, float y) { return Vector2{x * w, h - y * h}; };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // Touches arrive as finger events; SDL's mouse copies of them would press twice.
            if (e.button.which == SDL_TOUCH_MOUSEID) return;
            Input::QueuePointerDown(ButtonFromSdl(e.button.button), flipMouse(e.button.x, e.button.y));
            return;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) return;
            Input::QueuePointerUp(ButtonFromSdl(e.button.button), flipMouse(e.button.x, e.button.y));
            return;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            Input::QueuePointerMove(flipMouse(e.motion.x, e.motion.y));
            return;
        case SDL_FINGERDOWN: Input::QueueTouchDown(e.tfinger.fingerId, flipTouch(e.tfinger.x, e.tfinger.y)); return;
        case SDL_FINGERMOTION: Input::QueueTouchMove(e.tfinger.fingerId, flipTouch(e.tfinger.x, e.tfinger.y)); return;
        case SDL_FINGERUP: Input::QueueTouchUp(e.tfinger.fingerId, flipTouch(e.tfinger.x, e.tfinger.y)); return;
        case SDL_KEYDOWN:
            // Auto-repeat of a held key is skipped, so holding it queues a single down event.
            if (e.key.repeat == 0) Input::QueueKeyDown(FromSdl(e.key.keysym.sym));
            return;
        case SDL_KEYUP: Input::QueueKeyUp(FromSdl(e.key.keysym.sym)); return;
        case SDL_TEXTINPUT: Input::QueueText(e.text.text); return;
        case SDL_MOUSEWHEEL:
            Input::QueueScroll({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
            return;
        case SDL_QUIT:
            // This only asks the App to quit; the remaining events are still handled.
            if (App* app = App::Current()) app->Quit();
            return;
        // A desktop window's minimise and restore are the phone's background and foreground.
        case SDL_WINDOWEVENT:
            if (App* app = App::Current()) {
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) app->SetApplicationPaused(true);
                if (e.window.event == SDL_WINDOWEVENT_RESTORED) app->SetApplicationPaused(false);
            }
            return;
        default: return;
    }
}

void InputSystem::PollEvents() {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        SDL_Event e;
        while (SDL_PollEvent(&e) != 0) {
            // The last known screen size serves events that aren't tied to a window below, finger
            // events among them.
            int w = static_cast<int>(Input::screenSize().x);
            int h = static_cast<int>(Input::screenSize().y);
            Uint32 windowId = 0;
            if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) windowId = e.button.windowID;
            if (e.type == SDL_MOUSEMOTION) windowId = e.motion.windowID;
            // Zero means the event is not a mouse button or motion event, or names no window.
            if (windowId != 0) {
                if (SDL_Window* win = SDL_GetWindowFromID(windowId)) {
                    // With a logical canvas size SDL already reports mouse positions in canvas pixels.
                    SDL_Renderer* r = SDL_GetRenderer(win);
                    if (r != nullptr) SDL_RenderGetLogicalSize(r, &w, &h);
                    // SDL reports a logical size of 0 by 0 when none is set, and then mouse
                    // positions are in window units, so the window's own size is the right one for
                    // the flip.
                    if (r == nullptr || w <= 0 || h <= 0) SDL_GetWindowSize(win, &w, &h);
                    // Stored before Translate, so the screen size and the position queued from
                    // this event use the same units.
                    Input::SetScreenSize({static_cast<float>(w), static_cast<float>(h)});
                }
            }
            Translate(e, w, h);
        }
    }
    // Outside the SDL check on purpose: it must run every frame, or edges would never clear and
    // scripted events would stay queued.
    Input::BeginFrame();
}

}  // namespace Engine
