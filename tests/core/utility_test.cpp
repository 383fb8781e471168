/*
 * Pins the results of the shared helpers: prices, time texts, splits, random texts, angles, screen
 * ranges, JSON, object destruction, delayed calls, shuffling and logging. Most tests call a static
 * function and compare the answer, with tables where the edge values matter. Tests that need a
 * screen, a scene or game time create a TestApp first, and device time comes from a manual clock.
 * Random results are checked by properties that hold for every draw, or by counts wide enough that
 * chance hardly ever fails them.
 */
#include "core/Utility.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <set>
#include <sstream>

#include "core/ListExtention.h"
#include "core/Logger.h"
#include "core/ThreadSafeRandom.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "support/ManualDeviceClock.h"
#include "tests/support/TestApp.h"

namespace {

using Kovra::Verivi::CoinType;
using Kovra::Verivi::Utility;
using Engine::Vector3;

struct GemsCase {
    int totalTime, totalGems, remaining, expected;
};

// The test library finds this overload through the type's namespace, so a failing case prints its
// numbers and not raw bytes.
void PrintTo(const GemsCase& c, std::ostream* os) {
    *os << "(" << c.totalTime << ", " << c.totalGems << ", " << c.remaining << ") -> " << c.expected;
}

class GemsCost : public ::testing::TestWithParam<GemsCase> {};

// The price is the remaining share of the total, cut down to a whole number and never less than 2.
// For 3599 of 3600 seconds at 100 gems, 99.97 becomes 99.
TEST_P(GemsCost, NeverBelowTwo) {
    const auto& c = GetParam();
    EXPECT_EQ(Utility::GetGemsCountBasedOnTime(c.totalTime, c.totalGems, c.remaining), c.expected);
}

// Half the time left of 10 gems costs 5, while 5 of 100 would cost 0.5 and is lifted to 2. A total
// time of zero has no share to compute and also gives 2.
INSTANTIATE_TEST_SUITE_P(Table, GemsCost,
                         ::testing::Values(GemsCase{100, 10, 50, 5}, GemsCase{100, 10, 5, 2}, GemsCase{100, 10, 0, 2},
                                           GemsCase{0, 10, 50, 2}, GemsCase{100, 10, 100, 10},
                                           GemsCase{3600, 100, 3599, 99},
                                           // the product exceeds 32 bits; the price is still the share of the whole
                                           GemsCase{2'000'000'000, 2'000'000'000, 1'000'000'000, 1'000'000'000}));

// The two forms agree below one day and part from there on, because only the double form shows
// days.
struct TimeCase {
    double seconds;
    const char* doubleForm;
    const char* intForm;
};

void PrintTo(const TimeCase& c, std::ostream* os) { *os << c.seconds << " s"; }

class TimeStrings : public ::testing::TestWithParam<TimeCase> {};

// The cast drops the fraction, so 59.9 reaches the int form as 59.
TEST_P(TimeStrings, BothForms) {
    const auto& c = GetParam();
    EXPECT_EQ(Utility::GetTimeStringFromSeconds(c.seconds), c.doubleForm);
    EXPECT_EQ(Utility::GetTimeStringFromSeconds(static_cast<int>(c.seconds)), c.intForm);
}

// 90061 seconds are one day, one hour, one minute and one second. The double form shows the two
// largest units, "01d 01h", while the int form leaves the day out and gives "01h 01m". An exact
// day therefore reads "00s" in the int form.
INSTANTIATE_TEST_SUITE_P(Table, TimeStrings,
                         ::testing::Values(TimeCase{0, "00s", "00s"}, TimeCase{59, "59s", "59s"},
                                           TimeCase{59.9, "59s", "59s"}, TimeCase{61, "01m 01s", "01m 01s"},
                                           TimeCase{3600, "01h 00m", "01h 00m"}, TimeCase{86400, "01d 00h", "00s"},
                                           TimeCase{90061, "01d 01h", "01h 01m"},
                                           TimeCase{10 * 86400 + 7200, "10d 02h", "02h 00m"}));

// These inputs can't be held as a time span: huge values are capped at ten million days, and a NaN
// reads as zero. Half of INT64_MAX seconds would overflow once turned into ticks, so the long form
// answers a zero clock.
TEST(UtilityClockTexts, OutOfRangeSecondsStayWithinASpan) {
    EXPECT_EQ(Utility::GetTimeStringFromSeconds(1e300), "10000000d 00h");
    EXPECT_EQ(Utility::GetTimeStringFromSeconds(std::nan("")), "00s");
    EXPECT_EQ(Utility::GetTime(static_cast<long>(INT64_MAX / 2)), "00:00:00");
}

// ConvertSecondsToHMS lets the hours run past 24 and widen to three digits, while GetTime wraps
// them to the hour of the day. The same 90061 seconds give 25 hours in one and 01 in the other.
TEST(UtilityClockTexts, HoursUnwrappedAndHourOfDay) {
    EXPECT_EQ(Utility::ConvertSecondsToHMS(90061), "25h 01m 01s");
    EXPECT_EQ(Utility::ConvertSecondsToHMS(5), "00h 00m 05s");
    EXPECT_EQ(Utility::ConvertSecondsToHMS(360000), "100h 00m 00s");
    EXPECT_EQ(Utility::GetTime(90061L), "01:01:01");
    EXPECT_EQ(Utility::GetTime(59L), "00:00:59");
}

TEST(UtilityClockTexts, EpochMillisecondsAndBootSecondsFromThePhoneClocks) {
    Testing::ManualDeviceClock clock;
    // A tick is 100 nanoseconds, so 10 000 ticks make one millisecond.
    clock.utc = Engine::DateTime(Engine::DateTime::UnixEpochTicks + 12'345'678'905, Engine::DateTimeKind::Utc);
    EXPECT_EQ(Utility::GetTime(), 1'234'568);  // 1 234 567.8905 ms, rounded half up
    // Boot time is cut down to whole seconds, unlike the rounded epoch value above: 7999 ms is
    // still 7, and 8000 ms is 8.
    clock.bootMilliseconds = 7'999;
    EXPECT_EQ(Utility::GetCurrentSystemTickTime(), 7);
    clock.bootMilliseconds = 8'000;
    EXPECT_EQ(Utility::GetCurrentSystemTickTime(), 8);
}

// The parts vary from run to run but must add up to the sum each time. A split that always came
// out the same would leave one entry in the set after 40 runs.
TEST(UtilitySplits, PartsAddUpAndOrderChanges) {
    std::set<std::vector<int>> orders;
    for (int run = 0; run < 40; ++run) {
        const auto parts = Utility::GetSplits(3, 30, 2);
        ASSERT_EQ(parts.size(), 3u);
        for (int p : parts) EXPECT_GE(p, 0);
        EXPECT_EQ(std::accumulate(parts.begin(), parts.end(), 0), 30);
        orders.insert(parts);
    }
    EXPECT_GT(orders.size(), 1u);
}

TEST(UtilitySplits, LogsItsInputs) {
    Engine::LogCapture log;
    Utility::GetSplits(4, 20, 1);
    EXPECT_TRUE(log.Contains("Total Splits: 4"));
    EXPECT_TRUE(log.Contains("Total Sum: 20"));
    EXPECT_TRUE(log.Contains("Min: 1"));
}

// A single part takes the whole sum whatever the min is. Zero parts give an empty list, and a
// negative count does the same but also logs an error.
TEST(UtilitySplits, SmallAndDegenerateCounts) {
    EXPECT_EQ(Utility::GetSplits(1, 17, 3), std::vector<int>{17});
    EXPECT_TRUE(Utility::GetSplits(0, 17, 3).empty());
    Engine::LogCapture log;
    EXPECT_TRUE(Utility::GetSplits(-2, 17, 3).empty());
    EXPECT_EQ(log.Count("GetSplits: the count of splits is negative: -2"), 1);
}

// A min above the step would make the last part negative; every part must stay a real share.
TEST(UtilitySplits, MinAboveStepOrNegativeKeepsPartsNonNegative) {
    // The step is 30 / 3 = 10, so 11 lies just above it, 50 exceeds even the whole sum, and -5
    // covers a negative min. Repeating each one 20 times gives the random draw a chance to reach
    // its extremes.
    for (int min : {11, 50, -5}) {
        for (int run = 0; run < 20; ++run) {
            const auto parts = Utility::GetSplits(3, 30, min);
            ASSERT_EQ(parts.size(), 3u);
            for (int p : parts) EXPECT_GE(p, 0) << "min " << min;
            EXPECT_EQ(std::accumulate(parts.begin(), parts.end(), 0), 30);
        }
    }
}

TEST(UtilityRandomTexts, AlphabetsAndLengths) {
    const auto hex = Utility::GetHexString(64);
    ASSERT_EQ(hex.size(), 64u);
    EXPECT_EQ(hex.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    const auto digits = Utility::GetRandomNumberInString(64);
    ASSERT_EQ(digits.size(), 64u);
    EXPECT_EQ(digits.find_first_not_of("0123456789"), std::string::npos);
    // Two draws of 16 hex digits agree by chance once in 2^64, so equality here means a repeating
    // generator.
    EXPECT_NE(Utility::GetHexString(16), Utility::GetHexString(16));
    EXPECT_TRUE(Utility::GetHexString(0).empty());
}

TEST(UtilityTexts, FirstCapitalRestSmall) {
    EXPECT_EQ(Utility::FirstCapitalRestSmall("gUEST"), "Guest");
    EXPECT_EQ(Utility::FirstCapitalRestSmall("a"), "A");
    EXPECT_EQ(Utility::FirstCapitalRestSmall(""), "");
}

// The id becomes part of an address path, so only digits are accepted. A slash, a question mark, a
// hash or a percent escape could change which address is asked for, and a leading space or an
// empty id is refused too.
TEST(UtilityTexts, PictureAddressOnlyForNumericIds) {
    const auto url = Utility::GetFacebookPicURL("10223344");
    ASSERT_TRUE(url.has_value());
    EXPECT_EQ(*url, Utility::SocialPictureEndpoint() + "/10223344/picture?type=large");
    for (const char* bad : {"", "../../admin", "12/34", "12?x=1", "12#frag", "12%2F3", " 12", "abc"}) {
        EXPECT_FALSE(Utility::GetFacebookPicURL(bad).has_value()) << bad;
    }
}

struct Angle360Case {
    Vector3 to;
    float expected;
};

void PrintTo(const Angle360Case& c, std::ostream* os) {
    *os << "to (" << c.to.x << ", " << c.to.y << ", " << c.to.z << ")";
}

class Angle360Table : public ::testing::TestWithParam<Angle360Case> {};

// The result runs from 0 up to 360, growing from up towards the right vector. A direction to the
// left therefore gives 270 and not -90, and up-left gives 315.
TEST_P(Angle360Table, FromUpWithRightAlongX) {
    EXPECT_NEAR(Utility::Angle360({0, 1, 0}, GetParam().to, {1, 0, 0}), GetParam().expected, 1e-3);
}

// Length plays no part, so (0, 5, 0) still gives 0. The zero vector has no direction and must give
// 0 as well.
INSTANTIATE_TEST_SUITE_P(Table, Angle360Table,
                         ::testing::Values(Angle360Case{{1, 0, 0}, 90.0f}, Angle360Case{{-1, 0, 0}, 270.0f},
                                           Angle360Case{{0, -1, 0}, 180.0f}, Angle360Case{{0, 0, 0}, 0.0f},
                                           Angle360Case{{0, 5, 0}, 0.0f}, Angle360Case{{-1, 1, 0}, 315.0f}));

// Turning from x to y is +90 seen along +z, and the sign flips with the axis. Opposite vectors
// give +180 whatever their lengths, and a zero vector gives exactly 0 instead of a NaN.
TEST(UtilityAngles, SignedAngleSignFollowsAxis) {
    EXPECT_NEAR(Utility::SignedAngle({1, 0, 0}, {0, 1, 0}, {0, 0, 1}), 90.0f, 1e-3);
    EXPECT_NEAR(Utility::SignedAngle({1, 0, 0}, {0, 1, 0}, {0, 0, -1}), -90.0f, 1e-3);
    EXPECT_NEAR(Utility::SignedAngle({2, 0, 0}, {-3, 0, 0}, {0, 0, 1}), 180.0f, 1e-3);
    EXPECT_EQ(Utility::SignedAngle({0, 0, 0}, {0, 1, 0}, {0, 0, 1}), 0.0f);
}

// The value is a ratio of distances from the first point, not a projection. The point (0, 9, 0)
// lies at a right angle to the segment, where a projection would give 0, but 9 / 4 is capped to 1.
// Equal end points would divide by zero and give 0 instead.
TEST(UtilityAngles, InverseLerpCappedAndDegenerate) {
    EXPECT_FLOAT_EQ(Utility::Vector3InverseLerp({0, 0, 0}, {4, 0, 0}, {1, 0, 0}), 0.25f);
    EXPECT_FLOAT_EQ(Utility::Vector3InverseLerp({0, 0, 0}, {4, 0, 0}, {0, 9, 0}), 1.0f);
    EXPECT_FLOAT_EQ(Utility::Vector3InverseLerp({1, 1, 0}, {1, 1, 0}, {5, 5, 0}), 0.0f);
}

// The position is divided by the screen size, clamped to 0..1 and compared with both bounds
// strictly. On a width of 540, 270 gives 0.5, which is inside 0..1 but not inside 0.5..1.
// Positions off the screen clamp to 0 or 1 and so fail against those same bounds.
TEST(UtilityScreen, StrictBoundsOfTheClampedFraction) {
    Testing::TestApp app;  // 540 × 960
    EXPECT_FALSE(Utility::IsScreenPosXInRange(-50.0f, 0.0f, 1.0f));
    EXPECT_TRUE(Utility::IsScreenPosXInRange(270.0f, 0.0f, 1.0f));
    EXPECT_FALSE(Utility::IsScreenPosXInRange(270.0f, 0.5f, 1.0f));
    EXPECT_FALSE(Utility::IsScreenPosXInRange(9999.0f, 0.0f, 1.0f));
    EXPECT_TRUE(Utility::IsScreenPosYInRange(480.0f, 0.25f, 0.75f));
    EXPECT_FALSE(Utility::IsScreenPosYInRange(960.0f, 0.25f, 1.0f));
}

// Layer 33 wraps to bit 1, as 33 - 32 = 1. Layer 31 sets the sign bit of the int, which is why
// that result is compared as unsigned.
TEST(UtilityMisc, LayerMaskWrapsAt32) {
    const std::array<int, 3> layers{0, 8, 33};
    EXPECT_EQ(Utility::LayerNumbersToMask(layers), (1 << 0) | (1 << 8) | (1 << 1));
    const std::array<int, 1> top{31};
    EXPECT_EQ(static_cast<unsigned>(Utility::LayerNumbersToMask(top)), 0x80000000u);
    EXPECT_EQ(Utility::LayerNumbersToMask({}), 0);
}

// The pairing is not symmetric for the other values: KING, AB and NONE all answer B, just as A
// does.
TEST(UtilityMisc, OppositeCoinTypeIsAOnlyForB) {
    EXPECT_EQ(Utility::GetOppositeCoinType(CoinType::B), CoinType::A);
    for (CoinType t : {CoinType::A, CoinType::KING, CoinType::AB, CoinType::NONE}) {
        EXPECT_EQ(Utility::GetOppositeCoinType(t), CoinType::B);
    }
}

TEST(UtilityMisc, Sums) {
    EXPECT_EQ(Utility::GetSumOfElements(std::vector<int>{3, -1, 8}), 10);
    EXPECT_FLOAT_EQ(Utility::GetSumOfElements(std::vector<float>{0.5f, 0.25f}), 0.75f);
    EXPECT_EQ(Utility::GetSumOfElements(std::vector<int>{}), 0);
}

TEST(UtilityMisc, LocalAddressIsDottedQuad) {
    const auto address = Utility::GetLocalIPAdderss();
    int a, b, c, d;
    char tail;
    // The extra %c catches trailing text: sscanf returns 5 if anything follows the fourth number
    // and fewer than 4 if a part is absent. The size of each number is not checked.
    EXPECT_EQ(std::sscanf(address.c_str(), "%d.%d.%d.%d%c", &a, &b, &c, &d, &tail), 4) << address;
}

struct Sample {
    int coins = 3;
    std::string name = "x";
    // One visitor function serves both directions, since the fields are passed by reference and
    // can be read or filled. The order of the calls sets the order of the keys in the text.
    template <class V>
    void Reflect(V& v) {
        v("coins", coins);
        v("name", name);
    }
};

TEST(UtilityJson, RoundTripAndMalformedText) {
    Sample s;
    s.coins = 42;
    s.name = "Eden";
    const auto text = Utility::SerializeObject(s);
    EXPECT_EQ(text, R"({"coins":42,"name":"Eden"})");
    const auto back = Utility::DeserializeObject<Sample>(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->coins, 42);
    EXPECT_EQ(back->name, "Eden");

    Engine::LogCapture log;
    // Cut-off text must give an empty optional and leave something in the log, not a half-filled
    // object.
    EXPECT_FALSE(Utility::DeserializeObject<Sample>(R"({"coins":)").has_value());
    EXPECT_FALSE(log.Lines().empty());
    const auto span = Utility::DeserializeObject<Engine::TimeSpan>(R"("05:30:00")");
    ASSERT_TRUE(span.has_value());
    EXPECT_EQ(*span, Engine::TimeSpan(5, 30, 0));
}

TEST(UtilityJson, WriteToFileReplacesTheTextFile) {
    // The process id keeps test processes running side by side from writing the same file.
    // WriteToFile adds the .txt ending itself, so the reads and the removal add it by hand.
    const auto base = std::filesystem::temp_directory_path() / ("verivi_write_" + std::to_string(::getpid()));
    Sample s;
    ASSERT_TRUE(Utility::WriteToFile(base.string(), s));
    s.coins = 7;
    // The second write must replace the first, as appending would leave two objects in the file.
    ASSERT_TRUE(Utility::WriteToFile(base.string(), s));
    std::ifstream in(base.string() + ".txt");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), R"({"coins":7,"name":"x"})");
    std::filesystem::remove(base.string() + ".txt");
}

// The immediate form removes the children within the call, with no frame needed. The other form
// only marks them, so code later in the same frame still sees them in the child count. Neither may
// touch the parent.
TEST(UtilityObjects, DestroyChildrenLeavesTheParent) {
    Testing::TestApp app;
    auto* parent = Engine::GameObject::Create("parent");
    for (int i = 0; i < 3; ++i) Engine::GameObject::Create("child", parent->transform());
    Utility::DestroyChildrenImmediate(parent->transform());
    EXPECT_EQ(parent->transform()->childCount(), 0);

    for (int i = 0; i < 2; ++i) Engine::GameObject::Create("late", parent->transform());
    app.StepWith([&] {
        Utility::DestroyChildren(parent->transform());
        EXPECT_EQ(parent->transform()->childCount(), 2);  // gone at the frame's destroy point
    });
    EXPECT_EQ(parent->transform()->childCount(), 0);
    EXPECT_NE(Engine::GameObject::Find("parent"), nullptr);
}

// An empty component that gives the routines below an owner to run on.
class Waiter : public Engine::Component {};

TEST(UtilityRoutines, WaitAndCallActionCountsGameTime) {
    // Declared before app, so it outlives the world whose routine holds a reference to it.
    int calls = 0;
    Testing::TestApp app;
    auto* go = Engine::GameObject::Create("waiter");
    auto* waiter = go->AddComponent<Waiter>();
    app.Step();
    waiter->StartCoroutine(Utility::WaitAndCallAction([&] { ++calls; }, 0.5f));
    app.time().setTimeScale(0.5f);
    app.StepSeconds(0.9, 0.1);  // 0.45 s of game time
    EXPECT_EQ(calls, 0);
    // Another 0.3 s at half speed adds 0.15 s, which brings game time to 0.6 s and past the 0.5 s
    // wait. The steps after this show that the action isn't repeated.
    app.StepSeconds(0.3, 0.1);
    EXPECT_EQ(calls, 1);
    app.StepSeconds(1.0, 0.1);
    EXPECT_EQ(calls, 1);

    waiter->StartCoroutine(Utility::WaitAndCallAction(nullptr, 0.1f));
    app.StepSeconds(1.0, 0.1);  // no action given: the routine just ends
    EXPECT_EQ(waiter->RunningRoutineCount(), 0u);
}

// The call is due after 0.2 s, but deactivating the object ends its routines. Stepping a full
// second shows that it is dropped and not merely late.
TEST(UtilityRoutines, StoppingTheObjectDropsTheCall) {
    int calls = 0;
    Testing::TestApp app;
    auto* go = Engine::GameObject::Create("waiter");
    auto* waiter = go->AddComponent<Waiter>();
    app.Step();
    waiter->StartCoroutine(Utility::WaitAndCallAction([&] { ++calls; }, 0.2f));
    go->SetActive(false);
    app.StepSeconds(1.0, 0.1);
    EXPECT_EQ(calls, 0);
}

// Three items have 6 orders, so 600 runs give about 100 each, with a spread of roughly 9. The
// limit of 50 is over five spreads away, so a fair shuffle practically never fails while a clearly
// biased one does.
TEST(ListExtentionShuffle, KeepsItemsAndEveryOrderAppears) {
    std::map<std::vector<int>, int> seen;
    for (int run = 0; run < 600; ++run) {
        std::vector<int> items{1, 2, 3};
        Kovra::Verivi::ListExtention::Shuffle(items);
        ++seen[items];
    }
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) EXPECT_GT(count, 50) << "an order is far below 1/6";

