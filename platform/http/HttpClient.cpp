/*
 * Runs each HTTP request on a worker thread, with a guard thread that enforces the overall
 * deadline and carries out cancellation. Start creates a shared Transfer and both threads; the
 * worker blocks in Perform while the guard waits for completion, cancellation or the deadline.
 * Whichever of them claims the answer first has its response queued for the main thread by
 * Deliver. Finished transfers stay in transfers_ until Reap joins their threads. That map has no
 * lock, so the client's methods have to be called from one thread.
 */
#include "platform/http/HttpClient.h"

#include <httplib.h>

#include <atomic>
#include <csignal>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/app/MainThreadQueue.h"

namespace Platform {

// AccountErrorFrom uses these texts as the error name when a body supplies none, so changing one
// changes what its callers see.
const char* ToString(HttpResultCategory category) {
    switch (category) {
        case HttpResultCategory::Ok: return "ok";
        case HttpResultCategory::NoConnection: return "no connection";
        case HttpResultCategory::TimeOut: return "time-out";
        case HttpResultCategory::HttpError: return "HTTP error";
        case HttpResultCategory::TransferFailure: return "transfer failure";
    }
    return "unknown";
}

// The complete description of one request. It is filled in before the threads start and not
// changed afterwards, which is why both threads read it without the mutex.
struct HttpClient::Params {
    std::string method;
    std::string url;
    std::string body;
    std::string contentType;
    std::string bearerToken;
    std::chrono::milliseconds timeout{0};
    std::size_t maxBodyBytes = kMaxBodyBytes;
    bool imageOnly = false;
    HttpCallback onDone;
    Engine::CallSite from;
};

// State shared by the map, the worker, the guard and a queued delivery; each holds a shared_ptr,
// so it outlives its removal from the map.
struct HttpClient::Transfer {
    Params params;
    // Written on the main thread, read everywhere; checked again when the answer is delivered.
    std::atomic<bool> cancelled{false};
    // The first of the worker's result and the guard's time-out takes this; the other is dropped.
    std::atomic<bool> answered{false};

