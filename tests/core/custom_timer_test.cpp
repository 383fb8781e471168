/*
 * Checks a clock that reads as the phone's local time until the Date and Age headers of a server
 * answer synchronise it. From then on the reading is Date plus Age, plus the whole seconds the
 * boot clock has counted since, plus a stored time zone offset. The clock is static state, so the
 * fixture resets it around each test, while the offset lives in PlayerPrefs and outlasts such a
 * reset. Tests that need a known offset store it before the first check, which would otherwise
 * store the phone's own. The parameterised suites feed in headers and stored texts that must be
 * refused.
 */
#include "core/CustomTimer.h"

#include <gtest/gtest.h>

#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/ManualDeviceClock.h"
#include "tests/support/TestApp.h"

namespace {

using Engine::DateTime;
using Engine::TimeSpan;
using Kovra::Verivi::CustomTimer;

constexpr const char* kSixGmt = "Sun, 01 Mar 2026 06:00:00 GMT";

// The result of FromParts is dereferenced unchecked, so the parts must name a real date and time.
DateTime At(int year, int month, int day, int hour, int minute, int second) {
    return *DateTime::FromParts(year, month, day, hour, minute, second);
}

class ServerClock : public ::testing::Test {
protected:
    void SetUp() override { CustomTimer::ResetForNewRun(); }
    void TearDown() override { CustomTimer::ResetForNewRun(); }

