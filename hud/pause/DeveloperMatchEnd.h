#pragma once

namespace Kovra::Verivi {

// What the options' developer buttons do to the match in play: end it as won or lost by the side
// holding the phone, or start the cricket innings change at once. Nothing once the match is
// decided, and the innings change only in a cricket match.
class DeveloperMatchEnd {
public:
    DeveloperMatchEnd() = delete;

    static void Win();
    static void Lose();
    static void ChangeInnings();
};

}  // namespace Kovra::Verivi
