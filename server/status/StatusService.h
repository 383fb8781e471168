#pragma once

#include <httplib.h>

#include "server/status/StatusCache.h"

namespace VeriviServer {

// GET /status.json: the small static file whose response headers the game's connection check
// reads (Date, and Age when the copy came from the cache).
class StatusService {
public:
    static constexpr const char* kPath = "/status.json";
    static void Register(httplib::Server& server, StatusCache& cache);
};

}  // namespace VeriviServer
