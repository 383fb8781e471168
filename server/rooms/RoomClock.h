#pragma once

#include <chrono>
#include <cstdint>

namespace VeriviServer {

// Milliseconds for the rooms' time-to-live values. A fake clock stands still and moves only when a
// client asks it to (the server's --fake-clock option), so expiry can be shown without waiting.
class RoomClock {
public:
    explicit RoomClock(bool fake);

    std::int64_t NowMs() const;
    bool IsFake() const { return fake_; }
    // Moves a fake clock on; a real clock refuses.
    bool Advance(std::int32_t ms);

private:
    bool fake_;
    std::int64_t fakeNow_ = 0;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace VeriviServer
