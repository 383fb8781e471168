#pragma once

namespace Kovra::Verivi {

// Two whole numbers; the rank tables use one as an inclusive band from x to y.
struct VectorInt {
    int x = 0;
    int y = 0;

    bool Holds(int value) const { return x <= value && value <= y; }
    bool operator==(const VectorInt&) const = default;
};

}  // namespace Kovra::Verivi
