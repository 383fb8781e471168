/*
 * Checks the text forms of DateTime and TimeSpan, first alone and then as fields of a JSON record.
 * Values are formatted, compared with fixed text and parsed back, and malformed texts must be
 * refused. Both types count ticks of 100 ns, so a second is 10,000,000 ticks. Tests that print or
 * read a local offset run in a fixed time zone.
 */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <time.h>

#include <optional>
#include <string>

#include "engine/json/JsonSerializer.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace Engine {
namespace {

// Puts the process in a fixed time zone for one test, so local offsets are known.
class InZone : public ::testing::Test {
protected:
    void SetUp() override {
        // Copied at once, because setenv may overwrite what getenv points to. It stays empty when
        // TZ was unset, so TearDown can tell unset from an empty value.
        if (const char* tz = getenv("TZ")) saved_ = tz;
        setenv("TZ", "IST-5:30", 1);  // POSIX spelling of UTC+05:30, no daylight saving
        tzset();
    }
    void TearDown() override {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        // Makes the C library reread TZ, so later tests get the earlier zone back.
        tzset();
    }
    std::optional<std::string> saved_;
};

// Dereferences without a check, so pass only parts that form a real date. The fraction is in
// ticks: 5'000'000 is half a second.
DateTime At(int y, int mo, int d, int h, int mi, int s, std::int64_t fraction, DateTimeKind kind) {
    return *DateTime::FromParts(y, mo, d, h, mi, s, fraction, kind);
}

// The kind decides the ending: Z for Utc, the offset for Local, nothing for Unspecified. Trailing
// zeros of the fraction are dropped, so 1'234'500 ticks print as .12345, and a zero fraction
// prints no point.
TEST_F(InZone, DateTimeTextForms) {
    struct Case {
        DateTime value;
        const char* text;
    };
    const Case cases[] = {
        {DateTime::MinValue(), "0001-01-01T00:00:00"},
        {At(2024, 3, 1, 12, 30, 5, 5'000'000, DateTimeKind::Utc), "2024-03-01T12:30:05.5Z"},
        {At(2024, 2, 29, 23, 59, 59, 1, DateTimeKind::Unspecified), "2024-02-29T23:59:59.0000001"},
        {At(1999, 12, 31, 0, 0, 0, 1'234'500, DateTimeKind::Local), "1999-12-31T00:00:00.12345+05:30"},
        {DateTime::MaxValue(), "9999-12-31T23:59:59.9999999"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.ToRoundTripString(), c.text);
        const auto back = DateTime::ParseRoundTrip(c.text);
        ASSERT_TRUE(back.has_value()) << c.text;
        // Ticks and kind are compared separately because == ignores the kind.
        EXPECT_EQ(back->Ticks(), c.value.Ticks()) << c.text;
        EXPECT_EQ(back->Kind(), c.value.Kind()) << c.text;
    }
}

TEST_F(InZone, AnOffsetReadsAsTheSameInstantInLocalTime) {
    const auto fromOtherZone = DateTime::ParseRoundTrip("2024-06-01T10:00:00-02:00");
    ASSERT_TRUE(fromOtherZone.has_value());
    EXPECT_EQ(fromOtherZone->Kind(), DateTimeKind::Local);
    // 10:00 at -02:00 is 12:00 UTC, which is 17:30 in the test's zone.
    EXPECT_EQ(fromOtherZone->ToRoundTripString(), "2024-06-01T17:30:00+05:30");
    EXPECT_EQ(fromOtherZone->ToUniversalTime(), At(2024, 6, 1, 12, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(fromOtherZone->ToUniversalTime().Kind(), DateTimeKind::Utc);
}

// Besides impossible dates and times, these pin down the form: a T between the halves, seconds
// present, one to seven fraction digits, a capital Z and a two-digit offset hour.
TEST(DateTime, RejectsTextsOutsideTheForm) {
    for (const char* text : {"", "2024-03-01", "2024-03-01T12:30", "2024-13-01T00:00:00", "2023-02-29T00:00:00",
                             "2024-04-31T00:00:00", "2024-03-01T24:00:00", "2024-03-01T00:60:00",
                             "2024-03-01 00:00:00", "2024-03-01T00:00:00.", "2024-03-01T00:00:00.12345678",
                             "2024-03-01T00:00:00z", "2024-03-01T00:00:00+5:30", "2024-03-01T00:00:00+05:30x",
                             "0000-01-01T00:00:00", "+024-03-01T00:00:00"}) {
        EXPECT_FALSE(DateTime::ParseRoundTrip(text).has_value()) << text;
    }
}

TEST(DateTime, PartsAndOrderingIgnoreTheKind) {
    const DateTime d = At(2024, 2, 29, 13, 14, 15, 16, DateTimeKind::Utc);
    EXPECT_EQ(d.Year(), 2024);
    EXPECT_EQ(d.Month(), 2);
    EXPECT_EQ(d.Day(), 29);
    EXPECT_EQ(d.Hour(), 13);
    EXPECT_EQ(d.Minute(), 14);
    EXPECT_EQ(d.Second(), 15);
    EXPECT_EQ(d.FractionTicks(), 16);
    EXPECT_EQ(At(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc).Ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(DateTime(d.Ticks(), DateTimeKind::Local), d);
    EXPECT_LT(DateTime::MinValue(), d);
    EXPECT_EQ(DateTime(), DateTime::MinValue());
}

// A span's fraction has seven digits or is left out, unlike a DateTime's: -15'000'000 ticks is
// -1.5 s and ends in .5000000. Days come first, followed by a dot.
TEST(TimeSpan, TextForms) {
    struct Case {
        TimeSpan value;
        const char* text;
    };
    const Case cases[] = {
        {TimeSpan(), "00:00:00"},
        {TimeSpan(5, 30, 0), "05:30:00"},
        {TimeSpan(1, 2, 3, 4), "1.02:03:04"},
        {TimeSpan(-15'000'000), "-00:00:01.5000000"},
        {TimeSpan(TimeSpan::TicksPerDay * 10 + 1), "10.00:00:00.0000001"},
        {TimeSpan(INT64_MAX), "10675199.02:48:05.4775807"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.ToString(), c.text);
        EXPECT_EQ(TimeSpan::Parse(c.text), std::optional<TimeSpan>(c.value)) << c.text;
    }
    // The lowest value has no positive counterpart in 64 bits, so neither direction can simply
    // negate a positive span.
    EXPECT_EQ(TimeSpan(INT64_MIN).ToString(), "-10675199.02:48:05.4775808");
    EXPECT_EQ(TimeSpan::Parse("-10675199.02:48:05.4775808"), std::optional<TimeSpan>(TimeSpan(INT64_MIN)));
}

// A stored text is outside input: one tick beyond either end of the 64-bit range is refused, never
// wrapped round to a span of the other sign.
TEST(TimeSpan, RefusesTextsBeyondItsRange) {
    for (const char* text : {"10675199.02:48:05.4775808", "-10675199.02:48:05.4775809", "10675199.23:59:59",
                             "-10675199.23:59:59.9999999", "10675200", "-10675200", "99999999", "99999999.23:59:59"}) {
        EXPECT_FALSE(TimeSpan::Parse(text).has_value()) << text;
    }
    // Whole days alone still fit: 10675199 days lies 2 hours 48 minutes below the top, and one day
    // more is past it.
    EXPECT_EQ(TimeSpan::Parse("10675199"), std::optional<TimeSpan>(TimeSpan(10675199 * TimeSpan::TicksPerDay)));
}

TEST(TimeSpan, ParsesShortFormsAndRejectsBadOnes) {
    // Two fields are hours and minutes, a lone number is days, and blanks around the text are
    // skipped. The minus covers the whole value, hence the bracketed sum.
    EXPECT_EQ(TimeSpan::Parse("05:30"), std::optional<TimeSpan>(TimeSpan(5, 30, 0)));
    EXPECT_EQ(TimeSpan::Parse("3"), std::optional<TimeSpan>(TimeSpan(3, 0, 0, 0)));
    EXPECT_EQ(TimeSpan::Parse(" -1.5:06:07.25 "), std::optional<TimeSpan>(TimeSpan(-(TimeSpan(1, 5, 6, 7).Ticks() + 2'500'000))));
    for (const char* text : {"", "-", "abc", "24:00:00", "00:60:00", "00:00:60", "1:2:3:4", "00:00:00.",
                             "00:00:00.12345678", "1.", "1.24:00", "05:30:00x", "--1"}) {
        EXPECT_FALSE(TimeSpan::Parse(text).has_value()) << text;
    }
}

struct Timed {
    DateTime at;
    std::optional<DateTime> startTime;
    TimeSpan offset;
    // One visit function serves both writing and reading. The string is the JSON key, which may
    // differ from the member's name, and the order of the calls is the order of the output.
    template <class V>
    void Reflect(V& v) {
        v("at", at);
        v("StartTime", startTime);
        v("offset", offset);
    }
};

TEST(JsonSerializer, DatesAndSpansInsideRecords) {
    Timed t;
    EXPECT_EQ(JsonSerializer::SerializeObject(t), R"({"at":"0001-01-01T00:00:00","StartTime":null,"offset":"00:00:00"})");
    t.at = At(2024, 1, 2, 3, 4, 5, 0, DateTimeKind::Utc);
    t.startTime = At(2024, 1, 2, 0, 0, 0, 0, DateTimeKind::Unspecified);
    t.offset = TimeSpan(-5, -30, 0);
    const std::string text = JsonSerializer::SerializeObject(t);
    EXPECT_EQ(text, R"({"at":"2024-01-02T03:04:05Z","StartTime":"2024-01-02T00:00:00","offset":"-05:30:00"})");
    const auto back = JsonSerializer::DeserializeObject<Timed>(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->at, t.at);
    EXPECT_EQ(back->at.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(back->startTime, t.startTime);
    EXPECT_EQ(back->offset, t.offset);
}

}  // namespace
}  // namespace Engine
