/*
 * Tells milliseconds since its construction from a steady clock, which changes of the system time
 * do not move, or a count that only Advance moves.
 */
#include "server/rooms/RoomClock.h"

namespace VeriviServer {

RoomClock::RoomClock(bool fake) : fake_(fake), start_(std::chrono::steady_clock::now()) {}

std::int64_t RoomClock::NowMs() const {
    if (fake_) return fakeNow_;
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_)
        .count();
}

bool RoomClock::Advance(std::int32_t ms) {
    if (!fake_ || ms < 0) return false;
    fakeNow_ += ms;
    return true;
}

}  // namespace VeriviServer
