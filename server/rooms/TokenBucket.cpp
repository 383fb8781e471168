/*
 * Refills lazily, from the time the caller passes, whenever a token is requested.
 */
#include "server/rooms/TokenBucket.h"

#include <algorithm>

namespace VeriviServer {

bool TokenBucket::Take(std::int64_t nowMs) {
    if (!started_) {
        started_ = true;
        last_ = nowMs;
    }
    if (nowMs > last_ && refillMs_ > 0) {
        const std::int64_t earned = (nowMs - last_) / refillMs_;
        if (earned > 0) {
            tokens_ = static_cast<int>(std::min<std::int64_t>(burst_, tokens_ + earned));
            // Only whole refills are booked: with refillMs_ at 2000, 5000 ms earn two tokens and
            // the remaining 1000 ms count next time.
            last_ += earned * refillMs_;
        }
    }
    if (tokens_ <= 0) return false;
    --tokens_;
    return true;
}

}  // namespace VeriviServer
