#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "board/physics/RoundValueHelper.h"

namespace {

using kovra::Verivi2D::Physics::RoundValueHelper;

std::uint32_t Bits(float v) { return std::bit_cast<std::uint32_t>(v); }

TEST(RoundValueHelperTest, ScalarTableComparedBitForBit) {
    struct Case { float in, out; };
    const Case cases[] = {
        {0.0625f, 0.062f},   {0.1875f, 0.188f},  {-0.0625f, -0.062f}, {0.0005f, 0.001f}, {0.0025f, 0.002f},
        {1.0005f, 1.0f},     {9e-5f, 0.0f},      {0.00049f, 0.0f},    {-0.0001f, -0.0f}, {2.5004999f, 2.5f},
        {-1.23456f, -1.235f}, {123.4565f, 123.456f}, {1e16f, 1e16f},   {-3e17f, -3e17f},
        // Midpoints exact in float go to the even neighbour on both sides of zero.
        {2.5625f, 2.562f},   {-1.0625f, -1.062f}, {0.0078125f, 0.008f},
        // Scaled values on either side of 2^52, where every double is already an integer.
        {4e12f, 4e12f},      {-6e12f, -6e12f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Bits(RoundValueHelper::GetRoundedValue(c.in)), Bits(c.out)) << c.in;
    }
    EXPECT_TRUE(std::isnan(RoundValueHelper::GetRoundedValue(std::numeric_limits<float>::quiet_NaN())));
    EXPECT_EQ(RoundValueHelper::GetRoundedValue(std::numeric_limits<float>::infinity()),
              std::numeric_limits<float>::infinity());
}

TEST(RoundValueHelperTest, VectorRoundsXThenYAndDropsZ) {
    const Engine::Vector3 r = RoundValueHelper::GetRoundedValue(Engine::Vector3{1.23456f, -2.00049f, 5.0f});
    EXPECT_EQ(Bits(r.x), Bits(1.235f));
    EXPECT_EQ(Bits(r.y), Bits(-2.0f));
    EXPECT_EQ(Bits(r.z), Bits(0.0f));
}

// The rounding against its definition, the nearest multiple of 0.001 with midpoints to the even
// one, taken in double and divided back: over a spread of all float bit patterns, and over the
// exact midpoints (odd sixteenths, whose thousands end in .5) and the floats either side of them.
TEST(RoundValueHelperTest, AgreesWithTheNearestEvenThousandthOverTheFloatRange) {
    const auto reference = [](float v) {
        return static_cast<float>(std::nearbyint(static_cast<double>(v) * 1000.0) / 1000.0);
    };
    int mismatches = 0;
    const auto check = [&](float v) {
        if (std::isnan(v)) return;
        if (Bits(RoundValueHelper::GetRoundedValue(v)) != Bits(reference(v)) && ++mismatches <= 10) {
            ADD_FAILURE() << "bits " << std::hex << Bits(v);
        }
    };
    for (std::uint64_t u = 0; u <= 0xffffffffu; u += 4093) check(std::bit_cast<float>(static_cast<std::uint32_t>(u)));
    for (std::uint32_t m = 1; m < (1u << 24); m += 2 * 37) {
        for (const float sign : {1.0f, -1.0f}) {
            const float midpoint = sign * static_cast<float>(m) / 16.0f;
            check(midpoint);
            check(std::nextafter(midpoint, 0.0f));
            check(std::nextafter(midpoint, sign * 1e30f));
        }
    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
