/*
 * Replaces the device clock with plain fields that a test sets or advances. Construction installs
 * the object and destruction sets the current clock to null, so it must outlive the code that
 * reads the time through it. Writing a field moves one clock alone, while Advance keeps wall and
 * boot time in step.
 */
#pragma once

#include <cstdint>

#include "core/DeviceClock.h"

namespace Testing {

// The phone's clocks under the test's control; installed while it lives.
class ManualDeviceClock final : public Kovra::Verivi::DeviceClock {
public:
    ManualDeviceClock() { Kovra::Verivi::DeviceClock::SetCurrent(this); }
    ~ManualDeviceClock() override { Kovra::Verivi::DeviceClock::SetCurrent(nullptr); }
    // A copy's destructor would uninstall the clock while the original was still in use.
    ManualDeviceClock(const ManualDeviceClock&) = delete;
    ManualDeviceClock& operator=(const ManualDeviceClock&) = delete;

    Engine::DateTime UtcNow() const override { return utc; }
    Engine::DateTime LocalNow() const override {
        return Engine::DateTime(utc.Ticks() + localOffset.Ticks(), Engine::DateTimeKind::Local);
    }
    Engine::TimeSpan StandardUtcOffset() const override { return standardOffset; }
    std::int64_t ElapsedRealtime() const override { return bootMilliseconds; }

    // Real time passes: the wall clock and the boot clock move together.
    void Advance(std::int64_t milliseconds) {
        bootMilliseconds += milliseconds;
        utc = Engine::DateTime(utc.Ticks() + milliseconds * Engine::TimeSpan::TicksPerMillisecond, Engine::DateTimeKind::Utc);
    }

    Engine::DateTime utc = *Engine::DateTime::FromParts(2026, 3, 1, 8, 0, 0, 0, Engine::DateTimeKind::Utc);
    // One hour ahead, so local time starts at 09:00 against 08:00 UTC.
    Engine::TimeSpan localOffset{1, 0, 0};
    Engine::TimeSpan standardOffset{1, 0, 0};
    std::int64_t bootMilliseconds = 5'000'000;
};

}  // namespace Testing
