#pragma once

#include <cstdint>

namespace VeriviServer {

// A token bucket: up to `burst` actions at once, then one more every `refillMs`.
class TokenBucket {
public:
    TokenBucket(int burst, std::int64_t refillMs) : burst_(burst), refillMs_(refillMs), tokens_(burst) {}

    // Takes one token at time `nowMs`; false when none is left.
    bool Take(std::int64_t nowMs);

private:
    int burst_;
    std::int64_t refillMs_;
    int tokens_;
    std::int64_t last_ = 0;
    bool started_ = false;
};

}  // namespace VeriviServer
