/*
 * Answers HTTP requests from a thread of its own, on a loopback port picked by the system. Start
 * binds before it launches the thread, so Url gives the real port as soon as Start returns.
 */
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace NetTest {

// A loopback server of the test's own for what verivi-server never does: fail, stall, serve a
// picture. Routes are added before Start.
class LoopbackServer {
public:
    LoopbackServer() {
        server_.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_header("Date", "Tue, 03 Mar 2026 06:00:00 GMT");
            res.set_content("broken", "text/plain");
        });
        server_.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            // Seven seconds outlasts a five-second client time-out, and the wait ends early once
            // Stop sets the flag.
            released_.wait_for(lock, std::chrono::seconds(7), [this] { return release_; });
            res.set_header("Date", "Tue, 03 Mar 2026 06:00:00 GMT");
            res.set_content("late", "text/plain");
        });
    }
    ~LoopbackServer() { Stop(); }
    httplib::Server& server() { return server_; }

    void Start() {
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    void Stop() {
        {
            // The stalled handler has to be released before the join, which would otherwise wait
            // for it. Setting the flag under the lock keeps the waiter from missing the wake-up.
            std::lock_guard lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
};

}  // namespace NetTest
