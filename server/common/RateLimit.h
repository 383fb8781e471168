#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace VeriviServer {

// How often one client address may do something costly (make an account, open a session): a
// bucket of `burst` turns per address that refills at `perMinute`. Shared by the workers.
class RateLimit {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    RateLimit(double burst, double perMinute, Clock now = [] { return std::chrono::steady_clock::now(); });

    // Takes a turn; false when the address has none left.
    bool Allow(const std::string& address);
    // Whole seconds until the address has a turn again (at least 1).
    long long SecondsUntilAllowed(const std::string& address);

private:
    struct Bucket {
        double turns = 0;
        std::chrono::steady_clock::time_point filled{};
    };
    Bucket& Refilled(const std::string& address, std::chrono::steady_clock::time_point now);
    void Forget(std::chrono::steady_clock::time_point now);

    const double burst_;
    const double perSecond_;
    const Clock now_;
    std::mutex mutex_;
    std::map<std::string, Bucket> buckets_;
};

}  // namespace VeriviServer
