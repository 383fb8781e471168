#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/rooms/wire/RoomValue.h"

namespace VeriviServer {

// The lobby's room filter, parsed from its only grammar `KEY = INT (AND KEY = INT)*` with the keys
// limited to the lobby-listed "C0" and "C1"; an empty text matches every room.
class LobbyFilter {
public:
    static std::optional<LobbyFilter> Parse(std::string_view text);

    // True when every term names a listed int property of that value.
    bool Matches(const Platform::Rooms::RoomProperties& listed) const;

private:
    std::vector<std::pair<std::string, std::int32_t>> terms_;
};

}  // namespace VeriviServer
