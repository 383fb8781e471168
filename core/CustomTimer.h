#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "core/DeviceClock.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace Kovra::Verivi {

// The clock every meta-game timer measures against. It is taken once per run from the connection
// check's response headers and then advanced by the boot clock, which the player cannot set, so
// changing the phone's date moves no timer. Until the first successful check it is the phone's own
// local time. Main thread only.
class CustomTimer {
public:
    CustomTimer() = delete;

    // The server-based local time, or the phone's local time before synchronisation.
    static Engine::DateTime GetCurrentTime();
    // Whole seconds of the boot clock.
    static std::int64_t GetCurrentSystemTickTime();
    // Headers of a successful connection check; only the first call of a run moves the clock.
    static void SetCustomTimerData(const std::map<std::string, std::string>& headers);
    static void SetStartTime(Engine::DateTime dateTime);
    static void SetTickTime();

    // The stored offset in 100 ns ticks, or -1 when none is stored.
    static std::int64_t UserTimeZoneOffSet();
    static void UserTimeZoneOffSet(Engine::TimeSpan offset);

    // The platform's system clock, whose elapsed real time counts deep sleep.
    static const DeviceClock& jo() { return DeviceClock::Current(); }

    // The minimum date means not synchronised yet.
    static inline Engine::DateTime startTime{};
    // Boot-clock seconds at synchronisation.
    static inline std::int64_t startTick = 0;
    static constexpr std::string_view userTimeZoneOffset = "UserTimeZoneOffset";

    // Back to the state of a fresh launch: unsynchronised (the stored offset stays).
    static void ResetForNewRun();

private:
    static bool ParseHttpDate(std::string_view text, Engine::DateTime& out);
};

}  // namespace Kovra::Verivi
