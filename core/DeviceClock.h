#pragma once

#include <cstdint>

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace Kovra::Verivi {

// The phone's own clocks: the wall clock the user can set, the time zone, and the boot clock that
// counts deep sleep and that nobody can set. Game code reads them through Current(), so tests put a
// manual clock in place and step a timeline without touching the machine's time.
class DeviceClock {
public:
    virtual ~DeviceClock() = default;

    virtual Engine::DateTime UtcNow() const = 0;
    virtual Engine::DateTime LocalNow() const = 0;
    // The zone's offset from UTC without daylight saving.
    virtual Engine::TimeSpan StandardUtcOffset() const = 0;
    // Milliseconds since the phone started, sleep included.
    virtual std::int64_t ElapsedRealtime() const = 0;

    static const DeviceClock& Current();
    // nullptr restores the system's clocks. The clock must outlive its use.
    static void SetCurrent(const DeviceClock* clock);
    static const DeviceClock& System();
};

}  // namespace Kovra::Verivi