    // A local enum and an empty string list show that the shuffle works on other element types and
    // copes with nothing to swap.
    enum class Kind { X, Y, Z };
    std::vector<Kind> kinds{Kind::X, Kind::Y, Kind::Z};
    Kovra::Verivi::ListExtention::Shuffle(kinds);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), Kind::Y), 1);
    std::vector<std::string> none;
    Kovra::Verivi::ListExtention::Shuffle(none);
    EXPECT_TRUE(none.empty());
}

// Repeated calls on one thread must return the same generator, and another thread must get its
// own.
TEST(ThreadSafeRandomTest, OneGeneratorPerThread) {
    auto* mine = &Kovra::Verivi::ThreadSafeRandom::ThisThreadsRandom();
    EXPECT_EQ(mine, &Kovra::Verivi::ThreadSafeRandom::ThisThreadsRandom());
    Engine::RandomSource* other = nullptr;
    std::vector<int> shuffled(100);
    std::thread worker([&] {
        other = &Kovra::Verivi::ThreadSafeRandom::ThisThreadsRandom();
        std::iota(shuffled.begin(), shuffled.end(), 0);
        Kovra::Verivi::ListExtention::Shuffle(shuffled);
    });
    // The join must come before other and shuffled are read, since the worker writes both. Its
    // generator may be gone by then, so the pointer is only compared and never followed.
    worker.join();
    EXPECT_NE(mine, other);
    std::vector<int> sorted = shuffled;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted.front(), 0);
    EXPECT_EQ(sorted.back(), 99);
    // A fair shuffle of 100 items leaves them in order with a chance of 1 in 100 factorial, so
    // equality means that nothing was shuffled.
    EXPECT_NE(shuffled, sorted);
}

// Text must arrive unchanged, with no tag in front, and a number is written as its plain digits.
// LogError differs only in the type of the line.
TEST(LoggerTest, WritesThroughTheEngineLogWithoutPrefix) {
    Engine::LogCapture log;
    Kovra::Verivi::Logger::Log("Scene Loaded UI");
    Kovra::Verivi::Logger::Log(42);
    Kovra::Verivi::Logger::LogError("Login Failed");
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(log.Lines()[0].type, Engine::LogType::Log);
    EXPECT_EQ(log.Lines()[0].text, "Scene Loaded UI");
    EXPECT_EQ(log.Lines()[1].text, "42");
    EXPECT_EQ(log.Lines()[2].type, Engine::LogType::Error);
    EXPECT_EQ(log.Lines()[2].text, "Login Failed");
}

}  // namespace
