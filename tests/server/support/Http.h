/*
 * Sends single HTTP requests to a test server on this machine and hands back the answer as plain
 * data. Get and Post open a new connection for each call and block until it is over, and both pass
 * the result through ToReply. A failed request comes back as a Reply with status 0, so callers
 * check the status first.
 */
#pragma once

#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/server/process/ServerProcess.h"

namespace VeriviTest {

// Plain synchronous calls to a running server, for tests that look at the server's answers.
struct Reply {
    int status = 0;  // 0 when the request failed
    nlohmann::json json;
    std::string body;
    httplib::Headers headers;
};

inline Reply ToReply(const httplib::Result& res) {
    Reply reply;
    if (!res) return reply;
    reply.status = res->status;
    reply.body = res->body;
    reply.headers = res->headers;
    // With exceptions off, a body that is not JSON, such as a picture, gives a discarded value
    // instead of throwing; the text is still in body.
    reply.json = nlohmann::json::parse(res->body, nullptr, false);
    return reply;
}

inline httplib::Headers Bearer(const std::string& token) {
    return {{"Authorization", "Bearer " + token}};
}

inline Reply Get(const ServerProcess& server, const std::string& path,
                 const httplib::Headers& headers = {}) {
    httplib::Client client("127.0.0.1", server.Port());
    // A server that stops answering ends the call after five seconds, with status 0.
    client.set_read_timeout(std::chrono::seconds(5));
    return ToReply(client.Get(path, headers));
}

inline Reply Post(const ServerProcess& server, const std::string& path, const std::string& body,
                  const httplib::Headers& headers = {}) {
    httplib::Client client("127.0.0.1", server.Port());
    client.set_read_timeout(std::chrono::seconds(5));
    return ToReply(client.Post(path, headers, body, "application/json"));
}

inline Reply Post(const ServerProcess& server, const std::string& path, const nlohmann::json& body,
                  const httplib::Headers& headers = {}) {
    // A std::string argument picks the other overload and goes out as it is, without being quoted
    // as JSON.
    return Post(server, path, body.dump(), headers);
}

}  // namespace VeriviTest
