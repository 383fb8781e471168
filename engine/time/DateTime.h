#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/TimeSpan.h"

namespace Engine {

// Whether a date-time is a UTC instant, a wall-clock time of the device's time zone, or a time
// that says neither (the zero date and times read without a zone designator).
enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

// A calendar date and time of day as 100 ns ticks since 0001-01-01 00:00 (proleptic Gregorian),
// plus a kind. The kind travels with the value into its text form but takes no part in ordering
// or equality, which compare ticks alone.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    // Ticks of 1970-01-01 00:00, the origin of the system clock.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    // The minimum value, 0001-01-01 00:00:00, unspecified: "not set yet".
    constexpr DateTime() = default;
    // Ticks outside 0 … MaxTicks are clamped into it.
    constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : ticks_(ticks < 0 ? 0 : (ticks > MaxTicks ? MaxTicks : ticks)), kind_(kind) {}
    // Nothing when a part is out of its range (month 13, 30 February, hour 24 …).
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour, int minute, int second,
                                             std::int64_t fractionTicks = 0,
                                             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(); }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    // The part below one second, in ticks.
    std::int64_t FractionTicks() const { return ticks_ % TimeSpan::TicksPerSecond; }

    // Conversions through the device's time zone rules at that moment. An unspecified value is
    // taken as local by ToUniversalTime and as UTC by ToLocalTime.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;
    // The device's offset from UTC at this value (a local wall time unless the kind is UTC).
    TimeSpan UtcOffset() const;

    constexpr bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
    constexpr std::strong_ordering operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

    // "yyyy-MM-ddTHH:mm:ss[.fffffff]" with trailing fraction zeros dropped, then "Z" for UTC, the
    // offset "+05:30" for local, nothing for unspecified.
    std::string ToRoundTripString() const;
    // Reads that form with one to seven fraction digits. "Z" gives a UTC value; an offset gives
    // the same instant as a local value; no designator gives an unspecified value.
    static std::optional<DateTime> ParseRoundTrip(std::string_view text);

private:
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace Engine
