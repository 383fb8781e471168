/*
 * Asks the cache for a reply on each request and copies its stored Date, optional Age and lifetime
 * into the response headers.
 */
#include "server/status/StatusService.h"

#include <string>

namespace VeriviServer {

void StatusService::Register(httplib::Server& server, StatusCache& cache) {
    // The handler keeps a reference to the cache, so the cache must outlive the server.
    server.Get(kPath, [&cache](const httplib::Request&, httplib::Response& res) {
        const auto reply = cache.Serve();
        res.set_header("Date", reply.date);
        if (reply.age) res.set_header("Age", std::to_string(*reply.age));
        res.set_header("Cache-Control", "public, max-age=" + std::to_string(reply.maxAgeSeconds));
        res.set_content(reply.body, "application/json");
    });
}

}  // namespace VeriviServer
