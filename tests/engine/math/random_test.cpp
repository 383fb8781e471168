/*
 * Checks the random source: its repeatability, the limits of its ranges, and the evenness of its
 * draws, shuffles and points. Seeds are fixed, so a statistical check sees the same draws on each
 * run and does not fail by chance now and then. Tolerances are several standard deviations wide,
 * and changing a seed or a draw count means weighing them again. The last test uses the shared
 * Random, where gameplay and cosmetic draws must come from separate streams.
 */
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <numeric>
#include <set>
#include <string_view>
#include <vector>

namespace Engine {
namespace {

// With this many draws a share near one half has a standard deviation of about 0.0011, so the
// 0.005 allowed below is more than four of them.
constexpr int kDraws = 200000;

TEST(RandomSource, SameSeedGivesSameSequenceAndReseedRestarts) {
    RandomSource a(42), b(42), c(43);
    std::vector<std::uint32_t> first;
    bool differs = false;
    for (int i = 0; i < 64; ++i) {
        const std::uint32_t x = a.NextUInt();
        first.push_back(x);
        EXPECT_EQ(x, b.NextUInt());
        // Collected over all 64 draws, since two different seeds may well agree on a single one.
        differs |= x != c.NextUInt();
    }
    EXPECT_TRUE(differs);
    // The source has advanced 64 draws by now, so reseeding must discard all earlier state.
    a.Seed(42);
    for (std::uint32_t x : first) EXPECT_EQ(x, a.NextUInt());
}

struct IntRangeCase {
    const char* name;
    int a, b;
    bool inclusive;
    int lo, hi;  // every draw lies in lo … hi and both occur
};

class IntRange : public ::testing::TestWithParam<IntRangeCase> {};

TEST_P(IntRange, StaysInsideAndReachesBothEnds) {
    const IntRangeCase& c = GetParam();
    RandomSource r(7);
    // Starting from the opposite extremes lets the first draw replace both.
    int seenLo = INT_MAX, seenHi = INT_MIN;
    for (int i = 0; i < kDraws; ++i) {
        const int v = c.inclusive ? r.RangeIntInclusive(c.a, c.b) : r.Range(c.a, c.b);
        ASSERT_GE(v, c.lo);
        ASSERT_LE(v, c.hi);
        seenLo = std::min(seenLo, v);
        seenHi = std::max(seenHi, v);
    }
    EXPECT_EQ(seenLo, c.lo);
    EXPECT_EQ(seenHi, c.hi);
}

// An empty or reversed range returns its first argument: Range(5, 3) gives 5. The row names become
// test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntRange,
    ::testing::Values(IntRangeCase{"upper_end_excluded", 0, 101, false, 0, 100},
                      IntRangeCase{"negative", -3, 3, false, -3, 2},
                      IntRangeCase{"width_one", 9, 10, false, 9, 9},
                      IntRangeCase{"empty_gives_a", 5, 5, false, 5, 5},
                      IntRangeCase{"reversed_gives_a", 5, 3, false, 5, 5},
                      IntRangeCase{"inclusive_upper_end", 0, 100, true, 0, 100},
                      IntRangeCase{"inclusive_spin", 20, 44, true, 20, 44},
                      IntRangeCase{"inclusive_single", 7, 7, true, 7, 7},
                      IntRangeCase{"inclusive_reversed_gives_a", 3, 1, true, 3, 3}),
    [](const auto& p) { return std::string(p.param.name); });

// The width INT_MAX - INT_MIN does not fit an int, and the inclusive count is 2^32, which wraps to
// 0 in 32 bits. Both need wider or specially handled arithmetic.
TEST(RandomSource, FullIntRangesDoNotOverflow) {
    RandomSource r(3);
    bool negative = false, positive = false;
    for (int i = 0; i < 1000; ++i) {
        const int v = r.Range(INT_MIN, INT_MAX);
        EXPECT_LT(v, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
        const int w = r.RangeIntInclusive(INT_MIN, INT_MAX);
        negative |= w < 0;
    }
    EXPECT_TRUE(negative);
    EXPECT_TRUE(positive);
}

TEST(RandomSource, IntDrawsAreUnbiased) {
    // Three buckets do not divide 2^32, so a modulo mapping would favour the low ones slightly;
    // a gross bias (say the upper end never drawn) shows as a large deviation.
    RandomSource r(11);
    int counts[3] = {};
    for (int i = 0; i < 300000; ++i) ++counts[r.Range(0, 3)];
    // The standard deviation of a bucket is about 258, so 1500 is nearly six of them.
    for (int n : counts) EXPECT_NEAR(n, 100000, 1500);
}

// The inner two inputs differ from the ends at bit 8. A mapping may ignore the lowest eight bits,
// but ignoring nine would fold 0xFFFFFEFF into the top value and give 1.
TEST(RandomSource, UnitMappingHasBothEnds) {
    EXPECT_EQ(RandomSource::UnitFromBits(0u), 0.0f);
    EXPECT_EQ(RandomSource::UnitFromBits(0xFFFFFFFFu), 1.0f);
    EXPECT_LT(RandomSource::UnitFromBits(0xFFFFFEFFu), 1.0f);
    EXPECT_GT(RandomSource::UnitFromBits(0x00000100u), 0.0f);
}

TEST(RandomSource, FloatRangeStaysInsideInEitherOrder) {
    RandomSource r(5);
    double sum = 0;
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < kDraws; ++i) {
        const float v = r.Range(0.0f, 100.0f);
        const float w = r.Range(3.0f, -2.0f);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 100.0f);
        ASSERT_GE(w, -2.0f);
        ASSERT_LE(w, 3.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        sum += r.Value();
    }
    // About 20 of the 200000 draws should fall within 0.01 of either end.
    EXPECT_LT(lo, 0.01f);
    EXPECT_GT(hi, 99.99f);
    EXPECT_NEAR(sum / kDraws, 0.5, 0.005);
    EXPECT_EQ(r.Range(4.5f, 4.5f), 4.5f);
}

TEST(RandomSource, InsideUnitCircleAndSphereAreUniform) {
    // Uniform inside means the share within radius ½ is ¼ of the disc and ⅛ of the ball; a
    // polar draw with a uniform radius would put half of the points there.
    RandomSource r(9);
    int innerCircle = 0, innerSphere = 0;
    for (int i = 0; i < kDraws; ++i) {
        const Vector2 p = r.InsideUnitCircle();
        const Vector3 q = r.InsideUnitSphere();
        ASSERT_LE(p.sqrMagnitude(), 1.0f);
        ASSERT_LE(q.sqrMagnitude(), 1.0f);
        // Compares squared lengths, so radius ½ becomes 0.25, and the bool adds 0 or 1.
        innerCircle += p.sqrMagnitude() <= 0.25f;
        innerSphere += q.sqrMagnitude() <= 0.25f;
    }
    EXPECT_NEAR(static_cast<double>(innerCircle) / kDraws, 0.25, 0.005);
    EXPECT_NEAR(static_cast<double>(innerSphere) / kDraws, 0.125, 0.005);
}

TEST(RandomSource, SignIsPlusOrMinusOneEvenly) {
    RandomSource r(13);
    int plus = 0;
    for (int i = 0; i < kDraws; ++i) {
        const float s = r.Sign();
        ASSERT_TRUE(s == 1.0f || s == -1.0f);
        plus += s > 0;
    }
    EXPECT_NEAR(static_cast<double>(plus) / kDraws, 0.5, 0.005);
}

// Each of the six orders should come up about 10000 times. Swapping each position with any of the
// three would have 27 equally likely paths, which six orders cannot share evenly: they would get
// about 8889 or 11111, well outside the 500 allowed.
TEST(RandomSource, ShuffleKeepsItemsAndMakesEveryOrderEquallyLikely) {
    RandomSource r(17);
    std::map<std::vector<int>, int> orders;
    const int rounds = 60000;
    for (int i = 0; i < rounds; ++i) {
        std::vector<int> items{1, 2, 3};
        r.Shuffle(items);
        ++orders[items];
    }
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, n] : orders) EXPECT_NEAR(n, rounds / 6, 500);

    std::vector<int> many(50);
    std::iota(many.begin(), many.end(), 0);
    std::vector<int> shuffled = many;
    r.Shuffle(shuffled);
    // Fifty items staying in place has a chance of 1 in 50!, so an unchanged list means that
    // nothing was shuffled.
    EXPECT_NE(shuffled, many);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, many);
}

