#include "core/CustomTimer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <limits>

#include "core/Logger.h"
#include "core/Utility.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Kovra::Verivi {

namespace {

// Header names are case-insensitive in HTTP, and proxies do change their case.
const std::string* FindHeader(const std::map<std::string, std::string>& headers, std::string_view name) {
    for (const auto& [key, value] : headers) {
        if (key.size() == name.size() &&
            std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            })) {
            return &value;
        }
    }
    return nullptr;
}

// An integer too large for 64 bits is still an integer: it reads as the nearest limit, which any
// bound then refuses.
bool ParseWholeInteger(std::string_view text, long long& out) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    if (text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (end != text.data() + text.size()) return false;
    if (ec == std::errc::result_out_of_range) {
        out = text.front() == '-' ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
        return true;
    }
    return ec == std::errc();
}

constexpr std::string_view kMalformedOffsetKey = "UserTimeZoneOffset_Malformed";

constexpr long long kMaxAgeSeconds = 24 * 60 * 60;

// Zones of the world lie within UTC-12 and UTC+14; a stored offset beyond that is damage.
constexpr std::int64_t kMaxZoneOffsetTicks = 14 * Engine::TimeSpan::TicksPerHour;

}  // namespace

bool CustomTimer::ParseHttpDate(std::string_view text, Engine::DateTime& out) {
    // "Sun, 06 Nov 1994 08:49:37 GMT": the weekday with its comma and space, and the zone, go.
    if (text.size() <= 8) return false;
    const std::string rest(text.substr(5, text.size() - 8));
    int day = 0, year = 0, hour = 0, minute = 0, second = 0;
    char month[4] = {};
    char tail = 0;
    const int read = std::sscanf(rest.c_str(), "%d %3s %d %d:%d:%d %c", &day, month, &year, &hour, &minute, &second, &tail);
    if (read != 6) return false;
    static constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const auto found = std::find_if(kMonths.begin(), kMonths.end(), [&](const char* m) { return std::strcmp(m, month) == 0; });
    if (found == kMonths.end()) return false;
    const auto parsed = Engine::DateTime::FromParts(year, static_cast<int>(found - kMonths.begin()) + 1, day, hour, minute, second);
    if (!parsed) return false;
    out = *parsed;
    return true;
}

Engine::DateTime CustomTimer::GetCurrentTime() {
    if (startTime == Engine::DateTime::MinValue()) return jo().LocalNow();
    const std::int64_t elapsed = GetCurrentSystemTickTime() - startTick;
    return Engine::DateTime(startTime.Ticks() + elapsed * Engine::TimeSpan::TicksPerSecond, startTime.Kind());
}

std::int64_t CustomTimer::GetCurrentSystemTickTime() { return Utility::GetCurrentSystemTickTime(); }

void CustomTimer::SetCustomTimerData(const std::map<std::string, std::string>& headers) {
    if (startTime != Engine::DateTime::MinValue()) return;

    const std::string* date = FindHeader(headers, "Date");
    Engine::DateTime result;
    if (date == nullptr || !ParseHttpDate(*date, result)) {
        Logger::LogError("CustomTimer: no readable Date header; the phone's clock stays in use");
        return;
    }
    if (const std::string* age = FindHeader(headers, "Age")) {
        long long seconds = 0;
        if (ParseWholeInteger(*age, seconds)) {
            // A cache never holds the status file for long; an age beyond a day (or below zero)
            // is a broken or hostile answer, and a clock built on it would be worse than none.
            if (seconds < 0 || seconds > kMaxAgeSeconds) {
                Logger::LogError("CustomTimer: an Age of " + age->substr(0, 40) +
                                 " seconds is not believable; the phone's clock stays in use");
                return;
            }
            result = Engine::DateTime(result.Ticks() + seconds * Engine::TimeSpan::TicksPerSecond, result.Kind());
        }
    }

    Logger::Log("LastCheckTime " + result.ToRoundTripString());
    Logger::Log("CurrentTime " + jo().UtcNow().ToRoundTripString());
    SetStartTime(result);
    SetTickTime();
}

void CustomTimer::SetStartTime(Engine::DateTime dateTime) {
    startTime = dateTime;
    if (UserTimeZoneOffSet() == -1) {
        // A stored text that cannot be read is kept aside for diagnosis and replaced, so the clock
        // still gets an offset.
        if (Engine::PlayerPrefs::HasKey(userTimeZoneOffset)) {
            Engine::PlayerPrefs::SetString(kMalformedOffsetKey, Engine::PlayerPrefs::GetString(userTimeZoneOffset));
        }
        UserTimeZoneOffSet(jo().StandardUtcOffset());
    }
    const std::int64_t offset = UserTimeZoneOffSet();
    startTime = Engine::DateTime(startTime.Ticks() + offset, startTime.Kind());
}

void CustomTimer::SetTickTime() { startTick = GetCurrentSystemTickTime(); }

std::int64_t CustomTimer::UserTimeZoneOffSet() {
    if (!Engine::PlayerPrefs::HasKey(userTimeZoneOffset)) return -1;
    const auto span = Utility::DeserializeObject<Engine::TimeSpan>(Engine::PlayerPrefs::GetString(userTimeZoneOffset));
    if (!span || span->Ticks() < -kMaxZoneOffsetTicks || span->Ticks() > kMaxZoneOffsetTicks) return -1;
    return span->Ticks();
}

void CustomTimer::UserTimeZoneOffSet(Engine::TimeSpan offset) {
    Engine::PlayerPrefs::SetString(userTimeZoneOffset, Utility::SerializeObject(offset));
}

void CustomTimer::ResetForNewRun() {
    startTime = Engine::DateTime::MinValue();
    startTick = 0;
}

}  // namespace Kovra::Verivi
