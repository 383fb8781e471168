#pragma once

#include <cstddef>

namespace VeriviServer {

// Caps on what a client may send. The game's own cloud copy is ten keys of a few kilobytes each,
// so these leave ample room while keeping one client from filling the disk or the memory.
struct Limits {
    static constexpr std::size_t kMaxRequestBytes = 1024 * 1024;
    static constexpr std::size_t kMaxValueBytes = 256 * 1024;
    static constexpr std::size_t kMaxKeyBytes = 128;
    static constexpr std::size_t kMaxKeysPerAccount = 64;
    static constexpr std::size_t kMaxIdBytes = 128;
    static constexpr std::size_t kMaxSocialNameBytes = 64;
};

}  // namespace VeriviServer
