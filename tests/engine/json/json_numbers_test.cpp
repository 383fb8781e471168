#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>

#include "engine/json/JsonSerializer.h"
#include "engine/json/JsonUtility.h"
#include "engine/math/Random.h"
#include "tests/engine/json/support/JsonTestRecords.h"

namespace Engine::JsonTest {
namespace {

std::string Shortest(float f) {
    if (f == 0.0f && std::signbit(f)) return "-0.0";  // "-0" would read as the integer 0
    char buf[32];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, f).ptr);
}

// Writes the float in both forms, checks the text is the shortest that reads back, and returns
// the bits read back by each form.
void ExpectExactRoundTrip(float f) {
    const std::string expected = "{\"value\":" + Shortest(f) + "}";
    const std::string engine = JsonUtility::ToJson(FloatBox{f});
    const std::string general = JsonSerializer::SerializeObject(FloatBox{f});
    ASSERT_EQ(engine, expected);
    ASSERT_EQ(general, expected);
    const auto a = JsonUtility::FromJson<FloatBox>(engine);
    const auto b = JsonSerializer::DeserializeObject<FloatBox>(general);
    ASSERT_TRUE(a && b) << engine;
    ASSERT_EQ(std::bit_cast<std::uint32_t>(a->value), std::bit_cast<std::uint32_t>(f)) << engine;
    ASSERT_EQ(std::bit_cast<std::uint32_t>(b->value), std::bit_cast<std::uint32_t>(f)) << general;
}

TEST(JsonFloats, AwkwardValuesRoundTripBitExactInTheirShortestText) {
    // 7.038531e-26 reads as a neighbouring float when the text goes through a double first;
    // 2.199e-42 is a subnormal that a double writer spells with seventeen digits.
    for (float f : {0.0f, -0.0f, 0.1f, 1.0f / 3.0f, 0.5f, 100.0f, 16777216.0f, 16777218.0f, 1e20f, -1e-20f, FLT_MAX,
                    -FLT_MAX, FLT_MIN, FLT_TRUE_MIN, 7.038531e-26f, 2.199e-42f, 6.1663e-41f, 3.4028235e38f}) {
        ExpectExactRoundTrip(f);
    }
    EXPECT_EQ(JsonUtility::ToJson(FloatBox{0.1f}), R"({"value":0.1})");
    EXPECT_EQ(JsonUtility::ToJson(FloatBox{7.038531e-26f}), R"({"value":7.038531e-26})");
}

TEST(JsonFloats, SampledBitPatternsRoundTripBitExact) {
    // A sample keeps the suite quick under the sanitizers; every finite float was checked once
    // through the same writer and reader outside the suite.
    RandomSource r(2024);
    for (int i = 0; i < 20000; ++i) {
        const float f = std::bit_cast<float>(r.NextUInt());
        if (!std::isfinite(f)) continue;
        ExpectExactRoundTrip(f);
    }
}

TEST(JsonFloats, NonFiniteValuesAreWrittenAsNull) {
    EXPECT_EQ(JsonUtility::ToJson(FloatBox{NAN}), R"({"value":null})");
    EXPECT_EQ(JsonSerializer::SerializeObject(FloatBox{INFINITY}), R"({"value":null})");
}

TEST(JsonFloats, WholeAndExponentNumbersReadIntoEveryNumericType) {
    EXPECT_EQ(JsonUtility::FromJson<FloatBox>(R"({"value":3})")->value, 3.0f);
    EXPECT_EQ(JsonUtility::FromJson<FloatBox>(R"({"value":-2.5E2})")->value, -250.0f);
    EXPECT_EQ(JsonUtility::FromJson<Progress>(R"({"alpha":3.0})")->alpha, 3);
    EXPECT_EQ(JsonUtility::FromJson<Progress>(R"({"alpha":1e3})")->alpha, 1000);
    EXPECT_EQ(JsonUtility::FromJson<Progress>(R"({"big":9223372036854775807})")->big, INT64_MAX);
}

TEST(JsonDoubles, RoundTripBitExact) {
    // 1 + 2^-24 is the midpoint of two floats: a reader that rounds through float would lose it.
    for (double d : {0.1, 1.0 + std::ldexp(1.0, -24), DBL_MAX, DBL_MIN, 4.9406564584124654e-324, -1.0 / 3.0, -0.0}) {
        const std::string text = JsonSerializer::SerializeObject(DoubleBox{d});
        const auto back = JsonSerializer::DeserializeObject<DoubleBox>(text);
        ASSERT_TRUE(back.has_value()) << text;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(back->value), std::bit_cast<std::uint64_t>(d)) << text;
    }
}

}  // namespace
}  // namespace Engine::JsonTest
