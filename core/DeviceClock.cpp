#include "core/DeviceClock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace Kovra::Verivi {

namespace {

class SystemDeviceClock final : public DeviceClock {
public:
    Engine::DateTime UtcNow() const override {
        const auto since = std::chrono::system_clock::now().time_since_epoch();
        const auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
        return Engine::DateTime(Engine::DateTime::UnixEpochTicks + ticks, Engine::DateTimeKind::Utc);
    }

    Engine::DateTime LocalNow() const override { return UtcNow().ToLocalTime(); }

    // Daylight saving only ever moves clocks forward from standard time, so the smaller of the
    // offsets in January and July is the standard one in either hemisphere.
    Engine::TimeSpan StandardUtcOffset() const override {
        std::time_t now = std::time(nullptr);
        std::tm probe{};
        if (!localtime_r(&now, &probe)) return Engine::TimeSpan();
        long best = 0;
        bool first = true;
        for (int month : {0, 6}) {
            std::tm t{};
            t.tm_year = probe.tm_year;
            t.tm_mon = month;
            t.tm_mday = 1;
            t.tm_hour = 12;
            t.tm_isdst = -1;
            const std::time_t at = std::mktime(&t);
            std::tm local{};
            if (at == static_cast<std::time_t>(-1) || !localtime_r(&at, &local)) continue;
            best = first ? local.tm_gmtoff : std::min(best, local.tm_gmtoff);
            first = false;
        }
        return Engine::TimeSpan(static_cast<std::int64_t>(best) * Engine::TimeSpan::TicksPerSecond);
    }

    // CLOCK_BOOTTIME keeps counting while the phone sleeps, as the platform's elapsed real time does.
    std::int64_t ElapsedRealtime() const override {
        timespec ts{};
        clock_gettime(CLOCK_BOOTTIME, &ts);
        return static_cast<std::int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1'000'000;
    }
};

const DeviceClock* g_current = nullptr;

}  // namespace

const DeviceClock& DeviceClock::System() {
    static const SystemDeviceClock clock;
    return clock;
}

const DeviceClock& DeviceClock::Current() { return g_current ? *g_current : System(); }

void DeviceClock::SetCurrent(const DeviceClock* clock) { g_current = clock; }

}  // namespace Kovra::Verivi
