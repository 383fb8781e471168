#pragma once

#include <ctime>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace VeriviServer {

// The connection-check status file as a content-delivery edge serves it: the origin makes the
// file with its own Date, the edge keeps that copy for maxAgeSeconds and answers later requests
// from it with the stored Date and an Age of the seconds it has held the copy. Date + Age is then
// the edge's notion of now, which is what the game's server clock reads.
class StatusCache {
public:
    struct Reply {
        std::string body;
        std::string date;              // the origin's Date of this copy
        std::optional<long long> age;  // only for a copy served from the cache
        long long maxAgeSeconds = 0;
    };

    using Clock = std::function<std::time_t()>;

    StatusCache(long long maxAgeSeconds, Clock now);

    Reply Serve();

private:
    static std::string OriginBody();

    const long long maxAgeSeconds_;
    const Clock now_;
    std::mutex mutex_;
    // Empty until the first request; the origin's copy and when the origin made it.
    std::optional<std::string> body_;
    std::time_t madeAt_ = 0;
};

}  // namespace VeriviServer
