/*
 * Holds a compile-time limit of 10 in a class that cannot be instantiated.
 */
#pragma once

namespace Kovra::Verivi {

class StrikerAndPucksManagementConstants {
public:
    StrikerAndPucksManagementConstants() = delete;

    static constexpr int STRIKER_MAX_LEVEL = 10;
};

}  // namespace Kovra::Verivi
