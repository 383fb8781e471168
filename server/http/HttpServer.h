#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "server/http/ClientSlots.h"
#include "server/http/RequestGate.h"

namespace VeriviServer {

// verivi-server's HTTP side: the routes and handlers of httplib::Server behind a front of our own
// made for hostile clients. The library's own loop gives each connection a worker for as long as
// the client takes to send, so a handful of slow clients starve everyone; here one thread takes
// every connection and receives each request whole, within a deadline on the whole request and the
// bounds of RequestGate, before a worker parses and answers it. A slow or oversized client so costs
// a buffer and a descriptor, never a worker; answers are made in memory and written by the front
// as the client takes them, so a client that does not read holds no worker either. Connections are
// capped in all and per client address, and refusals (400, 408, 411, 413, 414, 417, 431, 503, 505)
// are answered by the front at once.
class HttpServer : public httplib::Server {
public:
    struct Settings {
        RequestBounds bounds;
        std::chrono::milliseconds requestDeadline{10'000};  // from a request's first byte to its last
        std::chrono::milliseconds idleTimeout{5'000};       // a kept-alive connection without a request
        std::chrono::milliseconds writeTimeout{5'000};      // to hand one answer to the client
        std::size_t maxConnections = 1024;                  // also bounded by the descriptor limit
        std::size_t maxConnectionsPerAddress = 128;
        std::size_t workers = 0;  // 0: one per core, 4 to 16
    };

    HttpServer();
    explicit HttpServer(Settings settings);
    ~HttpServer() override;
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Listens on host:port (port 0: a free one). The port, or -1 when it cannot listen.
    int Bind(const std::string& host, int port);
    // Serves until Stop; false when there is nothing bound to serve.
    bool Serve();
    // From any thread (a signal's waiter): Serve returns once the requests under way are answered.
    void Stop();

    // One request held in memory, through the gate and the routes, without a socket: the bytes the
    // server would write back (nothing while the request is incomplete). For tests and fuzzing.
    std::string AnswerInMemory(std::string_view request, const std::string& remoteAddress = "127.0.0.1");

    // The answer the front gives on its own, as bytes on the wire.
    static std::string Refusal(int status, std::string_view reason);

private:
    struct Connection;
    using Clock = std::chrono::steady_clock;

    void Accept(Clock::time_point now);
    void Receive(Connection* c, Clock::time_point now);
    void Judge(Connection* c, Clock::time_point now);
    void Refuse(Connection* c, int status, std::string_view reason, Clock::time_point now);
    void HandOff(Connection* c);
    void Answer(Connection* c);
    void TakeBack(Clock::time_point now);
    void Send(Connection* c, Clock::time_point now);
    void Sweep(Clock::time_point now);
    void Close(Connection* c);
    bool Watch(Connection* c, std::uint32_t events, int how);

    const Settings settings_;
    int listen_ = -1;
    int epoll_ = -1;
    int wake_ = -1;
    std::atomic<bool> stopping_{false};
    std::unique_ptr<ClientSlots> slots_;
    std::unique_ptr<httplib::ThreadPool> workers_;
    std::map<int, std::unique_ptr<Connection>> connections_;  // by descriptor; not the ones at a worker
    Clock::time_point lastSweep_{};

    std::mutex returnedMutex_;
    std::vector<std::unique_ptr<Connection>> returned_;  // answered by a worker, back to the front
};

}  // namespace VeriviServer
