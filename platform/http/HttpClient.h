#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/log/CallSite.h"

#include "platform/http/HttpResponse.h"

namespace Platform {

using HttpRequestId = std::uint64_t;
using HttpCallback = std::function<void(const HttpResponse&)>;

// The game's HTTP client. Each transfer runs on a worker thread of its own, so several (the
// connection check, picture downloads) run side by side; the answer is handed to the main thread
// through Engine::MainThreadQueue and reaches the callback when the queue is drained.
//
// Every request has a time-out over the whole transfer, kept by a second thread per transfer: a
// server that accepts and then stalls is a TimeOut at the deadline, however its bytes trickle.
// A cancelled request never answers, even when its answer is already waiting in the queue. The
// callback is queued as work posted by the place that made the request, so a callback that fails
// is logged with where its request came from.
//
// Use from the main thread. Destroying the client cancels and joins everything still running.
class HttpClient {
public:
    static constexpr std::size_t kMaxBodyBytes = 8 * 1024 * 1024;
    static constexpr std::size_t kMaxTextureBytes = 4 * 1024 * 1024;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    HttpRequestId Get(const std::string& url, std::chrono::milliseconds timeout, HttpCallback onDone,
                      Engine::CallSite from = {});
    // POST of a JSON text; bearerToken, when not empty, goes in "Authorization: Bearer".
    HttpRequestId PostJson(const std::string& url, std::string json, const std::string& bearerToken,
                           std::chrono::milliseconds timeout, HttpCallback onDone,
                           Engine::CallSite from = {});
    // GET with a bearer token (the account and social services).
    HttpRequestId GetAuthorized(const std::string& url, const std::string& bearerToken,
                                std::chrono::milliseconds timeout, HttpCallback onDone,
                                Engine::CallSite from = {});
    // A picture by URL: Ok only for an image/* answer within kMaxTextureBytes; body holds the
    // encoded file for the sprite maker.
    HttpRequestId DownloadTexture(const std::string& url, std::chrono::milliseconds timeout,
                                  HttpCallback onDone,
                                  Engine::CallSite from = {});

    // The request's callback will not run. Unknown or finished ids are ignored.
    void Cancel(HttpRequestId id);
    // Transfers not yet answered on the main thread or still winding down.
    std::size_t ActiveCount();

    // Internal to the implementation file; public only so its helpers can name them.
    struct Params;
    struct Transfer;

private:
    HttpRequestId Start(Params params);
    void Reap();

    HttpRequestId nextId_ = 1;
    std::map<HttpRequestId, std::shared_ptr<Transfer>> transfers_;
};

}  // namespace Platform
