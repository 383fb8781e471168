/*
 * Grants turns per address from a bucket that starts full and refills with time. Refilling happens
 * only when an address is looked at, so no timer is needed. Both public methods take the mutex
 * before they touch a bucket.
 */
#include "server/common/RateLimit.h"

#include <algorithm>
#include <cmath>

namespace VeriviServer {

namespace {

// Beyond this many addresses, the ones whose bucket has refilled are forgotten: they are owed
// nothing, and a flood of addresses must not grow the map without end.
constexpr std::size_t kMaxRemembered = 4096;

}  // namespace

RateLimit::RateLimit(double burst, double perMinute, Clock now)
    : burst_(burst), perSecond_(perMinute / 60.0), now_(std::move(now)) {}

// Call with the mutex held; the reference is into the shared map. A new address starts with a full
// burst.
RateLimit::Bucket& RateLimit::Refilled(const std::string& address, std::chrono::steady_clock::time_point now) {
    if (buckets_.size() >= kMaxRemembered && !buckets_.contains(address)) Forget(now);
    auto [it, added] = buckets_.try_emplace(address, Bucket{burst_, now});
    Bucket& b = it->second;
    const double elapsed = std::chrono::duration<double>(now - b.filled).count();
    // At 30 a minute a bucket gains 0.5 turns a second, up to the burst. A clock that steps back
    // adds nothing.
    b.turns = std::min(burst_, b.turns + std::max(0.0, elapsed) * perSecond_);
    b.filled = now;
    return b;
}

void RateLimit::Forget(std::chrono::steady_clock::time_point now) {
    std::erase_if(buckets_, [&](const auto& entry) {
        const double elapsed = std::chrono::duration<double>(now - entry.second.filled).count();
        return entry.second.turns + elapsed * perSecond_ >= burst_;
    });
}

bool RateLimit::Allow(const std::string& address) {
    std::lock_guard lock(mutex_);
    Bucket& b = Refilled(address, now_());
    if (b.turns < 1.0) return false;
    b.turns -= 1.0;
    return true;
}

long long RateLimit::SecondsUntilAllowed(const std::string& address) {
    std::lock_guard lock(mutex_);
    const Bucket& b = Refilled(address, now_());
    // Covers a turn that came back since Allow refused, and a zero rate, which must not be divided
    // by.
    if (b.turns >= 1.0 || perSecond_ <= 0) return 1;
    // Rounded up so the client does not return too soon: 0.25 turns at 0.5 a second need 1.5
    // seconds, reported as 2.
    return std::max(1LL, static_cast<long long>(std::ceil((1.0 - b.turns) / perSecond_)));
}

}  // namespace VeriviServer
