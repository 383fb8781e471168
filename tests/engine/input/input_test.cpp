/*
 * Checks that queued pointer, touch and key events turn into per-frame input state. Events wait
 * for the next app.Step(), which applies them; down and up flags hold for that one frame, while
 * the held button and the position carry on. The last test enters one level earlier, with raw SDL
 * events.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "tests/support/ScriptedInput.h"
#include "tests/support/TestApp.h"

using Engine::Input;
using Engine::KeyCode;
using Engine::Vector2;

namespace {

struct InputRun {
    InputRun() { app.app().AddSystem(std::make_unique<Engine::InputSystem>()); }
    // Declared first, so the app is built before the scripted input and destroyed after it.
    Testing::TestApp app;
    Testing::ScriptedInput input;
};

TEST(Input, PointerEdgesLastOneFrame) {
    InputRun run;
    run.input.Press({10, 20});
    run.app.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), (Vector2{10, 20}));
    run.input.MoveTo({40, 20});
    run.app.Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    // 30 units of travel read as 3.0, a tenth for each; a frame without a move reads 0 again.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.0f);
    run.app.Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    run.input.Release({40, 20});
    run.app.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    run.app.Step();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST(Input, ATapInsideOneFrameIsBothDownAndUp) {
    InputRun run;
    run.input.Press({5, 5});
    run.input.Release({5, 5});
    run.app.Step();
    // Both edges show in the same frame and the held state is already that of the release, so code
    // that polls only GetMouseButton would miss the tap.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST(Input, OnlyTheFirstTouchDrivesThePointer) {
    InputRun run;
    Input::QueueTouchDown(1, {100, 100});
    Input::QueueTouchDown(2, {500, 500});
    run.app.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), (Vector2{100, 100}));
    // Finger 2 moves and lifts while finger 1 holds the pointer, and neither event shows.
    Input::QueueTouchMove(2, {600, 600});
    Input::QueueTouchUp(2, {600, 600});
    run.app.Step();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), (Vector2{100, 100}));
    Input::QueueTouchUp(1, {120, 100});
    run.app.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // With no finger down the next touch takes over.
    Input::QueueTouchDown(3, {7, 7});
    run.app.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), (Vector2{7, 7}));
}

TEST(Input, EscapeIsTheBackKeyForOneFrame) {
    InputRun run;
    run.input.Key(KeyCode::Escape);
    run.app.Step();
    EXPECT_TRUE(Input::BackPressed());
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
    run.app.Step();
    EXPECT_FALSE(Input::BackPressed());
}

TEST(InputSystem, SdlEventsBecomeBottomLeftPointerEvents) {
    InputRun run;
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 30;
    e.button.y = 100;
    // SDL counts y from the top, so 100 in a window 1920 high becomes 1920 - 100 = 1820.
    Engine::InputSystem::Translate(e, 1080, 1920);
    // A touch's mouse copy is ignored, the finger event itself counts.
    SDL_Event copy = e;
    copy.button.which = SDL_TOUCH_MOUSEID;
    // Made a right button press so that, if it were let through, button 1 would read as down
    // below.
    copy.button.button = SDL_BUTTON_RIGHT;
    Engine::InputSystem::Translate(copy, 1080, 1920);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_AC_BACK;
    Engine::InputSystem::Translate(key, 1080, 1920);
    run.app.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    EXPECT_EQ(Input::mousePosition(), (Vector2{30, 1820}));
    EXPECT_TRUE(Input::BackPressed());
}

}  // namespace
