#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

// One seedable stream of random numbers (xoshiro128** seeded through splitmix64). Every draw is
// derived from the raw 32-bit outputs by our own arithmetic rather than the standard library's
// distributions, whose results differ between library versions, so a seed gives the same sequence
// on every build. Cheap to copy and to create, which the "fresh generator per call" users rely on.
class RandomSource {
public:
    // Seeded from the system's entropy source.
    RandomSource();
    explicit RandomSource(std::uint64_t seed);

    void Seed(std::uint64_t seed);

    std::uint32_t NextUInt();
    // In [0, 1], both ends possible.
    float Value();
    // Between a and b, both ends possible; a and b may come in either order.
    float Range(float a, float b);
    // a … b − 1; when b ≤ a the result is a.
    int Range(int a, int b);
    // a … b; when b ≤ a the result is a.
    int RangeIntInclusive(int a, int b);
    // Uniform over the disc (and ball) of radius 1.
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    // −1 or +1 with equal chance.
    float Sign();
    // A version-4 GUID in the lower-case 8-4-4-4-12 text form.
    std::string NewGuid();

    // The mapping Value applies to one raw output: 0 gives 0, all ones give 1.
    static float UnitFromBits(std::uint32_t bits);

    // Fisher–Yates: with n the count, while n > 1 pick k in 0 … n − 1, decrement n and swap items k
    // and n, so every order is equally likely.
    template <class It>
    void Shuffle(It first, It last) {
        auto n = static_cast<int>(std::distance(first, last));
        while (n > 1) {
            const int k = Range(0, n);
            --n;
            using std::swap;
            swap(first[k], first[n]);
        }
    }
    template <class Container>
    void Shuffle(Container& items) {
        Shuffle(std::begin(items), std::end(items));
    }

private:
    // Uniform in 0 … bound − 1 without modulo bias; bound > 0.
    std::uint32_t Below(std::uint32_t bound);

    std::uint32_t s_[4];
};

// The engine's shared generators, for the main thread only. The gameplay source serves every draw
// that shapes play (bots, point lists, names); the cosmetic source serves the draws made at every
// collision, so that how many collisions happen never shifts the gameplay sequence. Code that wants
// a source injected takes a RandomSource& and is handed one of these, or its own in tests.
class Random {
public:
    static RandomSource& Gameplay();
    static RandomSource& Cosmetic();

    // Seeds the gameplay source.
    static void InitState(std::uint64_t seed) { Gameplay().Seed(seed); }

    static float value() { return Gameplay().Value(); }
    static float Range(float a, float b) { return Gameplay().Range(a, b); }
    static int Range(int a, int b) { return Gameplay().Range(a, b); }
    static int RangeIntInclusive(int a, int b) { return Gameplay().RangeIntInclusive(a, b); }
    static Vector2 insideUnitCircle() { return Gameplay().InsideUnitCircle(); }
    static Vector3 insideUnitSphere() { return Gameplay().InsideUnitSphere(); }
    static float Sign() { return Gameplay().Sign(); }
    static std::string NewGuid() { return Gameplay().NewGuid(); }
    template <class Container>
    static void Shuffle(Container& items) { Gameplay().Shuffle(items); }
};

}  // namespace Engine
