#include "server/status/StatusCache.h"

#include <nlohmann/json.hpp>

#include "server/common/HttpDate.h"

namespace VeriviServer {

StatusCache::StatusCache(long long maxAgeSeconds, Clock now)
    : maxAgeSeconds_(maxAgeSeconds), now_(std::move(now)) {}

std::string StatusCache::OriginBody() { return nlohmann::json{{"status", "ok"}}.dump(); }

StatusCache::Reply StatusCache::Serve() {
    std::lock_guard lock(mutex_);
    const std::time_t now = now_();
    // A wall clock stepped backwards makes the copy look younger than zero: treat it as stale.
    const long long held = static_cast<long long>(now) - static_cast<long long>(madeAt_);
    const bool fresh = body_ && held >= 0 && held < maxAgeSeconds_;
    if (fresh) return {*body_, FormatHttpDate(madeAt_), held, maxAgeSeconds_};
    body_ = OriginBody();
    madeAt_ = now;
    return {*body_, FormatHttpDate(madeAt_), std::nullopt, maxAgeSeconds_};
}

}  // namespace VeriviServer