// xxxxxxxx-xxxx-4xxx-[89ab]xxx-xxxxxxxxxxxx in lower-case hex. (std::regex trips a false
// uninitialised-use warning of gcc 12 under the sanitizers.)
bool IsVersionFourGuid(const std::string& g) {
    // Must come first, as the fixed positions read below rely on the length.
    if (g.size() != 36) return false;
    for (std::size_t i = 0; i < g.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        const char c = g[i];
        // Refuses both a missing dash and a dash in any other place.
        if (dash != (c == '-')) return false;
        if (!dash && !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return g[14] == '4' && (g[19] == '8' || g[19] == '9' || g[19] == 'a' || g[19] == 'b');
}

TEST(RandomSource, GuidsAreVersionFourTextAndDistinct) {
    RandomSource r(19);
    // Tests the helper itself: this text is well formed except for the 5 at position 14, where the
    // version digit belongs.
    EXPECT_FALSE(IsVersionFourGuid("0123abcd-0123-5123-8123-0123456789ab"));
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        const std::string g = r.NewGuid();
        ASSERT_TRUE(IsVersionFourGuid(g)) << g;
        seen.insert(g);
    }
    EXPECT_EQ(seen.size(), 1000u);
}

TEST(Random, CosmeticDrawsDoNotShiftGameplayDraws) {
    Random::InitState(99);
    std::vector<int> plain;
    for (int i = 0; i < 20; ++i) plain.push_back(Random::Range(0, 1000));

    Random::InitState(99);
    // Repeats the same seed with an int and a float cosmetic draw before each gameplay draw. If
    // both used one stream, the sequence would move away from the plain one.
    for (int i = 0; i < 20; ++i) {
        Random::Cosmetic().RangeIntInclusive(20, 44);
        Random::Cosmetic().Range(0.0f, 100.0f);
        EXPECT_EQ(Random::Range(0, 1000), plain[static_cast<std::size_t>(i)]);
    }
}

}  // namespace
}  // namespace Engine
