/*
 * Converts between tick counts and calendar fields, local and UTC time, and the round-trip text
 * form. The calendar work rests on DaysFromCivil and its inverse CivilFromDays, which count days
 * from 0001-01-01: FromParts checks its input before using the first, while the getters and the
 * text writer use the second. ParseRoundTrip reads fixed positions, lets FromParts check the
 * ranges and then applies the designator.
 */
#include "engine/time/DateTime.h"

#include <charconv>
#include <cstdio>
#include <ctime>

namespace Engine {

namespace {

struct CivilDate {
    int year;
    int month;
    int day;
};

// Days from 0001-01-01 of a proleptic Gregorian date (H. Hinnant's days_from_civil, shifted).
std::int64_t DaysFromCivil(int y, int m, int d) {
    // January and February count as the end of the previous year, so a leap day is the last day of
    // its year and shifts no month start.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * static_cast<unsigned>(m + (m > 2 ? -3 : 9)) + 2) / 5 + static_cast<unsigned>(d) - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days. From 0000-03-01 to 1970-01-01 is 719468 days, and from
    // 0001-01-01 it is 719162. For 1970-01-01, era is 4, yoe 369, doy 306 and doe 135080, so the
    // result is 719162.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468 + 719162;
}

CivilDate CivilFromDays(std::int64_t daysSinceYearOne) {
    const std::int64_t z = daysSinceYearOne - 719162 + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365, so that the last day of a leap year does not
    // spill into the next. Day 719162 gives doe 135080, yoe 369, doy 306 and mp 10, which is 1
    // January 1970.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2)), static_cast<int>(m),
            static_cast<int>(d)};
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, as it indexes the table; FromParts tests it before calling this.
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// The device's offset from UTC at a UTC instant, from the C library's zone rules.
std::int64_t OffsetTicksAtUtc(std::int64_t utcTicks) {
    const std::int64_t seconds = (utcTicks - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
    const auto t = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return static_cast<std::int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond;
}

// The offset in force at a local wall time: the offset at the instant that wall time would be
// under the offset of a nearby instant (one correction covers every change of offset).
std::int64_t OffsetTicksAtLocal(std::int64_t localTicks) {
    // The wall time is first read as if it were UTC, which gives an offset near enough to look up
    // the real instant. At a constant +02:00, 12:00 gives a guess of two hours, and the second
    // lookup is made at 10:00 UTC.
    const std::int64_t guess = OffsetTicksAtUtc(localTicks);
    return OffsetTicksAtUtc(localTicks - guess);
}

bool ReadFixed(std::string_view text, std::size_t at, std::size_t digits, int& value) {
    if (at + digits > text.size()) return false;
    // from_chars would accept a minus sign and stop quietly at a later non-digit, so the
    // characters are checked first.
    for (std::size_t i = at; i < at + digits; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
    }
    return std::from_chars(text.data() + at, text.data() + at + digits, value).ec == std::errc{};
}

}  // namespace

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            std::int64_t fractionTicks, DateTimeKind kind) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || fractionTicks < 0 ||
        fractionTicks >= TimeSpan::TicksPerSecond) {
        return std::nullopt;
    }
    const std::int64_t ticks = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
                               minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond + fractionTicks;
    return DateTime(ticks, kind);
}

int DateTime::Year() const { return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).year; }
int DateTime::Month() const { return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).month; }
int DateTime::Day() const { return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).day; }

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    return DateTime(ticks_ - OffsetTicksAtLocal(ticks_), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    return DateTime(ticks_ + OffsetTicksAtUtc(ticks_), DateTimeKind::Local);
}

TimeSpan DateTime::UtcOffset() const {
    return TimeSpan(kind_ == DateTimeKind::Utc ? OffsetTicksAtUtc(ticks_) : OffsetTicksAtLocal(ticks_));
}

std::string DateTime::ToRoundTripString() const {
    const CivilDate date = CivilFromDays(ticks_ / TimeSpan::TicksPerDay);
    char buf[48];
    int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", date.year, date.month, date.day, Hour(),
                          Minute(), Second());
    if (auto fraction = FractionTicks(); fraction != 0) {
        // Seven digits reach down to one tick. 2500000 loses five zeros and prints as .25; 500
        // loses two and prints as 5 padded to five digits, .00005.
        int digits = 7;
        while (fraction % 10 == 0) {
            fraction /= 10;
            --digits;
        }
        n += std::snprintf(buf + n, sizeof buf - static_cast<std::size_t>(n), ".%0*lld", digits,
                           static_cast<long long>(fraction));
    }
    std::string text(buf, static_cast<std::size_t>(n));
    if (kind_ == DateTimeKind::Utc) {
        text += 'Z';
    } else if (kind_ == DateTimeKind::Local) {
        const std::int64_t offset = OffsetTicksAtLocal(ticks_) / TimeSpan::TicksPerMinute;
        // Split as a magnitude so that the minutes carry no sign of their own: -210 minutes give
        // -03:30.
        const std::int64_t magnitude = offset < 0 ? -offset : offset;
        std::snprintf(buf, sizeof buf, "%c%02lld:%02lld", offset < 0 ? '-' : '+', static_cast<long long>(magnitude / 60),
                      static_cast<long long>(magnitude % 60));
        text += buf;
    }
    return text;
}

std::optional<DateTime> DateTime::ParseRoundTrip(std::string_view text) {
    int year, month, day, hour, minute, second;
    // The length test comes first because the tests after it index into the text. The six numbers
    // are set only by a successful ReadFixed, and a failure returns before they are used.
    if (text.size() < 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':' || !ReadFixed(text, 0, 4, year) || !ReadFixed(text, 5, 2, month) ||
        !ReadFixed(text, 8, 2, day) || !ReadFixed(text, 11, 2, hour) || !ReadFixed(text, 14, 2, minute) ||
        !ReadFixed(text, 17, 2, second)) {
        return std::nullopt;
    }
    std::size_t at = 19;
    std::int64_t fraction = 0;
    if (at < text.size() && text[at] == '.') {
        ++at;
        int digits = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            if (++digits > 7) return std::nullopt;
            fraction = fraction * 10 + (text[at++] - '0');
        }
        if (digits == 0) return std::nullopt;
        // Scales the digits read to ticks: .25 is read as 25 and becomes 2500000.
        for (; digits < 7; ++digits) fraction *= 10;
    }
    auto value = FromParts(year, month, day, hour, minute, second, fraction);
    if (!value) return std::nullopt;
    // Without a designator the value stays unspecified; past this point text[at] exists.
    if (at == text.size()) return value;
    if (text[at] == 'Z' && at + 1 == text.size()) return DateTime(value->Ticks(), DateTimeKind::Utc);
    int offsetHours, offsetMinutes;
    if ((text[at] != '+' && text[at] != '-') || text.size() != at + 6 || text[at + 3] != ':' ||
        !ReadFixed(text, at + 1, 2, offsetHours) || !ReadFixed(text, at + 4, 2, offsetMinutes) || offsetHours > 14 ||
        offsetMinutes > 59) {
        return std::nullopt;
    }
    const std::int64_t offset = (offsetHours * TimeSpan::TicksPerHour + offsetMinutes * TimeSpan::TicksPerMinute) *
                                (text[at] == '-' ? -1 : 1);
    // 12:00+05:30 becomes 06:30 UTC and is then turned into the device's zone, so the offset in
    // the text is not kept.
    return DateTime(value->Ticks() - offset, DateTimeKind::Utc).ToLocalTime();
}

}  // namespace Engine
