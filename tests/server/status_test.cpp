/*
 * Checks the dates the server writes and how its status answer ages, first in process and then
 * over HTTP. The in-process tests give StatusCache a clock they set by hand, so ages can be
 * compared exactly. The HTTP tests start real servers and run on real time, so they sleep and
 * allow a few seconds of difference. ParseImfFixdate turns a Date header back into seconds for
 * them, which also proves the header's form.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <regex>
#include <thread>

#include "server/common/HttpDate.h"
#include "server/status/StatusCache.h"
#include "tests/server/support/Http.h"

namespace {

using namespace VeriviTest;

// RFC 7231 IMF-fixdate to seconds since the epoch, or -1 when the text is not one.
std::time_t ParseImfFixdate(const std::string& text) {
    static const std::regex kForm(
        R"(^(Mon|Tue|Wed|Thu|Fri|Sat|Sun), (\d\d) (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) (\d{4}) (\d\d):(\d\d):(\d\d) GMT$)");
    std::smatch m;
    // -1 is also the true value of the last second before 1970; the dates compared here are far
    // later.
    if (!std::regex_match(text, m, kForm)) return -1;
    static const std::string kMonths = "JanFebMarAprMayJunJulAugSepOctNovDec";
    std::tm tm{};
    tm.tm_mday = std::stoi(m[2]);
    // Each name takes three letters, so the position divided by 3 is the month from 0: "Nov" is
    // found at 30 and gives 10. Capitals stand just at the starts of names, so a match cannot fall
    // across two of them.
    tm.tm_mon = static_cast<int>(kMonths.find(m[3].str()) / 3);
    tm.tm_year = std::stoi(m[4]) - 1900;
    tm.tm_hour = std::stoi(m[5]);
    tm.tm_min = std::stoi(m[6]);
    tm.tm_sec = std::stoi(m[7]);
    // timegm reads the fields as UTC, whatever the local zone. It carries days that do not exist
    // into the next month instead of refusing them: 30 Feb 2001 becomes 2 Mar 2001.
    const std::time_t when = timegm(&tm);
    // The weekday must be the date's own.
    std::tm check{};
    gmtime_r(&when, &check);
    // In the order of tm_wday, which counts from Sunday as 0.
    static const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    return m[1] == kDays[check.tm_wday] ? when : -1;
}

TEST(HttpDate, WritesImfFixdate) {
    EXPECT_EQ(VeriviServer::FormatHttpDate(784111777), "Sun, 06 Nov 1994 08:49:37 GMT");
    // A leap day in a century year: 2000 has one because it divides by 400.
    EXPECT_EQ(VeriviServer::FormatHttpDate(951782400), "Tue, 29 Feb 2000 00:00:00 GMT");
    EXPECT_EQ(VeriviServer::FormatHttpDate(0), "Thu, 01 Jan 1970 00:00:00 GMT");
}

// The cache on a hand-driven clock: the copy keeps the origin's Date and ages in whole seconds
// until it is as old as the max-age; then the origin makes a new one.
TEST(StatusCache, ServesOriginCopyWithAgeUntilStale) {
    std::time_t now = 1'000'000;
    VeriviServer::StatusCache cache(60, [&] { return now; });
    const auto first = cache.Serve();
    // No age means that the origin has just made the copy.
    EXPECT_FALSE(first.age.has_value());
    EXPECT_EQ(first.date, VeriviServer::FormatHttpDate(1'000'000));
    EXPECT_EQ(first.body, R"({"status":"ok"})");

    struct Case {
        std::time_t later;
        std::optional<long long> age;
        std::time_t date;
    };
    // The rows run in order on one cache and lean on each other: +61 has age 1 because the row at
    // +60 made a new copy dated 1'000'060.
    const Case cases[] = {
        {0, 0, 1'000'000},  {1, 1, 1'000'000},    {59, 59, 1'000'000},
        {60, std::nullopt, 1'000'060},  // stale at max-age: fresh from the origin
        {61, 1, 1'000'060},
    };
    for (const auto& c : cases) {
        now = 1'000'000 + c.later;
        const auto reply = cache.Serve();
        EXPECT_EQ(reply.age, c.age) << "at +" << c.later;
        EXPECT_EQ(reply.date, VeriviServer::FormatHttpDate(c.date)) << "at +" << c.later;
    }
}

TEST(StatusCache, ClockSteppedBackMakesAFreshCopy) {
    std::time_t now = 2'000'000;
    VeriviServer::StatusCache cache(60, [&] { return now; });
    // Makes the copy dated 2'000'000. Ten seconds back its age would be -10, so the cache has to
    // make a new one, dated 1'999'990.
    cache.Serve();
    now -= 10;
    const auto reply = cache.Serve();
    EXPECT_FALSE(reply.age.has_value());
    EXPECT_EQ(reply.date, VeriviServer::FormatHttpDate(now));
}

TEST(StatusFile, DateHeaderIsNowAndReadableTheGamesWay) {
    TempDir dir;
    ServerProcess server(dir.Path());
    ASSERT_TRUE(server.Started());
    const auto reply = Get(server, "/status.json");
    ASSERT_EQ(reply.status, 200);
    ASSERT_EQ(reply.headers.count("Date"), 1u);
    const std::string date = reply.headers.find("Date")->second;
    const std::time_t when = ParseImfFixdate(date);
    ASSERT_NE(when, -1) << date;
    // Real time passes between the answer and this line, and the header holds whole seconds, hence
    // the allowance.
    EXPECT_LE(std::abs(std::difftime(std::time(nullptr), when)), 3.0) << date;
    EXPECT_EQ(reply.headers.count("Age"), 0u) << "the first copy comes from the origin";
    // The game's reading: drop the first five characters and the last three, which leaves the
    // date, the time and the space before the zone.
    EXPECT_EQ(date.size(), 29u);
    // 29 - 8 leaves 21 characters: "Sun, 06 Nov 1994 08:49:37 GMT" becomes "06 Nov 1994 08:49:37 "
    // with its last space.
    EXPECT_TRUE(std::regex_match(date.substr(5, date.size() - 8),
                                 std::regex(R"(\d\d [A-Z][a-z]{2} \d{4} \d\d:\d\d:\d\d )")));
}

TEST(StatusFile, CachedCopyHasAgeAndOriginDateThenExpires) {
    TempDir dir;
    // A max-age of 3 seconds lets the copy go stale within the test's short sleeps.
    ServerProcess server(dir.Path(), VERIVI_SOURCE_ASSETS, std::vector<std::string>{"--status-max-age", "3"});
    ASSERT_TRUE(server.Started());
    const auto first = Get(server, "/status.json");
    ASSERT_EQ(first.status, 200);
    const std::string originDate = first.headers.find("Date")->second;
    EXPECT_EQ(first.headers.count("Age"), 0u);

    // Just over a second, so the age is at least 1; a slow request may bring it to 2, still under
    // the max-age.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    const auto cached = Get(server, "/status.json");
    ASSERT_EQ(cached.status, 200);
    EXPECT_EQ(cached.headers.find("Date")->second, originDate);
    ASSERT_EQ(cached.headers.count("Age"), 1u);
    const long age = std::stol(cached.headers.find("Age")->second);
    EXPECT_GE(age, 1);
    EXPECT_LE(age, 2);
    // Date + Age is the cache's now: what the game's clock takes.
    EXPECT_LE(std::abs(std::difftime(std::time(nullptr), ParseImfFixdate(originDate) + age)), 2.0);

    // Together with the first sleep at least 3.1 seconds have passed, more than the 3 the copy may
    // live.
    std::this_thread::sleep_for(std::chrono::milliseconds(2000));
    const auto refreshed = Get(server, "/status.json");
    ASSERT_EQ(refreshed.status, 200);
    EXPECT_EQ(refreshed.headers.count("Age"), 0u);
    EXPECT_GT(ParseImfFixdate(refreshed.headers.find("Date")->second), ParseImfFixdate(originDate));
}

TEST(StatusFile, EveryAnswerCarriesADate) {
    TempDir dir;
    ServerProcess server(dir.Path());
    ASSERT_TRUE(server.Started());
    // The status codes do not matter here, but 0 would mean that no answer came at all.
    for (const char* path : {"/remoteconfig", "/account/data", "/no/such/path"}) {
        const auto reply = Get(server, path);
        ASSERT_NE(reply.status, 0) << path;
        ASSERT_EQ(reply.headers.count("Date"), 1u) << path;
        EXPECT_NE(ParseImfFixdate(reply.headers.find("Date")->second), -1) << path;
    }
}

}  // namespace
