#pragma once

#include <chrono>
#include <functional>
#include <initializer_list>

#include "tests/server/rooms/harness/RoomTestClient.h"

namespace VeriviTest {

// Serves every client once a "frame" (1 ms apart) until `done` holds or the time is up; returns
// whether it held. Every wait of the room tests goes through here, so none runs unbounded.
bool PumpUntil(std::initializer_list<RoomTestClient*> clients, const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::seconds(5));

// Serves every client for a while, for tests that show something does not arrive.
void PumpFor(std::initializer_list<RoomTestClient*> clients, std::chrono::milliseconds span);

}  // namespace VeriviTest
