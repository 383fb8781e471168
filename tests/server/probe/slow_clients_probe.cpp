// A manual measurement, not a test: how long a normal client waits for the status file while the
// real verivi-server holds a number of slow connections (each has sent part of a request head and
// then nothing). Usage: slow_clients_probe [count ...]   (default 0 100 250 500 1000)
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "tests/server/process/ServerProcess.h"
#include "tests/server/support/RawClient.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPerAddress = 100;  // below the server's cap per address
constexpr int kSamples = 100;

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> counts;
    for (int i = 1; i < argc; ++i) counts.push_back(std::atoi(argv[i]));
    if (counts.empty()) counts = {0, 100, 250, 500, 1000};
    std::printf("slow connections | answered | p50 ms | p99 ms | max ms\n");
    for (const int count : counts) {
        VeriviTest::TempDir dir;
        VeriviTest::ServerProcess server(dir.Path());
        if (!server.Started()) {
            std::fprintf(stderr, "the server did not start\n");
            return 1;
        }
        std::vector<std::unique_ptr<VeriviTest::RawClient>> slow;
        for (int i = 0; i < count; ++i) {
            slow.push_back(std::make_unique<VeriviTest::RawClient>(server.Port(), "127.0.0." + std::to_string(2 + i / kPerAddress)));
            slow.back()->Send("GET /status.json HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ");
        }
        std::vector<double> waits;
        int answered = 0;
        for (int i = 0; i < kSamples; ++i) {
            httplib::Client client("127.0.0.1", server.Port());
            client.set_connection_timeout(std::chrono::seconds(5));
            client.set_read_timeout(std::chrono::seconds(5));
            const auto start = Clock::now();
            const auto res = client.Get("/status.json");
            waits.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            answered += res && res->status == 200 ? 1 : 0;
        }
        std::sort(waits.begin(), waits.end());
        std::printf("%16d | %4d/%d | %6.2f | %6.2f | %6.2f\n", count, answered, kSamples, waits[waits.size() / 2],
                    waits[waits.size() * 99 / 100], waits.back());
    }
    return 0;
}
