/*
 * Drives the test clients by polling them on the calling thread; PumpFor is PumpUntil with a
 * condition that cannot hold, so it runs for its whole span.
 */
#include "tests/server/rooms/harness/Pump.h"

#include <thread>

namespace VeriviTest {

bool PumpUntil(std::initializer_list<RoomTestClient*> clients, const std::function<bool()>& done,
               std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        for (RoomTestClient* c : clients) c->Client().Service();
        // Tested before the deadline, so a condition met in the last round still counts.
        if (done()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void PumpFor(std::initializer_list<RoomTestClient*> clients, std::chrono::milliseconds span) {
    PumpUntil(clients, [] { return false; }, span);
}

}  // namespace VeriviTest
