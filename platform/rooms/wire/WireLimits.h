#pragma once

#include <cstddef>
#include <cstdint>

namespace Platform::Rooms::WireLimits {

// The sizes a peer may send; the server refuses anything beyond them and the client never builds it.
inline constexpr std::size_t kMaxMessageBytes = 16 * 1024;
inline constexpr std::size_t kMaxNameBytes = 32;         // room names, nicknames, lobby names
inline constexpr std::size_t kMaxUserIdBytes = 64;
inline constexpr std::size_t kMaxKeyBytes = 32;          // property keys and method names
inline constexpr std::size_t kMaxTextBytes = 8 * 1024;   // one text value
inline constexpr std::size_t kMaxFilterBytes = 128;
inline constexpr std::size_t kMaxPropertiesPerSet = 16;
inline constexpr std::size_t kMaxRoomProperties = 32;
inline constexpr std::size_t kMaxPlayerProperties = 16;
inline constexpr std::size_t kMaxArguments = 8;
inline constexpr std::size_t kMaxViewsPerActor = 999;
inline constexpr std::int32_t kMaxTtlMs = 300000;
inline constexpr int kMaxPlayersPerRoom = 4;

// Network view ids: a player's views are numbered actor * kViewBlock + n with n from 1 to
// kMaxViewsPerActor, so each phone picks ids the others agree with before they hear of the view.
// Ids below kViewBlock are scene views that exist on every phone from the start.
inline constexpr std::int32_t kViewBlock = 1000;

}  // namespace Platform::Rooms::WireLimits