    // Members are destroyed in reverse order, so the manual clock is still there while the app
    // shuts down.
    Testing::ManualDeviceClock phone;  // before the app, which outlives nothing of it
    Testing::TestApp app;
};

TEST_F(ServerClock, BeforeAnyCheckItIsThePhonesLocalTime) {
    phone.utc = *DateTime::FromParts(2031, 12, 24, 23, 15, 0, 0, Engine::DateTimeKind::Utc);  // set by hand
    phone.localOffset = TimeSpan(-3, 0, 0);
    // 23:15 UTC less three hours is 20:15 on the same day.
    EXPECT_EQ(CustomTimer::GetCurrentTime(), At(2031, 12, 24, 20, 15, 0));
    phone.Advance(1500);
    EXPECT_EQ(CustomTimer::GetCurrentTime(), phone.LocalNow());
}

TEST_F(ServerClock, DateAgeAndStoredOffsetGiveTheExampleReading) {
    CustomTimer::UserTimeZoneOffSet(TimeSpan(5, 30, 0));
    EXPECT_EQ(Engine::PlayerPrefs::GetString("UserTimeZoneOffset"), "\"05:30:00\"");
    // The setter takes a TimeSpan and stores it as quoted text, while the getter without arguments
    // returns ticks.
    EXPECT_EQ(CustomTimer::UserTimeZoneOffSet(), TimeSpan(5, 30, 0).Ticks());

    Engine::LogCapture log;
    CustomTimer::SetCustomTimerData({{"Date", kSixGmt}, {"Age", "30"}});
    // 06:00:00 plus an Age of 30 seconds is 06:00:30, and the offset of 5:30 brings it to
    // 11:30:30. The log line checked next holds the time before the offset is added.
    EXPECT_EQ(CustomTimer::GetCurrentTime(), At(2026, 3, 1, 11, 30, 30));
    EXPECT_EQ(log.Count("LastCheckTime 2026-03-01T06:00:30"), 1);
    EXPECT_EQ(log.Count("CurrentTime "), 1);
}

TEST_F(ServerClock, AfterSynchronisationOnlyTheBootClockMovesIt) {
    CustomTimer::UserTimeZoneOffSet(TimeSpan(0, 0, 0));
    CustomTimer::SetCustomTimerData({{"Date", kSixGmt}});
    const DateTime synced = CustomTimer::GetCurrentTime();
    EXPECT_EQ(synced, At(2026, 3, 1, 6, 0, 0));

    // Only the wall clock jumps here; the boot clock stands still, so the reading must not change.
    phone.utc = *DateTime::FromParts(2040, 1, 1, 0, 0, 0, 0, Engine::DateTimeKind::Utc);  // the user moves the date
    EXPECT_EQ(CustomTimer::GetCurrentTime(), synced);

    phone.bootMilliseconds += 10'000;  // ten seconds, asleep or not
    EXPECT_EQ(CustomTimer::GetCurrentTime(), At(2026, 3, 1, 6, 0, 10));
}

TEST_F(ServerClock, AdvancesInWholeSecondsOfTheBootClock) {
    CustomTimer::UserTimeZoneOffSet(TimeSpan(0, 0, 0));
    // Milliseconds are cut to whole seconds before subtracting. 5,000,900 and 5,000,999 both give
    // 5000, so nothing has passed; 5,001,000 gives 5001, so the reading moves by one second after
    // only 100 ms.
    phone.bootMilliseconds = 5'000'900;  // startTick 5000
    CustomTimer::SetCustomTimerData({{"Date", kSixGmt}});
    phone.bootMilliseconds = 5'000'999;
    EXPECT_EQ(CustomTimer::GetCurrentTime(), At(2026, 3, 1, 6, 0, 0));
    phone.bootMilliseconds = 5'001'000;
    EXPECT_EQ(CustomTimer::GetCurrentTime(), At(2026, 3, 1, 6, 0, 1));
    EXPECT_EQ(CustomTimer::GetCurrentTime().FractionTicks(), 0);
}

TEST_F(ServerClock, OnlyTheFirstCheckOfARunCounts) {
    CustomTimer::UserTimeZoneOffSet(TimeSpan(0, 0, 0));
    CustomTimer::SetCustomTimerData({{"Date", kSixGmt}});
    // Had this second answer counted, the reading would be 2 March, 09:00:05.
    CustomTimer::SetCustomTimerData({{"Date", "Mon, 02 Mar 2026 09:00:00 GMT"}, {"Age", "5"}});
    EXPECT_EQ(CustomTimer::GetCurrentTime(), At(2026, 3, 1, 6, 0, 0));
}

TEST_F(ServerClock, FirstSynchronisationStoresTheStandardOffsetOnce) {
    // -1 means that no offset is stored. The test depends on this, because synchronising stores
    // the phone's offset only in that case.
    ASSERT_EQ(CustomTimer::UserTimeZoneOffSet(), -1);
    phone.standardOffset = TimeSpan(1, 0, 0);
    phone.localOffset = TimeSpan(2, 0, 0);  // summer time is not part of the stored offset
    CustomTimer::SetCustomTimerData({{"Date", kSixGmt}});
    EXPECT_EQ(Engine::PlayerPrefs::GetString("UserTimeZoneOffset"), "\"01:00:00\"");
    EXPECT_EQ(CustomTimer::GetCurrentTime(), At(2026, 3, 1, 7, 0, 0));

    // A later run, after the phone moved to another zone.
    CustomTimer::ResetForNewRun();
    // The stored offset survived the reset and wins over the new zone; with -8 hours the reading
    // would be 22:00 on 28 February.
    phone.standardOffset = TimeSpan(-8, 0, 0);
    CustomTimer::SetCustomTimerData({{"Date", kSixGmt}});
    EXPECT_EQ(Engine::PlayerPrefs::GetString("UserTimeZoneOffset"), "\"01:00:00\"");
    EXPECT_EQ(CustomTimer::GetCurrentTime(), At(2026, 3, 1, 7, 0, 0));
}

TEST_F(ServerClock, NegativeStoredOffsetMovesBack) {
    // Both parts carry the sign, so the offset is minus four and a half hours and 06:00 becomes
    // 01:30.
    CustomTimer::UserTimeZoneOffSet(TimeSpan(-4, -30, 0));
    EXPECT_EQ(Engine::PlayerPrefs::GetString("UserTimeZoneOffset"), "\"-04:30:00\"");
    CustomTimer::SetCustomTimerData({{"Date", kSixGmt}});
    EXPECT_EQ(CustomTimer::GetCurrentTime(), At(2026, 3, 1, 1, 30, 0));
}

// expectedSecond is the seconds part of the reading, which equals the accepted age, or 0 when the
// age is ignored.
struct AgeCase {
    const char* age;
    int expectedSecond;
};

// GoogleTest finds this overload through the argument's type and uses it to print the parameter in
// test output.
void PrintTo(const AgeCase& c, std::ostream* os) { *os << "Age \"" << c.age << '"'; }

class AgeHeader : public ServerClock, public ::testing::WithParamInterface<AgeCase> {};

TEST_P(AgeHeader, OnlyAWholeIntegerIsAdded) {
    CustomTimer::UserTimeZoneOffSet(TimeSpan(0, 0, 0));
    CustomTimer::SetCustomTimerData({{"Date", kSixGmt}, {"Age", GetParam().age}});
    EXPECT_EQ(CustomTimer::GetCurrentTime(), At(2026, 3, 1, 6, 0, GetParam().expectedSecond));
}

// Spaces around the number are allowed, but "12s" gives 0 and not 12, so a leading number is not
// enough. An ignored age still lets Date synchronise the clock, unlike the ages in the next suite.
INSTANTIATE_TEST_SUITE_P(Table, AgeHeader,
                         ::testing::Values(AgeCase{"30", 30}, AgeCase{" 7 ", 7}, AgeCase{"0", 0}, AgeCase{"abc", 0},
                                           AgeCase{"12s", 0}, AgeCase{"1.5", 0}, AgeCase{"", 0}));

class UnbelievableAge : public ServerClock, public ::testing::WithParamInterface<const char*> {};

// An age no cache could have (beyond a day, below zero, beyond 64 bits) makes the whole answer
// unusable for the clock: it stays the phone's, and a later believable check still synchronises.
TEST_P(UnbelievableAge, LeavesTheClockUnsynchronised) {
    CustomTimer::UserTimeZoneOffSet(TimeSpan(0, 0, 0));
    Engine::LogCapture log;
    CustomTimer::SetCustomTimerData({{"Date", kSixGmt}, {"Age", GetParam()}});
    // DateTime::MinValue in startTime marks a clock that has not been synchronised yet.
    EXPECT_EQ(CustomTimer::startTime, DateTime::MinValue());
    EXPECT_EQ(CustomTimer::GetCurrentTime(), phone.LocalNow());
    EXPECT_EQ(log.Count("is not believable"), 1);
    // 86400 seconds is exactly one day and still accepted, so the limit is inclusive and the
    // reading moves to 2 March.
    CustomTimer::SetCustomTimerData({{"Date", kSixGmt}, {"Age", "86400"}});
    EXPECT_EQ(CustomTimer::GetCurrentTime(), At(2026, 3, 2, 6, 0, 0));
}

// 86401 is the first value past the limit. 922337203685 seconds still fits in 64 bits as 100 ns
// ticks, but adding it to a date would overflow, so the range has to be checked before the sum.
// The text of 23 nines does not fit in 64 bits even as a number.
INSTANTIATE_TEST_SUITE_P(Table, UnbelievableAge,
                         ::testing::Values("86401", "-1", "922337203685", "9223372036854775807",
                                           "99999999999999999999999", "-9223372036854775808"));

class UnreadableDate : public ServerClock, public ::testing::WithParamInterface<const char*> {};

TEST_P(UnreadableDate, LeavesTheClockUnsynchronised) {
    CustomTimer::UserTimeZoneOffSet(TimeSpan(0, 0, 0));
    std::map<std::string, std::string> headers{{"Age", "30"}};
    // A null parameter stands for an answer without a Date header. It must not reach the map,
    // since a std::string cannot be assigned from null.
    if (GetParam() != nullptr) headers["Date"] = GetParam();
    CustomTimer::SetCustomTimerData(headers);
    EXPECT_EQ(CustomTimer::startTime, DateTime::MinValue());
    EXPECT_EQ(CustomTimer::GetCurrentTime(), phone.LocalNow());
    // A readable check later in the run still synchronises.
    CustomTimer::SetCustomTimerData({{"Date", kSixGmt}});
    EXPECT_EQ(CustomTimer::GetCurrentTime(), At(2026, 3, 1, 6, 0, 0));
}

// Well-formed texts with impossible values, such as 31 February or hour 25, must fail just like
// texts that are no date at all.
INSTANTIATE_TEST_SUITE_P(Table, UnreadableDate,
                         ::testing::Values(nullptr, "", "GMT", "Sun, 01 Foo 2026 06:00:00 GMT",
                                           "Sun, 31 Feb 2026 06:00:00 GMT", "Sun, 01 Mar 2026 25:00:00 GMT",
                                           "yesterday at noon"));

TEST_F(ServerClock, HeaderNamesIgnoreCase) {
    CustomTimer::UserTimeZoneOffSet(TimeSpan(0, 0, 0));
    CustomTimer::SetCustomTimerData({{"date", kSixGmt}, {"AGE", "4"}});
    EXPECT_EQ(CustomTimer::GetCurrentTime(), At(2026, 3, 1, 6, 0, 4));
}

class MalformedStoredOffset : public ServerClock, public ::testing::WithParamInterface<const char*> {};

// Unreadable texts and offsets no time zone has (beyond 14 hours either way) alike.
TEST_P(MalformedStoredOffset, IsKeptAsideAndReplaced) {
    Engine::PlayerPrefs::SetString("UserTimeZoneOffset", GetParam());
    EXPECT_EQ(CustomTimer::UserTimeZoneOffSet(), -1);
    phone.standardOffset = TimeSpan(2, 0, 0);
    CustomTimer::SetCustomTimerData({{"Date", kSixGmt}});
    EXPECT_EQ(CustomTimer::GetCurrentTime(), At(2026, 3, 1, 8, 0, 0));
    EXPECT_EQ(Engine::PlayerPrefs::GetString("UserTimeZoneOffset"), "\"02:00:00\"");
    // The refused text is kept unchanged under a second key, while the main key now holds the
    // phone's standard offset.
    EXPECT_EQ(Engine::PlayerPrefs::GetString("UserTimeZoneOffset_Malformed"), GetParam());
}

// 14:00:01 is one second past the limit. In 100 ns ticks the long negative text is exactly the
// lowest 64-bit value, which has no positive counterpart, and the long positive one is a single
// tick above the highest.
INSTANTIATE_TEST_SUITE_P(Table, MalformedStoredOffset,
                         ::testing::Values("\"05:3", "\"14:00:01\"", "\"-14:00:01\"", "\"1.00:00:00\"",
                                           "\"-10675199.02:48:05.4775808\"", "\"10675199.02:48:05.4775808\""));

TEST_F(ServerClock, OffsetsOfTheFarthestZonesAreKept) {
    // Fourteen hours is allowed both ways, which fixes the limit as inclusive. Each pass
    // overwrites the offset stored by the one before.
    for (const TimeSpan offset : {TimeSpan(14, 0, 0), TimeSpan(-12, 0, 0), TimeSpan(-14, 0, 0)}) {
        CustomTimer::UserTimeZoneOffSet(offset);
        EXPECT_EQ(CustomTimer::UserTimeZoneOffSet(), offset.Ticks()) << offset.ToString();
    }
}

}  // namespace