    // Guards finished and client. Setting cancelled also happens under it, so the guard cannot
    // miss the wake-up between testing its condition and going to sleep.
    std::mutex mutex;
    std::condition_variable changed;
    bool finished = false;              // the worker is done with the transfer
    // Points at a local of Perform, so it is set and cleared under the mutex and must be null
    // before that local is destroyed.
    httplib::Client* client = nullptr;  // the worker's client while it may block in it
    std::thread worker;
    std::thread guard;
};

namespace {

using Transfer = HttpClient::Transfer;
using Params = HttpClient::Params;

// Seconds added to the library's own time-outs: the guard's deadline is the one that counts, the
// library's only make sure a worker cannot hang for ever once the guard has given up on it.
constexpr auto kLibrarySlack = std::chrono::seconds(1);
constexpr auto kStopRetry = std::chrono::milliseconds(20);

struct SplitUrl {
    std::string origin;  // scheme://host[:port]
    std::string target;  // /path?query
};

std::optional<SplitUrl> Split(const std::string& url) {
    const auto scheme = url.find("://");
    if (scheme == std::string::npos) return std::nullopt;
    const std::string name = url.substr(0, scheme);
    if (name != "http" && name != "https") return std::nullopt;
    const auto slash = url.find('/', scheme + 3);
    SplitUrl split;
    split.origin = url.substr(0, slash);
    split.target = slash == std::string::npos ? "/" : url.substr(slash);
    if (split.origin.size() <= scheme + 3) return std::nullopt;
    return split;
}

// The exchange returns the old value, so only the first caller sees false and goes on.
// Cancellation is tested again on the main thread because it can happen while the response waits
// in the queue.
void Deliver(const std::shared_ptr<Transfer>& t, HttpResponse response) {
    if (t->cancelled || t->answered.exchange(true)) return;
    Engine::MainThreadQueue::Post([t, response = std::move(response)] {
        if (!t->cancelled) t->params.onDone(response);
    }, t->params.from);
}

HttpResponse Failure(HttpResultCategory category, std::string error) {
    HttpResponse response;
    response.category = category;
    response.error = std::move(error);
    return response;
}

// Runs the request to its end on the worker thread and turns each outcome into a response. The
// worker can block here, so the client is published in t for the guard to stop.
HttpResponse Perform(const std::shared_ptr<Transfer>& t) {
    const Params& p = t->params;
    const auto split = Split(p.url);
    if (!split) return Failure(HttpResultCategory::TransferFailure, "unsupported URL");

    httplib::Client client(split->origin);
    if (!client.is_valid()) return Failure(HttpResultCategory::TransferFailure, "unsupported URL");
    // For a timeout of 10000 ms, connecting may take 10 s and a read or write 11 s, so the guard's
    // deadline normally comes first.
    const auto connectLimit = std::chrono::duration_cast<std::chrono::microseconds>(p.timeout);
    const auto ioLimit =
        std::chrono::duration_cast<std::chrono::microseconds>(p.timeout + kLibrarySlack);
    client.set_connection_timeout(connectLimit);
    client.set_read_timeout(ioLimit);
    client.set_write_timeout(ioLimit);
    client.set_follow_location(true);
    client.set_keep_alive(false);

    httplib::Request request;
    request.method = p.method;
    request.path = split->target;
    if (!p.bearerToken.empty()) request.headers.emplace("Authorization", "Bearer " + p.bearerToken);
    // A POST keeps its Content-Type even when its body is empty.
    if (!p.body.empty() || p.method == "POST") {
        request.body = p.body;
        request.headers.emplace("Content-Type", p.contentType);
    }
    std::string body;
    bool tooLarge = false;
    // Receives the body in pieces; returning false aborts the transfer. This ends a download soon
    // after a cancellation or time-out.
    request.content_receiver = [&](const char* data, std::size_t length, std::uint64_t,
                                   std::uint64_t) {
        if (t->cancelled || t->answered) return false;
        // Tested before appending, so the body never grows past the cap. With a cap of 100 and 60
        // bytes held, a piece of 40 fits and one of 41 is refused.
        if (body.size() + length > p.maxBodyBytes) {
            tooLarge = true;
            return false;
        }
        body.append(data, length);
        return true;
    };

    {
        std::lock_guard lock(t->mutex);
        // Checked under the mutex that Cancel takes: either the cancellation is seen here, or the
        // client is already published when the guard looks for it. Deliver drops this failure.
        if (t->cancelled || t->answered) return Failure(HttpResultCategory::TransferFailure, "stopped");
        t->client = &client;
    }
    auto result = client.send(request);
    {
        // The guard may be calling stop on the client, so the pointer is withdrawn under the mutex
        // before the client goes out of scope.
        std::lock_guard lock(t->mutex);
        t->client = nullptr;
    }

    // Tested before the result, because the refused piece also makes send fail and would otherwise
    // be reported with the library's text.
    if (tooLarge) return Failure(HttpResultCategory::TransferFailure, "response body over the cap");
    if (!result) {
        const auto error = result.error();
        const std::string text = httplib::to_string(error);
        if (error == httplib::Error::Connection) return Failure(HttpResultCategory::NoConnection, text);
        if (error == httplib::Error::ConnectionTimeout) return Failure(HttpResultCategory::TimeOut, text);
        return Failure(HttpResultCategory::TransferFailure, text);
    }
    HttpResponse response;
    response.status = result->status;
    for (const auto& [name, value] : result->headers) response.headers.Add(name, value);
    response.body = std::move(body);
    // The body is already stored, so an error answer keeps it and AccountErrorFrom can read the
    // service's explanation.
    if (result->status >= 400) {
        response.category = HttpResultCategory::HttpError;
        response.error = "HTTP " + std::to_string(result->status);
    } else if (p.imageOnly &&
               response.headers.Find("Content-Type").value_or("").rfind("image/", 0) != 0) {
        // rfind from position 0 is a prefix test: "image/png" passes, while "text/html" or a
        // missing Content-Type ends here.
        response.category = HttpResultCategory::TransferFailure;
        response.error = "not an image";
    } else {
        response.category = HttpResultCategory::Ok;
    }
    return response;
}

void RunWorker(const std::shared_ptr<Transfer>& t) {
    // Delivery comes before finished is set, so a guard that sees finished can leave without
    // answering.
    Deliver(t, Perform(t));
    {
        std::lock_guard lock(t->mutex);
        t->finished = true;
    }
    t->changed.notify_all();
}

// Waits for the first of three events. A finished worker needs nothing more; a passed deadline
// delivers a time-out and then stops the worker; a cancellation stops it without an answer.
void RunGuard(const std::shared_ptr<Transfer>& t) {
    const auto deadline = std::chrono::steady_clock::now() + t->params.timeout;
    std::unique_lock lock(t->mutex);
    t->changed.wait_until(lock, deadline, [&] { return t->finished || t->cancelled.load(); });
    if (t->finished) return;
    if (!t->cancelled) {
        // Released so that the worker is not held up during delivery. It may answer in this gap,
        // in which case Deliver drops the time-out.
        lock.unlock();
        Deliver(t, Failure(HttpResultCategory::TimeOut,
                           "no answer within " + std::to_string(t->params.timeout.count()) + " ms"));
        lock.lock();
    }
    // The library's stop only shuts a socket that exists, so it is repeated until the worker,
    // which may still have been connecting, has let go.
    while (!t->finished) {
        if (t->client) t->client->stop();
        // Waiting releases the mutex, which the worker needs to withdraw its client and set
        // finished.
        t->changed.wait_for(lock, kStopRetry, [&] { return t->finished; });
    }
}

// The library writes with plain send(), so a peer that hangs up mid-request, or the stop of a
// cancelled transfer shutting the socket under its worker, would raise SIGPIPE and end the whole
// process. With the signal ignored the write fails with EPIPE and the transfer fails instead. A
// handler the program installed itself is left in place.
void IgnoreBrokenPipes() {
    struct sigaction current {};
    // A null new action makes sigaction only report the current one.
    if (sigaction(SIGPIPE, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
        std::signal(SIGPIPE, SIG_IGN);
    }
}

}  // namespace

HttpClient::HttpClient() { IgnoreBrokenPipes(); }

// Cancels all listed transfers before joining any, so they wind down side by side and the waits do
// not add up. It blocks until their threads have ended.
HttpClient::~HttpClient() {
    for (auto& [id, t] : transfers_) {
        {
            std::lock_guard lock(t->mutex);
            t->cancelled = true;
        }
        t->changed.notify_all();
    }
    for (auto& [id, t] : transfers_) {
        t->worker.join();
        t->guard.join();
    }
}

HttpRequestId HttpClient::Start(Params params) {
    Reap();
    auto t = std::make_shared<Transfer>();
    t->params = std::move(params);
    const HttpRequestId id = nextId_++;
    // The parameters are in place before either thread starts, and each thread gets its own
    // shared_ptr, so t can be moved into the map afterwards.
    t->worker = std::thread(RunWorker, t);
    t->guard = std::thread(RunGuard, t);
    transfers_.emplace(id, std::move(t));
    return id;
}

// Joins and removes the transfers whose worker is done; it does not wait for running ones.
void HttpClient::Reap() {
    for (auto it = transfers_.begin(); it != transfers_.end();) {
        auto& t = it->second;
        bool finished = false;
        {
            std::lock_guard lock(t->mutex);
            finished = t->finished;
        }
        if (!finished) {
            ++it;
            continue;
        }
        // Both joins come after the mutex is released, since the guard needs it to wake and
        // return. They must precede the erase, because destroying a joinable std::thread ends the
        // program.
        t->worker.join();
        t->guard.join();
        it = transfers_.erase(it);
    }
}

HttpRequestId HttpClient::Get(const std::string& url, std::chrono::milliseconds timeout,
                              HttpCallback onDone, Engine::CallSite from) {
    Params p;
    p.method = "GET";
    p.url = url;
    p.timeout = timeout;
    p.onDone = std::move(onDone);
    p.from = from;
    return Start(std::move(p));
}

// The token is copied into the request, so clearing the caller's session later does not affect a
// transfer under way.
HttpRequestId HttpClient::GetAuthorized(const std::string& url, const std::string& bearerToken,
                                        std::chrono::milliseconds timeout, HttpCallback onDone,
                                        Engine::CallSite from) {
    Params p;
    p.method = "GET";
    p.url = url;
    p.bearerToken = bearerToken;
    p.timeout = timeout;
    p.onDone = std::move(onDone);
    p.from = from;
    return Start(std::move(p));
}

HttpRequestId HttpClient::PostJson(const std::string& url, std::string json,
                                   const std::string& bearerToken,
                                   std::chrono::milliseconds timeout, HttpCallback onDone,
                                   Engine::CallSite from) {
    Params p;
    p.method = "POST";
    p.url = url;
    p.body = std::move(json);
    p.contentType = "application/json";
    p.bearerToken = bearerToken;
    p.timeout = timeout;
    p.onDone = std::move(onDone);
    p.from = from;
    return Start(std::move(p));
}

// A GET with its own size cap that also fails when the answer does not declare an image type.
HttpRequestId HttpClient::DownloadTexture(const std::string& url, std::chrono::milliseconds timeout,
                                          HttpCallback onDone, Engine::CallSite from) {
    Params p;
    p.method = "GET";
    p.url = url;
    p.timeout = timeout;
    p.maxBodyBytes = kMaxTextureBytes;
    p.imageOnly = true;
    p.onDone = std::move(onDone);
    p.from = from;
    return Start(std::move(p));
}

// Only flags the transfer and wakes its guard, without waiting for the threads; the entry stays
// until a later Reap. An unknown or already removed id is ignored.
void HttpClient::Cancel(HttpRequestId id) {
    const auto it = transfers_.find(id);
    if (it == transfers_.end()) return;
    {
        std::lock_guard lock(it->second->mutex);
        it->second->cancelled = true;
    }
    it->second->changed.notify_all();
}

// Counts transfers whose worker has not finished, including cancelled or timed-out ones still
// letting go. It can be zero while a response is still queued for the main thread.
std::size_t HttpClient::ActiveCount() {
    Reap();
    return transfers_.size();
}

}  // namespace Platform
