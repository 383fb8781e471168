#include "engine/time/TimeSpan.h"

#include <charconv>
#include <cstdio>
#include <limits>

namespace Engine {

namespace {

// Reads an unsigned decimal that fills [p, end) up to the first non-digit; false when there is
// no digit or it does not fit.
bool ReadNumber(const char*& p, const char* end, std::uint64_t& value, int maxDigits) {
    const char* start = p;
    while (p != end && *p >= '0' && *p <= '9' && p - start < maxDigits) ++p;
    if (p == start) return false;
    return std::from_chars(start, p, value).ec == std::errc{};
}

}  // namespace

std::string TimeSpan::ToString() const {
    // The magnitude of the smallest span does not fit in a signed 64-bit value.
    const bool negative = ticks_ < 0;
    const std::uint64_t magnitude =
        negative ? std::uint64_t{0} - static_cast<std::uint64_t>(ticks_) : static_cast<std::uint64_t>(ticks_);
    const std::uint64_t days = magnitude / TicksPerDay;
    const auto hours = static_cast<unsigned>(magnitude / TicksPerHour % 24);
    const auto minutes = static_cast<unsigned>(magnitude / TicksPerMinute % 60);
    const auto seconds = static_cast<unsigned>(magnitude / TicksPerSecond % 60);
    const auto fraction = static_cast<unsigned>(magnitude % TicksPerSecond);

    char buf[48];
    int n = 0;
    if (negative) buf[n++] = '-';
    if (days > 0) n += std::snprintf(buf + n, sizeof buf - static_cast<std::size_t>(n), "%llu.",
                                     static_cast<unsigned long long>(days));
    n += std::snprintf(buf + n, sizeof buf - static_cast<std::size_t>(n), "%02u:%02u:%02u", hours, minutes, seconds);
    if (fraction != 0) n += std::snprintf(buf + n, sizeof buf - static_cast<std::size_t>(n), ".%07u", fraction);
    return std::string(buf, static_cast<std::size_t>(n));
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    const char* p = text.data();
    const char* end = p + text.size();
    if (p == end) return std::nullopt;
    const bool negative = *p == '-';
    if (negative) ++p;

    std::uint64_t first = 0;
    if (!ReadNumber(p, end, first, 8)) return std::nullopt;
    std::uint64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
    if (p == end) {
        days = first;
    } else {
        if (*p == '.') {
            days = first;
            ++p;
            if (!ReadNumber(p, end, hours, 2)) return std::nullopt;
        } else {
            hours = first;
        }
        if (p == end || *p != ':') return std::nullopt;
        ++p;
        if (!ReadNumber(p, end, minutes, 2)) return std::nullopt;
        if (p != end && *p == ':') {
            ++p;
            if (!ReadNumber(p, end, seconds, 2)) return std::nullopt;
            if (p != end && *p == '.') {
                ++p;
                const char* start = p;
                if (!ReadNumber(p, end, fraction, 7)) return std::nullopt;
                for (auto digits = p - start; digits < 7; ++digits) fraction *= 10;
            }
        }
        if (p != end || hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
    }
    // A span is a signed 64-bit count of ticks: one more tick fits below zero than above it. Eight
    // digits of days reach beyond that, so the days are bounded before anything is multiplied.
    constexpr std::uint64_t kLargestMagnitude = std::uint64_t{1} << 63;  // of the smallest span
    if (days > kLargestMagnitude / TicksPerDay) return std::nullopt;
    const std::uint64_t magnitude =
        days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond + fraction;
    if (magnitude > (negative ? kLargestMagnitude : kLargestMagnitude - 1)) return std::nullopt;
    if (magnitude == kLargestMagnitude) return TimeSpan(std::numeric_limits<std::int64_t>::min());
    const auto ticks = static_cast<std::int64_t>(magnitude);
    return TimeSpan(negative ? -ticks : ticks);
}

}  // namespace Engine
