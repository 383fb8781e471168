/*
 * Turns the striker's position into a scripted drag, stepping the app after each input so that
 * press, moves and release fall in separate frames; every point is an offset from the position
 * read before the press.
 */
#include "tests/ai/support/PersonShot.h"

#include "board/player/Striker.h"
#include "tests/support/OnePhoneMatch.h"

namespace AiTesting {

using Engine::Vector3;
using Testing::OnePhoneMatch;

void PersonShoots(Testing::TestApp& app, Testing::ScriptedInput& input, const Kovra::Verivi::BasePlayer& person) {
    const Vector3 at = person.striker->transform()->position();
    input.Press(OnePhoneMatch::Screen(at));
    app.Step();
    input.MoveTo(OnePhoneMatch::Screen(at + Vector3{0.1f, -0.9f, 0}));
    app.Step();
    input.MoveTo(OnePhoneMatch::Screen(at + Vector3{0.2f, -1.9f, 0}));
    app.Step(2);
    input.Release(OnePhoneMatch::Screen(at + Vector3{0.2f, -1.9f, 0}));
    app.Step();
}

}  // namespace AiTesting
